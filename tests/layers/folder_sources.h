// What the layer tests read of the tree: the C++ sources of a folder, and
// their findings as one text.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zenomap {

// The headers and sources below root/folder, in name order (none when the
// folder is missing).
inline std::vector<std::filesystem::path> SourcesOf(const std::filesystem::path& root, const std::string& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(root / folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The lines, each ended by a newline.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace zenomap

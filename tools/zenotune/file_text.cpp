/*
 * Reads and writes whole files as strings; writing is left to WriteOutputFile.
 */
#include "tools/zenotune/file_text.h"

#include <fstream>
#include <sstream>

#include "core/output_file.h"

namespace zenomap {

bool ReadFileText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file sets the fail bit of buffer, not of in, so it still counts as read.
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

std::string FileText(const std::filesystem::path& path) {
  std::string text;
  // Callers can't tell an unreadable file from an empty one here.
  return ReadFileText(path, text) ? text : std::string();
}

std::string WriteFileText(const std::filesystem::path& path, const std::string& text) {
  return WriteOutputFile(path.string(), text);
}

}  // namespace zenomap

/*
 * Reads and writes whole files in binary mode, so line ends stay as they are.
 */
#include "tools/zenotune/file_text.h"

#include <fstream>
#include <sstream>

namespace zenomap {

bool ReadFileText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  // An empty file sets the fail bit on buffer, not on in, and so counts as read.
  return !in.bad();
}

std::string FileText(const std::filesystem::path& path) {
  std::string text;
  return ReadFileText(path, text) ? text : std::string();
}

bool WriteFileText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes, so late write errors show in the state tested below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace zenomap

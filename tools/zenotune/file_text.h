// Whole files read and written as text by the tuner.
#pragma once

#include <filesystem>
#include <string>

namespace zenomap {

// False when the file cannot be opened or read.
bool ReadFileText(const std::filesystem::path& path, std::string& text);
// The text, or empty when the file cannot be read.
std::string FileText(const std::filesystem::path& path);
// Replaces the file with the text, as every output of the tools is written
// (core/output_file.h): never through a link, nothing half-written under
// the name. "" when it is written, else the reason.
std::string WriteFileText(const std::filesystem::path& path, const std::string& text);

}  // namespace zenomap

#include "core/data_directory.h"

#include <filesystem>
#include <system_error>

namespace zenomap {

namespace fs = std::filesystem;

namespace {

// The folder of the running program; empty when its path cannot be read.
fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

bool IsBuildProgram(const fs::path& folder) {
  for (const char* built : {ZENOMAP_BUILD_ZENOMAP_DIR, ZENOMAP_BUILD_ZENOVIEW_DIR, ZENOMAP_BUILD_ZENOTUNE_DIR}) {
    std::error_code error;
    if (fs::equivalent(folder, built, error)) return true;
  }
  return false;
}

// The build tree's directory for a program of the build, else the install's
// directory at its path relative to the programs.
std::string FindOwnDirectory(const char* inBuild, const char* fromProgram) {
  const fs::path folder = ProgramFolder();
  if (folder.empty()) return "";
  if (IsBuildProgram(folder)) return inBuild;
  return (folder / fromProgram).lexically_normal().string();
}

}  // namespace

std::string FindInstalledDataDirectory() { return FindOwnDirectory(ZENOMAP_BUILD_DATA_DIR, ZENOMAP_DATA_FROM_PROGRAM); }

std::string FindExamplesDirectory() {
  return FindOwnDirectory(ZENOMAP_SOURCE_EXAMPLES_DIR, ZENOMAP_EXAMPLES_FROM_PROGRAM);
}

}  // namespace zenomap

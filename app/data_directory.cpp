/*
 * Finds the data directory from the path of the running program, which Linux gives as the link
 * /proc/self/exe.
 */
#include "app/data_directory.h"

#include <filesystem>
#include <system_error>

namespace zenomap {

namespace fs = std::filesystem;

std::string FindInstalledDataDirectory() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  const fs::path folder = program.parent_path();
  // This compares the directories on disk, not their spelling. An error, such as a build directory
  // that no longer exists, gives false and leads to the install path.
  if (fs::equivalent(folder, ZENOMAP_BUILD_PROGRAM_DIR, error)) return ZENOMAP_BUILD_DATA_DIR;
  return (folder / ZENOMAP_DATA_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace zenomap

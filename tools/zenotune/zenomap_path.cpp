/*
 * Finds the zenomap program to run and gives its absolute path. A name from the user settles the
 * matter: if it leads to no program the search fails, without falling back to the places tried
 * when no name is given. Every candidate passes the same test, so a file that cannot be executed
 * is passed over.
 */
#include "tools/zenotune/zenomap_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zenomap {

namespace fs = std::filesystem;

namespace {

// The file test keeps out directories, which can carry the execute permission as well; an error
// while looking counts as no program.
bool IsProgram(const fs::path& path) {
  std::error_code failure;
  return fs::is_regular_file(path, failure) && access(path.c_str(), X_OK) == 0;
}

// Removes "." and ".." from the text of the path without looking at the disk. If no absolute path
// can be formed, the path given is used.
std::string Absolute(const fs::path& path) {
  std::error_code failure;
  const fs::path absolute = fs::absolute(path, failure);
  return (failure ? path : absolute).lexically_normal().string();
}

std::string SearchPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  const std::string directories = path;
  // The "<=" lets an empty last entry have its turn, since an empty entry of PATH means the
  // current directory: "/bin:" searches /bin and then ".".
  for (std::size_t at = 0; at <= directories.size();) {
    std::size_t colon = directories.find(':', at);
    if (colon == std::string::npos) colon = directories.size();
    const std::string directory = directories.substr(at, colon - at);
    const fs::path candidate = fs::path(directory.empty() ? "." : directory) / name;
    if (IsProgram(candidate)) return Absolute(candidate);
    at = colon + 1;
  }
  return "";
}

fs::path OwnDirectory() {
  std::error_code failure;
  const fs::path self = fs::read_symlink("/proc/self/exe", failure);
  return failure ? fs::path() : self.parent_path();
}

}  // namespace

std::string FindZenomap(const std::string& named, std::string& error) {
  if (!named.empty()) {
    // As in a shell, a name with a slash is a path and is not looked up on PATH.
    if (named.find('/') != std::string::npos) {
      if (IsProgram(named)) return Absolute(named);
      error = "'" + named + "' is not an executable program";
      return "";
    }
    std::string found = SearchPath(named);
    if (found.empty()) error = "no program '" + named + "' on PATH";
    return found;
  }
  const fs::path own = OwnDirectory();
  if (!own.empty()) {
    for (const fs::path& candidate : {own / "zenomap", own / ".." / ".." / "app" / "zenomap"}) {
      if (IsProgram(candidate)) return Absolute(candidate);
    }
  }
  std::string found = SearchPath("zenomap");
  if (found.empty()) error = "zenomap not found beside zenotune, in its build tree or on PATH; name it with --zenomap";
  return found;
}

}  // namespace zenomap

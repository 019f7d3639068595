/*
 * Makes, fills and removes the private directories in which runs work. A base directory is chosen
 * with memory-backed ones preferred, a unique directory is created below it, and its owner removes
 * the whole tree on destruction. The copying functions report the first failure as text and leave
 * behind what they had copied so far.
 */
#include "tools/zenotune/scratch_directory.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/game_files.h"
#include "tools/zenotune/run_pool.h"

namespace zenomap {

namespace fs = std::filesystem;

ScratchDirectory::~ScratchDirectory() { Remove(); }

void ScratchDirectory::Remove() {
  // Makes a second call harmless, such as the destructor after an explicit Remove. Errors are
  // dropped because a destructor has nobody to report them to.
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  path_.clear();
}

namespace {

constexpr const char* kSharedMemory = "/dev/shm";

// True when the directory's files live in memory (a tmpfs or ramfs).
bool InMemory(const std::string& directory) {
  struct statfs status;
  // A directory that can't be queried counts as not in memory.
  return statfs(directory.c_str(), &status) == 0 &&
         (status.f_type == TMPFS_MAGIC || status.f_type == static_cast<decltype(status.f_type)>(RAMFS_MAGIC));
}

// Where a scratch directory may go, in the order tried: the temporary
// directory ($TMPDIR, else /tmp) when it is in memory, else /dev/shm when
// that is; then the temporary directory wherever it is.
std::vector<std::string> ScratchBases() {
  const char* set = std::getenv("TMPDIR");
  const std::string temporary = set != nullptr && *set != '\0' ? set : "/tmp";
  if (InMemory(temporary)) return {temporary};
  if (InMemory(kSharedMemory)) return {kSharedMemory, temporary};
  return {temporary};
}

}  // namespace

bool ScratchDirectory::Create(std::string& error) {
  for (const std::string& base : ScratchBases()) {
    const std::string pattern = base + "/zenotune.XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer with its own terminating
    // zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) {
      // Overwrites the path, so call Create once, or again only after Remove; otherwise the
      // earlier directory is no longer removed.
      path_ = name.data();
      return true;
    }
    // Kept while the next base is tried, so error may hold text even when Create returns true; go
    // by the result.
    error = "cannot create a temporary directory " + pattern + ": " + std::strerror(errno);
  }
  return false;
}

namespace {

bool CreateCopyDirectory(const fs::path& copy, std::string& error) {
  std::error_code failure;
  fs::create_directories(copy, failure);
  if (!failure) return true;
  error = "cannot create " + copy.string() + ": " + failure.message();
  return false;
}

std::string InUpperCase(std::string name) {
  // toupper is undefined for negative values, hence the cast to unsigned char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

bool CopyGameInputs(const fs::path& game, const std::string& settingsName, const fs::path& copy, std::string& error) {
  if (!CreateCopyDirectory(copy, error)) return false;
  std::vector<std::string> names = {settingsName};
  for (std::string_view input : kGameInputNames) names.emplace_back(input);
  for (const std::string& name : names) {
    for (const std::string& found : {name, InUpperCase(name)}) {
      std::error_code failure;
      // A name already in upper case comes up twice in the inner loop; the exists test skips the
      // second, which copy_file would refuse as an existing target.
      if (!fs::is_regular_file(game / found, failure) || fs::exists(copy / found, failure)) continue;
      fs::copy_file(game / found, copy / found, failure);
      if (failure) {
        error = "cannot copy " + (game / found).string() + ": " + failure.message();
        return false;
      }
    }
  }
  return true;
}

bool CopyGameDirectory(const fs::path& game, const fs::path& copy, std::string& error) {
  std::error_code failure;
  if (!CreateCopyDirectory(copy, error)) return false;
  for (fs::directory_iterator entry(game, failure), end; !failure && entry != end; entry.increment(failure)) {
    // Has its own error code because one in failure would end the loop.
    std::error_code unreadable;  // a dangling link is no file of the game
    if (!entry->is_regular_file(unreadable)) continue;
    fs::copy_file(entry->path(), copy / entry->path().filename(), failure);
    if (failure) {
      error = "cannot copy " + entry->path().string() + ": " + failure.message();
      return false;
    }
  }
  // Reached with an error only when opening or advancing the iterator failed; copy errors have
  // returned above.
  if (failure) {
    error = "cannot read the game directory " + game.string() + ": " + failure.message();
    return false;
  }
  return true;
}

bool RunInScratch(std::size_t count, int parallel,
                  const std::function<void(std::size_t index, int slot, const fs::path& scratch)>& job,
                  const std::function<void(std::size_t done, std::size_t count)>& progress, std::string& error) {
  ScratchDirectory scratch;
  if (!scratch.Create(error)) return false;
  RunInPool(
      count, parallel, [&](std::size_t index, int slot) { job(index, slot, scratch.Path()); }, progress);
  return true;
}

}  // namespace zenomap

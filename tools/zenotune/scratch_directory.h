// Private game directories of the tuner's runs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace zenomap {

// A new private directory (mode 0700), removed with everything in it when
// the object goes. It lives in memory where it can: below the temporary
// directory ($TMPDIR, else /tmp) when that is a tmpfs, else below /dev/shm
// when that is one; otherwise below the temporary directory.
class ScratchDirectory {
 public:
  ScratchDirectory() = default;
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  // Creates it; false with the reason when that fails.
  bool Create(std::string& error);
  // Removes it now (before the process ends by a signal).
  void Remove();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Copies what zenomap reads from a game directory into an empty directory
// that it creates: the settings file (settingsName, as found) and the files
// of kGameInputNames (core/game_files.h), each under its name and in upper
// case, where they are regular files (or links to them); nothing else of
// the game directory, however large. False with the reason when a file
// cannot be copied.
bool CopyGameInputs(const std::filesystem::path& game, const std::string& settingsName,
                    const std::filesystem::path& copy, std::string& error);

// Copies every regular file of a directory (a copy made by CopyGameInputs;
// not its subdirectories) into an empty directory that it creates. False
// with the reason when a file cannot be copied.
bool CopyGameDirectory(const std::filesystem::path& game, const std::filesystem::path& copy, std::string& error);

// Runs job(index, slot, scratch) for every index 0..count-1 as RunInPool
// does, scratch being a new scratch directory that is removed afterwards.
// False with the reason, and no job run, when it cannot be made.
bool RunInScratch(std::size_t count, int parallel,
                  const std::function<void(std::size_t index, int slot, const std::filesystem::path& scratch)>& job,
                  const std::function<void(std::size_t done, std::size_t count)>& progress, std::string& error);

}  // namespace zenomap

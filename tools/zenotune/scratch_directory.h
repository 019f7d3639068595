// Private game directories of the tuner's runs.
#pragma once

#include <filesystem>
#include <string>

// A new directory below the system's temporary directory ($TMPDIR, else
// /tmp), removed with everything in it when the object goes.
class ScratchDirectory {
 public:
  ScratchDirectory() = default;
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  // Creates it; false with the reason when that fails.
  bool Create(std::string& error);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Copies every regular file of a game directory (not its subdirectories)
// into an empty directory that it creates. False with the reason when a file
// cannot be copied.
bool CopyGameDirectory(const std::filesystem::path& game, const std::filesystem::path& copy, std::string& error);

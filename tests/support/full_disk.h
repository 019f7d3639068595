// Write failures for writers that never write through a link: a full disk
// for files of one name, and the check that a failed write left the old
// file whole and nothing new beside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/fault_plan.h"
#include "support/file_bytes.h"

namespace zenomap {

// While it lives, every write to a file of the name (in any directory)
// fails with ENOSPC, as on a disk with no room left: the test fault plan's
// full:NAME (core/fault_plan.h). The plan is gone afterwards.
class FullDisk {
 public:
  explicit FullDisk(const std::string& name) { EXPECT_TRUE(SetFaultPlan(("full:" + name).c_str())) << name; }
  ~FullDisk() { SetFaultPlan(nullptr); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

// After a failed write of directory/name: the file there still holds the
// bytes it held before, and no new file of the write (NAME.part-...) is
// left beside it.
inline void ExpectOldFileKept(const std::string& directory, const std::string& name, const std::string& before) {
  const std::string path = directory + "/" + name;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  EXPECT_EQ(ReadFileBytes(path), before) << path << " is not as it was";
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory))
    EXPECT_NE(entry.path().filename().string().rfind(name + ".part-", 0), 0u) << entry.path() << " is left over";
}

}  // namespace zenomap

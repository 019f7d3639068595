// Write failures for writers that never write through a link: a full disk
// for files of one name, and the check that a write left one whole file
// under the name and nothing beside it.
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

// The file directory/name is a regular file that holds exactly the bytes
// (after a failed write the old file's, after a complete one the new), and
// no new file of a write (NAME.part-...) is left beside it.
inline void ExpectWholeFile(const std::string& directory, const std::string& name, const std::string& bytes) {
  const std::string path = directory + "/" + name;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  EXPECT_EQ(ReadFileBytes(path), bytes) << path << " does not hold what it should";
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory))
    EXPECT_NE(entry.path().filename().string().rfind(name + ".part-", 0), 0u) << entry.path() << " is left over";
}

}  // namespace zenomap

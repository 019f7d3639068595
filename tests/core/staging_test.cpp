// The staging directory is one this run made itself. Someone who can write
// to the game directory may put a directory (or a link) of their own under
// its name after the leftovers of earlier runs are cleared and before the
// run stages its first file: the run then stops, writes nothing into it and
// leaves it where it is.
#include "core/staging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/files.h"
#include "core/write_streams.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

class StagingTest : public GameDirectoryTest {
 protected:
  void TearDown() override {
    UnlockGameDirectory();
    GameDirectoryTest::TearDown();
  }
  std::string Staging() const { return Path(kStagingDirectoryName); }
};

TEST_F(StagingTest, AStagingDirectoryThatAppearsAfterTheStartIsRefused) {
  struct Case {
    const char* name;
    std::function<void(const std::string& staging, const std::string& outside)> plant;
  };
  const Case cases[] = {
      {"directory", [](const std::string& staging, const std::string&) { fs::create_directory(staging); }},
      {"link",
       [](const std::string& staging, const std::string& outside) { fs::create_directory_symlink(outside, staging); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string outside = Path(std::string("outside-") + c.name);
    fs::create_directory(outside);
    LockGameDirectory();
    BeginStaging();
    c.plant(Staging(), outside);
    ClearConsole();
    EXPECT_TRUE(Stops([] { OpenStagedForWrite("pdata.hst", WriteMode::Truncate); }));
    EXPECT_EQ(TakeConsole(), "Error: '" + Staging() +
                                 "' was not left by a zenomap run of this user (it was made by someone else while "
                                 "this run started); remove it and run again\n");
    EXPECT_TRUE(fs::exists(fs::symlink_status(Staging()))) << "what the run did not make was removed";
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::exists(Path("pdata.hst")));
    UnlockGameDirectory();
    fs::remove(Staging());
  }
}

// Whatever the umask, the staging directory is the run's alone.
TEST_F(StagingTest, TheRunsOwnStagingDirectoryIsPrivateAndGoesAtTheEnd) {
  const mode_t umaskBefore = umask(0777);
  LockGameDirectory();
  BeginStaging();
  FileHandle staged(OpenStagedForWrite("pdata.hst", WriteMode::Truncate));
  umask(umaskBefore);
  ASSERT_NE(staged, nullptr);
  struct stat status;
  ASSERT_EQ(lstat(Staging().c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 07777, 0700u) << "others could reach the staged files";
  EXPECT_EQ(status.st_uid, geteuid());
  staged.reset();
  EndStaging();
  EXPECT_FALSE(fs::exists(Staging()));
  EXPECT_FALSE(fs::exists(Path("pdata.hst")));
}

}  // namespace

}  // namespace zenomap

// The staging directory is one this run made itself. Someone who can write
// to the game directory may put a directory (or a link) of their own under
// its name after the leftovers of earlier runs are cleared and before the
// run stages its first file: the run then stops, writes nothing into it and
// leaves it where it is.
#include "core/staging.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/fault_plan.h"
#include "core/files.h"
#include "core/status.h"
#include "core/write_streams.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

class StagingTest : public GameDirectoryTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(UnlockGameDirectory().Ok());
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
    ASSERT_TRUE(LockGameDirectory().Ok());
    ASSERT_TRUE(BeginStaging().Ok());
    c.plant(Staging(), outside);
    ClearConsole();
    Status status;
    EXPECT_EQ(OpenStagedForWrite("pdata.hst", WriteMode::Truncate, status), nullptr);
    EXPECT_TRUE(status.Failed()) << "the run would go on";
    EXPECT_EQ(PrintedText(status), "Error: '" + Staging() +
                                       "' was not left by a zenomap run of this user (it was made by someone else "
                                       "while this run started); remove it and run again\n");
    EXPECT_EQ(TakeConsole(), "");
    EXPECT_TRUE(fs::exists(fs::symlink_status(Staging()))) << "what the run did not make was removed";
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::exists(Path("pdata.hst")));
    EXPECT_TRUE(UnlockGameDirectory().Ok());
    fs::remove(Staging());
  }
}

// Whatever the umask, the staging directory is the run's alone.
TEST_F(StagingTest, TheRunsOwnStagingDirectoryIsPrivateAndGoesAtTheEnd) {
  const mode_t umaskBefore = umask(0777);
  ASSERT_TRUE(LockGameDirectory().Ok());
  ASSERT_TRUE(BeginStaging().Ok());
  Status opened;
  FileHandle staged(OpenStagedForWrite("pdata.hst", WriteMode::Truncate, opened));
  EXPECT_TRUE(opened.Ok());
  umask(umaskBefore);
  ASSERT_NE(staged, nullptr);
  struct stat status;
  ASSERT_EQ(lstat(Staging().c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 07777, 0700u) << "others could reach the staged files";
  EXPECT_EQ(status.st_uid, geteuid());
  staged.reset();
  EXPECT_TRUE(EndStaging().Ok());
  EXPECT_FALSE(fs::exists(Staging()));
  EXPECT_FALSE(fs::exists(Path("pdata.hst")));
}

// The lock's refusals come back in the status; the run stops on them. Once
// the other holder lets go, the lock is taken.
TEST_F(StagingTest, ALockThatCannotBeTakenFailsTheStatus) {
  const int reader = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(flock(reader, LOCK_SH | LOCK_NB), 0);
  Status locked = LockGameDirectory();
  EXPECT_TRUE(locked.Failed());
  EXPECT_EQ(PrintedText(locked),
            "Error: another zenomap run, or a zenoview or zenotune reading the game, is using the game directory '" +
                directory_ + "'\n");
  close(reader);
  locked = LockGameDirectory();
  EXPECT_TRUE(locked.Ok());
  EXPECT_EQ(PrintedText(locked), "");
  EXPECT_TRUE(UnlockGameDirectory().Ok());

  gGameDirectory = Path("missing");
  locked = LockGameDirectory();
  EXPECT_TRUE(locked.Failed());
  EXPECT_EQ(PrintedText(locked),
            "Error: unable to open the game directory '" + Path("missing") + "': No such file or directory\n");
  EXPECT_EQ(Console(), "") << "the lock printed itself";
}

// What an earlier run left is reported in the status of BeginStaging: a
// leftover removed or put back is a warning and the staging begins; one
// that is not this user's own fails it, and the staging stays off.
TEST_F(StagingTest, LeftoversAreReportedOrRefusedInTheStatus) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // below the game directory
    std::string said;
    bool begun;
    std::string pdata;  // pdata.hst of the game afterwards
  };
  const std::string removed = "Warning: removed '" + Staging() + "', left by an earlier run that was stopped\n";
  const Case cases[] = {
      {"a stopped run's staged file",
       {{"pdata.hst", "game"}, {".zenomap-staging/pdata.hst", "new"}},
       removed,
       true,
       "game"},
      {"an unfinished replacement",
       {{"pdata.hst", "new"}, {".zenomap-staging/previous/pdata.hst", "old"}},
       "Warning: an earlier run was stopped while it replaced the game files; the old files are back in place\n",
       true,
       "old"},
      {"a file zenomap never writes",
       {{"pdata.hst", "game"}, {".zenomap-staging/notes.txt", "mine"}},
       "Error: '" + Staging() +
           "' was not left by a zenomap run of this user (it holds 'notes.txt', which is not a file zenomap "
           "writes); remove it and run again\n",
       false,
       "game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Staging());
    for (const auto& [name, bytes] : c.files) {
      fs::create_directories(fs::path(Path(name)).parent_path());
      WriteFileBytes(Path(name), bytes);
    }
    fs::permissions(Staging(), fs::perms::owner_all);
    ASSERT_TRUE(LockGameDirectory().Ok());
    const Status begun = BeginStaging();
    EXPECT_EQ(begun.Ok(), c.begun);
    EXPECT_EQ(PrintedText(begun), c.said);
    EXPECT_EQ(StagingActive(), c.begun);
    EXPECT_EQ(fs::exists(Staging()), !c.begun) << "a refused leftover is left alone, another one goes";
    EXPECT_EQ(ReadFileBytes(Path("pdata.hst")), c.pdata);
    EXPECT_TRUE(UnlockGameDirectory().Ok());
  }
  EXPECT_EQ(Console(), "") << "the staging printed itself";
}

// A replacement that fails puts the old game back before its status fails;
// one that succeeds leaves the new game and an Ok status.
TEST_F(StagingTest, AFailedCommitPutsTheOldGameBackBeforeItFails) {
  struct Case {
    const char* plan;
    std::string said;
    std::string pdata;
  };
  const Case cases[] = {
      {"fail@commit:2", "Error: unable to replace '" + Path("pdata.hst") + "': Input/output error\n", "old"},
      {"", "", "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    WriteFileBytes(Path("pdata.hst"), "old");
    ASSERT_TRUE(LockGameDirectory().Ok());
    ASSERT_TRUE(BeginStaging().Ok());
    Status opened;
    FileHandle staged(OpenForWrite("pdata.hst", InGameDir, opened));
    ASSERT_NE(staged, nullptr) << PrintedText(opened);
    std::fputs("new", staged.get());
    ASSERT_TRUE(CloseWrittenFile(staged));
    ASSERT_TRUE(SetFaultPlan(c.plan));
    const Status committed = CommitStaging({}, Durability::Volatile);
    SetFaultPlan(nullptr);
    EXPECT_EQ(committed.Failed(), !c.said.empty());
    EXPECT_EQ(PrintedText(committed), c.said);
    EXPECT_EQ(StagingCommitted(), c.said.empty());
    EXPECT_EQ(ReadFileBytes(Path("pdata.hst")), c.pdata);
    EXPECT_TRUE(EndStaging().Ok());
    EXPECT_FALSE(fs::exists(Staging()));
    EXPECT_TRUE(UnlockGameDirectory().Ok());
  }
  EXPECT_EQ(Console(), "") << "the commit printed itself";
}

}  // namespace

}  // namespace zenomap

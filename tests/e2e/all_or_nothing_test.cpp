// Re-runs in the directory of a complete game. Whatever stops a run, or a
// run that writes no game, leaves every game file byte for byte as it was
// and nothing staged behind; a normal re-run replaces every file.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "rerun_fixture.h"

namespace zenomap {

namespace {

using namespace rerun;

struct RerunCase {
  std::string name;
  std::vector<std::string> options;  // besides -s 7 and the two directories
  std::string fault;                 // the test fault plan, if any
  int status;
  std::string message;     // a whole line of the output; <game> stands for the game directory
  std::string settings{};  // lines added to zenomap.src
  void (*prepare)(const std::string& game) = nullptr;
  bool holdLock = false;  // another process holds the game directory's lock
  long long fileSizeLimit = -1;
  long long addressSpaceLimit = -1;
};

void PrintTo(const RerunCase& c, std::ostream* out) { *out << c.name; }

std::string Filled(std::string text, const std::string& game) {
  for (std::size_t at; (at = text.find("<game>")) != std::string::npos;) text.replace(at, 6, game);
  return text;
}

void ShortenTrueHull(const std::string& game) {
  WriteFileBytes(game + "/truehull.dat", ReadFileBytes(std::string(ZENOMAP_DATA_DIR) + "/truehull.dat").substr(0, 439));
}

// The header of a mask of 4096 x 4096 pixels: its pixels take 32 MiB, which
// the run allocates before it reads them.
void WriteLargeMaskHeader(const std::string& game) { WriteFileBytes(game + "/large.pgm", "P5\n4096 4096\n255\n"); }

void RemoveMessageFiles(const std::string& game) {
  fs::remove(game + "/mess.ext");
  fs::remove(game + "/messpnt.ext");
}

void MakeMessagesAFifo(const std::string& game) {
  fs::remove(game + "/mess.ext");
  ASSERT_EQ(mkfifo((game + "/mess.ext").c_str(), 0600), 0);
}

// A device node needs root (and a system that allows it); the case is
// skipped otherwise.
void MakeIndexADevice(const std::string& game) {
  fs::remove(game + "/messpnt.ext");
  if (mknod((game + "/messpnt.ext").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "); it needs root";
}

// The line that reports a failed write of each file (a failed close reads
// the same); the message files are first copied, and that copy fails.
std::string WriteFailure(const std::string& file, const char* reason) {
  if (file == "pdata.hst") return "Error: Cannot write planet file.";
  if (file == "ship.hst") return "Error: Cannot write ship file.";
  if (file == "bdata.hst") return "Error: Cannot write base file.";
  if (file == "mines.hst" || file == "extmines.hst") return "Error: Can't write file '" + file + "'";
  if (file == "gen.hst") return "Error: Cannot write GEN.HST file.";
  if (file.rfind("xyplan", 0) == 0) return "Error: Can't write to file '<game>/" + file + "'";
  if (file.rfind("mess", 0) == 0) return "Error: unable to open '<game>/" + file + "' for update: " + reason;
  return "Error: Can't write file '<game>/" + file + "'";
}

std::vector<RerunCase> WriteFailureCases() {
  std::vector<RerunCase> cases;
  for (const std::string& file : kOutputFiles) {
    const std::string openMode = file.rfind("mess", 0) == 0 ? "update" : "writing";
    cases.push_back({file + " cannot be created",
                     {},
                     "open:" + file,
                     255,
                     "Error: unable to open '<game>/" + file + "' for " + openMode + ": Permission denied"});
    // An empty file has no write that could fail, only its close.
    if (file != "nextturn.hst")
      cases.push_back(
          {file + " on a full disk", {}, "full:" + file, 255, WriteFailure(file, "No space left on device")});
    cases.push_back(
        {file + " failing at its close", {}, "close:" + file, 255, WriteFailure(file, "Input/output error")});
  }
  // Without old message files nothing is copied, and the greeting's own
  // writes fail.
  cases.push_back({"new mess.ext on a full disk",
                   {},
                   "full:mess.ext",
                   255,
                   "Error: Can't write file 'mess.ext'",
                   "",
                   RemoveMessageFiles});
  cases.push_back({"new messpnt.ext on a full disk",
                   {},
                   "full:messpnt.ext",
                   255,
                   "Error: Can't write file 'messpnt.ext'",
                   "",
                   RemoveMessageFiles});
  cases.push_back({"new mess.ext failing at its close",
                   {},
                   "close:mess.ext",
                   255,
                   "Error: Cannot write message files.",
                   "",
                   RemoveMessageFiles});
  // Only the bytes still buffered when the file is closed fail.
  cases.push_back({"mines.hst one byte short at its close",
                   {},
                   "limit:mines.hst:5999",
                   255,
                   "Error: Can't write file 'mines.hst'"});
  cases.push_back(
      {"bdata.hst one byte short at its close", {}, "limit:bdata.hst:78003", 255, "Error: Cannot write base file."});
  return cases;
}

std::vector<RerunCase> Cases() {
  const std::string leftAsTheyWere = "; the game files are left as they were";
  std::vector<RerunCase> cases = {
      {"settings refused", {}, "", 255, "Error: Config file cannot be processed.", "NoSuchKey = 1\n"},
      {"homeworlds not found",
       {},
       "",
       255,
       "Error: Change parameters in config file or run again.",
       "HomeworldsRadius = 1000\nMaxHWCounter = 10\nMaxMapCounter = 2\nMaxPlanetCounter = 2\n"},
      {"construction tests", {"-z", "-t", "-y", "1"}, "", 0, "Test completed in 1 of 1 tries. (100.00 %)"},
      {"tests on the game's own map", {"-m", "-z", "-y", "2"}, "", 0, "Test completed in 2 of 2 tries. (100.00 %)"},
      {"a component file cut short", {}, "", 255, "Error: Can't read file '<game>/truehull.dat'", "", ShortenTrueHull},
      {"a file size limit", {}, "", 255, "Error: Can't write to file '<game>/xyplan.dat'", "", nullptr, false, 2000},
      // 24 MiB of address space: enough to start, too little for the mask.
      {"memory running out",
       {"-k", "large.pgm"},
       "",
       255,
       "Error: out of memory",
       "",
       WriteLargeMaskHeader,
       false,
       -1,
       24LL << 20},
      {"SIGINT at the first step", {}, "SIGINT@1", 130, "Error: interrupted by SIGINT" + leftAsTheyWere},
      {"SIGTERM amid the writes", {}, "SIGTERM@write:12", 143, "Error: interrupted by SIGTERM" + leftAsTheyWere},
      {"SIGHUP at a close", {}, "SIGHUP@close:6", 129, "Error: interrupted by SIGHUP" + leftAsTheyWere},
      {"SIGINT as the replacement starts", {}, "SIGINT@commit:1", 130, "Error: interrupted by SIGINT" + leftAsTheyWere},
      {"SIGTERM amid the renames", {}, "SIGTERM@commit:20", 143, "Error: interrupted by SIGTERM" + leftAsTheyWere},
      {"an old file that cannot be set aside",
       {},
       "fail@commit:3",
       255,
       "Error: unable to set aside the old '<game>/wormhole.txt': Input/output error"},
      {"a rename that fails",
       {},
       "fail@commit:20",
       255,
       "Error: unable to replace '<game>/pdata.hst': Input/output error"},
      // Fourteen files set aside, fourteen renames, then the marker.
      {"the marker that cannot be written",
       {},
       "fail@commit:29",
       255,
       "Error: unable to write the marker '<game>/.zenomap-staging/complete': Input/output error"},
      // The new files reach the disk before any old one is replaced.
      {"a staged file that cannot reach the disk",
       {},
       "sync:pdata.hst",
       255,
       "Error: Can't write file '<game>/pdata.hst': Input/output error"},
      {"the last staged file that cannot reach the disk",
       {},
       "sync:mess.ext",
       255,
       "Error: Can't write file '<game>/mess.ext': Input/output error"},
      {"a FIFO as mess.ext",
       {},
       "",
       255,
       "Error: unable to open '<game>/mess.ext' for update: it is a FIFO, not a regular file",
       "",
       MakeMessagesAFifo},
      {"a device as messpnt.ext",
       {},
       "",
       255,
       "Error: unable to open '<game>/messpnt.ext' for update: it is a device, not a regular file",
       "",
       MakeIndexADevice},
      {"a second run while another holds the lock",
       {},
       "",
       255,
       "Error: another zenomap run, or a zenoview or zenotune reading the game, is using the game directory '<game>'",
       "",
       nullptr,
       true},
  };
  for (RerunCase& c : WriteFailureCases()) cases.push_back(c);
  return cases;
}

class RerunTable : public CompleteGameTest, public testing::WithParamInterface<RerunCase> {};

TEST_P(RerunTable, LeavesEveryGameFileAsItWas) {
  const RerunCase& c = GetParam();
  if (c.addressSpaceLimit >= 0 && kAddressSanitizerBuild)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit in a small address space limit";
  if (!c.settings.empty()) WriteFileBytes(game_ + "/zenomap.src", kEveryFileSettings + c.settings);
  if (c.prepare != nullptr) c.prepare(game_);
  if (IsSkipped()) return;
  // A run stopped by the lock does not even touch the log.
  const Snapshot before = TakeSnapshot(game_, c.holdLock);
  ChildSetup setup = c.fault.empty() ? ChildSetup{} : WithFault(c.fault);
  setup.FileSizeLimit = c.fileSizeLimit;
  setup.AddressSpaceLimit = c.addressSpaceLimit;
  const int lock = c.holdLock ? open(game_.c_str(), O_RDONLY | O_DIRECTORY) : -1;
  if (c.holdLock) {
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
  }
  std::vector<std::string> options = {"-s", "7"};
  options.insert(options.end(), c.options.begin(), c.options.end());
  const ProcessResult run = Run(game_, options, setup);
  if (lock >= 0) close(lock);

  EXPECT_EQ(run.status, c.status) << run.out;
  const std::string message = Filled(c.message, game_);
  EXPECT_TRUE(HasLine(run.out, message)) << "expected the line \"" << message << "\" in\n" << run.out;
  // A file that cannot be opened stops the run with the open's message
  // last: no writer's or stage's line of its own follows it.
  if (c.fault.rfind("open:", 0) == 0) {
    EXPECT_TRUE(run.out.size() >= message.size() + 1 &&
                run.out.compare(run.out.size() - message.size() - 1, std::string::npos, message + "\n") == 0)
        << "expected the line \"" << message << "\" last in\n"
        << run.out;
  }
  if (c.holdLock) {
    EXPECT_EQ(run.out, message + "\n");
  }
  ExpectGameAsBefore(before, game_, c.holdLock);
}

INSTANTIATE_TEST_SUITE_P(Runs, RerunTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RerunCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

using RerunTest = CompleteGameTest;

// The index of messpnt.ext: its count word and its records.
uint16_t MessageCount(const std::string& index) {
  return static_cast<uint16_t>(static_cast<unsigned char>(index[0]) | static_cast<unsigned char>(index[1]) << 8);
}

ino_t Inode(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(RerunTest, NormalRerunReplacesEveryFileAndDropsTheOldWormholes) {
  const Snapshot old = TakeSnapshot(game_);
  ASSERT_EQ(old.count("wormhole.txt"), 1u);
  std::map<std::string, ino_t> oldInodes;
  for (const std::string& file : kOutputFiles) oldInodes[file] = Inode(game_ + "/" + file);
  fs::permissions(game_ + "/pdata.hst", fs::perms::owner_read | fs::perms::group_read);
  // What the same run makes in a directory without a game.
  const std::string fresh = base_.string() + "/fresh";
  fs::create_directory(fresh);
  WriteFileBytes(fresh + "/zenomap.src", kEveryFileSettings);
  ASSERT_EQ(Run(fresh, {"-s", "7", "-w"}).status, 0);
  const Snapshot expected = TakeSnapshot(fresh);  // -w: no time-stamped wormhole.txt

  const ProcessResult run = Run(game_, {"-s", "7", "-w"});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(HasLine(run.out, "Mastering done.")) << run.out;
  EXPECT_FALSE(fs::exists(game_ + "/" + kStaging));
  EXPECT_FALSE(fs::exists(game_ + "/wormhole.txt")) << "the old game's wormholes stayed";
  Snapshot now = TakeSnapshot(game_);
  for (const std::string& file : kOutputFiles) {
    if (file == "wormhole.txt") continue;
    EXPECT_NE(Inode(game_ + "/" + file), oldInodes[file]) << file << " was not replaced";
    if (file.rfind("mess", 0) != 0) {
      EXPECT_TRUE(now[file] == expected.at(file)) << file;
    }
  }
  EXPECT_EQ(fs::status(game_ + "/pdata.hst").permissions(), fs::perms::owner_read | fs::perms::group_read)
      << "the new file keeps the old one's permissions";
  // The greetings are added behind the old game's messages.
  EXPECT_TRUE(now["mess.ext"] == old.at("mess.ext") + expected.at("mess.ext"));
  EXPECT_EQ(MessageCount(now["messpnt.ext"]),
            MessageCount(old.at("messpnt.ext")) + MessageCount(expected.at("messpnt.ext")));
  EXPECT_EQ(now["messpnt.ext"].size(), old.at("messpnt.ext").size() + expected.at("messpnt.ext").size() - 2);
}

// nextturn.hst says which turn the host has played: such a game is never
// replaced, not even its log. The empty nextturn.hst zenomap writes, or a
// record of turn 0, is a new game; the test mode, which writes no game,
// still runs on a played one.
TEST_F(RerunTest, AGameTheHostHasPlayedIsNeverReplaced) {
  const Snapshot old = TakeSnapshot(game_, true);
  const std::string copy = MakeGame("copy");
  ASSERT_EQ(Run(copy, {"-s", "7"}).status, 0);
  const Snapshot renewed = TakeSnapshot(copy);
  const std::string stamp = "01-02-203012:34:56";
  struct Case {
    const char* name;
    std::string nextTurn;
    std::vector<std::string> options;
    int status;
    std::string message;
    bool replaced;
  };
  const Case cases[] = {
      {"turn 17",
       stamp + Le16(17),
       {"-s", "7"},
       255,
       "Error: the game directory '" + game_ +
           "' holds a game the host has played (turn 17); zenomap creates new games only. Move its files away, "
           "or choose another directory.",
       false},
      {"turn 17, test mode",
       stamp + Le16(17),
       {"-z", "-m", "-y", "1"},
       0,
       "Test completed in 1 of 1 tries. (100.00 %)",
       false},
      {"an empty nextturn.hst", "", {"-s", "7"}, 0, "Mastering done.", true},
      {"a record of turn 0", stamp + Le16(0), {"-s", "7"}, 0, "Mastering done.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestoreSnapshot(game_, old);
    WriteFileBytes(game_ + "/nextturn.hst", c.nextTurn);
    const bool refused = c.status != 0;
    const Snapshot before = TakeSnapshot(game_, refused);
    const ProcessResult run = Run(game_, c.options);
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_TRUE(HasLine(run.out, c.message)) << run.out;
    if (refused) {
      EXPECT_EQ(run.out, c.message + "\n") << "the run went on";
    }
    if (c.replaced)
      ExpectGameLike(renewed, game_);
    else
      ExpectGameAsBefore(before, game_, refused);
  }
}

// A nextturn.hst that is there but cannot be read (a FIFO, which a plain
// open would wait on) does not pass for a new game: the run stops with the
// open's message alone and leaves the game, its log too, as it was.
TEST_F(RerunTest, AGameWhoseTurnFileCannotBeReadIsNeverReplaced) {
  fs::remove(game_ + "/nextturn.hst");
  ASSERT_EQ(mkfifo((game_ + "/nextturn.hst").c_str(), 0600), 0);
  const Snapshot before = TakeSnapshot(game_, true);
  const ProcessResult run = Run(game_, {"-s", "7"});
  EXPECT_EQ(run.status, 255) << run.out;
  EXPECT_EQ(run.out,
            "Error: unable to open '" + game_ + "/nextturn.hst' for reading: it is a FIFO, not a regular file\n");
  ExpectGameAsBefore(before, game_, true);
}

// With its switch set, a fault plan that is none stops the run at once,
// before the lock and the log: nothing in the game directory changes.
TEST_F(RerunTest, AFaultPlanThatIsNoneStopsTheRunBeforeAnythingIsWritten) {
  const Snapshot before = TakeSnapshot(game_, true);
  const ProcessResult run =
      Run(game_, {"-s", "7"}, ChildSetup{{"ZENOMAP_TEST_FAULT=no plan at all", "ZENOMAP_TEST_HOOKS=1"}});
  EXPECT_EQ(run.status, 255) << run.out;
  EXPECT_EQ(run.out, "Error: ZENOMAP_TEST_FAULT holds no fault plan: 'no plan at all'\n");
  ExpectGameAsBefore(before, game_, true);
}

// The test hook acts only when its second switch is set beside it: a plan
// alone, even one that is none, changes nothing.
TEST_F(RerunTest, AFaultPlanWithoutItsSwitchChangesNothing) {
  const Snapshot old = TakeSnapshot(game_);
  const std::string copy = MakeGame("copy");
  ASSERT_EQ(Run(copy, {"-s", "7"}).status, 0);
  const Snapshot renewed = TakeSnapshot(copy);
  const std::vector<std::vector<std::string>> environments = {
      {"ZENOMAP_TEST_FAULT=fail@1"},
      {"ZENOMAP_TEST_FAULT=SIGKILL@commit:3"},
      {"ZENOMAP_TEST_FAULT=no plan at all"},
      {"ZENOMAP_TEST_FAULT=fail@1", "ZENOMAP_TEST_HOOKS=yes"},
  };
  for (const std::vector<std::string>& environment : environments) {
    SCOPED_TRACE(environment.back());
    RestoreSnapshot(game_, old);
    const ProcessResult run = Run(game_, {"-s", "7"}, ChildSetup{environment});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(HasLine(run.out, "Mastering done.")) << run.out;
    ExpectGameLike(renewed, game_);
  }
}

// --no-sync, for a scratch copy nobody keeps, makes the same game without
// waiting for the disk: flushes planned to fail are never attempted.
TEST_F(RerunTest, NoSyncMakesTheSameGameWithoutFlushing) {
  const std::string copy = MakeGame("copy");
  ASSERT_EQ(Run(copy, {"-s", "7"}).status, 0);
  const Snapshot renewed = TakeSnapshot(copy);
  const ProcessResult run = Run(game_, {"--no-sync", "-s", "7"}, WithFault("sync:pdata.hst,sync:mess.ext"));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(HasLine(run.out, "Mastering done.")) << run.out;
  ExpectGameLike(renewed, game_);
}

TEST_F(RerunTest, GameFilesLinkedOutsideAreReplacedNeverWrittenThrough) {
  const std::string outside = base_.string() + "/outside";
  fs::create_directory(outside);
  std::vector<std::string> linked = kOutputFiles;
  linked.push_back("zenomap.log");
  for (const std::string& file : linked) {
    fs::rename(game_ + "/" + file, outside + "/" + file);
    fs::create_symlink(outside + "/" + file, game_ + "/" + file);
  }
  const Snapshot outsideBefore = TakeSnapshot(outside, true);

  const ProcessResult run = Run(game_, {"-s", "7"});
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectSameFiles(outsideBefore, TakeSnapshot(outside, true));
  for (const std::string& file : linked) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game_ + "/" + file))) << file << " is still a link";
  }
  // What the message links led to never entered the game: the message files
  // start anew, as in a directory without them, and the run says why.
  const std::string fresh = base_.string() + "/fresh";
  fs::create_directory(fresh);
  WriteFileBytes(fresh + "/zenomap.src", kEveryFileSettings);
  ASSERT_EQ(Run(fresh, {"-s", "7"}).status, 0);
  for (const char* name : {"mess.ext", "messpnt.ext"}) {
    EXPECT_TRUE(ReadFileBytes(game_ + "/" + name) == ReadFileBytes(fresh + "/" + name)) << name;
    EXPECT_TRUE(HasLine(run.out, "Warning: '" + game_ + "/" + name +
                                     "' is a symbolic link, which zenomap never reads into the game; both message "
                                     "files start anew"))
        << run.out;
  }
}

}  // namespace

}  // namespace zenomap

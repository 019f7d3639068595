// A game directory that other people can write to (a group-writable
// directory where players drop files), tried as such a co-user would: what
// they prepare in it never makes a run of the game master read, write,
// change or remove a file outside the game directory, and the game is left
// as it was or replaced whole. Where the test runs as root, the co-user is
// a second, unprivileged user; the cases that need one are skipped
// otherwise, the others run as the test's own user.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "rerun_fixture.h"

namespace zenomap {

namespace {

using namespace rerun;

// Who prepares a case: the second user (skipped without one), whoever can
// (the second user when there is one), or the game master himself (the
// leftover of a run of his own that someone could have changed).
enum class Preparer { SecondUser, AnyUser, GameMaster };
enum class GameAfter { AsBefore, Replaced };

struct HostileCase {
  std::string name;
  Preparer preparer;
  std::string prepare;                   // shell lines run in the game directory; $PRIVATE: a private file
  std::vector<std::string> command;      // <zenomap>, <zenoview>, <zenotune>, <game>, <data> are filled in
  std::vector<std::string> environment;  // NAME=value, <game> filled in
  int status;
  std::string message;  // a whole line of the output; <game>, <couser> filled in
  GameAfter game;
  std::vector<std::string> outputs;  // files of the game directory the command writes
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kZenomap = {"<zenomap>", "-s", "7", "<game>", "<data>"};
const std::vector<std::string> kFixedMapTest = {"<zenomap>", "-z", "-m", "-y", "1", "<game>", "<data>"};
const std::string kNotLeft = "Error: '<game>/.zenomap-staging' was not left by a zenomap run of this user (";
const std::string kRemoveIt = "); remove it and run again";

std::vector<HostileCase> Cases() {
  return {
      {"staging of a co-user with links to private files",
       Preparer::SecondUser,
       "mkdir .zenomap-staging && chmod 777 .zenomap-staging && "
       "for f in pdata.hst mess.ext xyplan.dat; do ln -s \"$PRIVATE\" .zenomap-staging/$f; done",
       kZenomap,
       {},
       255,
       kNotLeft + "it belongs to <couser>" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"staging of a co-user naming settings as absent",
       Preparer::SecondUser,
       "mkdir -p .zenomap-staging/absent && chmod -R 700 .zenomap-staging && touch .zenomap-staging/absent/zenomap.src",
       kZenomap,
       {},
       255,
       kNotLeft + "it belongs to <couser>" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"staging that is a link",
       Preparer::AnyUser,
       "ln -s \"$(dirname \"$PRIVATE\")\" .zenomap-staging",
       kZenomap,
       {},
       255,
       kNotLeft + "it is a symbolic link, not a directory" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"staging that is a file",
       Preparer::AnyUser,
       "echo x > .zenomap-staging",
       kZenomap,
       {},
       255,
       kNotLeft + "it is a regular file, not a directory" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"staging the group can write to",
       Preparer::GameMaster,
       "mkdir .zenomap-staging && chmod 770 .zenomap-staging",
       kZenomap,
       {},
       255,
       kNotLeft + "others can write to it, mode 0770" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"absent names a settings file",
       Preparer::GameMaster,
       "mkdir -p .zenomap-staging/absent && chmod -R 700 .zenomap-staging && touch .zenomap-staging/absent/zenomap.src",
       kZenomap,
       {},
       255,
       kNotLeft + "it holds 'absent/zenomap.src', which is not a file zenomap writes" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"previous holds a link to a private file",
       Preparer::GameMaster,
       "mkdir -p .zenomap-staging/previous && chmod -R 700 .zenomap-staging && "
       "ln -s \"$PRIVATE\" .zenomap-staging/previous/pdata.hst",
       kZenomap,
       {},
       255,
       kNotLeft + "it holds 'previous/pdata.hst', which is a symbolic link, not a regular file" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"previous holds a file zenomap does not write",
       Preparer::GameMaster,
       "mkdir -p .zenomap-staging/previous && chmod -R 700 .zenomap-staging && "
       "echo 'Planets = 1' > .zenomap-staging/previous/zenomap.src",
       kZenomap,
       {},
       255,
       kNotLeft + "it holds 'previous/zenomap.src', which is not a file zenomap writes" + kRemoveIt,
       GameAfter::AsBefore,
       {}},
      {"mess.ext linked to a private file",
       Preparer::AnyUser,
       "rm mess.ext && ln -s \"$PRIVATE\" mess.ext",
       kZenomap,
       {},
       0,
       "Warning: '<game>/mess.ext' is a symbolic link, which zenomap never reads into the game; both message files "
       "start anew",
       GameAfter::Replaced,
       {}},
      {"messpnt.ext linked to a private file",
       Preparer::AnyUser,
       "rm messpnt.ext && ln -s \"$PRIVATE\" messpnt.ext",
       kZenomap,
       {},
       0,
       "Warning: '<game>/messpnt.ext' is a symbolic link, which zenomap never reads into the game; both message "
       "files start anew",
       GameAfter::Replaced,
       {}},
      {"zenoview's outputs linked to a private file",
       Preparer::AnyUser,
       "for f in universe.svg universe.svg.part report.html report.html.part; do ln -s \"$PRIVATE\" $f; done",
       {"<zenoview>", "--svg", "<game>/universe.svg", "--html", "<game>/report.html", "<game>", "<data>"},
       {},
       0,
       "Report written to <game>/report.html",
       GameAfter::AsBefore,
       {"universe.svg", "report.html"}},
      {"zenotune's plot linked to a private file",
       Preparer::AnyUser,
       "ln -s \"$PRIVATE\" plot.svg && ln -s \"$PRIVATE\" plot.svg.part",
       {"<zenotune>", "-m", "-y", "1", "--svg", "<game>/plot.svg", "<game>", "<data>", "HomeworldsRadius=100"},
       {},
       0,
       "Sweep of HomeworldsRadius (1 value), 1 tests per run, seed 1, fixed-map tests",
       GameAfter::AsBefore,
       {"plot.svg"}},
      {"the test summary linked to a private file",
       Preparer::AnyUser,
       "ln -s \"$PRIVATE\" summary",
       kFixedMapTest,
       {"ZENOMAP_TEST_SUMMARY=<game>/summary"},
       0,
       "Test completed in 1 of 1 tries. (100.00 %)",
       GameAfter::AsBefore,
       {"summary"}},
      {"the test summary at a FIFO",
       Preparer::AnyUser,
       "mkfifo summary",
       kFixedMapTest,
       {"ZENOMAP_TEST_SUMMARY=<game>/summary"},
       0,
       "zenomap: cannot write the test summary '<game>/summary': it is a FIFO, not a regular file",
       GameAfter::AsBefore,
       {}},
  };
}

// The unprivileged user a test running as root prepares files as; none
// otherwise.
struct SecondUser {
  bool Available = false;
  uid_t User = 0;
  gid_t Group = 0;
  std::string Shown;  // as messages name an owner
};

SecondUser FindSecondUser() {
  SecondUser second;
  const passwd* entry = getpwnam("nobody");
  if (geteuid() != 0 || entry == nullptr || access("/usr/bin/setpriv", X_OK) != 0) return second;
  second = {true, entry->pw_uid, entry->pw_gid, "user nobody, uid " + std::to_string(entry->pw_uid)};
  return second;
}

std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values)
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  return text;
}

// path below the directory -> its kind, permission bits and owner, then the
// bytes of a regular file or the target of a link; a FIFO is never opened.
std::map<std::string, std::string> TreeSnapshot(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    struct stat status;
    if (lstat(entry.path().c_str(), &status) != 0) continue;
    std::string what = std::to_string(status.st_mode) + " " + std::to_string(status.st_uid) + " ";
    if (S_ISLNK(status.st_mode))
      what += fs::read_symlink(entry.path()).string();
    else if (S_ISREG(status.st_mode))
      what += ReadFileBytes(entry.path().string());
    tree[entry.path().lexically_relative(root).string()] = what;
  }
  return tree;
}

void ExpectSameTree(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& now,
                    const std::vector<std::string>& skipped) {
  auto kept = [&](const std::string& name) {
    for (const std::string& skip : skipped)
      if (name == skip) return false;
    return true;
  };
  for (const auto& [name, what] : before) {
    if (kept(name)) {
      EXPECT_TRUE(now.count(name) == 1 && now.at(name) == what) << name << " changed or went";
    }
  }
  for (const auto& [name, what] : now) {
    if (kept(name)) {
      EXPECT_EQ(before.count(name), 1u) << name << " is new";
    }
  }
}

class HostileDirectory : public CompleteGameTest, public testing::WithParamInterface<HostileCase> {
 protected:
  void SetUp() override {
    CompleteGameTest::SetUp();
    second_ = FindSecondUser();
    // The co-user reaches the game directory, and may write there; the game
    // master's private file lies beside it, out of their reach.
    fs::permissions(base_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(game_, fs::perms::all);
    home_ = base_.string() + "/home";
    fs::create_directory(home_);
    fs::permissions(home_, fs::perms::owner_all);
    WriteFileBytes(Private(), "export SECRET=1\n");
    fs::permissions(Private(), fs::perms::owner_read | fs::perms::owner_write);
  }
  std::string Private() const { return home_ + "/.bashrc"; }

  // Runs the shell lines in the game directory, as the second user when
  // asked to (and there is one).
  void Prepare(const std::string& lines, bool asSecondUser) const {
    std::vector<std::string> command = {"/bin/sh", "-c", "set -e\n" + lines};
    if (asSecondUser)
      command.insert(command.begin(), {"/usr/bin/setpriv", "--reuid=" + std::to_string(second_.User),
                                       "--regid=" + std::to_string(second_.Group), "--clear-groups"});
    const ProcessResult prepared = RunProcess(command, game_, ChildSetup{{"PRIVATE=" + Private()}});
    ASSERT_EQ(prepared.status, 0) << lines << "\n" << prepared.out << prepared.err;
  }

  std::map<std::string, std::string> Placeholders() const {
    return {{"<zenomap>", ZENOMAP_EXE}, {"<zenoview>", ZENOVIEW_EXE}, {"<zenotune>", ZENOTUNE_EXE},
            {"<game>", game_},          {"<data>", ZENOMAP_DATA_DIR}, {"<couser>", second_.Shown}};
  }

  SecondUser second_;
  std::string home_;
};

TEST_P(HostileDirectory, NothingOutsideTheGameChangesAndTheGameIsOldOrNew) {
  const HostileCase& c = GetParam();
  if (c.preparer == Preparer::SecondUser && !second_.Available)
    GTEST_SKIP() << "needs a second user to prepare the files: the test runs as uid " << geteuid()
                 << ", and only root can act as another user (setpriv)";
  // A game replaced whole is the one the same run makes in a directory that
  // holds only the settings: the message files start anew.
  const std::string fresh = base_.string() + "/fresh";
  fs::create_directory(fresh);
  WriteFileBytes(fresh + "/zenomap.src", kEveryFileSettings);
  ASSERT_EQ(Run(fresh, {"-s", "7"}).status, 0);
  const Snapshot renewed = TakeSnapshot(fresh);
  Prepare(c.prepare, c.preparer != Preparer::GameMaster && second_.Available);
  const auto homeBefore = TreeSnapshot(home_);
  const auto gameBefore = TreeSnapshot(game_);

  const std::map<std::string, std::string> values = Placeholders();
  std::vector<std::string> command, environment;
  for (const std::string& word : c.command) command.push_back(Filled(word, values));
  for (const std::string& entry : c.environment) environment.push_back(Filled(entry, values));
  const ProcessResult run = RunProcess(command, base_.string(), ChildSetup{environment});

  EXPECT_EQ(run.status, c.status) << run.out << run.err;
  const std::string message = Filled(c.message, values);
  EXPECT_TRUE(HasLine(run.out, message) || HasLine(run.err, message)) << "expected the line \"" << message << "\" in\n"
                                                                      << run.out << run.err;
  ExpectSameTree(homeBefore, TreeSnapshot(home_), {});
  if (c.game == GameAfter::Replaced) {
    ExpectGameLike(renewed, game_);
  } else {
    std::vector<std::string> skipped = c.outputs;
    skipped.push_back("zenomap.log");
    ExpectSameTree(gameBefore, TreeSnapshot(game_), skipped);
  }
  for (const std::string& output : c.outputs) {
    struct stat status;
    ASSERT_EQ(lstat((game_ + "/" + output).c_str(), &status), 0) << output;
    EXPECT_TRUE(S_ISREG(status.st_mode)) << output << " is not a file of its own";
    EXPECT_EQ(status.st_uid, geteuid()) << output;
    EXPECT_GT(status.st_size, 0) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(CoUser, HostileDirectory, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace

}  // namespace zenomap

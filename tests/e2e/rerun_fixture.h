// Runs of the built zenomap in the directory of a complete game it made
// before, and the means to tell whether that game is still as it was:
// snapshots of every file, and children that run in the background.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "process_runner.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace rerun {

namespace fs = std::filesystem;

constexpr const char* kStaging = ".zenomap-staging";
constexpr const char* kBanner = "ZORAX Development Kit Version 4.4\n\n";
// Settings under which a run writes every file a game can have.
constexpr const char* kEveryFileSettings = "%ZENOMAP\nFreeShips = Yes\nCreateIonStorms = Yes\n";
// The files a run writes into the game directory, in the order it writes them.
const std::vector<std::string> kOutputFiles = {
    "xyplan.dat", "xyplan.hst", "wormhole.txt", "grey.hst", "refdata.hst",  "pdata.hst",   "ship.hst",
    "bdata.hst",  "mines.hst",  "extmines.hst", "gen.hst",  "nextturn.hst", "messpnt.ext", "mess.ext"};

// name -> bytes of every entry of a directory; a symbolic link as
// "-> target", a directory as "<directory>", a FIFO or device (never
// opened) as "<special>".
using Snapshot = std::map<std::string, std::string>;

inline Snapshot TakeSnapshot(const std::string& directory, bool withLog = false) {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name == "zenomap.log" && !withLog) continue;
    if (entry.is_symlink())
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      files[name] = "<directory>";
    else if (!entry.is_regular_file())
      files[name] = "<special>";
    else
      files[name] = ReadFileBytes(entry.path().string());
  }
  return files;
}

// Puts the directory back to the snapshot's regular files.
inline void RestoreSnapshot(const std::string& directory, const Snapshot& files) {
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : files) WriteFileBytes(directory + "/" + name, bytes);
}

inline void ExpectSameFiles(const Snapshot& expected, const Snapshot& actual) {
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end())
      ADD_FAILURE() << name << " is gone";
    else
      EXPECT_TRUE(found->second == bytes)
          << name << " changed: " << bytes.size() << " bytes before, " << found->second.size() << " now";
  }
  for (const auto& entry : actual) EXPECT_EQ(expected.count(entry.first), 1u) << entry.first << " is new";
}

// Every game file as the snapshot has it, and nothing staged left behind.
inline void ExpectGameAsBefore(const Snapshot& before, const std::string& game, bool withLog = false) {
  EXPECT_FALSE(fs::exists(game + "/" + kStaging)) << "staged files were left";
  ExpectSameFiles(before, TakeSnapshot(game, withLog));
}

// The files of two runs with the same seed and settings: wormhole.txt
// differs only in the time stamp of its third line, which is dropped.
inline Snapshot WithoutTimeStamp(Snapshot files) {
  const auto wormholes = files.find("wormhole.txt");
  if (wormholes == files.end()) return files;
  std::string& text = wormholes->second;
  const std::size_t firstEnd = text.find('\n'), secondEnd = text.find('\n', firstEnd + 1),
                    thirdEnd = text.find('\n', secondEnd + 1);
  if (thirdEnd != std::string::npos) text.erase(secondEnd + 1, thirdEnd - secondEnd);
  return files;
}

// The game another run with the same seed and settings made, and nothing
// staged left behind.
inline void ExpectGameLike(const Snapshot& made, const std::string& game) {
  EXPECT_FALSE(fs::exists(game + "/" + kStaging)) << "staged files were left";
  ExpectSameFiles(WithoutTimeStamp(made), WithoutTimeStamp(TakeSnapshot(game)));
}

inline bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The console output without the banner, which never goes to the log.
inline std::string WithoutBanner(const std::string& out) {
  const std::string banner = kBanner;
  return out.rfind(banner, 0) == 0 ? out.substr(banner.size()) : out;
}

// A child running in the background with its standard output and error in
// a file (a pipe nobody reads could block it).
struct BackgroundRun {
  pid_t Pid = -1;
  std::string OutputPath;

  // The exit status as the shell shows it; 128 + n after signal n.
  int Wait() const {
    int status = 0;
    if (waitpid(Pid, &status, 0) != Pid) return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  // Waits until the child stopped itself (SIGSTOP); false when it ended.
  bool WaitUntilStopped() const {
    int status = 0;
    return waitpid(Pid, &status, WUNTRACED) == Pid && WIFSTOPPED(status);
  }
  std::string Output() const { return ReadFileBytes(OutputPath); }
};

inline BackgroundRun StartInBackground(const std::vector<std::string>& arguments, const std::string& directory,
                                       const std::string& outputPath, const ChildSetup& setup = {}) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  BackgroundRun run;
  run.OutputPath = outputPath;
  run.Pid = fork();
  if (run.Pid == 0) {
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(input, 0);
    dup2(output, 1);
    dup2(output, 2);
    if (chdir(directory.c_str()) != 0) _exit(126);
    ApplyChildSetup(setup);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return run;
}

// A temporary directory holding the game directory "game", in which the
// built program has made a complete game (seed 42, every file written).
class CompleteGameTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(base_.path().empty());
    game_ = MakeGame("game");
  }

  // A new game directory below the temporary directory with a complete game.
  std::string MakeGame(const std::string& name) const {
    std::string game = base_.string() + "/" + name;
    fs::create_directory(game);
    WriteFileBytes(game + "/zenomap.src", kEveryFileSettings);
    const ProcessResult made = Run(game, {"-s", "42"});
    EXPECT_EQ(made.status, 0) << made.out;
    return game;
  }

  // zenomap with the options, the game directory and the bundled data.
  ProcessResult Run(const std::string& game, const std::vector<std::string>& options,
                    const ChildSetup& setup = {}) const {
    return RunProcess(Arguments(game, options), base_.string(), setup);
  }
  std::vector<std::string> Arguments(const std::string& game, const std::vector<std::string>& options) const {
    std::vector<std::string> arguments = {ZENOMAP_EXE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(game);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return arguments;
  }
  // The test fault plan, armed by its second switch.
  static ChildSetup WithFault(const std::string& plan) {
    return ChildSetup{{"ZENOMAP_TEST_FAULT=" + plan, "ZENOMAP_TEST_HOOKS=1"}};
  }

  TemporaryDirectory base_;
  std::string game_;
};

}  // namespace rerun

}  // namespace zenomap

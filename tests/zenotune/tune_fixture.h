// Game directories for the tuner's tests: the small grid universe of the
// end-to-end tests with a homeworld search whose success rate moves with
// HomeworldsRadius, and helpers that run zenotune and zenomap on them.
#pragma once

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process_runner.h"
#include "e2e/small_universe.h"

namespace zenomap {

namespace tune_fixture {

// One planet generation per test and a short homeworld search: on the grid,
// three homeworlds 400 LY apart are found in most tests, 600 LY apart in
// few.
constexpr const char* kSearchLines =
    "NearFarPlanetCheck = No\n"
    "MaxPlanetCounter = 1\n"
    "MaxHWCounter = 300\n";

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

inline bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("-0123456789") == std::string::npos;
}

// The words of every table row of a one-key sweep, by the row's value.
inline std::map<std::string, std::vector<std::string>> TableRows(const std::string& out) {
  std::map<std::string, std::vector<std::string>> rows;
  for (const std::string& line : small_universe::Lines(out)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() >= 2 && IsNumber(words[0])) rows[words[0]] = words;
  }
  return rows;
}

// The output without the times (the last column of a one-key table, the
// grid of times of a two-key one), which alone may differ between runs.
inline std::string WithoutTimes(const std::string& out) {
  std::string kept;
  bool inTimeGrid = false;
  for (const std::string& line : small_universe::Lines(out)) {
    if (line == "Milliseconds per test") inTimeGrid = true;
    if (line.empty()) inTimeGrid = false;
    if (inTimeGrid) continue;
    std::vector<std::string> words = Words(line);
    const bool completedRow = words.size() == 5 && IsNumber(words[0]) && words[1].find('/') != std::string::npos;
    if (!completedRow) {
      kept += line + "\n";
      continue;
    }
    words.pop_back();
    for (const std::string& word : words) kept += word + " ";
    kept += "\n";
  }
  return kept;
}

// True when the directory's files live in memory, as zenotune's scratch
// copies do where they can.
inline bool InMemory(const std::string& directory) {
  struct statfs status;
  return statfs(directory.c_str(), &status) == 0 && status.f_type == TMPFS_MAGIC;
}

class TuneTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(base_.Made()); }

  // A game directory: the grid map and the alike planets, then the lines.
  std::string MakeGame(const std::string& settingsLines) {
    std::string game = base_.string() + "/game" + std::to_string(++games_);
    std::filesystem::create_directory(game);
    std::ofstream(game + "/zenomap.src") << "%ZENOMAP\n" << small_universe::kAlikePlanets << settingsLines;
    small_universe::WriteGridMap(game);
    return game;
  }

  ProcessResult Tune(const std::vector<std::string>& arguments, const ChildSetup& setup = {}) const {
    std::vector<std::string> command = {ZENOTUNE_EXE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command, base_.string(), setup);
  }
  // The test fault plan (core/fault_plan.h), armed by its second switch.
  static ChildSetup WithFault(const std::string& plan) {
    return ChildSetup{{"ZENOMAP_TEST_FAULT=" + plan, "ZENOMAP_TEST_HOOKS=1"}};
  }

  // A single zenomap run with the test-mode record written to recordPath.
  ProcessResult Zenomap(const std::vector<std::string>& arguments, const std::string& recordPath) const {
    std::vector<std::string> command = {"/usr/bin/env", "ZENOMAP_TEST_SUMMARY=" + recordPath, ZENOMAP_EXE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command, base_.string());
  }

  // A stand-in for zenomap that leaves a mark when it is started and then
  // runs the given shell lines; with another interpreter than the shell's
  // it may not start at all.
  std::string FakeZenomap(const std::string& shellLines = "exit 0", const std::string& interpreter = "/bin/sh") const {
    std::string path = base_.string() + "/fake-zenomap";
    std::ofstream(path) << "#!" << interpreter << "\ntouch " << StartMark() << "\n" << shellLines << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }
  std::string StartMark() const { return base_.string() + "/zenomap-started"; }
  bool ZenomapStarted() const { return std::filesystem::exists(StartMark()); }

  // An empty directory that zenotune keeps its scratch copies in when it is
  // TMPDIR: one in memory (below /dev/shm) where there is a tmpfs there, as
  // zenotune would move to one from a TMPDIR on the disk; else one on the
  // disk, which zenotune then uses. The same for the whole test.
  std::string ScratchBase() {
    if (!scratch_) {
      scratch_ = std::make_unique<TemporaryDirectory>(InMemory("/dev/shm") ? "/dev/shm" : base_.string());
      EXPECT_TRUE(scratch_->Made());
    }
    return scratch_->string();
  }

  TemporaryDirectory base_;
  std::unique_ptr<TemporaryDirectory> scratch_;
  int games_ = 0;
};

}  // namespace tune_fixture

}  // namespace zenomap

// The record that a test-mode run writes for tools, and how the tuner
// judges a run from its exit, its output and that record.
#include <gtest/gtest.h>

#include <regex>

#include "tools/zenotune/run_outcome.h"
#include "tune_fixture.h"

namespace zenomap {

namespace {

using tune_fixture::TuneTest;

// Runs zenomap on generated games and reads back the record it leaves, then gives JudgeRun
// hand-written statuses, outputs and records. RecordFields turns a record into a map from name to
// value; lines without exactly two words are dropped, and a repeated name keeps its last value.
// The process tests get their game and record paths from the fixture's temporary directory, while
// the JudgeRun test starts no process and can therefore cover an end by signal.
std::map<std::string, std::string> RecordFields(const std::string& text) {
  std::map<std::string, std::string> fields;
  for (const std::string& line : small_universe::Lines(text)) {
    const std::vector<std::string> words = tune_fixture::Words(line);
    if (words.size() == 2) fields[words[0]] = words[1];
  }
  return fields;
}

class TestRecordTest : public TuneTest {};

TEST_F(TestRecordTest, RecordHoldsTheSummaryCountsAndLeavesTheOutputAlone) {
  const std::string game = MakeGame(std::string(tune_fixture::kSearchLines) + "HomeworldsRadius = 500\n");
  const std::vector<std::string> arguments = {"-z", "-r", "-m", "-s", "3", "-y", "30", game, ZENOMAP_DATA_DIR};
  // The first run bypasses the Zenomap helper, because that helper always sets the record
  // variable. Both runs share arguments and game directory, so their output can be compared as a
  // whole.
  const ProcessResult plain = RunProcess(
      [&] {
        std::vector<std::string> command = {ZENOMAP_EXE};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
      }(),
      base_.string());
  // Read before the second run, which uses the same game directory; read later, the log would be
  // compared with itself.
  const std::string log = tune_fixture::ReadText(game + "/zenomap.log");
  const std::string record = base_.string() + "/record";
  const ProcessResult recorded = Zenomap(arguments, record);
  ASSERT_EQ(recorded.status, 0) << recorded.out;
  EXPECT_EQ(recorded.out, plain.out);
  EXPECT_EQ(recorded.err, plain.err);
  EXPECT_EQ(tune_fixture::ReadText(game + "/zenomap.log"), log);

  std::smatch match;
  ASSERT_TRUE(std::regex_search(plain.out, match, std::regex(R"(Test completed in (\d+) of (\d+) tries)")));
  // Not const, because operator[] inserts missing names. A missing field reads as an empty string,
  // which fails the comparisons and makes std::stoi throw.
  std::map<std::string, std::string> fields = RecordFields(tune_fixture::ReadText(record));
  EXPECT_EQ(fields["tests"], match[2].str());
  EXPECT_EQ(fields["successes"], match[1].str());
  EXPECT_EQ(std::stoi(fields["failures"]), std::stoi(match[2].str()) - std::stoi(match[1].str()));
  // One planet generation per test on a fixed map with MaxPlanetCounter 1.
  EXPECT_EQ(fields["planet_generations"], "30");
  EXPECT_EQ(fields["map_creations"], "0");
  EXPECT_GE(std::stod(fields["seconds"]), 0.0);
}

TEST_F(TestRecordTest, ConstructionTestsCountTheirMaps) {
  const std::string game = MakeGame(std::string(tune_fixture::kSearchLines) + "PlanetsNumber = 60\n");
  const std::string record = base_.string() + "/record";
  const ProcessResult run = Zenomap({"-z", "-t", "-s", "3", "-y", "4", game, ZENOMAP_DATA_DIR}, record);
  ASSERT_EQ(run.status, 0) << run.out;
  std::map<std::string, std::string> fields = RecordFields(tune_fixture::ReadText(record));
  EXPECT_EQ(fields["tests"], "4");
  // Every test creates at least one map and generates planets on it.
  EXPECT_GE(std::stoi(fields["map_creations"]), 4);
  // The bound is the number of successes, not of tests, so a failed test without a planet
  // generation would not break it.
  EXPECT_GE(std::stoi(fields["planet_generations"]), std::stoi(fields["successes"]));
}

TEST_F(TestRecordTest, NoRecordWithoutTheVariableOrAfterAFatalStop) {
  const std::string game = MakeGame("");
  const std::string record = base_.string() + "/record";
  // Construction tests without -t stop before the first test.
  const ProcessResult run = Zenomap({"-z", "-s", "3", "-y", "4", game, ZENOMAP_DATA_DIR}, record);
  // env replaces itself with zenomap, so this status is zenomap's own.
  EXPECT_NE(run.status, 0);
  // The helper did set the variable, so the absent file shows that this stop leaves no record
  // behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(record));
}

TEST(JudgeRun, EveryEndOfARunHasItsKind) {
  // The last line has a name the judge does not know; the record must still count as complete.
  const std::string record =
      "tests 50\nsuccesses 45\nfailures 5\nplanet_generations 90\nmap_creations 0\n"
      "seconds 0.5\nsomething_new 1\n";
  struct Case {
    int status, signal;
    std::string output, record;
    RunOutcome::Kind kind;
    std::string message;
  };
  // A refusal joins the texts of the "Error: " lines with a space and leaves out the seed line.
  // With status 0, an empty record, one cut short and one with 6 successes in 5 tests all count as
  // no summary. A signal outweighs even a complete record, and a bad status without an error line
  // is a failure, not a refusal.
  const std::vector<Case> cases = {
      {0, 0, "Test completed in 45 of 50 tries.\n", record, RunOutcome::Completed, ""},
      {255, 0, "Random seed is 1\nError: When map is created\nError: -t or -g option must be set.\n", "",
       RunOutcome::Refused, "When map is created -t or -g option must be set."},
      {0, 0, "", "", RunOutcome::Failed, "zenomap wrote no test summary"},
      {0, 0, "", "tests 50\nsuccesses 45\n", RunOutcome::Failed, "zenomap wrote no test summary"},
      {0, 0, "", "tests 5\nsuccesses 6\nplanet_generations 1\nmap_creations 0\nseconds 1\n", RunOutcome::Failed,
       "zenomap wrote no test summary"},
      {0, 11, "", record, RunOutcome::Failed, "zenomap ended by signal 11"},
      {1, 0, "", "", RunOutcome::Failed, "zenomap ended with status 1 without an error message"},
  };
  for (const Case& c : cases) {
    const RunOutcome outcome = JudgeRun(c.status, c.signal, c.output, c.record);
    EXPECT_EQ(outcome.Result, c.kind) << c.output << c.record;
    // Only the beginning is compared, so a message may carry further detail; an empty expectation
    // matches any message.
    EXPECT_EQ(outcome.Message.substr(0, c.message.size()), c.message) << outcome.Message;
  }
  // The output is empty here, so the counts can only come from the record. 90 generations over 45
  // successes give 2, and 0.5 seconds over 50 tests give 10 milliseconds.
  const RunOutcome completed = JudgeRun(0, 0, "", record);
  EXPECT_EQ(completed.Tests, 50u);
  EXPECT_EQ(completed.Successes, 45u);
  EXPECT_DOUBLE_EQ(completed.GenerationsPerSuccess(), 2.0);
  EXPECT_DOUBLE_EQ(completed.MillisecondsPerTest(), 10.0);
}

}  // namespace

}  // namespace zenomap

// What one zenomap run of a tuning sweep gave: its test-mode record, or why
// there is none.
#pragma once

#include <cstdint>
#include <string>

namespace zenomap {

struct RunOutcome {
  enum Kind {
    Completed,  // the tests ran; the counts hold
    Refused,    // zenomap stopped with an error message
    Failed,     // zenomap could not run, crashed or left no record
  };
  Kind Result = Failed;
  std::string Message;  // Refused: zenomap's error text; Failed: what went wrong
  uint32_t Tests = 0;
  uint32_t Successes = 0;
  uint32_t PlanetGenerations = 0;
  uint32_t MapCreations = 0;
  double Seconds = 0;

  double SuccessRate() const { return Tests == 0 ? 0.0 : static_cast<double>(Successes) / Tests; }
  // Planet generations per success; 0 without a success.
  double GenerationsPerSuccess() const {
    return Successes == 0 ? 0.0 : static_cast<double>(PlanetGenerations) / Successes;
  }
  double MillisecondsPerTest() const { return Tests == 0 ? 0.0 : Seconds * 1000 / Tests; }
};

// Reads the record zenomap writes where ZENOMAP_TEST_SUMMARY points
// ("name value" lines; unknown names are skipped). False when a count is
// missing or unreadable.
bool ReadTestRecord(const std::string& text, RunOutcome& outcome);

// Every "Error: " line of a program's output without its prefix, joined by
// blanks (a fatal stop may take two lines); empty when there is none.
std::string ErrorLinesText(const std::string& output);

// The outcome of a finished run from its exit (status, or the signal that
// ended it), its output and its record file text (empty when none was
// written).
RunOutcome JudgeRun(int exitStatus, int signal, const std::string& output, const std::string& record);

}  // namespace zenomap

/*
 * Decides what a finished run amounts to from its exit, its output and its record. JudgeRun looks
 * at the signal first, then the exit status, and reads the record only after a normal end with
 * status 0.
 */
#include "tools/zenotune/run_outcome.h"

#include <cstring>
#include <map>
#include <sstream>

namespace zenomap {

namespace {

constexpr const char* kErrorPrefix = "Error: ";

}  // namespace

std::string ErrorLinesText(const std::string& output) {
  std::istringstream lines(output);
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Searching backwards from position 0 can match only at the start of the line, so the prefix
    // further along does not count.
    if (line.rfind(kErrorPrefix, 0) != 0) continue;
    text += (text.empty() ? "" : " ") + line.substr(std::strlen(kErrorPrefix));
  }
  return text;
}

bool ReadTestRecord(const std::string& text, RunOutcome& outcome) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, value;
    if (words >> name >> value) fields[name] = value;
  }
  // The value must be used up to its end: "12" passes, "12x" does not.
  const auto count = [&](const char* name, uint32_t& target) {
    const auto found = fields.find(name);
    if (found == fields.end()) return false;
    std::istringstream in(found->second);
    return static_cast<bool>(in >> target) && in.eof();
  };
  const auto seconds = fields.find("seconds");
  if (seconds == fields.end()) return false;
  std::istringstream secondsIn(seconds->second);
  // More successes than tests reject the record, which keeps SuccessRate at 1 or below. The chain
  // stops at the first failure, so outcome may be left partly filled.
  return count("tests", outcome.Tests) && count("successes", outcome.Successes) &&
         count("planet_generations", outcome.PlanetGenerations) && count("map_creations", outcome.MapCreations) &&
         outcome.Successes <= outcome.Tests && static_cast<bool>(secondsIn >> outcome.Seconds);
}

RunOutcome JudgeRun(int exitStatus, int signal, const std::string& output, const std::string& record) {
  RunOutcome outcome;
  // Must come before the status test, because a run ended by a signal can still carry status 0.
  if (signal != 0) {
    outcome.Message = "zenomap ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    return outcome;
  }
  if (exitStatus != 0) {
    outcome.Message = ErrorLinesText(output);
    if (!outcome.Message.empty()) {
      outcome.Result = RunOutcome::Refused;
      return outcome;
    }
    outcome.Message = "zenomap ended with status " + std::to_string(exitStatus) + " without an error message";
    return outcome;
  }
  if (record.empty() || !ReadTestRecord(record, outcome)) {
    // Drops counts that a failed read may have left behind, so a Failed outcome carries zeros.
    outcome = RunOutcome{};
    outcome.Message = "zenomap wrote no test summary (is it older than zenotune?)";
    return outcome;
  }
  outcome.Result = RunOutcome::Completed;
  return outcome;
}

}  // namespace zenomap

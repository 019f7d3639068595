/*
 * Makes one universe per seed by running zenomap in a private copy of the game directory, then has
 * a second process measure it and scores the spreads. RunFairest spreads the seeds over the job
 * slots; each passes through copying, making and measuring, and a step that fails ends that seed
 * alone, leaving its reason in the outcome. MakeSeedUniverse takes the same path up to the
 * finished universe and leaves the directory to its caller. An outcome counts as Failed until a
 * later step says otherwise.
 */
#include "tools/zenotune/fairest.h"

#include <cstring>

#include "tools/zenotune/file_text.h"
#include "tools/zenotune/run_outcome.h"
#include "tools/zenotune/run_pool.h"
#include "tools/zenotune/scratch_directory.h"

namespace zenomap {

namespace fs = std::filesystem;

namespace {

// Why a program that did not end well left no result, or an empty text
// when it ended with status 0.
std::string ExitProblem(const ProcessExit& exit, const std::string& program) {
  // A start error comes first, since a program that never ran has no signal or status worth
  // telling.
  if (!exit.StartError.empty()) return exit.StartError;
  if (exit.Signal != 0)
    return program + " ended by signal " + std::to_string(exit.Signal) + " (" + strsignal(exit.Signal) + ")";
  if (exit.Status != 0) return program + " ended with status " + std::to_string(exit.Status);
  return "";
}

// Makes the universe in the copy; false when there is none, the outcome
// saying why.
bool MakeUniverse(const RunSettings& settings, const fs::path& runDirectory, const fs::path& copy, int slot,
                  SeedOutcome& outcome) {
  ProcessRequest request;
  request.Arguments = UniverseArguments(settings, outcome.Seed, copy.string());
  request.OutputPath = (runDirectory / "zenomap-output").string();
  const ProcessExit exit = RunProcessTo(request, slot);
  // Tells a zenomap that exited by itself from one that never ran or was killed; only the former
  // can be blamed on the settings or the seed.
  const bool ended = exit.Started && exit.StartError.empty() && exit.Signal == 0;
  if (ended && exit.Status == 0) return true;
  outcome.Message = ExitProblem(exit, "zenomap");
  if (!ended) return false;
  // Error lines in the output turn a nonzero status into NoUniverse, and they replace the bare
  // status text. Without such lines the outcome remains Failed.
  if (const std::string errors = ErrorLinesText(FileText(request.OutputPath)); !errors.empty()) {
    outcome.Result = SeedOutcome::NoUniverse;
    outcome.Message = errors;
  } else {
    outcome.Message += " without an error message";
  }
  return false;
}

void MeasureUniverse(const RunSettings& settings, const FairestSearch& search, const fs::path& runDirectory,
                     const fs::path& copy, int slot, SeedOutcome& outcome) {
  // The measuring process writes its result to this file; its console output goes to a separate
  // one, which is read only for error lines.
  const fs::path record = runDirectory / "fairness";
  ProcessRequest request;
  request.Arguments = {search.Measurer.string(), "--measure-fairness", record.string(), copy.string()};
  if (!settings.RootDirectory.empty()) request.Arguments.push_back(settings.RootDirectory);
  request.OutputPath = (runDirectory / "measure-output").string();
  const ProcessExit exit = RunProcessTo(request, slot);
  if (const std::string problem = ExitProblem(exit, "the measurement"); !problem.empty()) {
    const std::string errors = ErrorLinesText(FileText(request.OutputPath));
    outcome.Message = "cannot measure the universe: " + (errors.empty() ? problem : errors);
    return;
  }
  if (!ReadFairnessRecord(FileText(record), outcome.Fairness)) {
    outcome.Message = "the measurement of the universe left no readable record";
    return;
  }
  outcome.Result = SeedOutcome::Scored;
  outcome.Score = ScoreSpreads(outcome.Fairness.Spreads);
}

// The message with the copy's path made the game directory's, so that the
// same trouble reads the same for every seed.
std::string InGameDirectory(std::string message, const std::string& copy, const std::string& game) {
  // The search resumes behind the inserted path, so a game path that itself contains the copy's
  // path cannot cause an endless loop.
  for (std::size_t at = message.find(copy); at != std::string::npos; at = message.find(copy, at + game.size()))
    message.replace(at, copy.size(), game);
  return message;
}

SeedOutcome MakeAndMeasure(const RunSettings& settings, const FairestSearch& search, int32_t seed,
                           const fs::path& scratch, int slot) {
  SeedOutcome outcome;
  outcome.Seed = seed;
  // The seed in the name keeps runs that go on side by side apart.
  const fs::path runDirectory = scratch / ("seed-" + std::to_string(seed));
  const fs::path copy = runDirectory / "game";
  if (!CopyGameDirectory(settings.Inputs, copy, outcome.Message)) {
    outcome.Result = SeedOutcome::Failed;
  } else if (MakeUniverse(settings, runDirectory, copy, slot, outcome)) {
    MeasureUniverse(settings, search, runDirectory, copy, slot, outcome);
  }
  outcome.Message = InGameDirectory(outcome.Message, copy.string(), settings.GameDirectory.string());
  std::error_code ignored;
  // Everything needed has been read into the outcome by now. A failed removal is ignored so that
  // it does not spoil a measured seed.
  fs::remove_all(runDirectory, ignored);
  return outcome;
}

}  // namespace

bool MakeSeedUniverse(const RunSettings& settings, int32_t seed, const fs::path& runDirectory, int slot,
                      std::string& message) {
  SeedOutcome outcome;
  outcome.Seed = seed;
  const fs::path copy = runDirectory / "game";
  const bool made = CopyGameDirectory(settings.Inputs, copy, outcome.Message) &&
                    MakeUniverse(settings, runDirectory, copy, slot, outcome);
  message = InGameDirectory(outcome.Message, copy.string(), settings.GameDirectory.string());
  return made;
}

std::vector<std::string> UniverseArguments(const RunSettings& settings, int32_t seed, const std::string& copy) {
  std::vector<std::string> arguments = {settings.Zenomap.string(), "-l", "--no-sync"};
  if (settings.KeepMap) arguments.push_back("-m");
  // With KeepMap and seed 7 the line reads: zenomap -l --no-sync -m -s 7 COPY, followed by the
  // root directory if there is one.
  arguments.insert(arguments.end(), {"-s", std::to_string(seed), copy});
  if (!settings.RootDirectory.empty()) arguments.push_back(settings.RootDirectory);
  return arguments;
}

std::vector<SeedOutcome> RunFairest(const RunSettings& settings, const FairestSearch& search,
                                    const std::function<void(std::size_t, std::size_t)>& progress) {
  std::vector<SeedOutcome> outcomes(static_cast<std::size_t>(search.Count));
  // Seeds are set before any run, so each outcome names its seed even if its run never starts.
  // From 5, index 2 gets seed 7.
  for (std::size_t k = 0; k < outcomes.size(); ++k) outcomes[k].Seed = search.From + static_cast<int32_t>(k);
  std::string error;
  const auto run = [&](std::size_t k, int slot, const fs::path& scratch) {
    // Each run assigns only its own element and the vector is never resized, so runs need no lock
    // and seed order holds whichever finishes first.
    outcomes[k] = MakeAndMeasure(settings, search, outcomes[k].Seed, scratch, slot);
  };
  if (!RunInScratch(outcomes.size(), settings.Jobs, run, progress, error)) {
    // The shared error replaces every message; seeds that never ran still have the initial Failed.
    for (SeedOutcome& outcome : outcomes) outcome.Message = error;
  }
  return outcomes;
}

}  // namespace zenomap

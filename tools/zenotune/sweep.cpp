/*
 * Runs zenomap once for each cell of a sweep and gathers the outcomes. RunSweep sizes the outcome
 * list from CellCount and hands RunInScratch a worker; for each cell RunCell makes a private copy
 * of the game, writes the text from CellSettings into it, starts the program and lets JudgeRun
 * read what it left behind. The workers share the settings and the sweep without changing them,
 * and each writes only its own element of the list. The axes must be complete before cells are
 * numbered, since the numbering follows from their value counts.
 */
#include "tools/zenotune/sweep.h"

#include "reports/test_mode_record.h"
#include "tools/zenotune/file_text.h"
#include "tools/zenotune/run_pool.h"
#include "tools/zenotune/scratch_directory.h"
#include "tools/zenotune/settings_text.h"

namespace zenomap {

namespace fs = std::filesystem;

namespace {

// One run: the private copy, zenomap in it, the outcome; the copy is
// removed afterwards.
RunOutcome RunCell(const RunSettings& settings, const Sweep& sweep, std::size_t cell, const fs::path& scratch,
                   int slot) {
  // The cell number in the name keeps runs that share one scratch directory apart.
  const fs::path runDirectory = scratch / ("run-" + std::to_string(cell));
  const fs::path copy = runDirectory / "game";
  RunOutcome outcome;
  std::string error;
  // A failed copy or write leaves only a message: the program is not started, but the directory is
  // still removed below.
  if (!CopyGameDirectory(settings.Inputs, copy, error)) {
    outcome.Message = error;
  } else if (const std::string reason = WriteFileText(copy / settings.SettingsName, sweep.CellSettings(cell));
             !reason.empty()) {
    outcome.Message = "cannot write " + (copy / settings.SettingsName).string() + ": " + reason;
  } else {
    const fs::path record = runDirectory / "summary";
    const fs::path output = runDirectory / "output";
    ProcessRequest request;
    request.Arguments = ZenomapArguments(settings, sweep.ConstructionTests, copy.string());
    request.Environment = {std::string(kTestSummaryVariable) + "=" + record.string()};
    request.OutputPath = output.string();
    const ProcessExit exit = RunProcessTo(request, slot);
    std::string outputText, recordText;
    // Neither read is checked here, so JudgeRun has to cope with missing output or a missing
    // record.
    ReadFileText(output, outputText);
    ReadFileText(record, recordText);
    if (!exit.Started || !exit.StartError.empty())
      outcome.Message = exit.StartError;
    else
      outcome = JudgeRun(exit.Status, exit.Signal, outputText, recordText);
  }
  // With an error code, a file system error during removal does not throw and cannot replace the
  // outcome.
  std::error_code ignored;
  fs::remove_all(runDirectory, ignored);
  return outcome;
}

}  // namespace

std::size_t Sweep::CellCount() const {
  // Axes of 3 and 4 values give 12 cells; an axis without values gives none.
  std::size_t count = 1;
  for (const SweepAxis& axis : Axes) count *= axis.Values.size();
  return count;
}

std::vector<std::size_t> Sweep::CellIndexes(std::size_t cell) const {
  std::vector<std::size_t> indexes(Axes.size());
  // Takes the digits from the last axis backwards, so that axis changes fastest: with 3 and 4
  // values, cell 7 gives 7 % 4 = 3, then 7 / 4 = 1, hence indexes 1 and 3.
  for (std::size_t k = Axes.size(); k-- > 0;) {
    indexes[k] = cell % Axes[k].Values.size();
    cell /= Axes[k].Values.size();
  }
  return indexes;
}

std::string Sweep::CellSettings(std::size_t cell) const {
  const std::vector<std::size_t> indexes = CellIndexes(cell);
  std::string text = SettingsText;
  // Each replacement works on the text left by the one before, so two axes with the same key would
  // lose the first one's value.
  for (std::size_t k = 0; k < Axes.size(); ++k)
    text = SetSettingValue(text, Axes[k].Key, Axes[k].SettingValues[indexes[k]]);
  return text;
}

bool RunsConstructionTests(const std::string& settingsText, bool keepMap) {
  const bool mapCreated = ReadYesNoSetting(settingsText, "CreateMap", true) && !keepMap;
  return mapCreated || ReadYesNoSetting(settingsText, "ProvideHomeworlds", false);
}

std::vector<std::string> ZenomapArguments(const RunSettings& settings, bool constructionTests,
                                          const std::string& copy) {
  // -p: no line per failed test; -l: no log in the copy.
  std::vector<std::string> arguments = {
      settings.Zenomap.string(),     "-z", "-p", "-l", "-s", std::to_string(settings.Seed), "-y",
      std::to_string(settings.Tests)};
  if (!settings.SummarySize.empty()) arguments.insert(arguments.end(), {"-x", settings.SummarySize});
  if (settings.KeepMap) arguments.push_back("-m");
  if (settings.Statistics || constructionTests) arguments.push_back("-t");
  arguments.push_back(copy);
  // The root directory is positional and has to follow the game directory.
  if (!settings.RootDirectory.empty()) arguments.push_back(settings.RootDirectory);
  return arguments;
}

std::vector<RunOutcome> RunSweep(const RunSettings& settings, const Sweep& sweep,
                                 const std::function<void(std::size_t, std::size_t)>& progress) {
  std::vector<RunOutcome> outcomes(sweep.CellCount());
  std::string error;
  // The list has its full size before any worker starts, so writing an element never moves the
  // others.
  const auto run = [&](std::size_t cell, int slot, const fs::path& scratch) {
    outcomes[cell] = RunCell(settings, sweep, cell, scratch, slot);
  };
  if (!RunInScratch(outcomes.size(), settings.Jobs, run, progress, error)) {
    for (RunOutcome& outcome : outcomes) outcome.Message = error;
  }
  return outcomes;
}

bool FindSettingsFile(const fs::path& game, std::string& name, std::string& text, std::string& error) {
  for (const char* candidate : {"zenomap.src", "ZENOMAP.SRC"}) {
    std::error_code failure;
    if (!fs::is_regular_file(game / candidate, failure)) continue;
    name = candidate;
    // An unreadable file ends the search; the other spelling is not tried in its place.
    if (ReadFileText(game / candidate, text)) return true;
    error = "cannot read " + (game / candidate).string();
    return false;
  }
  error = "no settings file zenomap.src in the game directory " + game.string() + " (zenomap needs one)";
  return false;
}

}  // namespace zenomap

// The tuner's two forms: a sweep of settings values and the search for the
// fairest start.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_directory.h"
#include "core/escape.h"
#include "core/fault_plan.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/shell_quote.h"
#include "core/staging.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"
#include "tools/zenotune/command_line.h"
#include "tools/zenotune/fairest_gallery.h"
#include "tools/zenotune/fairest_report.h"
#include "tools/zenotune/file_text.h"
#include "tools/zenotune/key_directions.h"
#include "tools/zenotune/run_pool.h"
#include "tools/zenotune/scratch_directory.h"
#include "tools/zenotune/sweep_plot.h"
#include "tools/zenotune/sweep_png.h"
#include "tools/zenotune/sweep_table.h"
#include "tools/zenotune/target.h"
#include "tools/zenotune/zenomap_path.h"
#include "tools/zenotune/zenotune.h"

namespace zenomap {

namespace fs = std::filesystem;

namespace {

// The hidden form in which zenotune measures one universe for the search of
// the fairest start: --measure-fairness RECORD GameDirectory [RootDirectory].
constexpr const char* kMeasureOption = "--measure-fairness";

// What both forms judge before anything runs: the game directory, its
// settings file and zenomap itself. What zenomap reads of the game is
// copied once, under the game directory's shared lock, into inputs, from
// which every run takes its copy: the runs see one game, however long they
// take, and zenomap may work in the directory meanwhile.
int PrepareRun(Command& command, std::string& settingsText, ScratchDirectory& inputs) {
  RunSettings& run = command.Run;
  std::error_code failure;
  if (!fs::is_directory(run.GameDirectory, failure))
    return Error("game directory '" + EscapeControlBytes(run.GameDirectory.string()) + "' not found");
  GameReadLock lock;
  if (const std::string reason = lock.Take(run.GameDirectory.string()); !reason.empty()) return Error(reason);
  std::string error;
  if (!FindSettingsFile(run.GameDirectory, run.SettingsName, settingsText, error)) return Error(error);
  run.Zenomap = FindZenomap(command.ZenomapName, error);
  if (run.Zenomap.empty()) return Error(error);
  if (!inputs.Create(error)) return Error(error);
  run.Inputs = inputs.Path() / "game";
  if (!CopyGameInputs(run.GameDirectory, run.SettingsName, run.Inputs, error)) return Error(error);
  run.GameDirectory = fs::absolute(run.GameDirectory, failure);
  return -1;
}

// The keys and their values and the target, judged before a run.
int PrepareSweep(const Command& command, Sweep& sweep) {
  // Each argument is read against the settings text, so PrepareRun must have filled it before. An
  // empty reason means that the axis was read.
  for (const std::string& argument : command.AxisArguments) {
    SweepAxis axis;
    if (std::string reason = ReadSweepAxis(argument, sweep.SettingsText, axis); !reason.empty())
      return UsageError(reason);
    for (const SweepAxis& earlier : sweep.Axes) {
      // Each sweep writes the key's whole value, so a key takes one sweep.
      if (earlier.Key == axis.Key) return UsageError(axis.Key + " is swept twice; sweep one number of it at a time");
    }
    sweep.Axes.push_back(axis);
  }
  if (command.Target) {
    if (sweep.Axes.size() != 1) return UsageError("--target works with one swept key");
    const SweepAxis& axis = sweep.Axes[0];
    // Keeps the precondition of FormatTargetAnswer, which needs a real direction; refusing here
    // costs the user no runs.
    if (DirectionOf(axis.Key, axis.Component) == KeyDirection::None)
      return UsageError("--target needs a key where larger or smaller values are harder; " + axis.Label +
                        " has no such direction (see zenotune(1) for the keys that have one)");
  }
  sweep.ConstructionTests = RunsConstructionTests(sweep.SettingsText, command.Run.KeepMap);
  return -1;
}

// WritePlots cuts this text at its first ", ", so that separator must come directly after the list
// of keys.
std::string Description(const Command& command, const Sweep& sweep) {
  const RunSettings& run = command.Run;
  std::string text = "Sweep of ";
  for (std::size_t k = 0; k < sweep.Axes.size(); ++k)
    text += (k > 0 ? " by " : "") + sweep.Axes[k].Label + " (" + std::to_string(sweep.Axes[k].Values.size()) +
            (sweep.Axes[k].Values.size() == 1 ? " value)" : " values)");
  return text + ", " + std::to_string(run.Tests) + " tests per run, seed " + std::to_string(run.Seed) + ", " +
         (sweep.ConstructionTests ? "construction tests" : "fixed-map tests");
}

// The progress line on a terminal, or nothing.
std::function<void(std::size_t, std::size_t)> ProgressLine(const char* what) {
  // When the error stream goes to a file or a pipe the callback does nothing, which keeps carriage
  // returns out of logs.
  if (isatty(STDERR_FILENO) != 1) return [](std::size_t, std::size_t) {};
  // The lambda keeps only the pointer, so the text behind it must live as long as the callback;
  // the callers pass string literals.
  return [what](std::size_t done, std::size_t count) {
    std::fprintf(stderr, "\rzenotune: %zu of %zu %s done", done, count, what);
    // After the last run, 56 blanks overwrite the line and the cursor goes back to its start, so
    // the next output begins on a clean line. A longer progress text would leave its tail behind.
    if (done == count) std::fprintf(stderr, "\r%*s\r", 56, "");
    std::fflush(stderr);
  };
}

// The steady clock is not moved when the system time is set, so the span cannot turn out negative.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plot files asked for; 1 when one cannot be written.
int WritePlots(const Command& command, const Sweep& sweep, const std::vector<RunOutcome>& outcomes,
               const std::string& description) {
  if (command.SvgPath.empty() && command.PngPath.empty()) return 0;
  const std::string subtitle = description.substr(description.find(", ") + 2);
  const std::string svg = RenderSweepSvg(sweep, outcomes, subtitle, command.Target);
  int status = 0;
  if (!command.SvgPath.empty())
    if (const std::string reason = WriteFileText(command.SvgPath, svg); !reason.empty())
      status = Error("cannot write the plot '" + EscapeControlBytes(command.SvgPath) + "': " + reason);
  const bool bars = sweep.Axes.size() == 1;
  if (!command.PngPath.empty() && !WriteSweepPng(command.PngPath, svg, bars ? kBarPlotWidth : kHeatMapWidth,
                                                 bars ? kBarPlotHeight : kHeatMapHeight, command.PngWidth))
    status = 1;  // the writer named the file and the reason
  return status;
}

// The table or report on standard output; 1 after a message when it cannot
// be written all (a full disk behind a redirection, for one).
int PrintResults(const std::string& text) {
  errno = 0;
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  return Error(std::string("cannot write the results to standard output: ") + std::strerror(errno != 0 ? errno : EIO));
}

int RunSweepCommand(Command& command) {
  Sweep sweep;
  ScratchDirectory inputs;
  if (const int status = PrepareRun(command, sweep.SettingsText, inputs); status >= 0) return status;
  if (const int status = PrepareSweep(command, sweep); status >= 0) return status;
  InstallStopHandlers();
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RunOutcome> outcomes = RunSweep(command.Run, sweep, ProgressLine("runs"));
  inputs.Remove();
  if (StopSignal() != 0) EndByStopSignal();
  const double elapsed = SecondsSince(start);
  const std::string description = Description(command, sweep);
  std::string results = description + "\n\n" + FormatSweepTable(sweep, outcomes);
  const SweepAxis& axis = sweep.Axes[0];
  if (command.Target)
    results += "\n" + FormatTargetAnswer(axis, outcomes, *command.Target, DirectionOf(axis.Key, axis.Component));
  int status = PrintResults(results);
  std::fprintf(stderr, "zenotune: %zu runs in %.2f s, at most %d at once\n", outcomes.size(), elapsed,
               command.Run.Jobs);
  if (WritePlots(command, sweep, outcomes, description) != 0) status = 1;
  for (const RunOutcome& outcome : outcomes) {
    if (outcome.Result == RunOutcome::Failed) status = 1;
  }
  return status;
}

// " GameDirectory [RootDirectory]" as given, quoted where the shell needs it.
std::string DirectoriesText(const std::vector<std::string>& directories) {
  std::string text;
  for (const std::string& directory : directories) text += " " + QuoteForShell(directory);
  return text;
}

// Without a root directory each measurement reads the names of the races and
// planets that neither the game directory nor "." holds from the installed
// data, as zenoview does; the open below says so on standard error, once
// for the whole search. Returns the data directory it named (empty for
// none), so that the gallery does not name it again.
std::string NoteWhereNamesComeFrom(const RunSettings& run) {
  if (!run.RootDirectory.empty()) return "";
  gGameDirectory = run.GameDirectory.string();
  gRootDirectory = ".";
  gDataDirectory = FindInstalledDataDirectory();
  GameData probe;
  Status opening;
  std::string path;
  FileHandle names(OpenGlobalFile(probe, "race.nm", path, opening));
  PrintMessagesAndStopOnFailure(opening);
  return probe.DataDirectoryNoted;
}

int RunFairestCommand(Command& command) {
  std::string settingsText;
  ScratchDirectory inputs;
  if (const int status = PrepareRun(command, settingsText, inputs); status >= 0) return status;
  const std::string noted = NoteWhereNamesComeFrom(command.Run);
  std::error_code failure;
  command.Search.Measurer = fs::read_symlink("/proc/self/exe", failure);
  if (failure) return Error("cannot find zenotune's own program to measure the universes: " + failure.message());
  InstallStopHandlers();
  const auto start = std::chrono::steady_clock::now();
  const std::vector<SeedOutcome> outcomes = RunFairest(command.Run, command.Search, ProgressLine("universes"));
  // The gallery makes its universes again from the same inputs.
  if (StopSignal() != 0) {
    inputs.Remove();
    EndByStopSignal();
  }
  const double elapsed = SecondsSince(start);
  const std::string report =
      FormatFairestReport(command.Search, outcomes, command.Run.KeepMap, DirectoriesText(command.Directories));
  const int printed = PrintResults(report);
  std::fprintf(stderr, "zenotune: %zu universes in %.2f s, at most %d at once\n", outcomes.size(), elapsed,
               command.Run.Jobs);
  bool scored = false, failed = printed != 0;
  for (const SeedOutcome& outcome : outcomes) {
    failed = failed || outcome.Result == SeedOutcome::Failed;
    scored = scored || outcome.Result == SeedOutcome::Scored;
  }
  if (!command.GalleryPath.empty() && scored &&
      !WriteFairestGallery(command.Run, command.Search, outcomes,
                           {command.GalleryPath, DirectoriesText(command.Directories), command.Run.KeepMap, noted}))
    return 1;
  return scored && !failed ? 0 : 1;
}

}  // namespace

int RunZenotune(int argc, char** argv) {
  // The viewer's writers print their errors on the console stream.
  SetConsoleStream(stderr);
  PrintMessagesAndStopOnFailure(LoadFaultPlanFromEnvironment());  // a test hook; no plan in normal use
  if (argc >= 4 && argc <= 5 && std::string(argv[1]) == kMeasureOption)
    return MeasureGameFairness(argv[2], argv[3], argc == 5 ? argv[4] : "");
  Command command;
  if (const int status = ReadCommandLine(argc, argv, command); status >= 0) return status;
  return command.Fairest ? RunFairestCommand(command) : RunSweepCommand(command);
}

}  // namespace zenomap

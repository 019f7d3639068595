// The run sequence: the fixed order in which one run calls the subsystems.
#include "app/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/construction_progress.h"
#include "app/example_settings.h"
#include "app/game_setup.h"
#include "app/help_text.h"
#include "app/run_options.h"
#include "app/run_steps.h"
#include "core/data_directory.h"
#include "core/escape.h"
#include "core/fault_plan.h"
#include "core/files.h"
#include "core/interrupts.h"
#include "core/kept_files.h"
#include "core/memory.h"
#include "core/messages.h"
#include "core/staging.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "hostfiles/hostio.h"
#include "random/ranmar.h"
#include "reports/test_mode.h"
#include "reports/test_mode_record.h"
#include "settings/check_settings.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "settings/zconfig.h"
#include "universe/construction.h"
#include "universe/map_manipulative.h"
#include "universe/map_mask.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

namespace {
constexpr const char* kLogFileName = "zenomap.log";
}  // namespace

int EndWithoutRun(const CommandLine& command) {
  switch (command.Action) {
    case CommandAction::Help: PrintHelpText(); break;
    case CommandAction::Version: PrintVersionBlock(); break;
    case CommandAction::Stop: PrintMessagesAndStopOnFailure(command.Status); break;
    case CommandAction::Run: break;
  }
  return command.ExitStatus;
}

void SetDirectories(const RunOptions& options) {
  gGameDirectory = options.GameDirectory;
  gRootDirectory = options.RootDirectory;
  gDataDirectory = options.RootDirectoryGiven ? "" : FindInstalledDataDirectory();
}

void TakeGameDirectory() { PrintMessagesAndStopOnFailure(LockGameDirectory()); }

void RefuseLiveGame(const RunOptions& options) {
  if (options.TestMode) return;
  uint16_t turn = 0;
  PrintMessagesAndStopOnFailure(ReadPlayedTurnNumber(turn));
  if (turn == 0) return;
  FatalError(
      "the game directory '%s' holds a game the host has played (turn %u); zenomap creates new games only. "
      "Move its files away, or choose another directory.",
      EscapeControlBytes(gGameDirectory).c_str(), unsigned{turn});
}

FILE* OpenLogFile(const RunOptions& options) {
  if (!options.LogEnabled) return nullptr;
  // The log is written in place, line by line, so that it shows how far a
  // run got whatever happens to it; it is never staged.
  Status status;
  FILE* log = ReplaceForWrite(kLogFileName, InGameDir | TextMode, status);
  PrintMessagesAndStopOnFailure(status);
  SetLogStream(log);
  return log;
}

void StartStaging() {
  // The leftovers of an earlier run are undone and reported before a signal
  // can end the run, as they were while the signals were held.
  InterruptsHeld held;
  PrintMessagesAndStopOnFailure(BeginStaging());
}

void StartDataStore(GameData& data) {
  // Straight to standard output: the log is not open to it.
  std::printf("ZORAX Development Kit Version %u.%u\n\n", 4u, 4u);
  SetAllDefaults(data);
}

void PrintTitle() {
  PrintTitleLine();
  PrintInfo("%s", "");
}

void ShowCommandLineStrings(const RunOptions& options, int argc, char* const* argv) {
  if (!options.ShowCommandLine) return;
  PrintInfo("Command line strings :");
  for (int i = 0; i < argc; ++i) PrintInfo("%s", EscapeControlBytes(argv[i]).c_str());
  PrintInfo("%s", "");
}

void SelectHostGeneration(const RunOptions& options) {
  if (options.Zorax4) {
    PrintInfo("Create universe for ZORAX4 game...");
    setenv("ZORAX_VERSION", "4", 1);
  } else {
    PrintInfo("Create universe for ZORAX3 game...");
    setenv("ZORAX_VERSION", "3", 1);
  }
}

HostConfigRead ReadHostFiles(GameData& data, const RunOptions& options) {
  HostConfigRead host = ReadHostConfig(data, options.Zorax4);
  PrintMessagesAndStopOnFailure(host.Status);
  return host;
}

SettingsRead ReadSettingsFile(const RunOptions& options, SettingsStart start) {
  const std::string& name = options.SettingsFileName;
  PrintInfo("Reading file : %s, section : %%ZENOMAP", EscapeControlBytes(name).c_str());
  // A first run in an empty directory: the reader's error is followed by
  // where the example settings are.
  const bool present = SettingsFilePresent(name);
  SettingsRead read = ReadGeneratorSettings(name.c_str(), std::move(start));
  if (read.Status.Failed() && !present) read.Status.Info("%s", ExampleSettingsHint(gGameDirectory, name).c_str());
  PrintMessagesAndStopOnFailure(read.Status);
  return read;
}

void CheckRunSettings(SettingsRead& read, const GameData& data, const HostConfigRead& host, const RunOptions& options) {
  PrintMessagesAndStopOnFailure(
      CheckSettings(read.Settings, read.Templates, data.Host, host.SetByHost, SettingsCheckOptionsOf(options)));
}

std::optional<MapMask> LoadRequestedMask(const RunOptions& options) {
  if (!options.MaskRequested) return std::nullopt;
  PrintInfo("Reading map mask file : %s", EscapeControlBytes(options.MaskFileName).c_str());
  MaskRead read = ReadMapMask(options.MaskFileName.c_str());
  PrintMessagesAndStopOnFailure(read.Status);
  return std::move(read.Mask);
}

void SeedGenerator(Random& random, const RunOptions& options) {
  const int32_t seed = options.SeedGiven ? options.Seed : TimeSeed();
  if (random.Seed(seed) != 0) {
    // The published initialisation's two lines go to standard output
    // alone, not to the log; the second has no line end of its own.
    std::fputs(kSeedRangeText, stdout);
    std::fputc('\n', stdout);
    FatalError("Random seed %ld is out of range.", static_cast<long>(seed));
  }
  PrintInfo("Random seed is %ld", static_cast<long>(seed));
}

// The record a tool asks for through ZENOMAP_TEST_SUMMARY, once the tests
// went to their end; one that cannot be written is named on standard error
// and the run goes on.
void WriteRequestedTestModeRecord(const TestModeRecord& record) {
  const char* path = std::getenv(kTestSummaryVariable);
  if (path == nullptr || *path == '\0' || !record.Finished) return;
  if (const std::string problem = WriteTestModeRecord(path, record); !problem.empty())
    std::fprintf(stderr, "%s\n", problem.c_str());
}

void RunConstruction(UniverseUnderConstruction& universe, GameData& data, Random& random,
                     const GeneratorSettings& settings, const MapMask* mask, const RunOptions& options) {
  ConsoleSink console;
  if (settings.MapManipulativeAlgorithm)
    return PrintMessagesAndStopOnFailure(RunMapManipulativeAlgorithm(universe, random, settings, console));
  if (options.TestMode) {
    TestModeRecord record;
    PrintMessagesAndStopOnFailure(
        RunTestMode(universe, data, random, settings, TestModeOptionsOf(options), mask, console, record));
    return WriteRequestedTestModeRecord(record);
  }
  ConstructionProgress progress;
  PrintMessagesAndStopOnFailure(ConstructUniverse(universe, data, random, settings, ConstructionOptionsOf(options),
                                                  mask, progress.Observer(), console));
}

void ShowRunTime(const RunOptions& options, std::time_t start) {
  const long elapsed = static_cast<long>(std::time(nullptr) - start);
  if (options.RunTimeShown)
    PrintInfo("Total run time :  %02d:%02d", static_cast<int>(elapsed / 60), static_cast<int>(elapsed % 60));
}

void EndRun(FILE* log) {
  // Whatever is still staged (the map files of a test-mode run) is not a game.
  PrintMessages(EndStaging());
  SetLogStream(nullptr);
  // The game is complete by now: a log that could not be written is only
  // worth a warning on the console.
  if (log != nullptr && !CloseWrittenFile(log))
    PrintWarning("Can't write file '%s'; the log of this run is incomplete.",
                 ShownPath(gGameDirectory, kLogFileName).c_str());
  DiscardKeptFiles();
  PrintMessages(UnlockGameDirectory());
}

int RunZenomap(int argc, char** argv) {
  InstallOutOfMemoryHandler();
  InstallInterruptHandlers();
  PrintMessagesAndStopOnFailure(LoadFaultPlanFromEnvironment());  // a test hook; no plan in normal use
  const CommandLine command = ParseCommandLine(argc, argv);
  if (command.Action != CommandAction::Run) return EndWithoutRun(command);
  const RunOptions& options = command.Options;
  SetDirectories(options);
  TakeGameDirectory();
  RefuseLiveGame(options);
  FILE* log = OpenLogFile(options);
  StartStaging();
  // The run's tables: every stage that reads or writes them is handed this.
  const auto data = std::make_unique<GameData>();
  StartDataStore(*data);
  PrintTitle();
  ShowCommandLineStrings(options, argc, argv);
  SelectHostGeneration(options);
  const HostConfigRead host = ReadHostFiles(*data, options);
  SettingsRead read = ReadSettingsFile(options, StartFromHost(data->Host, host));
  CheckRunSettings(read, *data, host, options);
  const std::optional<MapMask> mask = LoadRequestedMask(options);
  FillDefaultHomePlanets(read.Templates, read.Settings);
  const GeneratorSettings& settings = read.Settings;
  UniverseUnderConstruction universe(settings);
  // The run's one generator: every draw of the run comes from it, in order.
  Random random;
  SeedGenerator(random, options);
  const std::time_t start = std::time(nullptr);
  RunConstruction(universe, *data, random, settings, mask ? &*mask : nullptr, options);
  if (!options.TestMode) SetUpAndWriteGame(universe, *data, random, settings, read.Templates, options);
  ShowRunTime(options, start);
  EndRun(log);
  return 0;
}

}  // namespace zenomap

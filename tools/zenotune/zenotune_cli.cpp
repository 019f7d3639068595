// The command line of the tuner and the sweep it asks for.
#include <getopt.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/version.h"
#include "random/ranmar.h"
#include "tools/zenotune/key_directions.h"
#include "tools/zenotune/run_pool.h"
#include "tools/zenotune/sweep.h"
#include "tools/zenotune/sweep_plot.h"
#include "tools/zenotune/sweep_table.h"
#include "tools/zenotune/target.h"
#include "tools/zenotune/zenomap_path.h"
#include "tools/zenotune/zenotune.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUsageStatus = 2;
constexpr int32_t kDefaultSeed = 1;

constexpr const char* kUsage =
    "usage: zenotune [options] GameDirectory [RootDirectory] Key=From:To:Step [Key2=From:To:Step]\n"
    "Runs zenomap's test mode once for every value of the key (for two keys: every pair),\n"
    "each run in a private copy of the game directory, and prints the success rate, the\n"
    "planet generations per success and the time per test of each value.\n"
    "Key.N=From:To:Step sweeps the N-th number of a list key such as NativeCash.1.\n"
    "options:\n"
    "  -j, --jobs N      runs at once (default: the number of cores)\n"
    "  -y N              tests per run (default 50)\n"
    "  -s SEED           seed of every run (default 1); the same for every value\n"
    "  -m                test the map in the game directory (zenomap -m)\n"
    "  -x N              passed to zenomap -x\n"
    "  -t                passed to zenomap -t (added for construction tests, which need it)\n"
    "  --target RATE     report the hardest value reaching RATE (0.9 or 90%)\n"
    "  --svg OUT.svg     plot the success rate against the value (a heat map for two keys)\n"
    "  --zenomap PATH    the zenomap to run (default: beside zenotune, then on PATH)\n"
    "  -h, --help        print this help and exit\n"
    "  --version         print the version and exit\n";

struct Command {
  RunSettings Run;
  std::string ZenomapName;
  std::vector<std::string> AxisArguments;
  std::optional<double> Target;
  std::string SvgPath;
};

int UsageError(const std::string& message) {
  std::fprintf(stderr, "zenotune: %s\nTry 'zenotune --help'.\n", message.c_str());
  return kUsageStatus;
}

int Error(const std::string& message) {
  std::fprintf(stderr, "zenotune: %s\n", message.c_str());
  return 1;
}

std::optional<int64_t> WholeNumber(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0') return std::nullopt;
  return value;
}

// A number option within min..max; empty text when it is one, else the
// complaint.
std::string NumberOption(const char* option, const char* text, int64_t min, int64_t max, int32_t& target) {
  const std::optional<int64_t> value = WholeNumber(text);
  if (value && *value >= min && *value <= max) {
    target = static_cast<int32_t>(*value);
    return "";
  }
  return std::string(option) + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
         ", not '" + text + "'";
}

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp<unsigned>(cores, 1, kMaxParallelJobs));
}

bool HasSuffix(const std::string& path, const char* suffix) {
  const std::size_t length = std::strlen(suffix);
  return path.size() > length && strcasecmp(path.c_str() + path.size() - length, suffix) == 0;
}

enum { kOptionZenomap = 256, kOptionTarget, kOptionSvg, kOptionVersion };

const option kLongOptions[] = {
    {"jobs", required_argument, nullptr, 'j'},
    {"zenomap", required_argument, nullptr, kOptionZenomap},
    {"target", required_argument, nullptr, kOptionTarget},
    {"svg", required_argument, nullptr, kOptionSvg},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kOptionVersion},
    {nullptr, 0, nullptr, 0},
};

// One option; an empty text when it was taken, else the complaint.
std::string TakeOption(int letter, const char* parameter, Command& command) {
  RunSettings& run = command.Run;
  switch (letter) {
    case 'j': return NumberOption("-j", parameter, 1, kMaxParallelJobs, run.Jobs);
    case 'y': return NumberOption("-y", parameter, 1, INT32_MAX, run.Tests);
    case 's': return NumberOption("-s", parameter, 0, kMaxSeed, run.Seed);
    case 'x': {
      int32_t size = 0;
      std::string complaint = NumberOption("-x", parameter, INT32_MIN, INT32_MAX, size);
      if (complaint.empty()) run.SummarySize = std::to_string(size);
      return complaint;
    }
    case 'm': run.KeepMap = true; return "";
    case 't': run.Statistics = true; return "";
    case kOptionZenomap: command.ZenomapName = parameter; return "";
    case kOptionTarget: {
      double rate = 0;
      if (!ReadTargetRate(parameter, rate))
        return std::string("--target wants a rate above 0 and at most 1 (0.9 or 90%), not '") + parameter + "'";
      command.Target = rate;
      return "";
    }
    case kOptionSvg:
      if (!HasSuffix(parameter, ".svg"))
        return std::string("the plot's file name must end in .svg: '") + parameter + "'";
      command.SvgPath = parameter;
      return "";
  }
  return "unknown option";
}

// The positional arguments: the game directory, perhaps the root
// directory, then one or two sweeps (the arguments holding "=").
std::string TakePositionals(const std::vector<std::string>& positionals, Command& command) {
  if (positionals.empty()) return "name the game directory and a key to sweep";
  if (positionals[0].find('=') != std::string::npos)
    return "the game directory comes before the keys: GameDirectory [RootDirectory] Key=From:To:Step";
  command.Run.GameDirectory = positionals[0];
  for (std::size_t k = 1; k < positionals.size(); ++k) {
    const std::string& argument = positionals[k];
    if (argument.find('=') != std::string::npos) {
      command.AxisArguments.push_back(argument);
    } else if (k == 1) {
      command.Run.RootDirectory = argument;
    } else {
      return "unexpected argument '" + argument + "': sweeps are written Key=From:To:Step";
    }
  }
  if (command.AxisArguments.empty()) return "name a key to sweep: Key=From:To:Step";
  if (command.AxisArguments.size() > 2) return "at most two keys can be swept at once";
  return "";
}

// Reads the command line; returns -1 to go on, else the exit status.
int ReadCommandLine(int argc, char** argv, Command& command) {
  command.Run.Jobs = DefaultJobs();
  command.Run.Seed = kDefaultSeed;
  opterr = 0;
  optind = 1;
  for (int letter; (letter = getopt_long(argc, argv, ":j:y:s:x:mth", kLongOptions, nullptr)) != -1;) {
    if (letter == 'h') {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (letter == kOptionVersion) {
      std::printf("zenotune %u.%u%c\n", kVersionMajor, kVersionMinor, kVersionLetter);
      return 0;
    }
    const std::string shown = optopt >= 256 || optopt == 0 ? std::string(argv[optind - 1])
                                                           : std::string("-") + static_cast<char>(optopt);
    if (letter == '?') return UsageError("unknown option " + shown);
    if (letter == ':') return UsageError("option " + shown + " needs a value");
    if (std::string complaint = TakeOption(letter, optarg, command); !complaint.empty())
      return UsageError(complaint);
  }
  if (std::string complaint = TakePositionals(std::vector<std::string>(argv + optind, argv + argc), command);
      !complaint.empty())
    return UsageError(complaint);
  return -1;
}

// Everything that can be judged before a run: the game directory, its
// settings file, the keys and their values, the target and zenomap itself.
int PrepareSweep(Command& command, Sweep& sweep) {
  RunSettings& run = command.Run;
  std::error_code failure;
  if (!fs::is_directory(run.GameDirectory, failure))
    return Error("game directory '" + run.GameDirectory.string() + "' not found");
  std::string error;
  if (!FindSettingsFile(run.GameDirectory, run.SettingsName, sweep.SettingsText, error)) return Error(error);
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
    if (DirectionOf(axis.Key, axis.Component) == KeyDirection::None)
      return UsageError("--target needs a key where larger or smaller values are harder; " + axis.Label +
                        " has no such direction (see zenotune(1) for the keys that have one)");
  }
  sweep.ConstructionTests = RunsConstructionTests(sweep.SettingsText, run.KeepMap);
  run.Zenomap = FindZenomap(command.ZenomapName, error);
  if (run.Zenomap.empty()) return Error(error);
  run.GameDirectory = fs::absolute(run.GameDirectory, failure);
  return -1;
}

std::string Description(const Command& command, const Sweep& sweep) {
  const RunSettings& run = command.Run;
  std::string text = "Sweep of ";
  for (std::size_t k = 0; k < sweep.Axes.size(); ++k)
    text += (k > 0 ? " by " : "") + sweep.Axes[k].Label + " (" + std::to_string(sweep.Axes[k].Values.size()) +
            (sweep.Axes[k].Values.size() == 1 ? " value)" : " values)");
  return text + ", " + std::to_string(run.Tests) + " tests per run, seed " + std::to_string(run.Seed) + ", " +
         (sweep.ConstructionTests ? "construction tests" : "fixed-map tests");
}

void ShowProgress(std::size_t done, std::size_t count) {
  std::fprintf(stderr, "\rzenotune: %zu of %zu runs done", done, count);
  if (done == count) std::fprintf(stderr, "\r%*s\r", 48, "");
  std::fflush(stderr);
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int RunZenotune(int argc, char** argv) {
  Command command;
  if (const int status = ReadCommandLine(argc, argv, command); status >= 0) return status;
  Sweep sweep;
  if (const int status = PrepareSweep(command, sweep); status >= 0) return status;
  InstallStopHandlers();
  const bool terminal = isatty(STDERR_FILENO) == 1;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RunOutcome> outcomes =
      RunSweep(command.Run, sweep, [&](std::size_t done, std::size_t count) {
        if (terminal) ShowProgress(done, count);
      });
  if (StopSignal() != 0) EndByStopSignal();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const std::string description = Description(command, sweep);
  std::printf("%s\n\n%s", description.c_str(), FormatSweepTable(sweep, outcomes).c_str());
  const SweepAxis& axis = sweep.Axes[0];
  if (command.Target)
    std::printf("\n%s", FormatTargetAnswer(axis, outcomes, *command.Target, DirectionOf(axis.Key, axis.Component))
                            .c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "zenotune: %zu runs in %.2f s, at most %d at once\n", outcomes.size(), elapsed.count(),
               command.Run.Jobs);
  int status = 0;
  if (!command.SvgPath.empty()) {
    const std::string subtitle = description.substr(description.find(", ") + 2);
    if (!WriteText(command.SvgPath, RenderSweepSvg(sweep, outcomes, subtitle, command.Target)))
      status = Error("cannot write the plot '" + command.SvgPath + "'");
  }
  for (const RunOutcome& outcome : outcomes) {
    if (outcome.Result == RunOutcome::Failed) status = 1;
  }
  return status;
}

/*
 * Turns zenotune's arguments into a filled Command, or into an exit status when there is nothing
 * to run. ReadCommandLine sets the defaults, then hands each option to TakeOption, which passes on
 * what it does not know to TakeSweepOption. Only after the last option can CheckOptionMix judge
 * which options go together, and TakePositionals then sorts directories from keys. The helpers
 * report trouble as a text, empty when all is well, and the first text that is not empty ends the
 * reading with status 2.
 */
#include "tools/zenotune/command_line.h"

#include <getopt.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "core/integer_reader.h"
#include "core/version.h"
#include "random/ranmar.h"
#include "tools/zenotune/run_pool.h"
#include "tools/zenotune/sweep_axis.h"
#include "tools/zenotune/target.h"
#include "tools/zenoview/picture_png.h"

namespace zenomap {

namespace {

// Used twice: as the seed of a sweep's runs and as the first seed of a search.
constexpr int32_t kDefaultSeed = 1;
constexpr int32_t kDefaultBest = 5;

// The defaults and limits in this text are typed by hand. Whoever changes kDefaultSeed,
// kDefaultBest or kMaxFairestCount has to change them here as well.
constexpr const char* kUsage =
    "usage: zenotune [options] GameDirectory [RootDirectory] Key=From:To:Step [Key2=From:To:Step]\n"
    "       zenotune --fairest N [--from SEED] [--best K] [--html GALLERY.html] [-j N] [-m]\n"
    "                GameDirectory [RootDirectory]\n"
    "The first form runs zenomap's test mode once for every value of the key (for two keys:\n"
    "every pair), each run in a private copy of the game directory, and prints the success\n"
    "rate, the planet generations per success and the time per test of each value.\n"
    "Key.N=From:To:Step sweeps the N-th number of a list key such as NativeCash.1.\n"
    "The second form makes N complete universes with the seeds SEED, SEED+1, ... (zenomap\n"
    "-s SEED, each in a private copy), measures each with zenoview's fairness table and\n"
    "prints the fairest seeds. A seed's score is the mean of ln(spread) over the columns\n"
    "nearest, near, far, cash, T, D and M, where a column's spread is the best race's value\n"
    "divided by the worst race's: 0 when every race has the same. A column where a race has\n"
    "none while another has some (spread inf) puts the seed behind every seed without one.\n"
    "options:\n"
    "  -j, --jobs N      runs at once (default: the number of cores)\n"
    "  -m                use the map in the game directory (zenomap -m)\n"
    "  --zenomap PATH    the zenomap to run (default: beside zenotune, then on PATH)\n"
    "  -h, --help        print this help and exit\n"
    "  -V, --version     print the version and exit\n"
    "  --list-keys       print every key a sweep can name, as Key=Min:Max:Step with the\n"
    "                    range zenomap accepts, and exit\n"
    "sweep options:\n"
    "  -y N              tests per run (default 50)\n"
    "  -s SEED           seed of every run (default 1); the same for every value\n"
    "  -x N              passed to zenomap -x\n"
    "  -t                passed to zenomap -t (added for construction tests, which need it)\n"
    "  --target RATE     report the hardest value reaching RATE (0.9 or 90%)\n"
    "  --svg OUT.svg     plot the success rate against the value (a heat map for two keys)\n"
    "  --png OUT.png     the plot as PNG, drawn by librsvg as zenoview draws its pictures\n"
    "  --size PIXELS     the width of the PNG, 200 to 6000 (default 1200)\n"
    "fairest-start options:\n"
    "  --fairest N       make N universes, 1 to 100000, and rank their seeds by fairness\n"
    "  --from SEED       the first seed (default 1)\n"
    "  --best K          how many of the fairest seeds to show (default 5); the median\n"
    "                    seed is shown as well\n"
    "  --html OUT.html   a gallery of the fairest K seeds side by side, each a small map\n"
    "                    with the races' territories, its spreads, score and zenomap line,\n"
    "                    and the median and the least fair seed; each seed's full report\n"
    "                    is written beside it (OUT-seed-N.html) and opens from it\n";

// A number option within min..max; empty text when it is one, else the
// complaint.
template <typename Number>
std::string NumberOption(const char* option, const char* text, int64_t min, int64_t max, Number& target) {
  // The range is checked on the wide value before the cast, so a number too large for the target
  // is refused and not cut short. This holds as long as the caller's min and max fit Number. On a
  // complaint the target keeps its old value.
  const std::optional<IntegerRead> value = ReadInteger(text, kPaddedInt64);
  if (value && value->value >= min && value->value <= max) {
    target = static_cast<Number>(value->value);
    return "";
  }
  return std::string(option) + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
         ", not '" + text + "'";
}

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number of cores is unknown; the clamp makes that
  // one job.
  return static_cast<int>(std::clamp<unsigned>(cores, 1, kMaxParallelJobs));
}

bool HasSuffix(const std::string& path, const char* suffix) {
  const std::size_t length = std::strlen(suffix);
  // The path must be longer than the suffix, so ".svg" alone is refused while "a.SVG" passes, case
  // being ignored. The length test comes first because the pointer arithmetic would otherwise
  // start before the text.
  return path.size() > length && strcasecmp(path.c_str() + path.size() - length, suffix) == 0;
}

// Checks only the ending of the name; whether the file can be written is not tried here. The
// target is set only when the name is accepted.
std::string FileOption(const char* option, const char* suffix, const char* parameter, std::string& target) {
  if (!HasSuffix(parameter, suffix))
    return std::string("the file name of ") + option + " must end in " + suffix + ": '" + parameter + "'";
  target = parameter;
  return "";
}

enum {
  // Numbering starts above every character code, so a long option without a short form cannot be
  // mistaken for a letter. ReadCommandLine also relies on 256 as the border when it names an
  // option in a complaint.
  kOptionZenomap = 256,
  kOptionTarget,
  kOptionSvg,
  kOptionPng,
  kOptionSize,
  kOptionFairest,
  kOptionFrom,
  kOptionBest,
  kOptionHtml,
  kOptionListKeys,
};

// A null third member makes getopt_long return the fourth, which is why --jobs arrives as 'j' and
// shares the case of -j. The entry of zeros ends the table and must stay last.
const option kLongOptions[] = {
    {"jobs", required_argument, nullptr, 'j'},
    {"zenomap", required_argument, nullptr, kOptionZenomap},
    {"target", required_argument, nullptr, kOptionTarget},
    {"svg", required_argument, nullptr, kOptionSvg},
    {"png", required_argument, nullptr, kOptionPng},
    {"size", required_argument, nullptr, kOptionSize},
    {"fairest", required_argument, nullptr, kOptionFairest},
    {"from", required_argument, nullptr, kOptionFrom},
    {"best", required_argument, nullptr, kOptionBest},
    {"html", required_argument, nullptr, kOptionHtml},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"list-keys", no_argument, nullptr, kOptionListKeys},
    {nullptr, 0, nullptr, 0},
};

// The options of one form only, as they are shown in complaints.
constexpr const char* kSweepOnly[] = {"-y", "-s", "-x", "-t", "--target", "--svg", "--png", "--size"};
// The spellings here and in kSweepOnly must equal those OptionName returns, or CheckOptionMix will
// not find the option among those given. Options that suit both forms, such as -j, -m and
// --zenomap, are in neither list.
constexpr const char* kFairestOnly[] = {"--from", "--best", "--html"};

const char* OptionName(int letter) {
  switch (letter) {
    case 'y': return "-y";
    case 's': return "-s";
    case 'x': return "-x";
    case 't': return "-t";
    case kOptionTarget: return "--target";
    case kOptionSvg: return "--svg";
    case kOptionPng: return "--png";
    case kOptionSize: return "--size";
    case kOptionFrom: return "--from";
    case kOptionBest: return "--best";
    case kOptionHtml: return "--html";
  }
  // Options without a rule about their company get an empty name. It lands in the list of given
  // options too, but CheckOptionMix never looks for it.
  return "";
}

// Handles what TakeOption did not recognise. Values are stored even if --fairest has been seen,
// because the clash is judged later, when all options are known.
std::string TakeSweepOption(int letter, const char* parameter, Command& command) {
  RunSettings& run = command.Run;
  switch (letter) {
    case 'y': return NumberOption("-y", parameter, 1, INT32_MAX, run.Tests);
    case 's': return NumberOption("-s", parameter, 0, kMaxSeed, run.Seed);
    case 'x': {
      int32_t size = 0;
      std::string complaint = NumberOption("-x", parameter, INT32_MIN, INT32_MAX, size);
      // The text is made anew from the parsed number, so what is kept is plain digits with at most
      // a minus sign, however the user wrote it. SummarySize stays untouched when -x is not given
      // or is refused.
      if (complaint.empty()) run.SummarySize = std::to_string(size);
      return complaint;
    }
    case 't': run.Statistics = true; return "";
    case kOptionTarget: {
      double rate = 0;
      if (!ReadTargetRate(parameter, rate))
        return std::string("--target wants a rate above 0 and at most 1 (0.9 or 90%), not '") + parameter + "'";
      // Target is an optional, so assigning it also records that a target was asked for. The local
      // variable keeps a refused rate from setting it.
      command.Target = rate;
      return "";
    }
    case kOptionSvg: return FileOption("--svg", ".svg", parameter, command.SvgPath);
    case kOptionPng: return FileOption("--png", ".png", parameter, command.PngPath);
    case kOptionSize: return NumberOption("--size", parameter, kMinPngWidth, kMaxPngWidth, command.PngWidth);
  }
  // Reached only by an option that getopt_long accepts but that has no case here or in TakeOption,
  // as when a new table entry is added without its handling.
  return "unknown option";
}

// One option; an empty text when it was taken, else the complaint.
std::string TakeOption(int letter, const char* parameter, Command& command) {
  switch (letter) {
    case 'j': return NumberOption("-j", parameter, 1, kMaxParallelJobs, command.Run.Jobs);
    case 'm': command.Run.KeepMap = true; return "";
    case kOptionZenomap: command.ZenomapName = parameter; return "";
    case kOptionFairest:
      // This option both chooses the form and carries the number of universes, so no separate mode
      // switch exists.
      command.Fairest = true;
      return NumberOption("--fairest", parameter, 1, kMaxFairestCount, command.Search.Count);
    case kOptionFrom: return NumberOption("--from", parameter, 0, kMaxSeed, command.Search.From);
    case kOptionBest: return NumberOption("--best", parameter, 1, kMaxFairestCount, command.Search.Best);
    case kOptionHtml:
      // The shorter ending is tried first and accepted silently; any other name goes to
      // FileOption, whose complaint then mentions only .html.
      if (HasSuffix(parameter, ".htm")) {
        command.GalleryPath = parameter;
        return "";
      }
      return FileOption("--html", ".html", parameter, command.GalleryPath);
  }
  return TakeSweepOption(letter, parameter, command);
}

// Options of the other form, and options that need another one.
std::string CheckOptionMix(const Command& command, const std::vector<std::string>& given) {
  // The names are compared after the whole line is read, so "--svg a.svg --fairest 5" is refused
  // just like the same options in reverse order.
  const auto isGiven = [&](const char* name) { return std::find(given.begin(), given.end(), name) != given.end(); };
  if (command.Fairest) {
    for (const char* name : kSweepOnly) {
      if (isGiven(name)) return std::string(name) + " goes with a sweep, not with --fairest";
    }
  } else {
    for (const char* name : kFairestOnly) {
      if (isGiven(name)) return std::string(name) + " goes with --fairest";
    }
  }
  // By now --size together with --fairest has already been refused, so this concerns sweeps only.
  if (isGiven("--size") && command.PngPath.empty()) return "--size goes with --png";
  // The last seed itself is compared: --from 5 --fairest 3 makes 5, 6 and 7, and 5 + 3 - 1 = 7.
  // The sum is taken in 64 bits because two 32-bit numbers could overflow. It also needs --from
  // and --fairest in their final state, whichever came first.
  if (command.Fairest && int64_t{command.Search.From} + command.Search.Count - 1 > kMaxSeed)
    return "the seeds from --from " + std::to_string(command.Search.From) + " on go beyond the last seed " +
           std::to_string(kMaxSeed);
  return "";
}

// The positional arguments: the game directory, perhaps the root
// directory, then for a sweep one or two keys (the arguments holding "=").
std::string TakePositionals(const std::vector<std::string>& positionals, Command& command) {
  if (positionals.empty())
    return command.Fairest ? "name the game directory" : "name the game directory and a key to sweep";
  // Catches a forgotten directory, where the first key would otherwise be taken for the game
  // directory.
  if (positionals[0].find('=') != std::string::npos)
    return "the game directory comes before the keys: GameDirectory [RootDirectory] Key=From:To:Step";
  command.Run.GameDirectory = positionals[0];
  command.Directories.push_back(positionals[0]);
  for (std::size_t k = 1; k < positionals.size(); ++k) {
    const std::string& argument = positionals[k];
    // An "=" anywhere makes an argument a key. The root directory is accepted only directly after
    // the game directory, so "Game Key=1:5:1 Root" is refused: Root comes at k = 2.
    if (argument.find('=') != std::string::npos) {
      if (command.Fairest) return "--fairest sweeps no keys: '" + argument + "'";
      command.AxisArguments.push_back(argument);
    } else if (k == 1) {
      command.Run.RootDirectory = argument;
      command.Directories.push_back(argument);
    } else {
      return "unexpected argument '" + argument + "'" +
             (command.Fairest ? "" : ": sweeps are written Key=From:To:Step");
    }
  }
  // A search is complete with its directories, and any key has been refused in the loop, so the
  // counts of keys below matter only to a sweep.
  if (command.Fairest) return "";
  if (command.AxisArguments.empty()) return "name a key to sweep: Key=From:To:Step";
  if (command.AxisArguments.size() > 2) return "at most two keys can be swept at once";
  return "";
}

}  // namespace

int UsageError(const std::string& message) {
  std::fprintf(stderr, "zenotune: %s\nTry 'zenotune --help'.\n", message.c_str());
  return kUsageStatus;
}

int Error(const std::string& message) {
  std::fprintf(stderr, "zenotune: %s\n", message.c_str());
  return 1;
}

int ReadCommandLine(int argc, char** argv, Command& command) {
  // Defaults go in before the scan so that an option simply overwrites them.
  command.Run.Jobs = DefaultJobs();
  command.Run.Seed = kDefaultSeed;
  command.PngWidth = kDefaultPngWidth;
  command.Search.From = kDefaultSeed;
  command.Search.Best = kDefaultBest;
  std::vector<std::string> given;
  opterr = 0;
  optind = 1;
  // The leading ":" makes getopt_long return ':' for a missing value and '?' for an unknown
  // option, so the two get different complaints. Without a "+", glibc normally moves the other
  // arguments behind the options, so options may also follow the directories and keys.
  for (int letter; (letter = getopt_long(argc, argv, ":j:y:s:x:mthV", kLongOptions, nullptr)) != -1;) {
    // Help, the list of keys and the version act as soon as they are met: "--help -j 0" prints the
    // help, while "-j 0 --help" complains about -j.
    if (letter == 'h') {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (letter == kOptionListKeys) {
      for (const std::string& key : ListSweepableKeys()) std::printf("%s\n", key.c_str());
      return 0;
    }
    if (letter == 'V') {
      std::printf("zenotune %u.%u%c\n", kVersionMajor, kVersionMinor, kVersionLetter);
      return 0;
    }
    // For an unknown long option optopt is 0, and for one lacking its value it is the table's
    // number; the word just read, argv[optind - 1], then shows what was typed. Otherwise optopt is
    // the letter. The text is used only by the two complaints below.
    const std::string shown =
        optopt >= 256 || optopt == 0 ? std::string(argv[optind - 1]) : std::string("-") + static_cast<char>(optopt);
    if (letter == '?') return UsageError("unknown option " + shown);
    if (letter == ':') return UsageError("option " + shown + " needs a value");
    if (std::string complaint = TakeOption(letter, optarg, command); !complaint.empty()) return UsageError(complaint);
    given.push_back(OptionName(letter));
  }
  if (std::string complaint = CheckOptionMix(command, given); !complaint.empty()) return UsageError(complaint);
  // After the scan optind points at the first argument that is not an option, and the rest of argv
  // holds the others in the order typed.
  if (std::string complaint = TakePositionals(std::vector<std::string>(argv + optind, argv + argc), command);
      !complaint.empty())
    return UsageError(complaint);
  return -1;
}

}  // namespace zenomap

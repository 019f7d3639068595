// The command line of the viewer and its modes.
#include <getopt.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/fault_plan.h"
#include "core/files.h"
#include "core/integer_reader.h"
#include "core/messages.h"
#include "core/staging.h"
#include "core/status.h"
#include "core/version.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/html_report.h"
#include "tools/zenoview/picture_file.h"
#include "tools/zenoview/picture_png.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/text_dump.h"
#include "tools/zenoview/text_formats.h"
#include "tools/zenoview/universe_view.h"
#include "tools/zenoview/zenoview.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Takes one command line from its arguments to the exit status. RunZenoview parses the options
// into a Request, checks that they fit together and then follows one of two paths: RunText prints
// game files as text, RunPicture loads a view and writes pictures, a report or the fairness table.
// Usage errors, help and results use the Streams passed along, while PrintError writes to the
// console stream set at the start. Both paths take a read lock on the directory before they read
// from it.
struct Streams {
  FILE* Out;
  FILE* Err;
};

// Picture.Player is 0 when no single race was asked for. The Given flags record that an option was
// typed, which its value cannot tell: --size with the default width leaves PngWidth unchanged, yet
// still needs --png.
struct Request {
  bool Text = false;
  bool FormatGiven = false;
  TextFormat Format = TextFormat::Lines;
  std::string Svg, Png, Html;
  bool Fairness = false;
  int PngWidth = kDefaultPngWidth;
  bool SizeGiven = false;
  PictureOptions Picture;
  bool AllPlayers = false;  // --player all
  bool RevealGiven = false;
  std::vector<std::string> Arguments;
};

constexpr const char* kUsage =
    "usage: zenoview [--svg OUT.svg] [--png OUT.png [--size PIXELS]] [--html OUT.html] [--fairness]\n"
    "                [--drift] [--territories] [--rivals] [--resources WHAT]\n"
    "                [--player N|all [--reveal start|full]] GameDirectory [RootDirectory]\n"
    "       zenoview --text [--format lines|jsonl|csv] FILE...\n"
    "       zenoview --help | --version\n";

// The values after the text fill its placeholders by position: picture name, smallest, largest and
// default width, then the known file names. A placeholder that is added or moved needs the same
// change in that list.
void PrintHelp(FILE* out) {
  std::fputs(kUsage, out);
  std::fprintf(out,
               "\n"
               "The first form draws the universe of a game directory. Data files the game\n"
               "directory lacks come from the root directory (default .), and without a\n"
               "RootDirectory argument then from the installed data directory. Without an output\n"
               "option it writes the SVG picture %s (handout-N.svg with --player N) into\n"
               "the game directory.\n"
               "  --svg FILE        the picture as SVG (FILE must end in .svg)\n"
               "  --png FILE        the picture as PNG, drawn by librsvg (FILE must end in .png)\n"
               "  --size PIXELS     the width of the PNG, %d to %d (default %d)\n"
               "  --html FILE       a report for a browser: the map with switches for its layers,\n"
               "                    zoom, details on pointing, and the fairness table (.html)\n"
               "  --fairness        print the fairness table on standard output: per race its\n"
               "                    homeworld and the values the homeworld checks compare\n"
               "  --drift           draw where the wormhole ends drift to\n"
               "  --territories     draw each race's territory: the points nearer its homeworld\n"
               "                    than any other (always in the report)\n"
               "  --rivals          a line from each homeworld to its nearest rival (always in\n"
               "                    the report)\n"
               "  --resources WHAT  colour the planets by T, D, M (minable per turn), cash (native\n"
               "                    megacredits per turn) or temperature\n"
               "  --player N|all    a handout for race N, or one for every race with a homeworld\n"
               "                    (the output names numbered: handout-N.svg, OUT-N.png, ...)\n"
               "  --reveal WHAT     what a handout shows: start (the default), what the race\n"
               "                    knows at its first turn; full, wormholes, storms, its row\n"
               "\n"
               "The second form prints game files as text, one record a line, without\n"
               "passwords; it knows %s.\n"
               "  --format FORMAT   lines (the default), jsonl (one JSON object per record) or\n"
               "                    csv (one table per kind of record, with a header row)\n"
               "\n"
               "  -h, --help        show this help and exit\n"
               "  -V, --version     show the version and exit\n"
               "\n"
               "Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command line.\n",
               kDefaultPictureName, kMinPngWidth, kMaxPngWidth, kDefaultPngWidth, KnownDumpNames().c_str());
}

// Returns the exit status for a wrong command line, so that callers can print and leave in one
// statement.
int UsageError(const Streams& s, const std::string& reason) {
  std::fprintf(s.Err, "zenoview: %s\n%sTry 'zenoview --help' for more.\n", reason.c_str(), kUsage);
  return 2;
}

bool HasSuffix(const std::string& path, std::initializer_list<const char*> suffixes) {
  for (const char* suffix : suffixes) {
    const std::size_t n = std::strlen(suffix);
    // The length test comes first, because the subtraction would wrap for a path shorter than the
    // suffix. Letter case is ignored, so MAP.SVG passes for .svg.
    if (path.size() >= n && strcasecmp(path.c_str() + path.size() - n, suffix) == 0) return true;
  }
  return false;
}

bool ParseNumber(const char* text, int low, int high, int& value) {
  const std::optional<IntegerRead> number = ReadInteger(text, kPaddedInt64);
  // The range is tested on the wide value, before the cast to int could cut it. On failure value
  // keeps what it had.
  if (!number || number->value < low || number->value > high) return false;
  value = static_cast<int>(number->value);
  return true;
}

// The codes start at 256, above every character, so they cannot clash with 'h', 'V', ':' or '?'
// from getopt_long.
enum OptionCode {
  kSvg = 256,
  kPng,
  kHtml,
  kSize,
  kFairness,
  kDrift,
  kPlayer,
  kText,
  kFormat,
  kTerritories,
  kRivals,
  kResources,
  kReveal
};

// Fills the request; 0 when it is sound, else the exit status (help,
// version or a usage error, already printed).
int ParseCommandLine(int argc, char** argv, const Streams& s, Request& r, bool& done) {
  // The entry of nulls at the end is required: it tells getopt_long where the table stops.
  static const option kOptions[] = {
      {"svg", required_argument, nullptr, kSvg},       {"png", required_argument, nullptr, kPng},
      {"html", required_argument, nullptr, kHtml},     {"size", required_argument, nullptr, kSize},
      {"fairness", no_argument, nullptr, kFairness},   {"drift", no_argument, nullptr, kDrift},
      {"player", required_argument, nullptr, kPlayer}, {"text", no_argument, nullptr, kText},
      {"format", required_argument, nullptr, kFormat}, {"territories", no_argument, nullptr, kTerritories},
      {"rivals", no_argument, nullptr, kRivals},       {"resources", required_argument, nullptr, kResources},
      {"reveal", required_argument, nullptr, kReveal}, {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},          {nullptr, 0, nullptr, 0}};
  optind = 0;  // a fresh scan on every call
  // Silences getopt's own messages; UsageError reports the mistakes instead.
  opterr = 0;
  done = false;
  // The leading ':' in the short options makes a missing value come back as ':' rather than '?',
  // so that it gets a message of its own.
  for (int c; (c = getopt_long(argc, argv, ":hV", kOptions, nullptr)) != -1;) {
    // optarg is null for an option without a value, and a string must not be built from null.
    const std::string value = optarg != nullptr ? optarg : "";
    switch (c) {
      case 'h':
        PrintHelp(s.Out);
        // The status 0 alone would mean "go on"; done tells the caller that the work is finished.
        // Options after --help are not looked at.
        done = true;
        return 0;
      case 'V':
        std::fprintf(s.Out, "zenoview %u.%u%c\n", kVersionMajor, kVersionMinor, kVersionLetter);
        done = true;
        return 0;
      case kSvg: r.Svg = value; break;
      case kPng: r.Png = value; break;
      case kHtml: r.Html = value; break;
      case kFairness: r.Fairness = true; break;
      case kDrift: r.Picture.Drift = true; break;
      case kTerritories: r.Picture.Territories = true; break;
      case kRivals: r.Picture.Rivals = true; break;
      case kResources:
        if (!ReadResourceWord(value, r.Picture.Resources))
          return UsageError(s, "--resources is T, D, M, cash or temperature, not '" + value + "'");
        break;
      case kReveal:
        // The word is checked before it is translated, so anything but "full" is "start" on the
        // next line.
        if (value != "start" && value != "full") return UsageError(s, "--reveal is start or full, not '" + value + "'");
        r.Picture.Reveals = value == "full" ? Reveal::Full : Reveal::Start;
        r.RevealGiven = true;
        break;
      case kText: r.Text = true; break;
      case kSize:
        if (!ParseNumber(optarg, kMinPngWidth, kMaxPngWidth, r.PngWidth))
          return UsageError(s, "--size needs a width from " + std::to_string(kMinPngWidth) + " to " +
                                   std::to_string(kMaxPngWidth) + " pixels, not '" + value + "'");
        r.SizeGiven = true;
        break;
      case kPlayer:
        // Every --player sets AllPlayers anew, so the last one decides between one race and all.
        // The word all leaves Picture.Player alone, which is why later code tests both fields.
        r.AllPlayers = value == "all";
        if (!r.AllPlayers && !ParseNumber(optarg, 1, 11, r.Picture.Player))
          return UsageError(s, "--player needs a race 1 to 11 or all, not '" + value + "'");
        break;
      case kFormat:
        if (!ParseTextFormat(value, r.Format))
          return UsageError(s, "--format is lines, jsonl or csv, not '" + value + "'");
        r.FormatGiven = true;
        break;
      // optind has already moved past the option that lacks its value, so the element before it is
      // the one to name.
      case ':': return UsageError(s, std::string(argv[optind - 1]) + " needs a value");
      default: return UsageError(s, std::string("unknown option '") + argv[optind - 1] + "'");
    }
  }
  // glibc's getopt_long moves arguments that are not options to the end of argv, so directories
  // may stand before or between options; what remains from optind on is theirs.
  r.Arguments.assign(argv + optind, argv + argc);
  return 0;
}

// Finds combinations that are wrong together although each option is sound alone. It looks only at
// the request, before any file is touched, and returns 0 or the status of the first mistake found.
int CheckRequest(const Request& r, const Streams& s) {
  const bool handout = r.Picture.Player != 0 || r.AllPlayers;
  // True as soon as one option of the picture form was used; --text refuses them all through this
  // one value.
  const bool picture = !r.Svg.empty() || !r.Png.empty() || !r.Html.empty() || r.Fairness || r.SizeGiven ||
                       r.Picture.Drift || handout || r.RevealGiven || r.Picture.Territories || r.Picture.Rivals ||
                       r.Picture.Resources != Resource::None;
  // Text mode returns inside this block, so the checks below it deal with pictures only.
  if (r.Text) {
    if (picture) return UsageError(s, "--text prints files; it takes no picture options");
    if (r.Arguments.empty()) return UsageError(s, "--text needs at least one file");
    return 0;
  }
  if (r.FormatGiven) return UsageError(s, "--format goes with --text");
  if (r.Arguments.empty()) return UsageError(s, "a game directory is needed");
  if (r.Arguments.size() > 2) return UsageError(s, "at most a game directory and a root directory");
  for (const std::string& a : r.Arguments) {
    // An empty root directory would otherwise look to LoadGameDirectory like one that was not
    // given, and start the search for installed data.
    if (a.empty()) return UsageError(s, "an empty directory name");
  }
  if (r.SizeGiven && r.Png.empty()) return UsageError(s, "--size goes with --png");
  if (r.RevealGiven && !handout) return UsageError(s, "--reveal goes with --player");
  // A handout shows one race's neighbourhood: nothing of the other races' regions.
  if (handout && (r.Picture.Territories || r.Picture.Rivals || r.Picture.Resources != Resource::None))
    return UsageError(s, "--territories, --rivals and --resources draw the whole universe, not a handout");
  return 0;
}

// The lock of the directory that holds the file, as a game directory.
std::string LockFileDirectory(const std::string& file, GameReadLock& lock) {
  const std::string directory = fs::path(file).parent_path().string();
  // A bare file name has an empty parent, which stands for the current directory. The result is
  // empty when the lock was taken, else the reason why not; the lock belongs to the caller and so
  // outlives this call.
  return lock.Take(directory.empty() ? "." : directory);
}

// Works through the files one by one. A file that fails sets the status to 1 but does not stop the
// rest, so one bad name among three still prints the other two.
int RunText(const Request& r, const Streams& s) {
  int status = 0;
  std::string noted;  // the installed data directory named so far
  for (const std::string& file : r.Arguments) {
    // Declared inside the loop, so each file has a lock of its own for the directory it lies in.
    GameReadLock lock;
    if (const std::string reason = LockFileDirectory(file, lock); !reason.empty()) {
      PrintError("Nothing shown for '%s': %s.", EscapeControlBytes(file).c_str(), reason.c_str());
      status = 1;
      continue;
    }
    // Fresh data for each file, so that no records or settings from the file before it remain.
    const std::unique_ptr<GameData> data = StartGameData(noted);
    FileDump dump;
    const bool read = DumpGameFile(*data, file, dump);
    // Taken over before the result is tested, so that the installed directory is not named again
    // for the next file even if this one failed.
    noted = data->DataDirectoryNoted;
    if (!read) {
      PrintError("Nothing shown for '%s'.", file.c_str());
      status = 1;
      continue;
    }
    // Reached only after a good read, so a partly filled dump is never printed and the known name
    // cannot be empty.
    const std::string text = FormatDump(KnownDumpName(file), dump, r.Format);
    std::fwrite(text.data(), 1, text.size(), s.Out);
  }
  std::fflush(s.Out);
  return status;
}

// A mistyped name must not replace a game file with a picture.
bool CheckOutputName(const std::string& path, std::initializer_list<const char*> suffixes, const char* what) {
  // An empty path means that this output was not asked for, and passes.
  if (path.empty() || HasSuffix(path, suffixes)) return true;
  // Names only the first suffix: a report is told .html although .htm is accepted too. The list
  // must therefore not be empty.
  PrintError("The %s's file name must end in %s: '%s'.", what, *suffixes.begin(), path.c_str());
  return false;
}

bool CheckHandout(int player, const UniverseView& view) {
  // Player 0 stands for the picture of the whole universe, which needs no homeworld.
  if (player == 0) return true;
  // Tested before the homeworld itself: without refdata.hst every Homeworld is 0, and the message
  // below would give the wrong reason.
  if (!view.HomeworldsKnown) {
    PrintError("No handout for race %d: refdata.hst, which names the homeworlds, is not in the game directory.",
               player);
    return false;
  }
  if (view.Races[player].Homeworld == 0) {
    PrintError("No handout for race %d: it has no homeworld in this game.", player);
    return false;
  }
  return true;
}

// Where the pictures go: the names asked for, or the default picture.
struct Outputs {
  // An empty name means that this kind of file is not written.
  std::string Svg, Png, Html;
};

// OUT.svg for race 3: OUT-3.svg.
std::string Numbered(const std::string& path, int player) {
  if (path.empty()) return path;
  const std::size_t dot = path.rfind('.'), slash = path.rfind('/');
  const std::string number = "-" + std::to_string(player);
  // A dot before the last slash belongs to a directory, not to an extension: for race 3
  // "out.d/map" becomes "out.d/map-3", not "out-3.d/map".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + number;
  return path.substr(0, dot) + number + path.substr(dot);
}

// Tries every output that was asked for, even after one has failed, and returns false if any could
// not be written. With no names at all it writes nothing and returns true.
bool WriteOutputs(const Outputs& o, const Request& r, const PictureOptions& picture, const UniverseView& view,
                  FILE* info) {
  bool written = true;
  const std::string what =
      picture.Player != 0 ? "Handout of race " + std::to_string(picture.Player) : "Picture of the universe";
  if (!o.Svg.empty() || !o.Png.empty()) {
    // Drawn once for both files, so the PNG shows the same picture as the SVG; skipped when only a
    // report is wanted.
    const std::string svg = RenderUniverseSvg(view, picture);
    if (!o.Svg.empty() && WritePictureFile(o.Svg, svg))
      std::fprintf(info, "%s written to %s\n", what.c_str(), o.Svg.c_str());
    else if (!o.Svg.empty())
      written = false;
    if (!o.Png.empty() && WritePngFile(o.Png, svg, r.PngWidth))
      std::fprintf(info, "%s written to %s\n", what.c_str(), o.Png.c_str());
    else if (!o.Png.empty())
      written = false;
  }
  if (!o.Html.empty()) {
    if (WritePictureFile(o.Html, RenderHtmlReport(view, picture)))
      std::fprintf(info, "%s written to %s\n", picture.Player != 0 ? what.c_str() : "Report", o.Html.c_str());
    else
      written = false;
  }
  return written;
}

// The races that get a handout: the one asked for, or with --player all
// every race that has a homeworld; none for the picture of the universe.
std::vector<int> HandoutRaces(const Request& r, const UniverseView& view) {
  if (!r.AllPlayers) return {r.Picture.Player};
  std::vector<int> races;
  for (int race = 1; race <= 11; ++race) {
    if (view.Races[race].Homeworld != 0) races.push_back(race);
  }
  return races;
}

bool WriteHandouts(const Request& r, const Outputs& o, const UniverseView& view, const std::string& gameDirectory,
                   FILE* info) {
  if (!r.AllPlayers && !CheckHandout(r.Picture.Player, view)) return false;
  // With all races there is no single player for CheckHandout to test, so the missing file is
  // reported here; otherwise the list below would be empty and give another reason.
  if (r.AllPlayers && !view.HomeworldsKnown) {
    PrintError("No handouts: refdata.hst, which names the homeworlds, is not in the game directory.");
    return false;
  }
  const std::vector<int> races = HandoutRaces(r, view);
  if (races.empty()) {
    PrintError("No handouts: no race has a homeworld in this game.");
    return false;
  }
  bool written = true;
  for (int race : races) {
    // Options and names are copied for each race, so that changes for one do not reach the next.
    PictureOptions picture = r.Picture;
    picture.Player = race;
    Outputs numbered = o;
    // Only --player all numbers the names: with --svg a.svg, race 3 gets a-3.svg. A single race
    // keeps a.svg as typed.
    if (race != 0 && r.AllPlayers) numbered = {Numbered(o.Svg, race), Numbered(o.Png, race), Numbered(o.Html, race)};
    // Without an output name and without the fairness table, a handout goes into the game
    // directory under its default name.
    if (race != 0 && o.Svg.empty() && o.Png.empty() && o.Html.empty() && !r.Fairness)
      numbered.Svg = JoinPath(gameDirectory, ("handout-" + std::to_string(race) + ".svg").c_str());
    // The call stands left of &&, so it runs for every race even after an earlier one has failed.
    written = WriteOutputs(numbered, r, picture, view, info) && written;
  }
  return written;
}

int RunPicture(const Request& r, const Streams& s) {
  // Without a RootDirectory argument: "." and then the installed data.
  const std::string gameDirectory = r.Arguments[0], rootDirectory = r.Arguments.size() == 2 ? r.Arguments[1] : "";
  std::error_code error;
  // Failing to look also counts as not found, since the error form of the call returns false
  // instead of throwing.
  if (!fs::is_directory(gameDirectory, error)) {
    PrintError("Game directory '%s' not found.", EscapeControlBytes(gameDirectory).c_str());
    return 1;
  }
  // Held until the outputs are written: a zenomap run neither starts nor
  // replaces the game meanwhile.
  GameReadLock lock;
  if (const std::string reason = lock.Take(gameDirectory); !reason.empty()) {
    PrintError("Nothing written: %s.", reason.c_str());
    return 1;
  }
  const bool handout = r.Picture.Player != 0 || r.AllPlayers;
  Outputs outputs{r.Svg, r.Png, r.Html};
  // The default picture is only for a request that names no output at all. Handouts get their
  // default names in WriteHandouts, where the race is known.
  if (!handout && outputs.Svg.empty() && r.Png.empty() && r.Html.empty() && !r.Fairness)
    outputs.Svg = JoinPath(gameDirectory, kDefaultPictureName);
  // Checked before anything is loaded, so a wrong name ends the run with no file written and no
  // table printed.
  if (!CheckOutputName(outputs.Svg, {".svg"}, "picture") || !CheckOutputName(r.Png, {".png"}, "picture") ||
      !CheckOutputName(r.Html, {".html", ".htm"}, "report"))
    return 1;
  UniverseView view;
  std::string noted;
  if (!LoadGameDirectory(gameDirectory, rootDirectory, view, noted)) {
    PrintError("Nothing written: the game directory '%s' could not be read.", gameDirectory.c_str());
    return 1;
  }
  // A single race is checked before the fairness table, so that a handout that cannot be made
  // prints nothing on standard output. With all races, WriteHandouts makes the check.
  if (!r.AllPlayers && !CheckHandout(r.Picture.Player, view)) return 1;
  if (r.Fairness) {
    // FairnessKnown is false for two reasons. The settings are tested first, so that for the
    // second test only the missing refdata.hst is left to report.
    if (!view.SettingsProblem.empty()) {
      PrintError("No fairness table: the settings of the game directory '%s' cannot be processed: %s",
                 gameDirectory.c_str(), view.SettingsProblem.c_str());
      return 1;
    }
    if (!view.FairnessKnown) {
      PrintError("No fairness table: refdata.hst, which names the homeworlds, is not in the game directory '%s'.",
                 gameDirectory.c_str());
      return 1;
    }
    const std::string text = FormatFairnessText(view.Fairness);
    // The table goes out before any picture is written, so a picture that fails afterwards still
    // leaves the table printed, with exit status 1.
    std::fwrite(text.data(), 1, text.size(), s.Out);
    std::fflush(s.Out);
  }
  // With the table on standard output, the lines about written files go to
  // standard error, so that the table can be piped on its own.
  FILE* info = r.Fairness ? s.Err : s.Out;
  // With --fairness alone all names are empty; WriteOutputs then does nothing and returns true,
  // which gives status 0.
  const bool written =
      handout ? WriteHandouts(r, outputs, view, gameDirectory, info) : WriteOutputs(outputs, r, r.Picture, view, info);
  std::fflush(s.Out);
  return written ? 0 : 1;
}

}  // namespace

int RunZenoview(int argc, char** argv, FILE* out, FILE* err) {
  const Streams streams{out, err};
  // Set before anything else runs, so that the first message already goes to err.
  SetConsoleStream(err);
  PrintMessagesAndStopOnFailure(LoadFaultPlanFromEnvironment());  // a test hook; no plan in normal use
  Request request;
  bool done = false;
  // Either sign ends the run: a status other than 0 is a usage error, and done with 0 means help
  // or version was printed.
  if (const int status = ParseCommandLine(argc, argv, streams, request, done); status != 0 || done) return status;
  if (const int status = CheckRequest(request, streams); status != 0) return status;
  return request.Text ? RunText(request, streams) : RunPicture(request, streams);
}

}  // namespace zenomap

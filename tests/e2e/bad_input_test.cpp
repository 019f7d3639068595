// Bad input files, one small fixture each, through the built zenomap: the
// exit status, the error lines (which name the file and, for the settings
// file, the line), and either a complete game or no game files at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "process_runner.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = ZENOMAP_DATA_DIR;
const fs::path kExamples = fs::path(ZENOMAP_SOURCE_DIR) / "examples";

// The files a run writes into the game directory, with their sizes.
const std::pair<const char*, std::uintmax_t> kGameFiles[] = {
    {"pdata.hst", 42502}, {"ship.hst", 53502},      {"bdata.hst", 78004}, {"gen.hst", 288},
    {"mines.hst", 6000},  {"extmines.hst", 114000}, {"nextturn.hst", 0},
};

// The first count bytes of a bundled data file, as the game's own copy.
void WriteTruncatedDataFile(const fs::path& game, const char* name, std::size_t count) {
  WriteFileBytes(game / name, ReadFileBytes(kDataDir / name).substr(0, count));
}

// Puts the line right after the "%ZENOMAP" line of the game's settings file
// and returns its line number.
unsigned InsertSettingsLine(const fs::path& game, const std::string& line) {
  std::istringstream settings(ReadFileBytes(game / "zenomap.src"));
  std::string result, current;
  unsigned number = 0, inserted = 0;
  while (std::getline(settings, current)) {
    result += current + "\n";
    ++number;
    if (inserted == 0 && current == "%ZENOMAP") {
      result += line + "\n";
      inserted = ++number;
    }
  }
  WriteFileBytes(game / "zenomap.src", result);
  return inserted;
}

std::string At(unsigned line) { return " at line " + std::to_string(line); }

// The name of a hull in the bundled hullspec.dat, without its padding.
std::string HullName(int hull) {
  std::string name = ReadFileBytes(kDataDir / "hullspec.dat").substr(60 * (hull - 1), 30);
  return name.erase(name.find_last_not_of(' ') + 1);
}

// Gives a key of the game's settings file another value, in its own line.
void SetSetting(const fs::path& game, const std::string& key, const std::string& value) {
  std::istringstream settings(ReadFileBytes(game / "zenomap.src"));
  std::string result;
  for (std::string line; std::getline(settings, line);)
    result += (line.rfind(key + " = ", 0) == 0 ? key + " = " + value : line) + "\n";
  WriteFileBytes(game / "zenomap.src", result);
}

// Free ships for every race from its own hull list of truehull.dat.
void GiveFreeShipsFromHullLists(const fs::path& game) {
  SetSetting(game, "FreeShips", "Yes");
  SetSetting(game, "FreeShipsAllTheSame", "No");
}

// The bundled data file as the game's copy, with a 16-bit word replaced.
void WriteDataFileWithWord(const fs::path& game, const char* name, std::size_t offset, uint16_t word) {
  std::string bytes = ReadFileBytes(kDataDir / name);
  bytes[offset] = static_cast<char>(word & 0xFF);
  bytes[offset + 1] = static_cast<char>(word >> 8);
  WriteFileBytes(game / name, bytes);
}

// Puts something that is not a readable regular file where the game's file
// would be: a directory, a FIFO (opening it for reading would wait for a
// writer), a device, or a regular file every read of which fails (the
// process's own memory, read at offset 0).
enum class UnreadableKind { Directory, Fifo, Device, FailingReads };

void MakeUnreadable(const fs::path& path, UnreadableKind kind) {
  fs::remove(path);
  switch (kind) {
    case UnreadableKind::Directory: fs::create_directory(path); break;
    case UnreadableKind::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
    case UnreadableKind::Device: fs::create_symlink("/dev/zero", path); break;
    case UnreadableKind::FailingReads: fs::create_symlink("/proc/self/mem", path); break;
  }
}

std::string OpenRefusal(const char* name, const char* kind) {
  return std::string("Error: unable to open './") + name + "' for reading: it is " + kind + ", not a regular file";
}

// A fixture writes its files into the game directory (which already holds
// the example settings) and returns the lines the run must print; those
// beginning with "Error: " must be exactly the run's error lines, in order.
using Fixture = std::function<std::vector<std::string>(const fs::path& game)>;

struct BadInputCase {
  std::string what;
  Fixture setUp;
  std::vector<std::string> arguments;  // before the directories
  int status;
  std::function<void(const fs::path& game)> check = nullptr;  // more checks after the run
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ErrorLines(const std::vector<std::string>& lines) {
  std::vector<std::string> errors;
  for (const std::string& line : lines)
    if (line.rfind("Error: ", 0) == 0) errors.push_back(line);
  return errors;
}

bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// A failed run leaves no game file; a successful one leaves all of them
// complete.
void ExpectGameFiles(const fs::path& game, bool complete, const std::string& what) {
  for (const auto& [name, size] : kGameFiles) {
    const fs::path path = game / name;
    if (!complete) {
      EXPECT_FALSE(fs::exists(path)) << what << ": " << name << " left behind";
    } else if (!fs::exists(path)) {
      ADD_FAILURE() << what << ": " << name << " missing";
    } else {
      EXPECT_EQ(fs::file_size(path), size) << what << ": " << name;
    }
  }
}

void RunCase(const BadInputCase& c) {
  TemporaryDirectory directory;
  const fs::path& game = directory.path();
  fs::copy_file(kExamples / "zenomap.src", game / "zenomap.src");
  fs::copy_file(kExamples / "zconfig.src", game / "zconfig.src");
  const std::vector<std::string> expected = c.setUp(game);
  std::vector<std::string> arguments = {ZENOMAP_EXE, "-s", "7"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  arguments.insert(arguments.end(), {".", kDataDir.string()});
  const ProcessResult result = RunProcess(arguments, game.string());
  const std::vector<std::string> out = Lines(result.out);
  EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.out;
  EXPECT_EQ(result.err, "") << c.what;
  EXPECT_EQ(ErrorLines(out), ErrorLines(expected)) << c.what << "\n" << result.out;
  for (const std::string& line : expected) EXPECT_TRUE(Contains(out, line)) << c.what << ": " << line;
  ExpectGameFiles(game, c.status == 0, c.what);
  if (c.check) c.check(game);
}

const std::string kSettingsStop = "Error: Config file cannot be processed.";
const std::string kGlobalDataStop[] = {"Error: Unable to read global game data", "Error: Cannot read global data."};

// A component or name file one record (or a few bytes) short of its size.
BadInputCase ShortDataFile(const char* name, std::size_t count, const std::string& message) {
  return {std::string(name) + " of " + std::to_string(count) + " bytes",
          [=](const fs::path& game) {
            WriteTruncatedDataFile(game, name, count);
            return std::vector<std::string>{message, kGlobalDataStop[0], kGlobalDataStop[1]};
          },
          {},
          255};
}

// A settings file whose inserted line makes the run stop; the messages come
// from the line's number.
BadInputCase SettingsLine(const std::string& what, const std::string& line,
                          const std::function<std::vector<std::string>(unsigned)>& messages, int status = 255) {
  return {what, [=](const fs::path& game) { return messages(InsertSettingsLine(game, line)); }, {}, status};
}

// A file of the game that is there but cannot be read stops the run.
BadInputCase Unreadable(const char* name, UnreadableKind kind, const std::vector<std::string>& lines,
                        std::vector<std::string> arguments = {}) {
  static constexpr const char* kKinds[] = {"a directory", "a FIFO", "a device", "a file whose reads fail"};
  return {std::string(name) + " that is " + kKinds[static_cast<int>(kind)],
          [=](const fs::path& game) {
            MakeUnreadable(game / name, kind);
            return lines;
          },
          std::move(arguments), 255};
}

BadInputCase Mask(const std::string& what, const std::string& image, const std::string& reason) {
  return {what,
          [=](const fs::path& game) {
            WriteFileBytes(game / "m.pgm", image);
            return std::vector<std::string>{"Error: m.pgm: " + reason, "Error: Cannot load PGM file : m.pgm"};
          },
          {"-k", "m.pgm"},
          255};
}

// Every option of the example host configuration given a second time, the
// ship limit with another value: the repeats are ignored without a message
// (ship.hst keeps 500 records).
std::vector<std::string> RepeatEveryHostOption(const fs::path& game) {
  std::string config = ReadFileBytes(game / "zconfig.src"), repeats;
  for (const std::string& line : Lines(config)) {
    if (line.empty() || line[0] == '#' || line.find('=') == std::string::npos) continue;
    repeats += line.rfind("NumShips", 0) == 0 ? "NumShips = 999\n" : line + "\n";
  }
  WriteFileBytes(game / "zconfig.src", config + repeats);
  return {"Reading file : zconfig.src, section : %ZCONFIG", "Mastering done."};
}

// A message index that counts 65535 messages can take no greeting: each
// playing race's is refused and the index stays as it was.
const std::string kFullIndex = std::string("\xFF\xFF", 2) + std::string(8 * 65535, '\0');

std::vector<std::string> WriteFullMessageIndex(const fs::path& game) {
  WriteFileBytes(game / "messpnt.ext", kFullIndex);
  std::vector<std::string> lines(11, "Error: './messpnt.ext' already holds 65535 messages, the most it can count");
  lines.push_back("Mastering done.");
  return lines;
}

std::vector<BadInputCase> Cases() {
  const std::string thirtyDigits(30, '9');
  std::vector<BadInputCase> cases = {
      ShortDataFile("hullspec.dat", 100, "Error: Can't read HULLSPEC.DAT file"),
      ShortDataFile("engspec.dat", 593, "Error: Can't read file './engspec.dat'"),
      ShortDataFile("beamspec.dat", 36 * 9 + 1, "Error: Can't read file './beamspec.dat'"),
      ShortDataFile("torpspec.dat", 0, "Error: Can't read file './torpspec.dat'"),
      ShortDataFile("truehull.dat", 439, "Error: Can't read file './truehull.dat'"),
      ShortDataFile("race.nm", 600, "Error: Can't read file './race.nm'"),
      ShortDataFile("planet.nm", 9999, "Error: Can't read file './planet.nm'"),
      // A line is read in pieces of 254 characters, each judged as a line.
      SettingsLine(
          "a comment line of 300 characters", "# " + std::string(298, 'x'),
          [=](unsigned n) {
            return std::vector<std::string>{"Error: zenomap.src: expected assignment" + At(n + 1), kSettingsStop};
          }),
      SettingsLine(
          "an assignment padded to 300 characters", "OwnedPlanets = 1" + std::string(284, ' '),
          [](unsigned) { return std::vector<std::string>{"Mastering done."}; }, 0),
      SettingsLine("a NUL byte inside a name", std::string("Owned\0Planets = 1", 17),
                   [=](unsigned n) {
                     return std::vector<std::string>{"Error: zenomap.src: expected assignment" + At(n), kSettingsStop};
                   }),
      SettingsLine("a name of bytes that are not UTF-8", "\xff\xfe\xc3 = \xe9",
                   [=](unsigned n) {
                     return std::vector<std::string>{"Error: Not valid ZENOMAP parameter : \xff\xfe\xc3",
                                                     "Error: zenomap.src: parameter error" + At(n), kSettingsStop};
                   }),
      SettingsLine("a number of 30 digits", "OwnedPlanets = " + thirtyDigits,
                   [=](unsigned n) {
                     return std::vector<std::string>{"Error: Argument out of range.",
                                                     "Error: zenomap.src: parameter error" + At(n), kSettingsStop};
                   }),
      SettingsLine("a negative number of 30 digits in a list", "NativeRange = 250, -" + thirtyDigits,
                   [=](unsigned n) {
                     return std::vector<std::string>{"Error: Argument out of range.",
                                                     "Error: zenomap.src: parameter error" + At(n), kSettingsStop};
                   }),
      {"a host option of 30 digits (refused, the default stays)",
       [=](const fs::path& game) {
         std::string config = ReadFileBytes(game / "zconfig.src");
         const std::size_t at = config.find("\nNumShips = 500\n");
         if (at != std::string::npos) config.replace(at, 16, "\nNumShips = " + thirtyDigits + "\n");
         WriteFileBytes(game / "zconfig.src", config);
         return std::vector<std::string>{
             "Error: zconfig.src: invalid value '" + thirtyDigits + "' in assignment to 'NumShips'", "Mastering done."};
       },
       {},
       0},
      Unreadable("zenomap.src", UnreadableKind::Directory, {OpenRefusal("zenomap.src", "a directory")}),
      Unreadable("zenomap.src", UnreadableKind::FailingReads,
                 {"Error: zenomap.src: unable to read file at line 1", "Error: zenomap.src: Input/output error",
                  kSettingsStop}),
      Unreadable("zconfig.src", UnreadableKind::Fifo, {OpenRefusal("zconfig.src", "a FIFO")}),
      Unreadable("shiplist.txt", UnreadableKind::FailingReads,
                 {"Error: shiplist.txt: unable to read file: Input/output error"}),
      // The root directory holds a good copy, which must not be read instead.
      Unreadable("hullspec.dat", UnreadableKind::Directory, {OpenRefusal("hullspec.dat", "a directory")}),
      Unreadable("race.nm", UnreadableKind::Device, {OpenRefusal("race.nm", "a device")}),
      Unreadable("planet.nm", UnreadableKind::FailingReads,
                 {"Error: Can't read file './planet.nm': Input/output error", kGlobalDataStop[0], kGlobalDataStop[1]}),
      Unreadable("m.pgm", UnreadableKind::Directory, {OpenRefusal("m.pgm", "a directory")}, {"-k", "m.pgm"}),
      Unreadable("m.pgm", UnreadableKind::FailingReads,
                 {"Error: m.pgm: unable to read the file: Input/output error", "Error: Cannot load PGM file : m.pgm"},
                 {"-k", "m.pgm"}),
      // Hull figures that no ship record holds, met when the free ships are made.
      {"a hull list naming hull 106, with free ships",
       [](const fs::path& game) {
         GiveFreeShipsFromHullLists(game);
         WriteDataFileWithWord(game, "truehull.dat", 40 * 2 + 2 * 0, 106);  // player 3, slot 1
         return std::vector<std::string>{
             "Error: truehull.dat: slot 1 of hull list 3 holds hull 106, but hull ids run from 1 to 105 (free ship "
             "#1 of race 3)."};
       },
       {},
       255},
      {"a hull of 21 beams, with free ships",
       [](const fs::path& game) {
         SetSetting(game, "FreeShips", "Yes");
         WriteDataFileWithWord(game, "hullspec.dat", 60 * (17 - 1) + 56, 21);  // hull 17, beams
         return std::vector<std::string>{"Error: hullspec.dat: hull 17 (" + HullName(17) +
                                         ") has 21 beams, but a ship holds at most 20 (free ship #1 of race 1)."};
       },
       {},
       255},
      {"a hull of 21 beams, without free ships",
       [](const fs::path& game) {
         WriteDataFileWithWord(game, "hullspec.dat", 60 * (17 - 1) + 56, 21);
         return std::vector<std::string>{"Mastering done."};
       },
       {},
       0},
      {"a settings file that is a dangling symbolic link",
       [](const fs::path& game) {
         fs::remove(game / "zenomap.src");
         fs::create_symlink(game / "gone.src", game / "zenomap.src");
         return std::vector<std::string>{"Error: unable to open './ZENOMAP.SRC' for reading"};
       },
       {},
       255},
      Mask("a mask of a huge width", "P2\n99999999999 2\n255\n1 2\n",
           "width 99999999999 and height 2 must both be 1 to 65535"),
      Mask("a mask of a width beyond 64 bits", "P2\n99999999999999999999999 2\n255\n1 2\n",
           "width 9223372036854775807 and height 2 must both be 1 to 65535"),
      Mask("a mask of a negative width", "P5\n-5 2\n255\nabcdefghij", "width -5 and height 2 must both be 1 to 65535"),
      Mask("a mask of too many pixels", "P5\n65535 65535\n255\n",
           "image of 65535 x 65535 pixels is larger than 16777216 pixels"),
      Mask("a P5 image shorter than its header", "P5\n4 4\n255\nabc", "the image data holds 3 of 16 bytes"),
      Mask("a P5 file that ends inside its header", "P5\n4", "the header ends before the height"),
      {"a host configuration with every option given twice", RepeatEveryHostOption, {}, 0},
      {"a message index that counts 65535 messages",
       WriteFullMessageIndex,
       {},
       0,
       [](const fs::path& game) { EXPECT_EQ(ReadFileBytes(game / "messpnt.ext"), kFullIndex); }},
  };
  return cases;
}

// Control bytes from input files reach the console and the log escaped,
// never raw: no byte below 0x20 but the line feeds is written.
TEST(BadInputTest, ControlBytesOfInputFilesAreShownEscaped) {
  struct EscapedCase {
    std::string what;
    std::function<void(const fs::path& game)> setUp;
    std::vector<std::string> arguments;
    std::string shown;  // a line of the output, or the start of one
  };
  const EscapedCase cases[] = {
      {"a settings key",
       [](const fs::path& game) { InsertSettingsLine(game, "\x1b[2J\x1b[31mOwned\x07 = 1"); },
       {},
       "Error: Not valid ZENOMAP parameter : \\x1b[2J\\x1b[31mOwned\\x07"},
      {"a settings template key",
       [](const fs::path& game) { InsertSettingsLine(game, "Race12Ship1\x1b = 1"); },
       {},
       "Error: Not valid ZENOMAP parameter : Race12Ship1\\x1b"},
      {"a host option keyword",
       [](const fs::path& game) { WriteFileBytes(game / "zconfig.src", "Language = \x1b]0;owned\x07\n"); },
       {},
       "Error: zconfig.src: invalid language '\\x1b]0;owned\\x07'"},
      {"a host option number",
       [](const fs::path& game) { WriteFileBytes(game / "zconfig.src", "NumShips = 5\x7f\n"); },
       {},
       "Error: zconfig.src: invalid value '5\\x7f' in assignment to 'NumShips'"},
      {"a race adjective, shown with -i",
       [](const fs::path& game) {
         std::string names = ReadFileBytes(kDataDir / "race.nm");
         names.replace(11 * 30 + 11 * 20, 12, "\x1b[5mBlinky\x07 ");  // player 1's adjective
         WriteFileBytes(game / "race.nm", names);
       },
       {"-i"},
       "\\x1b[5mBlinky\\x07 "},
  };
  for (const EscapedCase& c : cases) {
    TemporaryDirectory directory;
    const fs::path& game = directory.path();
    fs::copy_file(kExamples / "zenomap.src", game / "zenomap.src");
    fs::copy_file(kExamples / "zconfig.src", game / "zconfig.src");
    c.setUp(game);
    std::vector<std::string> arguments = {ZENOMAP_EXE, "-s", "7"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.insert(arguments.end(), {".", kDataDir.string()});
    const ProcessResult result = RunProcess(arguments, game.string());
    bool shown = false;
    for (const std::string& line : Lines(result.out)) shown = shown || line.rfind(c.shown, 0) == 0;
    EXPECT_TRUE(shown) << c.what << "\n" << result.out;
    std::string controls(1, '\0');
    for (char byte = 1; byte < 0x20; ++byte)
      if (byte != '\n') controls += byte;
    controls += '\x7f';
    for (const std::string& text : {result.out, result.err, ReadFileBytes(game / "zenomap.log")})
      EXPECT_EQ(text.find_first_of(controls), std::string::npos) << c.what << ": a raw control byte";
  }
}

TEST(BadInputTest, EachFileIsRefusedWithItsNameOrIgnoredAsStated) {
  ASSERT_TRUE(fs::exists(kDataDir / "hullspec.dat")) << kDataDir;
  for (const BadInputCase& c : Cases()) RunCase(c);
}

}  // namespace

}  // namespace zenomap

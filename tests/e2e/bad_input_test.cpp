// Bad input files, one small fixture each, through the built zenomap: the
// exit status, the error lines (which name the file and, for the settings
// file, the line), and either a complete game or no game files at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "process_runner.h"
#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = ZENOMAP_DATA_DIR;
const fs::path kExamples = fs::path(ZENOMAP_SOURCE_DIR) / "examples";

// The files a run writes into the game directory, with their sizes.
const std::pair<const char*, std::uintmax_t> kGameFiles[] = {
    {"pdata.hst", 42502}, {"ship.hst", 53502},     {"bdata.hst", 78004},   {"gen.hst", 288},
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
  const fs::path game = directory.path();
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
          {}, 255};
}

// A settings file whose inserted line makes the run stop; the messages come
// from the line's number.
BadInputCase SettingsLine(const std::string& what, const std::string& line,
                          std::function<std::vector<std::string>(unsigned)> messages, int status = 255) {
  return {what, [=](const fs::path& game) { return messages(InsertSettingsLine(game, line)); }, {}, status};
}

BadInputCase Mask(const std::string& what, const std::string& image, const std::string& reason) {
  return {what,
          [=](const fs::path& game) {
            WriteFileBytes(game / "m.pgm", image);
            return std::vector<std::string>{"Error: m.pgm: " + reason, "Error: Cannot load PGM file : m.pgm"};
          },
          {"-k", "m.pgm"}, 255};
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
      SettingsLine("a comment line of 300 characters", "# " + std::string(298, 'x'),
                   [=](unsigned n) {
                     return std::vector<std::string>{"Error: zenomap.src: expected assignment" + At(n + 1),
                                                     kSettingsStop};
                   }),
      SettingsLine("an assignment padded to 300 characters", "OwnedPlanets = 1" + std::string(284, ' '),
                   [](unsigned) { return std::vector<std::string>{"Mastering done."}; }, 0),
      SettingsLine("a NUL byte inside a name", std::string("Owned\0Planets = 1", 17),
                   [=](unsigned n) {
                     return std::vector<std::string>{"Error: zenomap.src: expected assignment" + At(n),
                                                     kSettingsStop};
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
             "Error: zconfig.src: invalid value '" + thirtyDigits + "' in assignment to 'NumShips'",
             "Mastering done."};
       },
       {}, 0},
      {"a settings file that is a directory",
       [](const fs::path& game) {
         fs::remove(game / "zenomap.src");
         fs::create_directory(game / "zenomap.src");
         return std::vector<std::string>{"Error: unable to open './ZENOMAP.SRC' for reading"};
       },
       {}, 255},
      {"a settings file that is a dangling symbolic link",
       [](const fs::path& game) {
         fs::remove(game / "zenomap.src");
         fs::create_symlink(game / "gone.src", game / "zenomap.src");
         return std::vector<std::string>{"Error: unable to open './ZENOMAP.SRC' for reading"};
       },
       {}, 255},
      Mask("a mask of a huge width", "P2\n99999999999 2\n255\n1 2\n",
           "width 99999999999 and height 2 must both be 1 to 65535"),
      Mask("a mask of a width beyond 64 bits", "P2\n99999999999999999999999 2\n255\n1 2\n",
           "width 9223372036854775807 and height 2 must both be 1 to 65535"),
      Mask("a mask of a negative width", "P5\n-5 2\n255\nabcdefghij",
           "width -5 and height 2 must both be 1 to 65535"),
      Mask("a mask of too many pixels", "P5\n65535 65535\n255\n",
           "image of 65535 x 65535 pixels is larger than 16777216 pixels"),
      Mask("a P5 image shorter than its header", "P5\n4 4\n255\nabc", "the image data holds 3 of 16 bytes"),
      Mask("a P5 file that ends inside its header", "P5\n4", "the header ends before the height"),
      {"a host configuration with every option given twice", RepeatEveryHostOption, {}, 0},
      {"a message index that counts 65535 messages", WriteFullMessageIndex, {}, 0,
       [](const fs::path& game) { EXPECT_EQ(ReadFileBytes(game / "messpnt.ext"), kFullIndex); }},
  };
  return cases;
}

TEST(BadInputTest, EachFileIsRefusedWithItsNameOrIgnoredAsStated) {
  ASSERT_TRUE(fs::exists(kDataDir / "hullspec.dat")) << kDataDir;
  for (const BadInputCase& c : Cases()) RunCase(c);
}

}  // namespace

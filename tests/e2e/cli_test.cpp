/*
 * Runs the built zenomap program with real command lines and compares its exit status, both output
 * streams and the files it leaves with exact expectations. Each test gets its own temporary
 * directory, which is the working directory of its runs, so relative names such as "." and "dir"
 * resolve inside it. Runs within one test share that directory, and what one run leaves is there
 * for the next. The first tests stop at the options or at a missing directory. Later ones copy in
 * the example settings and carry on into the seed check and complete runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "process_runner.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Compared byte for byte with standard output, so a change to the program's help text has to be
// made here too. The same text is expected after an unknown option or a missing parameter, where
// the error itself goes to standard error.
const std::string kHelp =
    "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n"
    "options:\n"
    " -h        -- Print help and exit.\n"
    " -v        -- Print version and exit.\n"
    " -c        -- Print command line strings.\n"
    " -l        -- Don't create log file.\n"
    " -w        -- Don't create wormholes.\n"
    " -m        -- Don't create map.\n"
    " -u        -- Don't fix map checksums.\n"
    " -i        -- Display homeworld near-far planets, native cash or minerals info.\n"
    " -t        -- Display post mastering statistics.\n"
    " -g        -- Display Homeworlds finding algorithm statistics.\n"
    " -n        -- Display each player planet(s) IDs.\n"
    " -d        -- Display each player planets, bases and ships number.\n"
    " -r        -- Don't show total run time.\n"
    " -a        -- Don't write message to players.\n"
    " -s seed   -- Use seed in random generator.\n"
    " -f name   -- Use file name as config file.\n"
    " -z        -- Test mode ON. Tests provided map or configuration.\n"
    " -y number -- Number of tests in test mode. Default is 50.\n"
    " -x number -- Number of planets displayed in test mode summary. Default is 20.\n"
    " -o ID     -- ID of one of the Homeworlds in test mode.\n"
    " -3        -- ZORAX3 support. Create universe for ZORAX3 game.\n"
    " -k name.pgm -- Use name.pgm file as map creation mask.\n";

// Also the prefix of the messages on standard error and the first entry of the -c listing, so the
// program must show its path exactly as it was started.
const std::string kExe = ZENOMAP_EXE;

// Runs zenomap with the arguments in a fresh temporary directory.
class CliTest : public testing::Test {
 protected:
  // Takes the list by value because the program path is inserted in front of it; the caller's
  // list, such as the one in a case table, stays as it was.
  ProcessResult Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), kExe);
    return RunProcess(arguments, directory.string());
  }
  TemporaryDirectory directory;
};

// One command line that must end the run early, with the exact result expected from it.
struct StopCase {
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

// All cases run in one directory that must stay empty, so a file left by one case also fails the
// cases after it.
TEST_F(CliTest, OptionErrorsAndStops) {
  std::vector<std::string> elevenO;
  // Gives -o1 to -o11, each with its value attached to the letter.
  for (int i = 1; i <= 11; ++i) elevenO.push_back("-o" + std::to_string(i));
  // Two kinds of stop are told apart. Unknown options and missing parameters give status 2, with
  // the help on standard output and the message on standard error. Bad values and surplus
  // arguments give 255, with the message on standard output and nothing on standard error. The
  // numbers probe 32-bit limits: 4294967338 is 2^32 + 42 and would pass as 42 if it were cut to 32
  // bits, and -2147483649 is one below the smallest signed value. In the -H case help wins
  // although a bad seed follows.
  const StopCase cases[] = {
      {{"-h"}, 0, kHelp, ""},
      {{"--help"}, 0, kHelp, ""},
      {{"-l", "--help", "game"}, 0, kHelp, ""},
      {{"--helpme"}, 2, kHelp, kExe + ": unknown option --helpme\n"},
      {{"-H", "-s", "bad"}, 0, kHelp, ""},
      {{"-q"}, 2, kHelp, kExe + ": unknown option -q\n"},
      {{"-lq"}, 2, kHelp, kExe + ": unknown option -q\n"},
      {{"-s"}, 2, kHelp, kExe + ": option -s requires a parameter\n"},
      {{"-l", "-f"}, 2, kHelp, kExe + ": option -f requires a parameter\n"},
      {{"-s", "x42"}, 255, "Error: Value \"x42\" is not valid for option \"-s\"\n", ""},
      {{"-s", "4294967338"}, 255, "Error: Value \"4294967338\" is not valid for option \"-s\"\n", ""},
      {{"-y", "-2147483649"}, 255, "Error: Value \"-2147483649\" is not valid for option \"-y\"\n", ""},
      {{"a", "b", "c"}, 255, "Error: Too many arguments. Invalid argument #3 - \"c\"\n", ""},
      {elevenO, 255, "Error: Too many arguments in -o option.\n", ""},
      // Control bytes of the command line never reach the terminal as they are.
      {{"-\x1b"}, 2, kHelp, kExe + ": unknown option -\\x1b\n"},
      {{"-s", "x\x1b[2J"}, 255, "Error: Value \"x\\x1b[2J\" is not valid for option \"-s\"\n", ""},
      {{"a", "b", "c\x1b]0;t\a"}, 255, "Error: Too many arguments. Invalid argument #3 - \"c\\x1b]0;t\\x07\"\n", ""},
  };
  for (const StopCase& c : cases) {
    const ProcessResult result = Run(c.arguments);
    std::string what;
    for (const std::string& argument : c.arguments) what += argument + " ";
    EXPECT_EQ(result.status, c.status) << what;
    EXPECT_EQ(result.out, c.out) << what;
    EXPECT_EQ(result.err, c.err) << what;
    // Nothing is created before the options are through.
    EXPECT_TRUE(fs::is_empty(directory.path())) << what;
  }
}

// -v and --version print the same block, first the version in the form
// every program of the project shows.
TEST_F(CliTest, VersionBlock) {
  for (const char* option : {"-v", "--version"}) {
    const ProcessResult result = Run({option});
    EXPECT_EQ(result.status, 0) << option;
    EXPECT_EQ(result.err, "") << option;
    std::istringstream lines(result.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // Has to be fatal, since the checks below index got[0] to got[4].
    ASSERT_EQ(got.size(), 5u) << result.out;
    EXPECT_EQ(got[0], "zenomap 3.10g");
    EXPECT_EQ(got[1], "ZORAX Development Kit Version 4.4");
    EXPECT_EQ(got[2], "ZENOMAP - Kelvora Tessel Scenario Master v3.10g");
    EXPECT_TRUE(std::regex_match(got[3], std::regex("GCC version: \\S.*"))) << got[3];
    // The day may start with a space, as __DATE__ pads days below 10: "Jan  5 2030" has two spaces
    // after the month.
    EXPECT_TRUE(std::regex_match(got[4], std::regex("Compilation date & time: [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} "
                                                    "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
        << got[4];
    EXPECT_TRUE(fs::is_empty(directory.path())) << option;
  }
}

// The start of every run: banner, title, host generation.
const std::string kRunStart =
    "ZORAX Development Kit Version 4.4\n"
    "\n"
    "ZENOMAP - Kelvora Tessel Scenario Master v3.10g\n"
    "\n";

TEST_F(CliTest, ClusteredSwitchesAndAGameDirectory) {
  fs::create_directory(directory.path() / "dir");
  const ProcessResult result = Run({"-lrw", "dir"});
  EXPECT_EQ(result.err, "");
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(result.out.rfind(kRunStart + "Create universe for ZORAX4 game...\n", 0), 0u) << result.out;
  // Without zenomap.src in dir the run cannot go on, and it says where it looked.
  EXPECT_EQ(result.status, 255) << result.out;
  EXPECT_NE(result.out.find("dir/"), std::string::npos) << result.out;
  // -l: no log anywhere.
  EXPECT_FALSE(fs::exists(directory.path() / "dir" / "zenomap.log"));
  EXPECT_FALSE(fs::exists(directory.path() / "zenomap.log"));
}

TEST_F(CliTest, LogFileRepeatsTheMessagesButNotTheBanner) {
  // No game directory is given, so the log is expected in the working directory.
  const ProcessResult result = Run({"-c", "-3", "-s", "5"});
  EXPECT_EQ(result.err, "");
  // -c lists the program path and then each argument on a line of its own, with an empty line at
  // the end.
  const std::string commandLine = "Command line strings :\n" + kExe + "\n-c\n-3\n-s\n5\n\n";
  const std::string expectedStart = kRunStart + commandLine + "Create universe for ZORAX3 game...\n";
  // Fatal because the substr below needs an output at least as long as the banner it cuts off.
  ASSERT_EQ(result.out.rfind(expectedStart, 0), 0u) << result.out;
  std::ifstream log(directory.path() / "zenomap.log");
  const std::string logText((std::istreambuf_iterator<char>(log)), {});
  // The log has every message line of the console after the banner.
  EXPECT_EQ(logText, result.out.substr(std::string("ZORAX Development Kit Version 4.4\n\n").size()));
}

TEST_F(CliTest, MissingGameDirectoryStopsBeforeTheLog) {
  const ProcessResult result = Run({"missing/g1"});
  EXPECT_EQ(result.status, 255);
  EXPECT_EQ(result.out, "Error: unable to open the game directory 'missing/g1': No such file or directory\n");
  EXPECT_EQ(result.err, "");
}

// True when the text holds a control byte other than the line end.
bool HasRawControlByte(const std::string& text) {
  for (const char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative, compare below 0x20 and be taken
    // for a control byte.
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7f) return true;
  }
  return false;
}

// Directory, settings and mask names from the command line are shown with
// their control bytes escaped, as texts from files are.
TEST_F(CliTest, ControlBytesOfNamesAreShownEscaped) {
  fs::copy_file(fs::path(ZENOMAP_SOURCE_DIR) / "examples" / "zenomap.src", directory.path() / "zenomap.src");
  const std::string played = "played\x1b[8m";
  fs::create_directory(directory.path() / played);
  // The text is 10 characters of date and 8 of time; the last two bytes, 0x11 0x00, are 17 with
  // the low byte first, the turn named in the expected message. The length 20 is passed because
  // the constructor would otherwise stop at the zero byte. The unnamed stream closes at the end of
  // this statement, so the bytes are on disk before the first run.
  std::ofstream(directory.path() / played / "nextturn.hst", std::ios::binary)
      << std::string("01-02-203012:34:56\x11\x00", 20);
  struct Case {
    std::vector<std::string> arguments;
    std::string line;  // a whole line of the output
  };
  // A carriage return is expected as \r, while the escape byte appears in hexadecimal as \x1b. The
  // last two cases use the same name to check both the reading message and the -c listing.
  const Case cases[] = {
      {{"missing\x1b[31m/g1"},
       "Error: unable to open the game directory 'missing\\x1b[31m/g1': No such file or directory"},
      {{played},
       "Error: the game directory 'played\\x1b[8m' holds a game the host has played (turn 17); zenomap creates new "
       "games only. Move its files away, or choose another directory."},
      {{"-f", "set\x1b[2J.src", "."}, "Reading file : set\\x1b[2J.src, section : %ZENOMAP"},
      {{"-k", "ring\r.pgm", "."}, "Reading map mask file : ring\\r.pgm"},
      {{"-c", "-k", "ring\r.pgm", "."}, "ring\\r.pgm"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = Run(c.arguments);
    const std::string shown = c.arguments.back();
    EXPECT_EQ(result.status, 255) << shown;
    // The added line ends make the search match a whole line, even when it is the first of the
    // output.
    EXPECT_NE(("\n" + result.out).find("\n" + c.line + "\n"), std::string::npos) << result.out;
    EXPECT_FALSE(HasRawControlByte(result.out)) << result.out;
    EXPECT_FALSE(HasRawControlByte(result.err)) << result.err;
  }
}

TEST_F(CliTest, SeedOutOfRangeStopsBeforeTheConstruction) {
  fs::copy_file(fs::path(ZENOMAP_SOURCE_DIR) / "examples" / "zenomap.src", directory.path() / "zenomap.src");
  for (const char* seed : {"-1", "942408896"}) {
    const ProcessResult result = Run({"-l", "-s", seed, ".", ZENOMAP_DATA_DIR});
    EXPECT_EQ(result.status, 255) << seed;
    EXPECT_EQ(result.err, "") << seed;
    const std::string ending =
        "RMARIN: The first random number seed must have a value between 0 and 31328\n"
        "        The second random number seed must have a value between 0 and 30081\n"
        "Error: Random seed " +
        std::string(seed) + " is out of range.\n";
    // Keeps the subtraction below from wrapping around when the output is shorter than the ending.
    ASSERT_GE(result.out.size(), ending.size()) << result.out;
    EXPECT_EQ(result.out.substr(result.out.size() - ending.size()), ending) << result.out;
    // The error text reads "Random seed -1 is", so it does not match this search; a hit would mean
    // the seed had been announced as accepted.
    EXPECT_EQ(result.out.find("Random seed is"), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(directory.path() / "xyplan.dat")) << seed;
  }
}

// Whole runs with the example settings and the bundled data as root.
TEST_F(CliTest, RunTimeAndLogSwitches) {
  fs::copy_file(fs::path(ZENOMAP_SOURCE_DIR) / "examples" / "zenomap.src", directory.path() / "zenomap.src");
  const std::regex runTimeLine("(^|\n)Total run time :  [0-9]{2}:[0-5][0-9]\n$");

  const ProcessResult plain = Run({"-s", "42", ".", ZENOMAP_DATA_DIR});
  ASSERT_EQ(plain.status, 0) << plain.out;
  EXPECT_EQ(plain.err, "");
  EXPECT_TRUE(std::regex_search(plain.out, runTimeLine)) << plain.out;
  EXPECT_NE(plain.out.find("\nRandom seed is 42\n"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find("\nMastering done.\n"), std::string::npos) << plain.out;
  ASSERT_TRUE(fs::exists(directory.path() / "zenomap.log"));
  EXPECT_TRUE(fs::exists(directory.path() / "nextturn.hst"));
  // The second run below uses this same directory and must succeed, so an empty nextturn.hst must
  // not count as a played game.
  EXPECT_EQ(fs::file_size(directory.path() / "nextturn.hst"), 0u);
  // Without this, the log of the first run would fail the check that -l creates none.
  fs::remove(directory.path() / "zenomap.log");

  // Also covers clustered switches and a seed attached to its letter; the result must equal that
  // of the separate "-s", "42" above.
  const ProcessResult quiet = Run({"-rl", "-s42", ".", ZENOMAP_DATA_DIR});
  ASSERT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_EQ(quiet.out.find("Total run time"), std::string::npos) << quiet.out;
  EXPECT_FALSE(fs::exists(directory.path() / "zenomap.log"));
  // The same seed gives the same run, apart from the run time line.
  EXPECT_EQ(quiet.out, std::regex_replace(plain.out, std::regex("Total run time :  [0-9:]+\n"), ""));
}

}  // namespace

}  // namespace zenomap

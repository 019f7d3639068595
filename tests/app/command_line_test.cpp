/*
 * Checks how command-line arguments become RunOptions, and what is printed and returned when no
 * run is wanted. The tests build an argv with Arguments and hand it to the fixture's Parse, which
 * keeps the parsed command and the end status for the expectations that follow. Arguments that
 * stop the program are instead run inside EXPECT_FATAL_STOP, which compares the complete message.
 * The cases cover switches, names, numbers, directories, help and version.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/run_steps.h"
#include "app_fixture.h"

namespace zenomap {

namespace {

// The command line as RunZenomap takes it: read, then, when it asks for no
// run, acted on (printed, with the status it ends with).
class CommandLineTest : public AppTest {
 protected:
  // Resets status first, so that a second call within one test cannot show the result of the one
  // before. EndWithoutRun is called inside the capture, which puts the help or version text into
  // the returned string.
  std::string Parse(Arguments& arguments) {
    status = -1;
    return Capture([&] {
      command = ParseCommandLine(arguments.argc(), arguments.argv());
      if (command.Action != CommandAction::Run) status = EndWithoutRun(command);
    });
  }
  const RunOptions& Options() const { return command.Options; }

  CommandLine command;
  int status = -1;  // what EndWithoutRun returned; -1: a run was asked for
};

// Empty output together with status -1 shows that EndWithoutRun was not called.
TEST_F(CommandLineTest, DefaultsWithoutArguments) {
  Arguments arguments({});
  EXPECT_EQ(Parse(arguments), "");
  EXPECT_EQ(status, -1);
  EXPECT_EQ(Options().SettingsFileName, "zenomap.src");
  EXPECT_TRUE(Options().LogEnabled);
  EXPECT_TRUE(Options().Zorax4);
  EXPECT_EQ(Options().TestCount, 50);
  EXPECT_EQ(Options().TestSummarySize, 20);
  EXPECT_FALSE(Options().SeedGiven);
  EXPECT_EQ(Options().GameDirectory, ".");
  EXPECT_EQ(Options().RootDirectory, ".");
  EXPECT_FALSE(Options().RootDirectoryGiven);
  EXPECT_EQ(command.Action, CommandAction::Run);
}

TEST_F(CommandLineTest, EachSwitchSetsItsField) {
  struct SwitchCase {
    const char* option;
    // A pointer to member lets one loop set and compare a different field for each switch.
    bool RunOptions::*field;
    bool value;
  };
  const SwitchCase cases[] = {
      {"-a", &RunOptions::MessagesEnabled, false},  {"-c", &RunOptions::ShowCommandLine, true},
      {"-d", &RunOptions::ShowPlayerCounts, true},  {"-g", &RunOptions::ShowSearchStatistics, true},
      {"-i", &RunOptions::ShowHomeworldInfo, true}, {"-l", &RunOptions::LogEnabled, false},
      {"-m", &RunOptions::MapEnabled, false},       {"-n", &RunOptions::ShowPlanetIds, true},
      {"-p", &RunOptions::QuietProgress, true},     {"-r", &RunOptions::RunTimeShown, false},
      {"-t", &RunOptions::ShowStatistics, true},    {"-u", &RunOptions::ChecksumFixEnabled, false},
      {"-w", &RunOptions::WormholesEnabled, false}, {"-z", &RunOptions::TestMode, true},
      {"-3", &RunOptions::Zorax4, false},
  };
  for (const SwitchCase& c : cases) {
    Arguments arguments({c.option});
    Parse(arguments);
    EXPECT_EQ(Options().*c.field, c.value) << c.option;
    // Nothing else changed.
    RunOptions expected;
    // Starts from default options and changes just this switch's field, so the three comparisons
    // below also hold for -l, -z and -a, which set one of the compared fields themselves.
    expected.*c.field = c.value;
    EXPECT_EQ(Options().LogEnabled, expected.LogEnabled) << c.option;
    EXPECT_EQ(Options().TestMode, expected.TestMode) << c.option;
    EXPECT_EQ(Options().MessagesEnabled, expected.MessagesEnabled) << c.option;
  }
}

TEST_F(CommandLineTest, ClusterAndDirectories) {
  // One dash may carry several switches: "-lrw" acts as -l, -r and -w. Of the two plain arguments,
  // the first is the game directory and the second the root directory.
  Arguments arguments({"-lrw", "games/g1", "/opt/game"});
  Parse(arguments);
  EXPECT_FALSE(Options().LogEnabled);
  EXPECT_FALSE(Options().RunTimeShown);
  EXPECT_FALSE(Options().WormholesEnabled);
  EXPECT_EQ(Options().GameDirectory, "games/g1");
  EXPECT_EQ(Options().RootDirectory, "/opt/game");
  EXPECT_TRUE(Options().RootDirectoryGiven);
}

// Reading the command line changes nothing outside the options: the
// directories and ZORAX_VERSION are set later by the run.
TEST_F(CommandLineTest, ReadingChangesNothingElse) {
  // The variable is set to 4 while -3 is given, so a parser that wrote its choice to the
  // environment would be noticed. TearDown removes the variable again.
  setenv("ZORAX_VERSION", "4", 1);
  Arguments arguments({"-3", "games/g1", "/opt/game"});
  EXPECT_EQ(Parse(arguments), "");
  EXPECT_FALSE(Options().Zorax4);
  ASSERT_NE(std::getenv("ZORAX_VERSION"), nullptr);
  EXPECT_STREQ(std::getenv("ZORAX_VERSION"), "4");
  EXPECT_EQ(gGameDirectory, ".");
  EXPECT_EQ(gRootDirectory, ".");
}

TEST_F(CommandLineTest, NamesAreCutTo199Characters) {
  const std::string longName(250, 'n');
  // Covers both ways of giving a name, as the next argument (-f) and attached to the letter (-k).
  // Each 250-character name keeps its first 199.
  Arguments arguments({"-f", longName, "-k" + longName});
  Parse(arguments);
  EXPECT_EQ(Options().SettingsFileName, std::string(199, 'n'));
  EXPECT_EQ(Options().MaskFileName, std::string(199, 'n'));
  EXPECT_TRUE(Options().MaskRequested);
}

TEST_F(CommandLineTest, NumberOptionsFillTheirFields) {
  // After -y the argument "-3abc" is taken as its parameter, not as the switch -3, and reading
  // ends at the first character that is no digit, giving -3. Each -o adds an entry, so 12 and 13
  // land in places 0 and 1.
  Arguments arguments({"-s", "42", "-x7", "-y", "-3abc", "-o", "12", "-o13"});
  Parse(arguments);
  EXPECT_TRUE(Options().SeedGiven);
  EXPECT_EQ(Options().Seed, 42);
  EXPECT_EQ(Options().TestSummarySize, 7);
  EXPECT_EQ(Options().TestCount, -3);
  EXPECT_EQ(Options().TestHomeworldCount, 2);
  EXPECT_EQ(Options().TestHomeworlds[0], 12);
  EXPECT_EQ(Options().TestHomeworlds[1], 13);
}

// A number parameter is read from its first 99 characters: what stands
// behind them is never seen, so a number cut there keeps only its head.
TEST_F(CommandLineTest, NumberParametersAreReadFromTheirFirst99Characters) {
  struct CutCase {
    std::string parameter;
    int32_t seed;
  };
  // In the first case 97 blanks leave room for two digits, so "12345" is read as 12. In the second
  // the "7" is character 99 and the "x" is cut off. In the third 96 zeros and "123" fill the 99,
  // the "4" is lost, and the leading zeros do not make the number octal.
  const CutCase cases[] = {
      {std::string(97, ' ') + "12345", 12},
      {std::string(98, ' ') + "7x", 7},
      {std::string(96, '0') + "123" + "4", 123},
  };
  for (const CutCase& c : cases) {
    Arguments arguments({"-s", c.parameter});
    Parse(arguments);
    EXPECT_EQ(Options().Seed, c.seed) << c.parameter;
  }
}

TEST_F(CommandLineTest, BadNumbersStopNamingValueAndOption) {
  struct BadCase {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string longText = "x" + std::string(150, '1');
  // 4294967338 is 2^32 + 42, which would pass as 42 if it were merely cut to 32 bits. The long
  // text has 151 characters, and the message shows the 99 that were read: the "x" and 98 ones.
  const BadCase cases[] = {
      {{"-s", "abc"}, "Error: Value \"abc\" is not valid for option \"-s\"\n"},
      {{"-s4294967338"}, "Error: Value \"4294967338\" is not valid for option \"-s\"\n"},
      {{"-x", ""}, "Error: Value \"\" is not valid for option \"-x\"\n"},
      {{"-y", "ten"}, "Error: Value \"ten\" is not valid for option \"-y\"\n"},
      {{"-o", "-"}, "Error: Value \"-\" is not valid for option \"-o\"\n"},
      {{"-s", longText}, "Error: Value \"" + longText.substr(0, 99) + "\" is not valid for option \"-s\"\n"},
  };
  for (const BadCase& c : cases) {
    Arguments arguments(c.arguments);
    EXPECT_FATAL_STOP(Parse(arguments), testing::Eq(c.message));
  }
}

TEST_F(CommandLineTest, TenTestHomeworldsAtMost) {
  std::vector<std::string> list;
  // Ten entries fill places 0 to 9, so the last number, 10, is found at index 9. The same list
  // with one more entry must stop.
  for (int i = 1; i <= 10; ++i) list.push_back("-o" + std::to_string(i));
  Arguments ten(list);
  EXPECT_EQ(Parse(ten), "");
  EXPECT_EQ(Options().TestHomeworldCount, 10);
  EXPECT_EQ(Options().TestHomeworlds[9], 10);

  list.push_back("-o11");
  Arguments eleven(list);
  EXPECT_FATAL_STOP(Parse(eleven), testing::Eq("Error: Too many arguments in -o option.\n"));
}

TEST_F(CommandLineTest, ThirdPositionalArgumentStops) {
  struct ExtraCase {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The number in the message is the place among all arguments, options and their parameters
  // included: in the second case "c" is the sixth, and the stop comes before "d" is looked at.
  // After "--" even "-c" is a plain argument, while "--" itself counts as #1.
  const ExtraCase cases[] = {
      {{"a", "b", "c"}, "Error: Too many arguments. Invalid argument #3 - \"c\"\n"},
      {{"-l", "-s", "1", "a", "b", "c", "d"}, "Error: Too many arguments. Invalid argument #6 - \"c\"\n"},
      {{"--", "a", "b", "-c"}, "Error: Too many arguments. Invalid argument #4 - \"-c\"\n"},
  };
  for (const ExtraCase& c : cases) {
    Arguments arguments(c.arguments);
    EXPECT_FATAL_STOP(Parse(arguments), testing::Eq(c.message));
  }
}

// Help and version asked for end with 0; an option error ends with 2 after
// the same help text.
TEST_F(CommandLineTest, HelpVersionAndOptionErrorsEndWithTheirStatus) {
  struct StopCase {
    std::vector<std::string> arguments;
    const char* firstLine;
    std::size_t lines;
    int status;
  };
  // Whichever of help and version comes first decides, as "-H -v" and "-v -h" show. "-l -s" ends
  // with 2 because -s lacks its parameter.
  const StopCase cases[] = {
      {{"-h"}, "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n", 24, 0},
      {{"-H", "-v"}, "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n", 24, 0},
      {{"-q"}, "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n", 24, 2},
      {{"-l", "-s"}, "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n", 24, 2},
      {{"--help", "-v"}, "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n", 24, 0},
      {{"--frobnicate"}, "Usage: zenomap [options] [GameDirectory [RootDirectory]]\n", 24, 2},
      {{"-v", "-h"}, "zenomap 3.10g\n", 5, 0},
      {{"--version", "-h"}, "zenomap 3.10g\n", 5, 0},
  };
  for (const StopCase& c : cases) {
    Arguments arguments(c.arguments);
    // Standard error is captured separately and dropped, so the line count covers standard output
    // alone.
    testing::internal::CaptureStderr();
    const std::string out = Parse(arguments);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.arguments[0];
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // output begins with the expected line.
    EXPECT_EQ(out.rfind(c.firstLine, 0), 0u) << out;
    EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), c.lines) << out;
  }
}

}  // namespace

}  // namespace zenomap

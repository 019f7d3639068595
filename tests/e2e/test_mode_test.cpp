// The test mode (-z) of the built zenomap on the small universe: start
// checks, the tally and its summary, the -o cases, failing tests and the
// averaged reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "small_universe.h"

namespace zenomap {

namespace {

using small_universe::CountLine;
using small_universe::Lines;
using small_universe::LinesFrom;
using small_universe::SmallUniverse;
using Block = std::vector<std::string>;

// Races 1 and 2 need homeworlds and only planets 2 and 3 (top row, side by
// side) lie inside HomeworldsRange, so every test gives one to each race.
constexpr const char* kTwoCandidates =
    "OwnedPlanets = 1,1,0,1,1,1,1,1,1,1,1\n"
    "OwnedBases = 1,1,0,1,1,1,1,1,1,1,1\n"
    "AllowWraparoundMap = No\n"
    "HomeworldsRange = 1200,1100,1300,1100\n";

// Runs with a fixed seed on the grid map. SmallUniverse numbers the game directories, so RunTests
// called several times in one test gives each run its own fresh directory, and files of an earlier
// run cannot satisfy or spoil a later check.
class TestMode : public SmallUniverse {
 protected:
  // A fixed-map test run (-m -z -r) with further options.
  ProcessResult RunTests(const std::vector<std::string>& options, const std::string& settings = kTwoCandidates) {
    // The seed is fixed so that a failure repeats, and -m keeps the grid map. Tests that need a
    // created map must call Run themselves, as these options are put in front of every RunTests
    // call.
    std::vector<std::string> all = {"-m", "-z", "-r", "-s", "5"};
    all.insert(all.end(), options.begin(), options.end());
    game_ = MakeGame(settings);
    return Run(all, game_);
  }
  // The output from "Test Mode" on.
  static Block From(const ProcessResult& result, std::size_t count = 100) {
    // The match is on the whole line. If it never appears the block is empty and the comparison
    // fails. The default count of 100 exceeds the longest block expected here, so comparing with
    // From(result) also proves that nothing follows the expected lines.
    return LinesFrom(result.out, "Test Mode", count);
  }
  // Directory of the latest run, kept for checks on the files in it; a further RunTests call
  // replaces it.
  std::string game_;
};

// Planets 2 and 3 are the homeworlds in each of the 5 tests, so both are counted 5 times, 5 / 5 =
// 100 %. With the counts tied, the lower ID has to come first.
TEST_F(TestMode, TallyListsTheHomeworldsByCountWithEqualCountsInIdOrder) {
  const ProcessResult result = RunTests({"-y", "5"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const Block expected = {"Test Mode", "Testing map 5 times. Please be patient.",
                          "Test completed in 5 of 5 tries. (100.00 %)", "ID:2   #5   100.00 %", "ID:3   #5   100.00 %"};
  EXPECT_EQ(From(result), expected);
  // The directory was new before the run, so these files could only come from it. A test run must
  // not leave a game behind.
  EXPECT_FALSE(std::filesystem::exists(game_ + "/pdata.hst"));
  EXPECT_FALSE(std::filesystem::exists(game_ + "/nextturn.hst"));
}

// The value of -x is an upper limit, not a number of lines to fill: 500 still gives two lines,
// because planets that were never a homeworld are not listed. With 1, the tie between planets 2
// and 3 is cut after the lower ID.
TEST_F(TestMode, SummarySizeLimitsTheTallyLines) {
  struct Case {
    const char* size;
    Block tally;
  };
  // 0 and 500 are the ends of the accepted range; InvalidValuesStopBeforeTheFirstTest covers -1
  // and 501 just outside it.
  const Case cases[] = {
      {"0", {}},
      {"1", {"ID:2   #4   100.00 %"}},
      {"500", {"ID:2   #4   100.00 %", "ID:3   #4   100.00 %"}},
  };
  for (const Case& c : cases) {
    const ProcessResult result = RunTests({"-y", "4", "-x", c.size});
    ASSERT_EQ(result.status, 0) << c.size << result.out;
    Block expected = {"Test Mode", "Testing map 4 times. Please be patient.",
                      "Test completed in 4 of 4 tries. (100.00 %)"};
    expected.insert(expected.end(), c.tally.begin(), c.tally.end());
    EXPECT_EQ(From(result), expected) << "-x " << c.size;
  }
}

// Several -o IDs must all be homeworlds in the same test for it to count as found, and the tally
// covers the found tests alone. Planet 40 lies at (2000, 1400), outside HomeworldsRange, so the
// last case finds 0 of 5 and lists nothing, although planet 2 was a homeworld each time.
TEST_F(TestMode, SearchedHomeworldsWithOneAndTwoIds) {
  struct Case {
    std::vector<std::string> options;
    const char* searching;
    const char* found;
    Block tally;
  };
  // The second case gives the IDs in descending order: the messages keep the order of the options,
  // while the tally still goes by count and ID.
  const Case cases[] = {
      {{"-o", "2"},
       "Searching for cases when planet ID 2 is Homeworld.",
       "Planet ID 2 found in 5 of 5 cases. (100.00 %)",
       {"ID:2   #5   100.00 %", "ID:3   #5   100.00 %"}},
      {{"-o", "3", "-o", "2"},
       "Searching for cases when planets ID 3, ID 2 are Homeworlds.",
       "Planets ID 3 and ID 2 found in 5 of 5 cases. (100.00 %)",
       {"ID:2   #5   100.00 %", "ID:3   #5   100.00 %"}},
      {{"-o", "2", "-o", "40"},
       "Searching for cases when planets ID 2, ID 40 are Homeworlds.",
       "Planets ID 2 and ID 40 found in 0 of 5 cases. (  0.00 %)",
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = {"-y", "5"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ProcessResult result = RunTests(options);
    ASSERT_EQ(result.status, 0) << c.searching << result.out;
    Block expected = {"Test Mode", "Testing map 5 times. Please be patient.", c.searching,
                      "Test completed in 5 of 5 tries. (100.00 %)", c.found};
    expected.insert(expected.end(), c.tally.begin(), c.tally.end());
    EXPECT_EQ(From(result), expected) << c.searching;
  }
}

// Invalid values stop the run before the first test, with status 255.
TEST_F(TestMode, InvalidValuesStopBeforeTheFirstTest) {
  // The values lie next to the limits: -y starts at 1, -x runs from 0 to 500 and -o from 1 to 500.
  // The last case puts a valid 7 before 501, so checking the first ID alone would not pass. The
  // negative numbers also show that an argument beginning with a dash is taken as the option's
  // value.
  struct Case {
    std::vector<std::string> options;
    const char* error;
  };
  const Case cases[] = {
      {{"-y", "0"}, "Error: Invalid Test Mode number (-y option). "},
      {{"-y", "-3"}, "Error: Invalid Test Mode number (-y option). "},
      {{"-x", "501"}, "Error: Invalid Test Mode results display number (-x option). "},
      {{"-x", "-1"}, "Error: Invalid Test Mode results display number (-x option). "},
      {{"-o", "0"}, "Error: Invalid Test Mode Homeworld ID (-o option). "},
      {{"-o", "7", "-o", "501"}, "Error: Invalid Test Mode Homeworld ID (-o option). "},
  };
  for (const Case& c : cases) {
    const ProcessResult result = RunTests(c.options);
    EXPECT_EQ(result.status, 255) << c.error;
    // The error must directly follow the heading and end the output, so no "Testing map" line may
    // appear. Lines are compared whole, including the space that ends each message.
    EXPECT_EQ(From(result), (Block{"Test Mode", c.error})) << c.error << "\n" << result.out;
  }
}

TEST_F(TestMode, ConstructionTestsNeedStatistics) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    const char* settings;
  };
  // Each case meets one condition alone: the first leaves out -m, so a map is created, and the
  // second keeps the fixed map but provides homeworlds.
  const Case cases[] = {
      {"map created", {"-z", "-s", "5"}, ""},
      {"provided homeworlds", {"-m", "-z", "-s", "5"}, "ProvideHomeworlds = Yes\n"},
  };
  for (const Case& c : cases) {
    // Run is called directly because RunTests would add -m and spoil the first case.
    const ProcessResult result = Run(c.options, MakeGame(c.settings));
    EXPECT_EQ(result.status, 255) << c.what;
    const Block expected = {"Error: When map is created or ProvideHomeworlds=Yes",
                            "Error: -t or -g option must be set."};
    // Three lines are requested where two are expected, so any output after the error makes the
    // blocks differ.
    EXPECT_EQ(LinesFrom(result.out, expected.front(), 3), expected) << c.what << "\n" << result.out;
    // This check comes before the heading is printed, unlike the checks of the option values,
    // which come after it.
    EXPECT_EQ(CountLine(result.out, "Test Mode"), 0u) << c.what;
  }
}

// Provided homeworlds on the fixed map: construction tests, in which -o ids
// are ignored with a warning.
TEST_F(TestMode, ConstructionTestsIgnoreSearchedIds) {
  // Three races play, so the first three entries of Homeworlds matter: planets 1, 15 and 60. The
  // map is the same in all 3 tests, so the averages are whole numbers out of 60 planets: 56 / 60 =
  // 93.33 %. ALL cannot exceed the smallest condition and equals it here, since the other
  // conditions hold for all 60.
  const ProcessResult result = Run({"-m", "-z", "-r", "-s", "5", "-y", "3", "-g", "-o", "5"},
                                   MakeGame("ProvideHomeworlds = Yes\nHomeworlds = 1,15,60,4,5,6,7,8,9,10,11\n"));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const Block expected = {"Warning: When map is created or ProvideHomeworlds=Yes",
                          "Warning: -o option will not work.",
                          "Test Mode",
                          "Testing map 3 times. Please be patient.",
                          "Test completed in 3 of 3 tries. (100.00 %)",
                          "Statistic on fulfilling Homeworlds checks.",
                          "Condition Number Number/Total",
                          "     near  60.00     100.00 %",
                          "      far  56.00      93.33 %",
                          "     cash  60.00     100.00 %",
                          "     mine  60.00     100.00 %",
                          "",
                          "      ALL  56.00      93.33 %",
                          ""};
  // One line more than expected is requested, so a tally or a search result after the statistics
  // would fail the test.
  EXPECT_EQ(LinesFrom(result.out, expected.front(), expected.size() + 1), expected);
}

// Maps created anew: each test is a whole construction, and the averaged
// statistics come without the progress lines of a normal run.
TEST_F(TestMode, ConstructionTestsOnNewMaps) {
  // MakeGame also writes the grid map, but without -m the run makes its own maps.
  game_ = MakeGame("");
  const ProcessResult result = Run({"-z", "-r", "-s", "5", "-y", "2", "-t"}, game_);
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const Block start = {"Test Mode", "Testing 2 maps. Please wait.", "Test completed in 2 of 2 tries. (100.00 %)",
                       "Displaying statistics..."};
  // The comparison stops at the statistics heading because figures below it can depend on the maps
  // created.
  EXPECT_EQ(From(result, start.size()), start);
  EXPECT_EQ(CountLine(result.out, "Computing statistics..."), 0u);
  EXPECT_EQ(CountLine(result.out, "Initializing Map..."), 0u);
  // This share is known for any map, since PlanetsTempRange = 50,50 gives each planet the same
  // temperature.
  EXPECT_EQ(CountLine(result.out, "      Warm : 100.00 %"), 1u);
  EXPECT_FALSE(std::filesystem::exists(game_ + "/pdata.hst"));
}

// The maps of construction tests never reach the disk: with every open of
// xyplan.dat for writing refused, the tests run through while a normal run
// stops at its map.
TEST_F(TestMode, ConstructionTestsKeepTheirMapsOffTheDisk) {
  game_ = MakeGame("");
  // The fixture's Run takes no child setup, so the command line is built here to pass the fault
  // plan through the environment.
  const auto run = [this](std::vector<std::string> options) {
    std::vector<std::string> arguments = {ZENOMAP_EXE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {game_, ZENOMAP_DATA_DIR});
    return RunProcess(arguments, base_.string(),
                      {{"ZENOMAP_TEST_HOOKS=1", "ZENOMAP_TEST_FAULT=open:xyplan.dat,open:xyplan.hst"}});
  };
  const ProcessResult tests = run({"-z", "-r", "-s", "5", "-y", "3", "-t"});
  ASSERT_EQ(tests.status, 0) << tests.out << tests.err;
  EXPECT_EQ(CountLine(tests.out, "Test completed in 3 of 3 tries. (100.00 %)"), 1u) << tests.out;
  // MakeGame already put an xyplan.dat in the directory, so its presence would prove nothing;
  // xyplan.hst can only come from a run.
  EXPECT_FALSE(std::filesystem::exists(game_ + "/xyplan.hst"));
  EXPECT_FALSE(std::filesystem::exists(game_ + "/.zenomap-staging"));
  // The counterpart under the same fault plan, without -z. It has to fail, which proves that the
  // plan is in force; otherwise the first half would pass even if the faults were ignored.
  const ProcessResult normal = run({"-r", "-s", "5"});
  EXPECT_EQ(normal.status, 255) << normal.out << normal.err;
  EXPECT_NE((normal.out + normal.err).find("xyplan.dat' for writing"), std::string::npos) << normal.out << normal.err;
}

// The range 1150 to 1160 falls between the grid lines at 1100 and 1200, so it holds no planet. In
// the other case the added MineTritanium line follows the 0,10000 of the common settings and must
// replace it; the planets yield 50 per turn, far below 10000.
TEST_F(TestMode, EveryTestFailing) {
  struct Case {
    const char* what;
    const char* settings;
  };
  // No planet inside HomeworldsRange (the map-level checks), or a mineral
  // range no planet reaches (the planet-level checks).
  const Case cases[] = {
      {"map-level", "AllowWraparoundMap = No\nHomeworldsRange = 1150,1150,1160,1160\n"},
      {"planet-level", "MineTritanium = 10000,10000\nMaxPlanetCounter = 2\n"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = RunTests({"-y", "3", "-t", "-g"}, c.settings);
    // Failed tests are a result, not an error: the run still ends with status 0.
    ASSERT_EQ(result.status, 0) << c.what << result.out << result.err;
    const Block expected = {"Test Mode",
                            "Testing map 3 times. Please be patient.",
                            "Test 1 fail.",
                            "Test 2 fail.",
                            "Test 3 fail.",
                            "Test completed in 0 of 3 tries. (  0.00 %)",
                            "There were no sucessfull cases to gather -t statistics.",
                            "There were no sucessfull cases to gather -g statistics."};
    EXPECT_EQ(From(result), expected) << c.what;
    // With -p the "Test n fail." lines disappear but the totals stay. Only -g is given this time,
    // so the message about -t must be absent too.
    const ProcessResult quiet = RunTests({"-y", "3", "-g", "-p"}, c.settings);
    const Block quietExpected = {"Test Mode", "Testing map 3 times. Please be patient.",
                                 "Test completed in 0 of 3 tries. (  0.00 %)",
                                 "There were no sucessfull cases to gather -g statistics."};
    EXPECT_EQ(From(quiet), quietExpected) << c.what;
  }
}

// The averages over fixed-map tests: every test puts the homeworlds on
// planets 2 and 3 (3 near and 5 far neighbours each); the other 58 planets
// have (58 + 2 x 99) / 58 near and (58 + 2 x 185) / 58 far ones.
TEST_F(TestMode, AveragedStatisticsOverTheTests) {
  // The grid has 54 + 50 = 104 adjacent pairs; 5 of them touch planet 2 or 3, which leaves 99. The
  // 90 diagonal pairs make 194 far pairs, less 9, so 185. That gives 256 / 58 = 4.41 and 428 / 58
  // = 7.38. The ratios come from the unrounded averages: 3 / 4.4138 is 67.97 %, while 3 / 4.41
  // would give 68.03 %.
  const ProcessResult result = RunTests({"-y", "4", "-t"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const Block expected = {"* Homeworlds statistics", "              Home      Uni   Home/Uni",
                          "Near    :     3.00     4.41    67.97 %", "Far     :     5.00     7.38    67.76 %"};
  EXPECT_EQ(LinesFrom(result.out, expected.front(), expected.size()), expected);
  // Core 800 and density 50 are the same on every planet, so homeworlds and universe agree and
  // both ratios are 100 %.
  EXPECT_EQ(CountLine(result.out, "Neut :   800.00   50.00 %      800.00   50.00 %    100.00 %  100.00 %"), 1u);
  EXPECT_EQ(CountLine(result.out, "Computing statistics..."), 0u);
}

}  // namespace

}  // namespace zenomap

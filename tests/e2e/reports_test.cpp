// The reports of a normal run (-t, -g, -n, -d, -i) on the small universe of
// alike planets, whose values are known whatever the seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "small_universe.h"

namespace zenomap {

namespace {

using small_universe::CountLine;
using small_universe::LinesFrom;
using small_universe::SmallUniverse;
using Block = std::vector<std::string>;

// Homeworlds 1 and 60 in two corners, 15 inside; race 3 has no base; free
// ships: race 1 two, race 2 three per base, race 3 one.
constexpr const char* kProvidedHomeworlds =
    "ProvideHomeworlds = Yes\n"
    "Homeworlds = 1,15,60,4,5,6,7,8,9,10,11\n"
    "NearPlanetsNo = 3,4\n"
    "FarPlanetsNo = 5,8\n"
    "OwnedBases = 1,1,0,1,1,1,1,1,1,1,1\n"
    "FreeShips = Yes\n"
    "FreeShipsOnBases = No,Yes,No,No,No,No,No,No,No,No,No\n"
    "FreeShipsNumber = 2,3,1,2,2,2,2,2,2,2,2\n";

// The first two tests go through RunProvided, where the settings name the homeworlds and the
// expected figures can be worked out by hand. The last two need the program to look for homeworlds
// itself, so they call MakeGame and Run with settings of their own.
class Reports : public SmallUniverse {
 protected:
  // The status is checked with EXPECT_EQ because gtest's ASSERT macros return without a value and
  // so don't compile in a function that returns a string. After a failed run the caller therefore
  // still gets the output and compares it, which adds further failures after the first.
  std::string RunProvided(const std::vector<std::string>& options) {
    std::vector<std::string> all = {"-m", "-w", "-s", "7"};
    // The fixed options come first, with 7 as the value of -s, so a caller passes only the report
    // options it wants to see.
    all.insert(all.end(), options.begin(), options.end());
    const ProcessResult result = Run(all, MakeGame(kProvidedHomeworlds));
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    return result.out;
  }
};

TEST_F(Reports, StatisticsOfTheSmallUniverse) {
  const std::string out = RunProvided({"-r", "-t"});
  const Block progress = {"Mastering done.",
                          "Computing statistics...",
                          "* Near/far planets.",
                          "* Natives number and government.",
                          "* Natives cash.",
                          "* Minerals.",
                          "* Climate.",
                          "Displaying statistics...",
                          ""};
  EXPECT_EQ(LinesFrom(out, "Mastering done.", progress.size()), progress);
  // Percentages come from unrounded averages: the printed 2.67 / 4.37 would give 61.10 %, not
  // 61.04 %. The home averages are 8/3 and 14/3 over three races. Minerals follow the far count at
  // 50, 30 and 20 a planet, so 14/3 * 50 = 233.33, and all those rows share 63.79 %. Cash pins the
  // zero case: 0 against 0 must print as 0.00 %. In the minerals table, 462.5 / 400 is exactly
  // 115.625 %, a tie that prints as 115.62.
  const Block surroundings = {"* Homeworlds statistics",
                              "              Home      Uni   Home/Uni",
                              "Near    :     2.67     4.37    61.04 %",
                              "Far     :     4.67     7.32    63.79 %",
                              "Cash    :     0.00     0.00     0.00 %",
                              "Trit    :   233.33   365.79    63.79 %",
                              "Dur     :   140.00   219.47    63.79 %",
                              "Moly    :    93.33   146.32    63.79 %",
                              "",
                              "* Universe minerals",
                              "           Universe              Expected            Uni/Exp",
                              "           Core   Density        Core   Density      Core     Density",
                              "Neut :   960.00   48.50 %      800.00   50.00 %    120.00 %   97.00 %",
                              "Trit :  1050.00   39.00 %     1000.00   40.00 %    105.00 %   97.50 %",
                              "Dur  :   745.00   29.25 %      600.00   30.00 %    124.17 %   97.50 %",
                              "Moly :   462.50   23.75 %      400.00   20.00 %    115.62 %  118.75 %",
                              "",
                              "* Natives races",
                              "                 Universe  Expected    Uni/Exp",
                              "      Humanoid :   0.00 %   10.00 %      0.00 %"};
  EXPECT_EQ(LinesFrom(out, "* Homeworlds statistics", surroundings.size()), surroundings);
  // The expected shares are weights out of 17: 1 for Anarchy and Unity, 3 for Feudal and 2 for
  // each of the other six, so 1/17 gives 5.88 % and 3/17 gives 17.65 %. The densities divide by 4
  // million square LY: 60 planets give 15.0 and 3 races give 0.75.
  const Block governments = {"* Natives governments",
                             "                 Universe  Expected    Uni/Exp",
                             "       Anarchy :   0.00 %    5.88 %      0.00 %",
                             "     PreTribal :   0.00 %   11.76 %      0.00 %",
                             "   EarlyTribal :   0.00 %   11.76 %      0.00 %",
                             "        Tribal :   0.00 %   11.76 %      0.00 %",
                             "        Feudal :   0.00 %   17.65 %      0.00 %",
                             "      Monarchy :   0.00 %   11.76 %      0.00 %",
                             "Representative :   0.00 %   11.76 %      0.00 %",
                             " Participatory :   0.00 %   11.76 %      0.00 %",
                             "         Unity :   0.00 %    5.88 %      0.00 %",
                             "",
                             "* Climate statistic",
                             "    Desert :  0.00 %",
                             "  Tropical :  0.00 %",
                             "      Warm : 100.00 %",
                             "      Cool :  0.00 %",
                             "    Arctic :  0.00 %",
                             "",
                             "Mean temperature (std dev.):  50.0 (0.00) F",
                             "",
                             "* Universe surface",
                             "   4000000 square LY ( 100.00 % of standard area).",
                             "  15.0 planets per 10^6 square LYs ( standard is  125.0 ).",
                             "  0.75 races per 10^6 square LYs ( standard is   2.75 ).",
                             ""};
  // The report ends the output (-r).
  EXPECT_EQ(LinesFrom(out, "* Natives governments", governments.size() + 1), governments);
  // The block above stops at the first native race, so this samples a later row of the same table,
  // one with a different expected share. It must occur exactly once.
  EXPECT_EQ(CountLine(out, "     Amorphous :   0.00 %   20.00 %      0.00 %"), 1u);
}

TEST_F(Reports, CheckStatisticsPlanetIdsAndCountsInThisOrder) {
  const std::string out = RunProvided({"-r", "-d", "-n", "-g"});
  // The near and far rows both count 56 of 60 planets, which is 93.33 %. ALL is 56 too, so the
  // same planets pass both, and cash and mine rule out none. Race 3 has 0 in OwnedBases, so its ID
  // lacks the B and its bases read 0 of 0. Race 2 gets three ships for its one base, which makes 2
  // + 3 + 1 = 6 in total.
  const Block expected = {"Mastering done.",
                          "Statistic on fulfilling Homeworlds checks.",
                          "Condition Number Number/Total",
                          "     near  56.00      93.33 %",
                          "      far  56.00      93.33 %",
                          "     cash  60.00     100.00 %",
                          "     mine  60.00     100.00 %",
                          "",
                          "      ALL  56.00      93.33 %",
                          "",
                          "Players HomeWorlds and HomePlanets IDs :",
                          "Race  1 :   1BH",
                          "Race  2 :  15BH",
                          "Race  3 :  60H",
                          "Players planets, bases and ships numbers:",
                          "            Planets       Bases       Ships",
                          "Race  1 :   1 of   1     1 of   1     2 of   2",
                          "Race  2 :   1 of   1     1 of   1     3 of   3",
                          "Race  3 :   1 of   1     0 of   0     1 of   1",
                          "Total player planets : 3",
                          "Total player bases   : 2",
                          "Total player ships   : 6"};
  // One line more than the list holds is asked for, so output that went on after the ship total
  // would make the comparison fail.
  EXPECT_EQ(LinesFrom(out, "Mastering done.", expected.size() + 1), expected);
}

// Five candidates in a row inside HomeworldsRange, all with the same
// surroundings; race 3 owns no planets. The minable tables of the search
// are reported: 8 neighbours within 150 LY of T 50, D 30, M 20 each.
TEST_F(Reports, HomeworldLinesAfterTheSearch) {
  const std::string game = MakeGame(
      "AllowWraparoundMap = No\n"
      "HomeworldsRange = 1300,1200,1700,1200\n"
      "OwnedPlanets = 1,1,0,1,1,1,1,1,1,1,1\n"
      "OwnedBases = 1,1,0,1,1,1,1,1,1,1,1\n");
  const ProcessResult result = Run({"-m", "-w", "-s", "11", "-i", "-g"}, game);
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  // The mine figures are sums over the 8 far planets: 8 * 50 = 400, 8 * 30 = 240 and 8 * 20 = 160.
  // The line for the next stage closes the block, which proves that exactly three races are
  // reported, with nothing between them.
  const Block expected = {"Initializing Homeworlds...",
                          "     Aurelite Planets near  4, far  8 Cash :      0 Mine T: 400 D: 240 M: 160",
                          "      Thessic Planets near  4, far  8 Cash :      0 Mine T: 400 D: 240 M: 160",
                          "    Brannochi No Homeword", "Initializing Players..."};
  EXPECT_EQ(LinesFrom(result.out, "Initializing Homeworlds...", expected.size()), expected);
  // HomeworldsRange adds the border row, which the run with provided homeworlds doesn't have. Only
  // 5 of 60 planets lie in the range, 8.33 %, and ALL is also 5, so each of them passes the other
  // checks as well.
  const Block checks = {"Statistic on fulfilling Homeworlds checks.",
                        "Condition Number Number/Total",
                        "   border   5.00       8.33 %",
                        "     near  60.00     100.00 %",
                        "      far  56.00      93.33 %",
                        "     cash  60.00     100.00 %",
                        "     mine  60.00     100.00 %",
                        "",
                        "      ALL   5.00       8.33 %",
                        ""};
  // This run has no -r and its output may go on, so just the listed lines are asked for, without
  // the extra one that tests for the end.
  EXPECT_EQ(LinesFrom(result.out, checks.front(), checks.size()), checks);
}

// Without any check the homeworld lines hold only the adjective, and -i
// prints nothing at all.
TEST_F(Reports, HomeworldLinesNeedACheck) {
  // These three settings cover four rows of the check statistic, since NearFarPlanetCheck stands
  // for both near and far. HomeworldsRange must stay out of this list, as it would bring in the
  // border check.
  const std::string game = MakeGame(
      "NearFarPlanetCheck = No\n"
      "NativeCashCheck = No\n"
      "MineCheck = No\n");
  // The options and seed are those of the search test above, so a difference in the reports comes
  // from the settings alone.
  const ProcessResult result = Run({"-m", "-w", "-s", "11", "-i", "-g"}, game);
  // This has to stop the test on failure: a run that died early would print neither text, and both
  // searches below would pass for the wrong reason.
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  // Aurelite opens race 1's homeworld line in the search test, so its absence from the whole
  // output shows that no such line was printed.
  EXPECT_EQ(result.out.find("Aurelite"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Statistic on fulfilling"), std::string::npos) << result.out;
}

}  // namespace

}  // namespace zenomap

// Homeworld check statistics on the hand-made 60-planet grid: corners have
// 2 near and 3 far neighbours, edges 3 and 5, inner planets 4 and 8.
#include <gtest/gtest.h>

#include <string>

#include "report_universe.h"
#include "reports/homeworld_check_statistics.h"

namespace zenomap {

namespace {

class CheckStatisticsTest : public ReportUniverse {
 protected:
  void AllChecksOff() {
    settings.NearFarPlanetCheck = false;
    settings.NativeCashCheck = false;
    settings.MineCheck = false;
    settings.AllowWraparoundMap = true;
  }
  std::string Printed(const CheckStatistics& values) {
    return SaidBy(
        [&](MessageSink& out) { PrintHomeworldCheckStatistics(values, settings, universe.PlanetsNumber, out); });
  }
};

// Only the near/far check on: border, cash and mine count every planet,
// and all counts the planets that pass both halves.
TEST_F(CheckStatisticsTest, NearFarHalvesCountedApart) {
  AllChecksOff();
  settings.NearFarPlanetCheck = true;
  settings.NearPlanetsNo = {3, 4};  // the 4 corners fail
  settings.FarPlanetsNo = {6, 8};   // the 4 corners and the 24 other edge planets fail
  EXPECT_EQ(HomeworldCheckStatistics(universe, *data, settings), (CheckStatistics{60, 56, 32, 60, 60, 32}));
}

// Each count ignores the other checks; all needs every check that is on.
TEST_F(CheckStatisticsTest, EveryCheckOnItsOwn) {
  settings.AllowWraparoundMap = false;
  settings.HomeworldsRange = {1100, 1100, 1500, 1600};  // columns 0..4: 30 planets
  settings.NearPlanetsNo = {4, 4};                      // the 32 inner planets
  settings.FarPlanetsNo = {0, 100};
  settings.NativeCash = {1, 65535};  // only the 4 neighbours of planet 36
  SetNatives(36, 1, 5, 100000);
  universe.NativeCashValue[36] = PlanetNativeCash(data->Planets.At(36));
  ASSERT_GT(universe.NativeCashValue[36], 0);
  settings.MineTritanium = {0, 0};  // planets more than 150 LY from planet 58
  settings.MineDuranium = settings.MineMolybdenium = {0, 0};
  universe.MinableT[58] = 10;
  const CheckStatistics values = HomeworldCheckStatistics(universe, *data, settings);
  // Cash: the neighbours of 36 (column 5, row 3) are 26, 35, 37 and 46, of
  // which only 35 lies in columns 0..4. Mine: 47, 48, 49, 57 and 59 lie
  // within 150 LY of 58 (column 7, row 5).
  EXPECT_EQ(values, (CheckStatistics{30, 32, 60, 4, 55, 1}));
}

TEST_F(CheckStatisticsTest, ReportLinesForTheChecksThatAreOn) {
  const CheckStatistics values{30, 32, 60, 4, 55, 1};
  settings.AllowWraparoundMap = false;
  EXPECT_EQ(Printed(values),
            "Statistic on fulfilling Homeworlds checks.\n"
            "Condition Number Number/Total\n"
            "   border  30.00      50.00 %\n"
            "     near  32.00      53.33 %\n"
            "      far  60.00     100.00 %\n"
            "     cash   4.00       6.67 %\n"
            "     mine  55.00      91.67 %\n"
            "\n"
            "      ALL   1.00       1.67 %\n"
            "\n");
  AllChecksOff();
  settings.MineCheck = true;
  EXPECT_EQ(Printed(values),
            "Statistic on fulfilling Homeworlds checks.\n"
            "Condition Number Number/Total\n"
            "     mine  55.00      91.67 %\n"
            "\n"
            "      ALL   1.00       1.67 %\n"
            "\n");
  AllChecksOff();
  EXPECT_EQ(Printed(values), "");
}

}  // namespace

}  // namespace zenomap

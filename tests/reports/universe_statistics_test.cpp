// Universe statistics measured on the hand-made 60-planet universe and the
// lines of their report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_universe.h"
#include "reports/universe_statistics.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

class UniverseStatisticsTest : public ReportUniverse {
 protected:
  UniverseStatistics Measure() {
    UniverseStatistics statistics;
    statistics.fill(-1);
    progress_ = SaidBy(
        [&](MessageSink& out) { ComputeUniverseStatistics(statistics, universe, *data, settings, options, out); });
    return statistics;
  }
  std::string progress_;
};

// 60 planets: 104 pairs 100 LY apart, 90 diagonal pairs 141 LY apart. The
// homeworlds touch 2 + 4 + 2 of the first and 1 + 4 + 1 of the second.
TEST_F(UniverseStatisticsTest, NeighboursAroundHomeworldsAndOrdinaryPlanets) {
  const UniverseStatistics s = Measure();
  EXPECT_DOUBLE_EQ(s[0], 8.0 / 3);
  EXPECT_DOUBLE_EQ(s[1], (57 + 2 * 96) / 57.0);  // each ordinary planet counts itself
  EXPECT_DOUBLE_EQ(s[2], 14.0 / 3);
  EXPECT_DOUBLE_EQ(s[3], (57 + 2 * 180) / 57.0);
}

// A radius beyond the map's neighbour lists is measured over all pairs, and
// gives what lists of that reach give.
TEST_F(UniverseStatisticsTest, RadiusBeyondTheNeighbourLists) {
  settings.NearSearchRadius = 300;
  const UniverseStatistics allPairs = Measure();
  Analyse();  // lists that reach 300 LY
  const UniverseStatistics lists = Measure();
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(allPairs[k], lists[k]) << k;
  EXPECT_GT(allPairs[0], 14.0 / 3);
}

// A provided homeworld that is not on the map has no neighbours and takes
// no planet from the ordinary ones.
TEST_F(UniverseStatisticsTest, HomeworldOffTheMap) {
  universe.ChosenHomeworld[3] = 100;
  const UniverseStatistics s = Measure();
  EXPECT_DOUBLE_EQ(s[0], 6.0 / 3);
  EXPECT_DOUBLE_EQ(s[1], (58 + 2 * 98) / 58.0);
}

TEST_F(UniverseStatisticsTest, NativesCountedByRaceAndGovernment) {
  SetNatives(2, 1, 5, 100000);
  SetNatives(16, 3, 5, 200000);
  SetNatives(30, 5, 2, 50000);
  SetNatives(45, 9, 0, 10000);  // a government 0 is counted nowhere
  const UniverseStatistics s = Measure();
  EXPECT_EQ(s[kStatNativePlanets], 4);
  EXPECT_EQ(s[kStatNativeTypeWeights], 500);
  EXPECT_EQ(s[kStatNativeGovWeights], 425);
  const std::vector<double> races(s.begin() + kStatNativeRaces, s.begin() + kStatNativeRaces + 9);
  EXPECT_EQ(races, (std::vector<double>{1, 0, 1, 0, 1, 0, 0, 0, 1}));
  const std::vector<double> governments(s.begin() + kStatNativeGovernments, s.begin() + kStatNativeGovernments + 9);
  EXPECT_EQ(governments, (std::vector<double>{0, 1, 0, 0, 2, 0, 0, 0, 0}));
}

// Cash within 100 LY: planet 2 lies beside homeworld 1, planet 16 beside
// homeworld 15; planet 45 has only ordinary planets around it. The check is
// off, yet the cash values are computed and kept.
TEST_F(UniverseStatisticsTest, NativeCashAroundHomeworldsAndOrdinaryPlanets) {
  settings.NativeCashCheck = false;
  SetNatives(2, 1, 5, 100000);
  SetNatives(16, 3, 5, 200000);
  SetNatives(45, 2, 6, 900000);
  const double c2 = PlanetNativeCash(data->Planets.At(2)), c16 = PlanetNativeCash(data->Planets.At(16)),
               c45 = PlanetNativeCash(data->Planets.At(45));
  ASSERT_GT(c2 * c16 * c45, 0);
  const UniverseStatistics s = Measure();
  EXPECT_DOUBLE_EQ(s[4], (c2 + c16) / 3);
  EXPECT_DOUBLE_EQ(s[5], (3 * c2 + 4 * c16 + 5 * c45) / 57);
  EXPECT_EQ(universe.NativeCashValue[2], c2);
  EXPECT_EQ(universe.NativeCashValue[45], c45);
}

// Minerals within 150 LY. Planet 11 lies below homeworld 1, planet 16 (whose
// natives double its mining) beside homeworld 15, planet 59 beside
// homeworld 60. The molybdenum of homeworld 15 itself counts nowhere.
TEST_F(UniverseStatisticsTest, MinableMineralsAroundHomeworldsAndOrdinaryPlanets) {
  settings.MineCheck = false;
  SetMineral(11, CargoTritanium, 1000, 50);
  SetNatives(16, 3, 5, 200000);
  SetMineral(16, CargoDuranium, 400, 10);
  SetMineral(15, CargoMolybdenum, 1000, 100);
  SetMineral(59, CargoMolybdenum, 200, 10);
  const double t11 = PlanetMinable(data->Planets.At(11), CargoTritanium, 20);
  const double d16 = PlanetMinable(data->Planets.At(16), CargoDuranium, 20);
  const double m59 = PlanetMinable(data->Planets.At(59), CargoMolybdenum, 20);
  ASSERT_GT(t11 * d16 * m59, 0);
  const UniverseStatistics s = Measure();
  EXPECT_DOUBLE_EQ(s[6], t11 / 3);
  EXPECT_DOUBLE_EQ(s[7], 5 * t11 / 57);
  EXPECT_DOUBLE_EQ(s[8], d16 / 3);
  EXPECT_DOUBLE_EQ(s[9], 8 * d16 / 57);
  EXPECT_DOUBLE_EQ(s[10], m59 / 3);
  EXPECT_DOUBLE_EQ(s[11], 5 * m59 / 57);
  EXPECT_EQ(universe.MinableT[11], t11);
  EXPECT_EQ(universe.MinableD[16], d16);
  // Cores and densities are averaged over all 60 planets.
  const std::vector<double> cores(s.begin() + 12, s.begin() + 20);
  EXPECT_EQ(cores, (std::vector<double>{0, 0, 1000 / 60.0, 50 / 60.0, 400 / 60.0, 10 / 60.0, 1200 / 60.0, 110 / 60.0}));
}

// After the player set-up (-t): planet 1, the first id, is a home planet of
// race 1 (whose homeworld is planet 11 below it) and the set-up replaced the
// minerals it had when the map was built. The statistics measure the new
// ones, for planet 1 as for every other.
TEST_F(UniverseStatisticsTest, MineralsChangedByTheSetUpCountFromTheFirstPlanet) {
  universe.ChosenHomeworld[1] = 11;
  SetMineral(1, CargoTritanium, 1000, 50);
  SetMineral(1, CargoMolybdenum, 100, 10);
  Measure();  // as at the end of the construction
  data->Planets.At(1).Owner = 1;
  SetMineral(1, CargoTritanium, 3000, 90);
  SetMineral(1, CargoMolybdenum, 700, 30);
  SetMineral(1, CargoDuranium, 400, 20);
  const double t1 = PlanetMinable(data->Planets.At(1), CargoTritanium, 20);
  const double d1 = PlanetMinable(data->Planets.At(1), CargoDuranium, 20);
  const double m1 = PlanetMinable(data->Planets.At(1), CargoMolybdenum, 20);
  ASSERT_GT(t1 * d1 * m1, 0);
  const UniverseStatistics s = Measure();
  // Within 150 LY: homeworld 11 sees planet 1; of the ordinary planets,
  // planet 1 itself, 2 and 12 do.
  EXPECT_DOUBLE_EQ(s[6], t1 / 3);
  EXPECT_DOUBLE_EQ(s[7], 3 * t1 / 57);
  EXPECT_DOUBLE_EQ(s[8], d1 / 3);
  EXPECT_DOUBLE_EQ(s[9], 3 * d1 / 57);
  EXPECT_DOUBLE_EQ(s[10], m1 / 3);
  EXPECT_DOUBLE_EQ(s[11], 3 * m1 / 57);
  EXPECT_EQ(universe.MinableT[1], t1);
  const std::vector<double> cores(s.begin() + 12, s.begin() + 20);
  EXPECT_EQ(cores, (std::vector<double>{0, 0, 3000 / 60.0, 90 / 60.0, 400 / 60.0, 20 / 60.0, 700 / 60.0, 30 / 60.0}));
}

TEST_F(UniverseStatisticsTest, ClimateClassesMeanAndDeviation) {
  const uint16_t temperatures[10] = {100, 86, 85, 65, 64, 40, 39, 15, 14, 0};
  for (uint16_t k = 0; k < 10; ++k) (SetTemperature(data->Planets.At((k + 1)), temperatures[k]));
  const UniverseStatistics s = Measure();
  const std::vector<double> classes(s.begin() + kStatClimate, s.begin() + kStatClimate + 5);
  EXPECT_EQ(classes, (std::vector<double>{2, 2, 52, 2, 2}));
  EXPECT_DOUBLE_EQ(s[kStatMeanTemperature], 3008 / 60.0);
  EXPECT_NEAR(s[kStatTemperatureDeviation], 13.343496126910981, 1e-12);
}

TEST(ClimateClass, Boundaries) {
  const struct {
    int temperature, climate;
  } cases[] = {{100, 0}, {86, 0}, {85, 1}, {65, 1}, {64, 2}, {40, 2}, {39, 3}, {15, 3}, {14, 4}, {0, 4}};
  for (const auto& c : cases) EXPECT_EQ(ClimateClass(c.temperature), c.climate) << c.temperature;
}

TEST_F(UniverseStatisticsTest, ProgressLinesOnlyOutsideTheTestMode) {
  Measure();
  EXPECT_EQ(progress_,
            "Computing statistics...\n* Near/far planets.\n* Natives number and government.\n* Natives cash.\n"
            "* Minerals.\n* Climate.\n");
  options.TestMode = true;
  Measure();
  EXPECT_EQ(progress_, "");
}

// Without homeworlds every present planet is ordinary, and the values
// around homeworlds are 0.
TEST_F(UniverseStatisticsTest, NoHomeworlds) {
  for (int race = 1; race <= 3; ++race) settings.OwnedPlanets[race] = 0;
  const UniverseStatistics s = Measure();
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(s[2], 0);
  EXPECT_DOUBLE_EQ(s[1], (60 + 2 * 104) / 60.0);
  const std::vector<std::string> lines =
      SplitLines(SaidBy([&](MessageSink& out) { PrintUniverseStatistics(s, settings, universe.PlanetsNumber, out); }));
  ASSERT_GE(lines.size(), 9u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
  EXPECT_EQ(head, (std::vector<std::string>{"Displaying statistics...", "", "* Universe statistics",
                                            "              Uni   ", "Near    :     4.47 ", "Far     :     7.47 ",
                                            "Cash    :     0.00 ", "Trit    :     0.00 ", "Dur     :     0.00 "}));
}

// The report of a record made by hand, with default settings apart from the
// density range of tritanium.
TEST_F(UniverseStatisticsTest, ReportLines) {
  settings.PlanetDensityRanges[1] = 30;
  settings.PlanetDensityRanges[5] = 50;
  universe.PlanetsNumber = 500;
  settings.WraparoundRectangle = {1000, 1000, 2000, 3000};
  UniverseStatistics s{};
  s[0] = 3, s[1] = 4;    // near
  s[2] = 9.5, s[3] = 0;  // far: no ordinary value, ratio 0
  s[12] = 2327.5, s[13] = 55;
  s[14] = 1000, s[15] = 20;
  s[kStatNativePlanets] = 200;
  s[kStatNativeTypeWeights] = 500;
  s[kStatNativeGovWeights] = 425;
  s[kStatNativeRaces + 4] = 50;  // Amorphous
  s[kStatNativeGovernments + 0] = 10;
  s[kStatClimate + 2] = 125;
  s[kStatMeanTemperature] = 49.96;
  s[kStatTemperatureDeviation] = 12.346;
  const std::vector<std::string> lines =
      SplitLines(SaidBy([&](MessageSink& out) { PrintUniverseStatistics(s, settings, universe.PlanetsNumber, out); }));
  // clang-format off
  const std::vector<std::string> expected = {
      "Displaying statistics...",
      "",
      "* Homeworlds statistics",
      "              Home      Uni   Home/Uni",
      "Near    :     3.00     4.00    75.00 %",
      "Far     :     9.50     0.00     0.00 %",
      "Cash    :     0.00     0.00     0.00 %",
      "Trit    :     0.00     0.00     0.00 %",
      "Dur     :     0.00     0.00     0.00 %",
      "Moly    :     0.00     0.00     0.00 %",
      "",
      "* Universe minerals",
      "           Universe              Expected            Uni/Exp",
      "           Core   Density        Core   Density      Core     Density",
      "Neut :  2327.50   55.00 %     2327.50   55.00 %    100.00 %  100.00 %",
      "Trit :  1000.00   20.00 %     1687.50   40.00 %     59.26 %   50.00 %",
      "Dur  :     0.00    0.00 %     1112.50   55.00 %      0.00 %    0.00 %",
      "Moly :     0.00    0.00 %      395.00   55.00 %      0.00 %    0.00 %",
      "",
      "* Natives races",
      "                 Universe  Expected    Uni/Exp",
      "      Humanoid :   0.00 %   10.00 %      0.00 %",
      "      Bovinoid :   0.00 %   10.00 %      0.00 %",
      "     Reptilian :   0.00 %   10.00 %      0.00 %",
      "         Avian :   0.00 %   10.00 %      0.00 %",
      "     Amorphous :  25.00 %   20.00 %    125.00 %",
      "     Insectoid :   0.00 %   10.00 %      0.00 %",
      "     Amphibian :   0.00 %   10.00 %      0.00 %",
      "    Ghipsoldal :   0.00 %   10.00 %      0.00 %",
      "    Siliconoid :   0.00 %   10.00 %      0.00 %",
      "",
      "* Natives governments",
      "                 Universe  Expected    Uni/Exp",
      "       Anarchy :   5.00 %    5.88 %     85.00 %",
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
      "      Warm : 25.00 %",
      "      Cool :  0.00 %",
      "    Arctic :  0.00 %",
      "",
      "Mean temperature (std dev.):  50.0 (12.35) F",
      "",
      "* Universe surface",
      "   2000000 square LY ( 50.00 % of standard area).",
      " 250.0 planets per 10^6 square LYs ( standard is  125.0 ).",
      "  1.50 races per 10^6 square LYs ( standard is   2.75 ).",
      ""};
  // clang-format on
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "line " << k;
}

// A universe without natives and a map rectangle without area: zeros, no
// infinities.
TEST_F(UniverseStatisticsTest, EmptyDivisorsShowZero) {
  settings.WraparoundRectangle = {1000, 1000, 1000, 3000};
  UniverseStatistics s{};
  const std::vector<std::string> lines =
      SplitLines(SaidBy([&](MessageSink& out) { PrintUniverseStatistics(s, settings, universe.PlanetsNumber, out); }));
  ASSERT_EQ(lines.size(), 57u);
  EXPECT_EQ(lines[21], "      Humanoid :   0.00 %    0.00 %      0.00 %");
  EXPECT_EQ(lines[53], "         0 square LY (  0.00 % of standard area).");
  EXPECT_EQ(lines[54], "   0.0 planets per 10^6 square LYs ( standard is  125.0 ).");
  EXPECT_EQ(lines[55], "  0.00 races per 10^6 square LYs ( standard is   2.75 ).");
}

}  // namespace

}  // namespace zenomap

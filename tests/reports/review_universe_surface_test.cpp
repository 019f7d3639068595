// The surface lines of the universe statistics report: the densities are
// 1,000,000 x count / area, divided once, so that a density that falls
// exactly on a rounding boundary is shown as printf rounds that value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_universe.h"
#include "reports/universe_statistics.h"

namespace zenomap {

namespace {

class UniverseSurfaceTest : public ReportUniverse {};

TEST_F(UniverseSurfaceTest, DensitiesOnExactRoundingBoundaries) {
  struct Case {
    SettingsRectangle rectangle;
    int32_t planets;
    int races;
    std::vector<std::string> surface;
  };
  const Case cases[] = {
      // 374 planets and 11 races on 3,520,000 square LY: 106.25 and 3.125.
      {{1000, 1000, 2600, 3200},
       374,
       11,
       {"   3520000 square LY ( 88.00 % of standard area).",
        " 106.2 planets per 10^6 square LYs ( standard is  125.0 ).",
        "  3.12 races per 10^6 square LYs ( standard is   2.75 )."}},
      // 15 planets and 3 races on 480,000 square LY: 31.25 and 6.25.
      {{1000, 1000, 1500, 1960},
       15,
       3,
       {"    480000 square LY ( 12.00 % of standard area).",
        "  31.2 planets per 10^6 square LYs ( standard is  125.0 ).",
        "  6.25 races per 10^6 square LYs ( standard is   2.75 )."}},
      // The standard map.
      {{1000, 1000, 3000, 3000},
       500,
       11,
       {"   4000000 square LY ( 100.00 % of standard area).",
        " 125.0 planets per 10^6 square LYs ( standard is  125.0 ).",
        "  2.75 races per 10^6 square LYs ( standard is   2.75 )."}},
  };
  for (const Case& c : cases) {
    settings.WraparoundRectangle = c.rectangle;
    universe.PlanetsNumber = c.planets;
    for (int race = 1; race <= kPlayerCount; ++race) settings.RaceIsPlaying[race] = race <= c.races;
    const UniverseStatistics s{};
    const std::vector<std::string> lines = SplitLines(
        SaidBy([&](MessageSink& out) { PrintUniverseStatistics(s, settings, universe.PlanetsNumber, out); }));
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> surface(lines.end() - 4, lines.end() - 1);
    EXPECT_EQ(surface, c.surface) << c.planets << " planets";
  }
}

}  // namespace

}  // namespace zenomap

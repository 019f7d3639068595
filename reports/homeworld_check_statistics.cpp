/*
 * Counts how many present planets pass each homeworld check and prints the counts as a table. The
 * counts for single checks start at the full number of planets and drop by one per failure, while
 * the count for all checks starts at 0 and rises for each planet that keeps its mark. A check that
 * is off is skipped, so its count stays full and its line is not printed. The counts are doubles,
 * so averages over several universes print the same way.
 */
#include "reports/homeworld_check_statistics.h"

#include <cstdint>

#include "gamedata/planets.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

// The order fixes the slots of CheckStatistics. kAll stays last so that the loop from kBorder to
// kMine fills the single checks and leaves it at 0.
enum CheckIndex { kBorder, kNear, kFar, kCash, kMine, kAll };

// Applies one check to a planet: a failure lowers the check's count and
// clears the planet's mark.
void Apply(bool passes, CheckStatistics& values, int index, bool& mark) {
  if (passes) return;
  values[index] -= 1;
  mark = false;
}

void TestPlanet(const UniverseUnderConstruction& universe, const StarMapTable& map, const GeneratorSettings& settings,
                uint16_t id, CheckStatistics& values) {
  // A planet that fails both near and far lowers both counts, but is missing from the kAll count
  // just once.
  bool mark = true;
  if (settings.NearFarPlanetCheck) {
    Apply(PassesNearCheck(universe, settings, id), values, kNear, mark);
    Apply(PassesFarCheck(universe, settings, id), values, kFar, mark);
  }
  if (!settings.AllowWraparoundMap) Apply(InsideHomeworldsRange(map, settings, id), values, kBorder, mark);
  if (settings.NativeCashCheck) Apply(PassesCashCheck(universe, settings, id), values, kCash, mark);
  if (settings.MineCheck) Apply(PassesMineCheck(universe, settings, id), values, kMine, mark);
  if (mark) values[kAll] += 1;
}

bool AnyCheckOn(const GeneratorSettings& settings) {
  return settings.MineCheck || settings.NearFarPlanetCheck || settings.NativeCashCheck || !settings.AllowWraparoundMap;
}

void PrintLine(MessageSink& out, const char* label, double value, int32_t planets) {
  // Without planets the share is 0.0 instead of a division by zero.
  out.Info("%9s %6.2f     %6.2f %%", label, value, planets != 0 ? value / planets * 100 : 0.0);
}

}  // namespace

CheckStatistics HomeworldCheckStatistics(const UniverseUnderConstruction& universe, const GameData& data,
                                         const GeneratorSettings& settings) {
  CheckStatistics values{};
  // PlanetsNumber must equal the number of Present planets, or the subtraction goes wrong: 500
  // planets with 20 near failures leave 480.
  for (int k = kBorder; k <= kMine; ++k) values[k] = universe.PlanetsNumber;
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (universe.Present[id]) TestPlanet(universe, data.StarMap, settings, id, values);
  return values;
}

void PrintHomeworldCheckStatistics(const CheckStatistics& values, const GeneratorSettings& settings,
                                   int32_t planetsNumber, MessageSink& out) {
  if (!AnyCheckOn(settings)) return;
  out.Info("Statistic on fulfilling Homeworlds checks.");
  out.Info("Condition Number Number/Total");
  if (!settings.AllowWraparoundMap) PrintLine(out, "border", values[kBorder], planetsNumber);
  if (settings.NearFarPlanetCheck) {
    PrintLine(out, "near", values[kNear], planetsNumber);
    PrintLine(out, "far", values[kFar], planetsNumber);
  }
  if (settings.NativeCashCheck) PrintLine(out, "cash", values[kCash], planetsNumber);
  if (settings.MineCheck) PrintLine(out, "mine", values[kMine], planetsNumber);
  out.Info("%s", "");
  PrintLine(out, "ALL", values[kAll], planetsNumber);
  out.Info("%s", "");
}

}  // namespace zenomap

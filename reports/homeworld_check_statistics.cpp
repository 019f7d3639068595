#include "reports/homeworld_check_statistics.h"

#include <cstdint>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_checks.h"
#include "universe/planet_present.h"

namespace {

enum CheckIndex { kBorder, kNear, kFar, kCash, kMine, kAll };

// Applies one check to a planet: a failure lowers the check's count and
// clears the planet's mark.
void Apply(bool passes, CheckStatistics& values, int index, bool& mark) {
  if (passes) return;
  values[index] -= 1;
  mark = false;
}

void TestPlanet(uint16_t id, CheckStatistics& values) {
  bool mark = true;
  if (Settings.NearFarPlanetCheck) {
    Apply(PassesNearCheck(id), values, kNear, mark);
    Apply(PassesFarCheck(id), values, kFar, mark);
  }
  if (!Settings.AllowWraparoundMap) Apply(InsideHomeworldsRange(id), values, kBorder, mark);
  if (Settings.NativeCashCheck) Apply(PassesCashCheck(id), values, kCash, mark);
  if (Settings.MineCheck) Apply(PassesMineCheck(id), values, kMine, mark);
  if (mark) values[kAll] += 1;
}

bool AnyCheckOn() {
  return Settings.MineCheck || Settings.NearFarPlanetCheck || Settings.NativeCashCheck ||
         !Settings.AllowWraparoundMap;
}

void PrintLine(const char* label, double value) {
  const int32_t planets = Settings.PlanetsNumber;
  PrintInfo("%9s %6.2f     %6.2f %%", label, value, planets != 0 ? value / planets * 100 : 0.0);
}

}  // namespace

CheckStatistics HomeworldCheckStatistics() {
  CheckStatistics values{};
  for (int k = kBorder; k <= kMine; ++k) values[k] = Settings.PlanetsNumber;
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (PlanetPresent[id]) TestPlanet(id, values);
  return values;
}

void PrintHomeworldCheckStatistics(const CheckStatistics& values) {
  if (!AnyCheckOn()) return;
  PrintInfo("Statistic on fulfilling Homeworlds checks.");
  PrintInfo("Condition Number Number/Total");
  if (!Settings.AllowWraparoundMap) PrintLine("border", values[kBorder]);
  if (Settings.NearFarPlanetCheck) {
    PrintLine("near", values[kNear]);
    PrintLine("far", values[kFar]);
  }
  if (Settings.NativeCashCheck) PrintLine("cash", values[kCash]);
  if (Settings.MineCheck) PrintLine("mine", values[kMine]);
  PrintInfo("%s", "");
  PrintLine("ALL", values[kAll]);
  PrintInfo("%s", "");
}

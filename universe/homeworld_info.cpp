#include "universe/homeworld_info.h"

#include <cstdio>
#include <string>

#include "core/escape.h"
#include "core/messages.h"
#include "gamedata/racenames.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"

namespace {

void Append(std::string& line, const char* text) { line += text; }

std::string HomeworldLine(int race) {
  char part[96];
  std::string line;
  std::snprintf(part, sizeof part, "%13s ", EscapeControlBytes(GetRaceAdjective(race)).c_str());
  Append(line, part);
  if (Settings.OwnedPlanets[race] == 0) {
    Append(line, "No Homeword");
    return line;
  }
  const uint16_t home = ChosenHomeworld[race];
  if (Settings.NearFarPlanetCheck) {
    std::snprintf(part, sizeof part, "Planets near %2d, far %2d ", NearCount[home], FarCount[home]);
    Append(line, part);
  }
  if (Settings.NativeCashCheck) {
    std::snprintf(part, sizeof part, "Cash : %6ld ", static_cast<long>(NativeCashSum(home)));
    Append(line, part);
  }
  if (Settings.MineCheck) {
    MineralSums sums = MineSums(home);
    std::snprintf(part, sizeof part, "Mine T:%4ld D:%4ld M:%4ld", static_cast<long>(sums.T),
                  static_cast<long>(sums.D), static_cast<long>(sums.M));
    Append(line, part);
  }
  return line;
}

}  // namespace

void PrintHomeworldInfo() {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (Settings.RaceIsPlaying[race]) PrintInfo("%s", HomeworldLine(race).c_str());
  }
}

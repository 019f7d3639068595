/*
 * Turns the finished homeworld choice into text, one line per playing race. HomeworldLine appends
 * pieces to a string, each formatted in the same small buffer, and the settings decide which
 * pieces appear. PrintHomeworldInfo walks the races in order and sends each result to the message
 * sink; the universe is only read.
 */
#include "universe/homeworld_info.h"

#include <cstdio>
#include <string>

#include "core/escape.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

std::string HomeworldLine(const UniverseUnderConstruction& universe, const RaceNameTable& names,
                          const GeneratorSettings& settings, int race) {
  // Each piece overwrites the last; snprintf cuts one longer than 95 characters, so a very long
  // adjective cannot overrun the buffer.
  char part[96];
  std::string line;
  std::snprintf(part, sizeof part, "%13s ", EscapeControlBytes(names.Of(race).Adjective).c_str());
  line += part;
  // Tested before ChosenHomeworld is read and used as an index into the count tables.
  if (settings.OwnedPlanets[race] == 0) {
    line += "No Homeword";
    return line;
  }
  const uint16_t home = universe.ChosenHomeworld[race];
  if (settings.NearFarPlanetCheck) {
    std::snprintf(part, sizeof part, "Planets near %2d, far %2d ", universe.NearCount[home], universe.FarCount[home]);
    line += part;
  }
  if (settings.NativeCashCheck) {
    std::snprintf(part, sizeof part, "Cash : %6ld ", static_cast<long>(NativeCashSum(universe, settings, home)));
    line += part;
  }
  if (settings.MineCheck) {
    MineralSums sums = MineSums(universe, settings, home);
    std::snprintf(part, sizeof part, "Mine T:%4ld D:%4ld M:%4ld", static_cast<long>(sums.T), static_cast<long>(sums.D),
                  static_cast<long>(sums.M));
    line += part;
  }
  return line;
}

}  // namespace

void PrintHomeworldInfo(const UniverseUnderConstruction& universe, const GameData& data,
                        const GeneratorSettings& settings, MessageSink& out) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (settings.RaceIsPlaying[race]) out.Info("%s", HomeworldLine(universe, data.RaceNames, settings, race).c_str());
  }
}

}  // namespace zenomap

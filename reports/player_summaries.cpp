/*
 * Prints, for each playing race, the ids of its planets, and in a second report its planets, bases
 * and ships beside the numbers from the settings. Both reports gather the planets through
 * CollectPlanets, which splits them by whether a starbase exists, so the ids and the counts agree.
 * The tables are only read, so they must be final before either report is called.
 */
#include "reports/player_summaries.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/status.h"

namespace zenomap {

namespace {

bool PlanetCountsFor(const UniverseUnderConstruction& universe, const GameData& data, uint16_t planet, int race) {
  // The owner is looked up only for an id that IsMapPlanet accepts.
  return IsMapPlanet(universe, data, planet) && data.Planets.At(planet).Owner == static_cast<uint32_t>(race);
}

struct RacePlanets {
  std::vector<uint16_t> WithBase;
  std::vector<uint16_t> WithoutBase;
};

void Add(RacePlanets& planets, const GameData& data, uint16_t id) {
  (StarbaseExists(data, id) ? planets.WithBase : planets.WithoutBase).push_back(id);
}

// The homeworld first, then the race's other planets in ascending order.
RacePlanets CollectPlanets(const UniverseUnderConstruction& universe, const GameData& data, int race) {
  RacePlanets planets;
  const uint16_t home = universe.ChosenHomeworld[race];
  // The homeworld takes the same test as the other planets, so one that the race does not own is
  // left out. The loop below skips its id to avoid listing it twice.
  if (PlanetCountsFor(universe, data, home, race)) Add(planets, data, home);
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (id != home && PlanetCountsFor(universe, data, id, race)) Add(planets, data, id);
  return planets;
}

std::string FormatIds(const RacePlanets& planets, uint16_t home) {
  std::string text;
  char item[16];
  const std::size_t bases = planets.WithBase.size();
  for (std::size_t k = 0; k < bases; ++k) {
    std::snprintf(item, sizeof item, "%3dB", planets.WithBase[k]);
    text += item;
    if (planets.WithBase[k] == home) text += "H";
    // The separator also follows the last base when planets without a base come next: bases 12
    // (the homeworld) and 40 with planet 7 give " 12BH,  40B,   7".
    if (k + 1 < bases || !planets.WithoutBase.empty()) text += ", ";
  }
  const std::size_t others = planets.WithoutBase.size();
  for (std::size_t k = 0; k < others; ++k) {
    std::snprintf(item, sizeof item, "%3d", planets.WithoutBase[k]);
    text += item;
    if (planets.WithoutBase[k] == home) text += "H";
    if (k + 1 < others) text += ", ";
  }
  return text;
}

// The free ships the settings give the race, modulo 65536.
uint16_t ExpectedShips(const GeneratorSettings& settings, int race) {
  if (!settings.FreeShips) return 0;
  const int32_t number = settings.FreeShipsNumber[race];
  if (!settings.FreeShipsOnBases[race]) return static_cast<uint16_t>(number);
  // A race with no bases still counts one lot of ships: 5 free ships per base give 5 for 0 or 1
  // bases and 15 for 3.
  const int32_t bases = settings.OwnedBases[race] > 1 ? settings.OwnedBases[race] : 1;
  // The product is formed in 64 bits, so it cannot overflow before it is cut to 16: 300 ships on
  // 300 bases are 90000, which becomes 24464.
  return static_cast<uint16_t>(static_cast<int64_t>(number) * bases);
}

uint16_t CountShips(const ShipTable& table, int race) {
  // Wraps at 65536 as ExpectedShips does, so the two stay comparable.
  uint16_t ships = 0;
  for (const ShipRecord& ship : table.Records())
    if (ShipSlotInUse(ship) && ship.Owner == static_cast<uint32_t>(race)) ++ships;
  return ships;
}

}  // namespace

void PrintPlayerPlanetIds(const UniverseUnderConstruction& universe, const GameData& data,
                          const GeneratorSettings& settings, MessageSink& out) {
  out.Info("Players HomeWorlds and HomePlanets IDs :");
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!settings.RaceIsPlaying[race]) continue;
    const std::string ids = FormatIds(CollectPlanets(universe, data, race), universe.ChosenHomeworld[race]);
    out.Info("Race %2d : %s", race, ids.c_str());
  }
}

void PrintPlayerCounts(const UniverseUnderConstruction& universe, const GameData& data,
                       const GeneratorSettings& settings, MessageSink& out) {
  out.Info("Players planets, bases and ships numbers:");
  out.Info("       %12s%12s%12s", "Planets", "Bases", "Ships");
  // The totals cover playing races only, and each sum is cut back to 16 bits.
  uint16_t totalPlanets = 0, totalBases = 0, totalShips = 0;
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!settings.RaceIsPlaying[race]) continue;
    const RacePlanets planets = CollectPlanets(universe, data, race);
    const int bases = static_cast<int>(planets.WithBase.size());
    const int owned = bases + static_cast<int>(planets.WithoutBase.size());
    const int ships = CountShips(data.Ships, race);
    // Each pair is the number found in the tables, then the number from the settings.
    out.Info("Race %2d : %3d of %3d   %3d of %3d   %3d of %3d", race, owned, settings.OwnedPlanets[race], bases,
             settings.OwnedBases[race], ships, ExpectedShips(settings, race));
    totalPlanets = static_cast<uint16_t>(totalPlanets + owned);
    totalBases = static_cast<uint16_t>(totalBases + bases);
    totalShips = static_cast<uint16_t>(totalShips + ships);
  }
  out.Info("Total player planets : %d", totalPlanets);
  out.Info("Total player bases   : %d", totalBases);
  out.Info("Total player ships   : %d", totalShips);
}

}  // namespace zenomap

/*
 * Takes the homeworlds from the settings in two passes over the playing races. The first pass only
 * checks, and the first failure ends the call; the second writes, so no half-filled table is left
 * behind.
 */
#include "universe/provided_homeworlds.h"

#include "core/status.h"
#include "gamedata/game_data.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

// Looking at later races is enough, because a pair is met when the earlier of the two is checked.
bool SharesIdWithLaterRace(const GeneratorSettings& settings, int race) {
  for (int later = race + 1; later <= kPlayerCount; ++later) {
    if (settings.RaceIsPlaying[later] && settings.Homeworlds[later] == settings.Homeworlds[race]) {
      return true;
    }
  }
  return false;
}

Status CheckProvidedId(const UniverseUnderConstruction& universe, const GameData& data,
                       const GeneratorSettings& settings, int race) {
  Status status;
  // This comes before the test for 0, so two playing races that both have id 0 are reported as
  // equal ids.
  if (SharesIdWithLaterRace(settings, race)) {
    status.Fail("Check provided homeworlds. Two IDs are equal.");
    return status;
  }
  // A race that needs no homeworld may keep 0 or an id that is not on the map.
  if (!RaceNeedsHomeworld(settings, race)) return status;
  int id = settings.Homeworlds[race];
  if (id == 0) {
    status.Fail("Check provided homeworlds. Race %d has 0 as homeworld ID.", race);
    return status;
  }
  // The homeworld set-up writes to the planet, so it must be a planet in use
  // on the loaded map.
  if (id < 1 || id > kPlanetCount || !IsMapPlanet(universe, data, static_cast<uint16_t>(id)))
    status.Fail("Check provided homeworlds. Race %d has homeworld ID %d, which is not a planet of the map.", race, id);
  return status;
}

}  // namespace

Status UseProvidedHomeworlds(UniverseUnderConstruction& universe, const GameData& data,
                             const GeneratorSettings& settings) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!settings.RaceIsPlaying[race]) continue;
    if (Status checked = CheckProvidedId(universe, data, settings, race); checked.Failed()) return checked;
  }
  // Races that are not playing end with 0.
  universe.ChosenHomeworld.fill(0);
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (settings.RaceIsPlaying[race]) universe.ChosenHomeworld[race] = static_cast<uint16_t>(settings.Homeworlds[race]);
  }
  return {};
}

}  // namespace zenomap

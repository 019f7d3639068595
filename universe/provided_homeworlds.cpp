#include "universe/provided_homeworlds.h"

#include "core/messages.h"
#include "gamedata/game_data.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

bool SharesIdWithLaterRace(const GeneratorSettings& settings, int race) {
  for (int later = race + 1; later <= kPlayerCount; ++later) {
    if (settings.RaceIsPlaying[later] && settings.Homeworlds[later] == settings.Homeworlds[race]) {
      return true;
    }
  }
  return false;
}

void CheckProvidedId(const UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings,
                     int race) {
  if (SharesIdWithLaterRace(settings, race)) FatalError("Check provided homeworlds. Two IDs are equal.");
  if (!RaceNeedsHomeworld(settings, race)) return;
  int id = settings.Homeworlds[race];
  if (id == 0) FatalError("Check provided homeworlds. Race %d has 0 as homeworld ID.", race);
  // The homeworld set-up writes to the planet, so it must be a planet in use
  // on the loaded map.
  if (id < 1 || id > kPlanetCount || !IsMapPlanet(universe, data, static_cast<uint16_t>(id))) {
    FatalError("Check provided homeworlds. Race %d has homeworld ID %d, which is not a planet of the map.", race, id);
  }
}

}  // namespace

void UseProvidedHomeworlds(UniverseUnderConstruction& universe, const GameData& data,
                           const GeneratorSettings& settings) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (settings.RaceIsPlaying[race]) CheckProvidedId(universe, data, settings, race);
  }
  universe.ChosenHomeworld.fill(0);
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (settings.RaceIsPlaying[race]) universe.ChosenHomeworld[race] = static_cast<uint16_t>(settings.Homeworlds[race]);
  }
}

}  // namespace zenomap

#include "universe/provided_homeworlds.h"

#include "core/messages.h"
#include "gamedata/planets.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/planet_present.h"

namespace {

constexpr int kLastRace = 11;

bool SharesIdWithLaterRace(int race) {
  for (int later = race + 1; later <= kLastRace; ++later) {
    if (Settings.RaceIsPlaying[later] && Settings.Homeworlds[later] == Settings.Homeworlds[race]) {
      return true;
    }
  }
  return false;
}

// The homeworld set-up writes to the planet, so it must be a planet in use
// on the loaded map.
bool IsPlanetOfMap(int id) { return id >= 1 && id <= 500 && PlanetPresent[id] && PlanetExists(id); }

void CheckProvidedId(int race) {
  if (SharesIdWithLaterRace(race)) FatalError("Check provided homeworlds. Two IDs are equal.");
  if (!RaceNeedsHomeworld(race)) return;
  int id = Settings.Homeworlds[race];
  if (id == 0) FatalError("Check provided homeworlds. Race %d has 0 as homeworld ID.", race);
  if (!IsPlanetOfMap(id)) {
    FatalError("Check provided homeworlds. Race %d has homeworld ID %d, which is not a planet of the map.",
               race, id);
  }
}

}  // namespace

void UseProvidedHomeworlds() {
  for (int race = 1; race <= kLastRace; ++race) {
    if (Settings.RaceIsPlaying[race]) CheckProvidedId(race);
  }
  ChosenHomeworld.fill(0);
  for (int race = 1; race <= kLastRace; ++race) {
    if (Settings.RaceIsPlaying[race]) ChosenHomeworld[race] = static_cast<uint16_t>(Settings.Homeworlds[race]);
  }
}

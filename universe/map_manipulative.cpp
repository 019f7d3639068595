#include "universe/map_manipulative.h"

#include "core/messages.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_search.h"
#include "universe/star_map_create.h"

namespace {

constexpr int kLastRace = 11;
constexpr int kMaxDraws = 1000000;

bool IsProvidedId(int planet) {
  for (int race = 1; race <= kLastRace; ++race) {
    if (Settings.RaceIsPlaying[race] && Settings.Homeworlds[race] == planet) return true;
  }
  return false;
}

uint16_t DrawFreePlanet(int race) {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    int planet = RandomBelow(500) + 1;
    if (PlanetPresent[planet] && !IsProvidedId(planet)) return static_cast<uint16_t>(planet);
  }
  FatalError("No homeworld found for race %d: no present planet is free of the Homeworlds ids. "
             "Raise PlanetsNumber or give race %d a Homeworlds id.",
             race, race);
}

}  // namespace

void ChooseManipulativeHomeworlds() {
  PrintInfo("MapManipulativeAlgorithm");
  ChoosePresentPlanets();
  ChosenHomeworld.fill(0);
  for (int race = 1; race <= kLastRace; ++race) {
    if (!Settings.RaceIsPlaying[race]) continue;
    int id = Settings.Homeworlds[race];
    ChosenHomeworld[race] = id == 0 ? DrawFreePlanet(race) : static_cast<uint16_t>(id);
  }
}

void RunMapManipulativeAlgorithm() {
  ChooseManipulativeHomeworlds();
  FatalError("MapManipulativeAlgorithm = Yes creates no map and no planets, so no game can be written. "
             "Set MapManipulativeAlgorithm = No in the config file.");
}

#include "universe/map_manipulative.h"

#include "core/messages.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

constexpr int kMaxDraws = 1000000;

uint16_t DrawFreePlanet(const UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings,
                        int race) {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const uint16_t planet = static_cast<uint16_t>(random.Below(kPlanetCount) + 1);
    if (universe.Present[planet] && !IsProvidedHomeworld(settings, planet)) return planet;
  }
  FatalError(
      "No homeworld found for race %d: no present planet is free of the Homeworlds ids. "
      "Raise PlanetsNumber or give race %d a Homeworlds id.",
      race, race);
}

}  // namespace

void ChooseManipulativeHomeworlds(UniverseUnderConstruction& universe, Random& random,
                                  const GeneratorSettings& settings) {
  PrintInfo("MapManipulativeAlgorithm");
  ChoosePresentPlanets(universe, random, settings);
  universe.ChosenHomeworld.fill(0);
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!settings.RaceIsPlaying[race]) continue;
    int id = settings.Homeworlds[race];
    universe.ChosenHomeworld[race] =
        id == 0 ? DrawFreePlanet(universe, random, settings, race) : static_cast<uint16_t>(id);
  }
}

void RunMapManipulativeAlgorithm(UniverseUnderConstruction& universe, Random& random,
                                 const GeneratorSettings& settings) {
  ChooseManipulativeHomeworlds(universe, random, settings);
  FatalError(
      "MapManipulativeAlgorithm = Yes creates no map and no planets, so no game can be written. "
      "Set MapManipulativeAlgorithm = No in the config file.");
}

}  // namespace zenomap

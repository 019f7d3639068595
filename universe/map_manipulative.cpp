/*
 * Picks the present planets and one homeworld id per playing race, then ends the run with a
 * failure. ChoosePresentPlanets has to come first, because DrawFreePlanet tests the Present flags.
 * An id from the settings costs no draw in the race loop; only a race whose id is 0 draws. A
 * status that fails on the way is returned in place of the final message.
 */
#include "universe/map_manipulative.h"

#include "core/status.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// Bounds the draws for one race, so that a map whose present planets are all taken by the settings
// ends in an error and not in an endless loop.
constexpr int kMaxDraws = 1000000;

// 0 when kMaxDraws draws found none.
uint16_t DrawFreePlanet(const UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings) {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const uint16_t planet = static_cast<uint16_t>(random.Below(kPlanetCount) + 1);
    if (universe.Present[planet] && !IsProvidedHomeworld(settings, planet)) return planet;
  }
  // Draws give ids from 1 upwards, so 0 cannot be mistaken for a planet.
  return 0;
}

Status NoFreePlanet(int race) {
  Status status;
  status.Fail(
      "No homeworld found for race %d: no present planet is free of the Homeworlds ids. "
      "Raise PlanetsNumber or give race %d a Homeworlds id.",
      race, race);
  return status;
}

}  // namespace

Status ChooseManipulativeHomeworlds(UniverseUnderConstruction& universe, Random& random,
                                    const GeneratorSettings& settings, MessageSink& out) {
  out.Info("MapManipulativeAlgorithm");
  if (Status chosen = ChoosePresentPlanets(universe, random, settings); chosen.Failed()) return chosen;
  universe.ChosenHomeworld.fill(0);
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!settings.RaceIsPlaying[race]) continue;
    const int id = settings.Homeworlds[race];
    const uint16_t planet = id == 0 ? DrawFreePlanet(universe, random, settings) : static_cast<uint16_t>(id);
    if (planet == 0) return NoFreePlanet(race);
    universe.ChosenHomeworld[race] = planet;
  }
  return {};
}

Status RunMapManipulativeAlgorithm(UniverseUnderConstruction& universe, Random& random,
                                   const GeneratorSettings& settings, MessageSink& out) {
  Status status = ChooseManipulativeHomeworlds(universe, random, settings, out);
  if (status.Failed()) return status;
  status.Fail(
      "MapManipulativeAlgorithm = Yes creates no map and no planets, so no game can be written. "
      "Set MapManipulativeAlgorithm = No in the config file.");
  return status;
}

}  // namespace zenomap

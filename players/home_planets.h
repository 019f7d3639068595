// Home planets: each playing race's further owned planets besides its
// homeworld, chosen nearest first and set up from the home planet and planet
// templates of the settings.
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

constexpr int kMaxHomePlanets = 99;  // positions 1..99 per race

// Lists[p][k]: a planet id of race p at position k, 0 = none. Position 0 is
// unused.
using HomePlanetLists = std::array<std::array<uint16_t, kMaxHomePlanets + 1>, kPlayerCount + 1>;

// What the player set-up chooses for every race besides its homeworld.
struct PlayerPlanets {
  // Race p's k-th home planet. Filled by AssignHomePlanets, reordered only
  // by ChooseBasePlanets (players/starbases_setup.h).
  HomePlanetLists Home{};
  // Race p's k-th base besides the homeworld base (ChooseBasePlanets).
  HomePlanetLists Bases{};
};

// REQUIRES: the universe's Present, Distances and ChosenHomeworld complete.
// In passes k = 1..99, every race p = 1..11 that plays with
// OwnedPlanets[p] > k takes the free present planet nearest to its homeworld
// (squared distance below 10,000,000, ties to the lower id) as players.Home.
// The homeworlds of those races are taken from the start. When no planet is
// left, warns on out "HomePlanet #%d for race %d will be not assigned." and
// "All %d planets already assigned." (the universe's PlanetsNumber) and
// leaves the place 0.
void AssignHomePlanets(const UniverseUnderConstruction& universe, PlayerPlanets& players,
                       const GeneratorSettings& settings, MessageSink& out);

// For every playing race and every listed home planet that exists and is
// present: owner, the HOMEPLANETk buildings and cargo, a new temperature
// with BioSupport, natives from PLANETk (and NoAmorphousOnHomePlanets); then
// the copy rules AllOwnedPlanetsTheSame and AllPlayerPlanetsTheSame. Draws,
// per planet in that order: temperature pairs, native race, population,
// government, each only where it applies. The planets are those of
// data.Planets.
void SetUpHomePlanets(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                      Random& random, const GeneratorSettings& settings, const Templates& templates);

// The BioSupport temperature for a home planet: rejection draws over
// OwnedPlanetsTempRange favouring its middle, by BioSupportLevel.
uint16_t DrawHomePlanetTemperature(Random& random, const GeneratorSettings& settings);

}  // namespace zenomap

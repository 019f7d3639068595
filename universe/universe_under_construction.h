// The universe being built: everything the construction's stages hand on to
// each other, from the planets a map holds to the chosen homeworlds. One
// object is owned by the run and passed by reference to every stage; the
// planet table and the star map are in the GameData passed beside it.
#pragma once

#include <array>
#include <cstdint>

#include "gamedata/gameheader.h"
#include "gamedata/planets.h"
#include "settings/generator_settings.h"
#include "universe/construction_failures.h"
#include "universe/distance_table.h"
#include "universe/distances.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_flags.h"

namespace zenomap {

// Planet id of each race's homeworld (races 1..11), 0 for none.
using HomeworldIds = std::array<uint16_t, kPlayerCount + 1>;

// Per-planet values by planet id 1..500, meaningful for present planets.
using PlanetValues = std::array<uint16_t, kPlanetCount + 1>;

// How often the construction's loops have started, over the whole run (the
// test mode's tests included): calls of CreateStarMap, planet generations,
// homeworld searches (the use of provided homeworlds included).
struct ConstructionCounters {
  uint32_t MapCreations = 0;
  uint32_t PlanetGenerations = 0;
  uint32_t HomeworldSearches = 0;
  // "Please wait..." is shown at most once per ConstructUniverse.
  bool WaitShown = false;
};

struct UniverseUnderConstruction {
  UniverseUnderConstruction() = default;
  // The wrap periods and the number of planets from the settings.
  explicit UniverseUnderConstruction(const GeneratorSettings& settings)
      : Wrap(WrapPeriodsOf(settings)), PlanetsNumber(settings.PlanetsNumber) {}

  // How every distance of the universe is measured.
  WrapPeriods Wrap;
  // The number of present planets: the PlanetsNumber setting until a map is
  // analysed, then the count of that map. A new map takes this many planets.
  int32_t PlanetsNumber = 0;

  // The map: which planet slots take part (ChoosePresentPlanets for a new
  // map, the map analysis from the coordinates of every loaded one), the
  // squared distances between them, their neighbour lists and, with
  // NearFarPlanetCheck, the number of other present planets within
  // NearSearchRadius and FarSearchRadius (a far count includes the near ones).
  PlanetFlags Present{};
  DistanceTable Distances;
  NeighbourLists Neighbours;
  PlanetValues NearCount{};
  PlanetValues FarCount{};

  // The values the planet-level checks compare, from the last planet
  // generation: megacredits per turn from the natives, and minerals minable
  // per turn over MaxMineTurns.
  PlanetValues NativeCashValue{};
  PlanetValues MinableT{};
  PlanetValues MinableD{};
  PlanetValues MinableM{};

  // MapCandidate: the planet passed the map-level checks. HomeworldCandidate:
  // it passed the planet-level checks too (false for every planet that is
  // not present).
  PlanetFlags MapCandidate{};
  PlanetFlags HomeworldCandidate{};

  HomeworldIds ChosenHomeworld{};

  ConstructionCounters Counters;
  // The ships, starbases and minefields were cleared by an attempt since
  // ConstructUniverse (or the test mode) began. Nothing in the construction
  // writes them, so later attempts need not clear them again.
  bool GameObjectsCleared = false;
  // How the attempts of the last ConstructUniverse failed.
  ConstructionFailures Failures;
};

// The id names a planet of the map: present, and in use in data's planet
// table (PlanetExists).
inline bool IsMapPlanet(const UniverseUnderConstruction& universe, const GameData& data, uint16_t id) {
  return id >= 1 && id <= kPlanetCount && universe.Present[id] && PlanetExists(data, id);
}

}  // namespace zenomap

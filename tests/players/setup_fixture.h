// A small universe for the player set-up steps: planets placed by hand with
// distinct climate and minerals, homeworlds owned by their races, empty
// home planet and base lists, the templates as after reading no settings.
#pragma once

#include <string>
#include <vector>

#include "core/status.h"
#include "gamedata/planets.h"
#include "player_fixture.h"
#include "players/home_planets.h"
#include "players/starbases_setup.h"
#include "random/ranmar.h"
#include "settings/templates.h"
#include "universe/map_analysis.h"

namespace zenomap {

struct PlacedPlanet {
  uint16_t id, x, y;
};

class SetupFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    settings.AllowWraparoundMap = false;
    settings.BioSupport = false;
    FillDefaultHomePlanets(templates, settings);
    random.Seed(7);
  }

  // Puts the planets on the map; each gets values derived from its id so
  // that a copy can be told from the original.
  void BuildMap(const std::vector<PlacedPlanet>& planets) {
    universe.Wrap = WrapPeriodsOf(settings);
    for (const PlacedPlanet& p : planets) PlacePlanet(p.id, p.x, p.y);
    InitPlanets(*data);
    FillDistanceTable(universe, *data);
    universe.PlanetsNumber = static_cast<int32_t>(planets.size());
    for (const PlacedPlanet& p : planets) GiveOwnValues(p.id);
  }
  void GiveOwnValues(uint16_t id) {
    SetTemperature(data->Planets.At(id), static_cast<uint16_t>(id % 100));
    for (uint32_t m = 0; m < 4; ++m) {
      SetCargo(data->Planets.At(id), m, id * 10u + m);
      data->Planets.At(id).*kPlanetCoreFields[m] = id * 100u + m;
      SetDensity(data->Planets.At(id), m, static_cast<uint16_t>(1 + (id + m) % 100));
    }
    SetFriendlyCode(data->Planets.At(id), "abc");
  }
  // Race p plays and has its homeworld at the planet (which it owns).
  void GiveHomeworld(int player, uint16_t planet) {
    settings.RaceIsPlaying[player] = true;
    universe.ChosenHomeworld[player] = planet;
    data->Planets.At(planet).Owner = static_cast<uint32_t>(player);
  }
  std::vector<uint16_t> HomeList(int player, int count) const {
    return {players.Home[player].begin() + 1, players.Home[player].begin() + 1 + count};
  }
  std::vector<uint16_t> BaseList(int player, int count) const {
    return {players.Bases[player].begin() + 1, players.Bases[player].begin() + 1 + count};
  }
  // The player set-up steps on the fixture's universe and lists.
  void AssignHomes() { AssignHomePlanets(universe, players, settings, said); }
  void ChooseBases() { ChooseBasePlanets(universe, *data, players, random, settings); }
  void SetUpHomes() { SetUpHomePlanets(universe, *data, players, random, settings, templates); }
  void CreateBases() { CreateStarbases(universe, *data, players, settings); }

  PlayerPlanets players;
  // What the steps warned on their way.
  Status said;
  // The templates, as after reading none (DefaultHomePlanet filled in).
  Templates templates;

  // The next draw of the generator, to compare how many draws were made.
  int32_t NextDraw() { return random.Below(1000000); }
  // The same on a generator of its own, after the given draws from the seed.
  static int32_t DrawAfter(int32_t seed, int draws) {
    Random replay;
    replay.Seed(seed);
    for (int i = 0; i < draws; ++i) replay.Below(2);
    return replay.Below(1000000);
  }
};

}  // namespace zenomap

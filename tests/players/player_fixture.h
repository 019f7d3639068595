// A fresh game directory with the data store started, default settings and
// an empty star map, for the player set-up steps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "gamedata/hostconfig.h"
#include "gamedata/starmap.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"
#include "support/data_store.h"
#include "support/file_bytes.h"
#include "universe/construction_options.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

class PlayerFixture : public DataStoreTest {
 protected:
  void SetUp() override {
    DataStoreTest::SetUp();
    SetAllDefaults(StoreData());
    universe = UniverseUnderConstruction(settings);
  }

  // Puts a present planet on the star map.
  void PlacePlanet(uint16_t id, uint16_t x, uint16_t y) {
    SetStarMapX(id, x);
    SetStarMapY(id, y);
    universe.Present[id] = true;
  }
  // Lets only the given races play, each with its homeworld at a planet.
  void SetOnlyPlaying(std::initializer_list<int> players) {
    settings.RaceIsPlaying.fill(false);
    for (int p : players) settings.RaceIsPlaying[p] = true;
  }

  // The settings a test sets before the step it drives.
  GeneratorSettings settings;
  // The universe the set-up works on; its wrap periods those of the
  // default settings.
  UniverseUnderConstruction universe;
  // The generator the set-up draws from.
  Random random;
};

}  // namespace zenomap

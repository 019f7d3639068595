// A fresh game directory with the data store started, default settings and
// an empty star map, for the player set-up steps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "gamedata/starmap.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "settings/zconfig.h"
#include "support/data_store.h"
#include "support/file_bytes.h"
#include "universe/homeworld_search.h"
#include "universe/planet_present.h"

class PlayerFixture : public DataStoreTest {
 protected:
  void SetUp() override {
    DataStoreTest::SetUp();
    SetAllDefaults();
    Settings = GeneratorSettings{};
    WrapWidth = 2000 + Settings.BorderWidth;
    WrapHeight = 2000 + Settings.BorderWidth;
    PlanetPresent.fill(false);
    ChosenHomeworld.fill(0);
  }

  // Puts a present planet on the star map.
  void PlacePlanet(uint16_t id, uint16_t x, uint16_t y) {
    SetStarMapX(id, x);
    SetStarMapY(id, y);
    PlanetPresent[id] = true;
  }
  // Lets only the given races play, each with its homeworld at a planet.
  void SetOnlyPlaying(std::initializer_list<int> players) {
    Settings.RaceIsPlaying.fill(false);
    for (int p : players) Settings.RaceIsPlaying[p] = true;
  }
};

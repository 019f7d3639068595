// A fresh game directory with a GameData at the host defaults, default
// settings and an empty star map, for the player set-up steps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"
#include "support/file_bytes.h"
#include "support/game_data.h"
#include "universe/construction_options.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

class PlayerFixture : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    SetAllDefaults(*data);
    universe = UniverseUnderConstruction(settings);
  }

  // Puts a present planet on the star map.
  void PlacePlanet(uint16_t id, uint16_t x, uint16_t y) {
    data->StarMap.At(id).X = x;
    data->StarMap.At(id).Y = y;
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

// Settings, options and wrap periods back at their defaults around each test.
#pragma once

#include "support/file_bytes.h"
#include "support/game_directory.h"
#include "gamedata/datastore.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "universe/map_mask.h"
#include "universe/planet_present.h"

class GeneratorTest : public GameDirectoryTest {
 protected:
  void SetUp() override {
    GameDirectoryTest::SetUp();
    Settings = GeneratorSettings{};
    Options = RunOptions{};
    SetWrapPeriods();
  }
  void TearDown() override {
    ClearMapMask();
    Settings = GeneratorSettings{};
    Options = RunOptions{};
    GameDirectoryTest::TearDown();
  }
  // WrapWidth and WrapHeight as the run computes them from the settings.
  void SetWrapPeriods() {
    const SettingsRectangle& r = Settings.WraparoundRectangle;
    WrapWidth = r[2] - r[0] + Settings.BorderWidth;
    WrapHeight = r[3] - r[1] + Settings.BorderWidth;
  }
  // Only the given planets are present.
  void SetPresent(std::initializer_list<int> ids) {
    PlanetPresent.fill(false);
    for (int id : ids) PlanetPresent[id] = true;
  }
  int CountPresent() {
    int count = 0;
    for (int id = 1; id <= kPlanetCount; ++id) count += PlanetPresent[id];
    return count;
  }
  // The exit status of a fatal stop inside the call, or -1 without one.
  template <typename Call>
  int StopStatus(Call call) {
    try {
      call();
    } catch (const FatalStop& stop) {
      return stop.status;
    }
    return -1;
  }
};

// GeneratorTest with the data store started for each test and ended after it.
class GeneratorStoreTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    DataStoreInit();
  }
  void TearDown() override {
    DataStoreExit();
    GeneratorTest::TearDown();
  }
};

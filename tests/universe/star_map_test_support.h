// Settings and options of the test's own at their defaults, a universe
// started from them and, once a test reads one, a map mask.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/kept_files.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "support/console_capture.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"
#include "universe/construction_options.h"
#include "universe/map_mask.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

class GeneratorTest : public GameDirectoryTest {
 protected:
  void SetUp() override {
    GameDirectoryTest::SetUp();
    StartUniverse();
  }
  void TearDown() override {
    DiscardKeptFiles();  // the maps a test-mode CreateStarMap kept
    GameDirectoryTest::TearDown();
  }
  // A new universe from the settings as they are now (its wrap periods and
  // PlanetsNumber), as the run starts one.
  void StartUniverse() { universe = UniverseUnderConstruction(settings); }
  // Only the given planets are present.
  void SetPresent(std::initializer_list<int> ids) {
    universe.Present.fill(false);
    for (int id : ids) universe.Present[id] = true;
  }
  int CountPresent() {
    int count = 0;
    for (int id = 1; id <= kPlanetCount; ++id) count += universe.Present[id];
    return count;
  }
  // Reads the game directory's file as the mask the steps place through; a
  // mask refused fails the test.
  void ReadMask(const std::string& name) {
    MaskRead read = ReadMapMask(name.c_str());
    ASSERT_TRUE(read.Mask.has_value()) << PrintedText(read.Status);
    mask_ = std::move(read.Mask);
  }
  // The mask read last, null before.
  const MapMask* Mask() const { return mask_ ? &*mask_ : nullptr; }

  // The run's values: the settings and options a test sets before the step
  // it drives.
  GeneratorSettings settings;
  ConstructionOptions options;
  UniverseUnderConstruction universe;
  Random random;

 private:
  std::optional<MapMask> mask_;
};

// GeneratorTest with a GameData of its own (every table empty, the host
// options zero).
class GeneratorStoreTest : public GeneratorTest {
 protected:
  std::unique_ptr<GameData> data = std::make_unique<GameData>();
};

}  // namespace zenomap

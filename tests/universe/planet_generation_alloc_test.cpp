// Planet generation runs thousands of times per construction and must not
// allocate: this program's allocations are counted around one generation.
#include <gtest/gtest.h>

#include <memory>

#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "support/allocation_counter.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

TEST(PlanetGenerationAllocation, GenerationAllocatesNothing) {
  const auto data = std::make_unique<GameData>();
  const GeneratorSettings settings;
  UniverseUnderConstruction universe(settings);
  universe.Present.fill(true);
  universe.Present[0] = false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    data->StarMap.At(id).X = static_cast<uint16_t>(1001 + 3 * id);
    data->StarMap.At(id).Y = 2000;
  }
  InitPlanets(*data);
  Random random;
  random.Seed(8);
  long before = AllocationCount.load();
  for (int generation = 0; generation < 3; ++generation) {
    InitPlanets(*data);
    EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  }
  EXPECT_EQ(AllocationCount.load(), before);
  EXPECT_NE(data->Planets.At(500).*kPlanetDensityFields[0], 0);
}

}  // namespace

}  // namespace zenomap

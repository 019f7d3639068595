// Planet generation runs thousands of times per construction and must not
// allocate: this program's allocations are counted around one generation.
#include <gtest/gtest.h>

#include "gamedata/datastore.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "support/allocation_counter.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

TEST(PlanetGenerationAllocation, GenerationAllocatesNothing) {
  DataStoreInit();
  const GeneratorSettings settings;
  UniverseUnderConstruction universe(settings);
  universe.Present.fill(true);
  universe.Present[0] = false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    SetStarMapX(id, static_cast<uint16_t>(1001 + 3 * id));
    SetStarMapY(id, 2000);
  }
  InitPlanets();
  Random random;
  random.Seed(8);
  long before = AllocationCount.load();
  for (int generation = 0; generation < 3; ++generation) {
    InitPlanets();
    GeneratePlanets(universe, StoreData(), random, settings);
  }
  EXPECT_EQ(AllocationCount.load(), before);
  EXPECT_NE(GetPlanetDensity(500, 0), 0);
  DataStoreExit();
}

}  // namespace

}  // namespace zenomap

// The planet-generation loop of the construction (generation, checks and
// search) allocates nothing: every allocation of this test program is
// counted. It lives in this program because the universe tests count
// allocations of their own.
#include "../universe/search_fixture.h"
#include "random/ranmar.h"
#include "support/allocation_counter.h"

namespace zenomap {

namespace {

using GenerationLoop = HandUniverse;

TEST_F(GenerationLoop, GenerationChecksAndSearchAllocateNothing) {
  random.Seed(3);
  for (int p = 1; p <= 500; ++p) Place(p, 1001 + random.Below(1999), 1001 + random.Below(1999));
  Analyse();
  SetAllMapCandidates(universe);
  CheckMapCandidates(universe, *data, settings);
  // Wide ranges, so that the search is reached.
  settings.NativeCash = {0, 32767};
  settings.MineTritanium = settings.MineDuranium = settings.MineMolybdenium = {0, 32767};
  settings.HomeworldsRadius = 100;

  auto generation = [this] {
    InitPlanets(*data);
    EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
    const int32_t needed = CountHomeworldsNeeded(settings);
    if (CheckPlanetCandidates(universe, settings, needed) >= needed) SearchHomeworlds(universe, random, settings);
  };
  generation();  // the tables are created on first use
  long before = AllocationCount.load();
  for (int k = 0; k < 3; ++k) generation();
  EXPECT_EQ(AllocationCount.load() - before, 0);
}

}  // namespace

}  // namespace zenomap

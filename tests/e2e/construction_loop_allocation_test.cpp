// The planet-generation loop of the construction (generation, checks and
// search) allocates nothing: every allocation of this test program is
// counted. It lives in this program because the universe tests count
// allocations of their own.
#include "random/ranmar.h"
#include "../universe/search_fixture.h"
#include "support/allocation_counter.h"

namespace zenomap {

namespace {

using GenerationLoop = HandUniverse;

TEST_F(GenerationLoop, GenerationChecksAndSearchAllocateNothing) {
  SeedRandom(3);
  for (int p = 1; p <= 500; ++p) Place(p, 1001 + RandomBelow(1999), 1001 + RandomBelow(1999));
  Analyse();
  SetAllMapCandidates(universe);
  CheckMapCandidates(universe, Settings);
  // Wide ranges, so that the search is reached.
  Settings.NativeCash = {0, 32767};
  Settings.MineTritanium = Settings.MineDuranium = Settings.MineMolybdenium = {0, 32767};
  Settings.HomeworldsRadius = 100;

  auto generation = [this] {
    InitPlanets();
    GeneratePlanets(universe, Settings);
    const int32_t needed = CountHomeworldsNeeded(Settings);
    if (CheckPlanetCandidates(universe, Settings, needed) >= needed) SearchHomeworlds(universe, Settings);
  };
  generation();  // tables of the store are created on first use
  long before = AllocationCount.load();
  for (int k = 0; k < 3; ++k) generation();
  EXPECT_EQ(AllocationCount.load() - before, 0);
}

}  // namespace

}  // namespace zenomap

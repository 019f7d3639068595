// Properties the bundled game data must have to give a playable game.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gamedata/global_files_fixture.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"
#include "tools/zenodata.h"

namespace zenomap {

namespace {

// Each test starts from a fresh compile of the source texts in the data directory, so it judges
// the sources as they are now and not a copy left by an earlier build. The values then come
// through the game's own readers and accessors.
class DefaultDataTest : public GlobalFilesTest {
 protected:
  void SetUp() override {
    GlobalFilesTest::SetUp();
    std::string out = base_ + "/data";
    ASSERT_TRUE(CompileGameData(std::string(ZENOMAP_SOURCE_DIR) + "/data", out));
    // Both directories point at the compiled files before the first reader runs, so neither global
    // still leads to other data.
    gGameDirectory = out;
    gRootDirectory = out;
    // The && chain stops at the first reader that fails, and the failed assertion in SetUp keeps
    // the test body from running on half-loaded tables.
    ASSERT_TRUE(ReadHullSpecs() && ReadEngineSpecs() && ReadBeamSpecs() && ReadTorpSpecs() && ReadTrueHull() &&
                ReadRaceNames() && ReadPlanetNames());
  }
};

// Strips spaces at the end only. A name made of nothing but spaces becomes "", which is how the
// tests below detect an unfilled name.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST_F(DefaultDataTest, WeaponsAndEnginesCostMoreAtHigherTechLevels) {
  for (uint16_t id = 2; id <= kEngineCount; ++id) {
    EXPECT_GT(GetEngineTechLevel(id), GetEngineTechLevel(id - 1)) << "engine " << id;
    EXPECT_GT(GetEngineCostMc(id), GetEngineCostMc(id - 1)) << "engine " << id;
  }
  // Beams and torpedoes may share a tech level with the one before (GE), but their cost must still
  // rise (GT). Engines above must rise in both.
  for (uint16_t id = 2; id <= kBeamCount; ++id) {
    EXPECT_GE(GetBeamTechLevel(id), GetBeamTechLevel(id - 1)) << "beam " << id;
    EXPECT_GT(GetBeamCostMc(id), GetBeamCostMc(id - 1)) << "beam " << id;
  }
  for (uint16_t id = 2; id <= kTorpCount; ++id) {
    EXPECT_GE(GetTorpTechLevel(id), GetTorpTechLevel(id - 1)) << "torpedo " << id;
    EXPECT_GT(GetTorpTorpCost(id), GetTorpTorpCost(id - 1)) << "torpedo " << id;
    EXPECT_GT(GetTorpLauncherCost(id), GetTorpLauncherCost(id - 1)) << "torpedo " << id;
  }
}

TEST_F(DefaultDataTest, BetterEnginesUseLessFuelAndFasterWarpUsesMore) {
  for (uint16_t warp = 1; warp <= 9; ++warp) {
    for (uint16_t id = 2; id <= kEngineCount; ++id)
      EXPECT_LT(GetEngineFuelUse(id, warp), GetEngineFuelUse(id - 1, warp)) << id << " at " << warp;
    // The warp > 1 condition skips this loop at warp 1, which has no slower warp to compare with.
    for (uint16_t id = 1; id <= kEngineCount && warp > 1; ++id)
      EXPECT_GT(GetEngineFuelUse(id, warp), GetEngineFuelUse(id, warp - 1)) << id << " at " << warp;
  }
}

TEST_F(DefaultDataTest, HullsAreSoundAndCostRisesWithTechLevel) {
  // The map is sorted by tech level, so the loop at the end meets the levels in rising order, and
  // a level without hulls has no entry. Two hulls of one level costing 10 and 30 give (40, 2), a
  // mean of 20, which the next level present must exceed.
  std::map<int, std::pair<long, int>> costByTech;  // tech level -> (sum, count)
  for (uint16_t hull = 1; hull <= kHullCount; ++hull) {
    SCOPED_TRACE("hull " + std::to_string(hull));
    EXPECT_FALSE(Trimmed(GetHullName(hull)).empty());
    EXPECT_GE(GetHullTechLevel(hull), 1);
    EXPECT_LE(GetHullTechLevel(hull), 10);
    EXPECT_GE(GetHullEngineCount(hull), 1);
    EXPECT_GE(GetHullCrew(hull), 1);
    EXPECT_GT(GetHullFuelTank(hull), 0);
    EXPECT_GT(GetHullMass(hull), 0);
    // The ship table holds at most 20 of each.
    EXPECT_LE(GetHullMaxBeams(hull), 20);
    EXPECT_LE(GetHullMaxLaunchers(hull), 20);
    EXPECT_LE(GetHullFighterBays(hull), 20);
    auto& entry = costByTech[GetHullTechLevel(hull)];
    entry.first += GetHullCostMc(hull);
    entry.second += 1;
  }
  double previous = 0;
  for (const auto& [tech, entry] : costByTech) {
    double mean = static_cast<double>(entry.first) / entry.second;
    EXPECT_GT(mean, previous) << "tech " << tech;
    previous = mean;
  }
}

TEST_F(DefaultDataTest, Hull17IsALargeFreighter) {
  EXPECT_NE(std::string(GetHullName(17)).find("Large Freighter"), std::string::npos);
  EXPECT_GE(GetHullCargo(17), 1000);
  EXPECT_EQ(GetHullMaxBeams(17) + GetHullMaxLaunchers(17) + GetHullFighterBays(17), 0);
}

TEST_F(DefaultDataTest, EveryHullListHoldsHullsFromSlotOneOnAndEveryHullIsListed) {
  std::set<int> listed;
  for (uint16_t player = 1; player <= kTrueHullPlayers; ++player) {
    SCOPED_TRACE("player " + std::to_string(player));
    std::set<int> own;
    int count = 0;
    for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot) {
      int hull = GetTrueHull(player, slot);
      if (hull == 0) continue;
      // count is the number of filled slots so far. With slots 1, 2 and 4 filled, slot 4 is met
      // with count 2, and 3 does not equal 4.
      EXPECT_EQ(count + 1, slot) << "a gap before slot " << slot;  // free ships count slots from 1
      ++count;
      EXPECT_TRUE(own.insert(hull).second) << "hull " << hull << " twice";
      listed.insert(hull);
    }
    EXPECT_GE(count, 5);
  }
  // Comparing sizes is enough because the set drops repeats and the compiler refuses hull ids
  // beyond the table.
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(kHullCount));
}

TEST_F(DefaultDataTest, NamesAreFilledAndDistinct) {
  std::set<std::string> longNames, shortNames, adjectives;
  for (int player = 1; player <= kRaceNamePlayers; ++player) {
    EXPECT_TRUE(longNames.insert(GetRaceLongName(player)).second);
    EXPECT_TRUE(shortNames.insert(GetRaceShortName(player)).second);
    EXPECT_TRUE(adjectives.insert(GetRaceAdjective(player)).second);
    EXPECT_STRNE(GetRaceAdjective(player), "NoName");
  }
  std::set<std::string> planets;
  for (uint16_t id = 1; id <= kPlanetNameCount; ++id) {
    // Trimmed first, so that two names differing only in their padding count as the same.
    std::string name = Trimmed(GetStoredPlanetName(id));
    EXPECT_FALSE(name.empty()) << id;
    EXPECT_TRUE(planets.insert(name).second) << name;
  }
}

}  // namespace

}  // namespace zenomap

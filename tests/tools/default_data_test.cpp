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

// Checks the game data shipped in the source tree for balance and completeness. Before each test
// the fixture compiles that data into a directory below base_, points the game and root
// directories there and loads the results into the tables of data. The tests then only read those
// tables: they compare neighbouring ids, average hull costs by tech level, and look for gaps,
// duplicates and blank names.
class DefaultDataTest : public GlobalFilesTest {
 protected:
  void SetUp() override {
    GlobalFilesTest::SetUp();
    std::string out = base_ + "/data";
    // A fatal failure here or below makes gtest skip the test body, so no test runs on tables that
    // were not loaded.
    ASSERT_TRUE(CompileGameData(*data, std::string(ZENOMAP_SOURCE_DIR) + "/data", out));
    // Must come after the compile and before the reads, so that the readers look in the compiled
    // output.
    gGameDirectory = out;
    gRootDirectory = out;
    // The && chain stops at the first reader that fails, and Succeeds has by then printed that
    // reader's status.
    ASSERT_TRUE(Succeeds(ReadHullSpecs(*data)) && Succeeds(ReadEngineSpecs(*data)) && Succeeds(ReadBeamSpecs(*data)) &&
                Succeeds(ReadTorpSpecs(*data)) && Succeeds(ReadTrueHull(*data)) && Succeeds(ReadRaceNames(*data)) &&
                Succeeds(ReadPlanetNames(*data)));
  }
};

// Strips the padding of fixed-width names; a field of spaces alone becomes "", which the callers
// take as a missing name.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Each id is compared with the one before it, hence the start at 2. Engine tech levels must rise
// strictly, while neighbouring beams or torpedoes may share a level as long as their costs still
// rise.
TEST_F(DefaultDataTest, WeaponsAndEnginesCostMoreAtHigherTechLevels) {
  for (uint16_t id = 2; id <= kEngineCount; ++id) {
    EXPECT_GT(data->Engines.At(id).TechLevel, data->Engines.At(id - 1).TechLevel) << "engine " << id;
    EXPECT_GT(data->Engines.At(id).CostMc, data->Engines.At(id - 1).CostMc) << "engine " << id;
  }
  for (uint16_t id = 2; id <= kBeamCount; ++id) {
    EXPECT_GE(data->Beams.At(id).TechLevel, data->Beams.At(id - 1).TechLevel) << "beam " << id;
    EXPECT_GT(data->Beams.At(id).CostMc, data->Beams.At(id - 1).CostMc) << "beam " << id;
  }
  for (uint16_t id = 2; id <= kTorpCount; ++id) {
    EXPECT_GE(data->Torps.At(id).TechLevel, data->Torps.At(id - 1).TechLevel) << "torpedo " << id;
    EXPECT_GT(data->Torps.At(id).TorpCost, data->Torps.At(id - 1).TorpCost) << "torpedo " << id;
    EXPECT_GT(data->Torps.At(id).LauncherCost, data->Torps.At(id - 1).LauncherCost) << "torpedo " << id;
  }
}

TEST_F(DefaultDataTest, BetterEnginesUseLessFuelAndFasterWarpUsesMore) {
  for (uint16_t warp = 1; warp <= 9; ++warp) {
    for (uint16_t id = 2; id <= kEngineCount; ++id)
      EXPECT_LT(FuelUseOf(data->Engines.At(id), warp), FuelUseOf(data->Engines.At(id - 1), warp))
          << id << " at " << warp;
    // The warp > 1 condition skips this loop at warp 1, which has no slower warp to compare with.
    for (uint16_t id = 1; id <= kEngineCount && warp > 1; ++id)
      EXPECT_GT(FuelUseOf(data->Engines.At(id), warp), FuelUseOf(data->Engines.At(id), warp - 1))
          << id << " at " << warp;
  }
}

TEST_F(DefaultDataTest, HullsAreSoundAndCostRisesWithTechLevel) {
  std::map<int, std::pair<long, int>> costByTech;  // tech level -> (sum, count)
  for (uint16_t hull = 1; hull <= kHullCount; ++hull) {
    SCOPED_TRACE("hull " + std::to_string(hull));
    EXPECT_FALSE(Trimmed(FieldText(data->Hulls.At(hull).Name)).empty());
    EXPECT_GE(data->Hulls.At(hull).TechLevel, 1);
    EXPECT_LE(data->Hulls.At(hull).TechLevel, 10);
    EXPECT_GE(data->Hulls.At(hull).EngineCount, 1);
    EXPECT_GE(data->Hulls.At(hull).Crew, 1);
    EXPECT_GT(data->Hulls.At(hull).FuelTank, 0);
    EXPECT_GT(data->Hulls.At(hull).Mass, 0);
    // The ship table holds at most 20 of each.
    EXPECT_LE(data->Hulls.At(hull).MaxBeams, 20);
    EXPECT_LE(data->Hulls.At(hull).MaxLaunchers, 20);
    EXPECT_LE(data->Hulls.At(hull).FighterBays, 20);
    // A tech level seen for the first time starts at (0, 0).
    auto& entry = costByTech[data->Hulls.At(hull).TechLevel];
    entry.first += data->Hulls.At(hull).CostMc;
    entry.second += 1;
  }
  // The map iterates in ascending tech level and holds only levels that have hulls. Two hulls of
  // one level costing 100 and 200 give (300, 2), a mean of 150, which the next level present must
  // exceed.
  double previous = 0;
  for (const auto& [tech, entry] : costByTech) {
    double mean = static_cast<double>(entry.first) / entry.second;
    EXPECT_GT(mean, previous) << "tech " << tech;
    previous = mean;
  }
}

TEST_F(DefaultDataTest, Hull17IsALargeFreighter) {
  // FieldText keeps the field's full width, padding included, so the name is searched for rather
  // than compared.
  EXPECT_NE(FieldText(data->Hulls.At(17).Name).find("Large Freighter"), std::string::npos);
  EXPECT_GE(data->Hulls.At(17).Cargo, 1000);
  EXPECT_EQ(data->Hulls.At(17).MaxBeams + data->Hulls.At(17).MaxLaunchers + data->Hulls.At(17).FighterBays, 0);
}

TEST_F(DefaultDataTest, EveryHullListHoldsHullsFromSlotOneOnAndEveryHullIsListed) {
  std::set<int> listed;
  for (uint16_t player = 1; player <= kTrueHullPlayers; ++player) {
    SCOPED_TRACE("player " + std::to_string(player));
    std::set<int> own;
    int count = 0;
    for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot) {
      int hull = TrueHullOf(data->TrueHulls, player, slot);
      if (hull == 0) continue;
      // With hulls in slots 1, 2 and 4, count is 2 on reaching slot 4, and 3 differs from 4. Empty
      // slots after the last hull are fine.
      EXPECT_EQ(count + 1, slot) << "a gap before slot " << slot;  // free ships count slots from 1
      ++count;
      EXPECT_TRUE(own.insert(hull).second) << "hull " << hull << " twice";
      listed.insert(hull);
    }
    EXPECT_GE(count, 5);
  }
  // The set merges the players' lists, so a hull shared by several players counts once.
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(kHullCount));
}

TEST_F(DefaultDataTest, NamesAreFilledAndDistinct) {
  std::set<std::string> longNames, shortNames, adjectives;
  for (int player = 1; player <= kRaceNamePlayers; ++player) {
    EXPECT_TRUE(longNames.insert(data->RaceNames.Of(player).Long).second);
    EXPECT_TRUE(shortNames.insert(data->RaceNames.Of(player).Short).second);
    EXPECT_TRUE(adjectives.insert(data->RaceNames.Of(player).Adjective).second);
    EXPECT_STRNE(data->RaceNames.Of(player).Adjective, "NoName");
  }
  std::set<std::string> planets;
  for (uint16_t id = 1; id <= kPlanetNameCount; ++id) {
    // Ids start at 1 but the array at 0; trimming first makes names that differ only in trailing
    // spaces count as duplicates.
    std::string name = Trimmed(FieldText(data->PlanetNames.Names[id - 1]));
    EXPECT_FALSE(name.empty()) << id;
    EXPECT_TRUE(planets.insert(name).second) << name;
  }
}

}  // namespace

}  // namespace zenomap

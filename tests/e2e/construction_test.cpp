// Whole runs of zenomap over a fresh game directory with the bundled data as
// root, read back with the data store's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/files.h"
#include "core/messages.h"
#include "game_run_fixture.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "support/file_bytes.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

class ConstructionRun : public GameRunTest {
 protected:
  // zenomap with the seed option, the game directory and the bundled data
  // as root directory.
  ProcessResult Run(const std::string& seedOption, const std::string& game) const {
    std::vector<std::string> arguments = {ZENOMAP_EXE};
    for (size_t start = 0, space; start < seedOption.size(); start = space + 1) {
      space = std::min(seedOption.find(' ', start), seedOption.size());
      arguments.push_back(seedOption.substr(start, space - start));
    }
    arguments.push_back(game);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(arguments, base_.string());
  }
  // Reads the map and the planets a run wrote.
  void ReadBack(const std::string& game) {
    GameData& read = FreshData();
    gGameDirectory = gRootDirectory = game;
    ASSERT_TRUE(Succeeds(ReadStarMap(read)));
    uint16_t count = 0;
    ASSERT_TRUE(Succeeds(ReadPlanets(read.Planets, count)));
    EXPECT_EQ(count, 500);
  }
};

// Squared distance the short way round the default 2000 x 2000 map.
uint32_t WrappedDistanceSquared(const StarMapTable& map, uint16_t a, uint16_t b) {
  int32_t dx = std::abs(map.At(a).X - map.At(b).X);
  int32_t dy = std::abs(map.At(a).Y - map.At(b).Y);
  dx = std::min(dx, 2000 - dx);
  dy = std::min(dy, 2000 - dy);
  return static_cast<uint32_t>(dx * dx + dy * dy);
}

bool OnClosedRectangle(const StarMapEntry& position) {
  int x = position.X, y = position.Y;
  return 1000 <= x && x <= 3000 && 1000 <= y && y <= 3000;
}

void ExpectHomeworldValues(const PlanetRecord& planet, uint32_t race) {
  SCOPED_TRACE(testing::Message() << "race " << race << " planet " << planet.PlanetId);
  EXPECT_EQ(planet.Mines, 100);
  EXPECT_EQ(planet.Factories, 150);
  EXPECT_EQ(planet.Defence, 100);
  const uint32_t cargo[7] = {2000, 300, 350, 150, 3000000, 1000, 15000};
  for (uint32_t kind = 0; kind < 7; ++kind) EXPECT_EQ(CargoOf(planet, kind), cargo[kind]) << kind;
  const uint32_t core[4] = {4000, 2000, 3500, 1650};
  const uint16_t density[4] = {20, 20, 15, 95};
  for (uint32_t m = 0; m < 4; ++m) {
    EXPECT_EQ(planet.*kPlanetCoreFields[m], core[m]) << m;
    EXPECT_EQ(planet.*kPlanetDensityFields[m], density[m]) << m;
  }
  EXPECT_EQ(planet.ColonistTax, 6);
  EXPECT_EQ(planet.ColonistHappy, 80);
  EXPECT_EQ(NativesOf(planet), 0u);
  EXPECT_EQ(planet.NativeRace, 0u);
  EXPECT_EQ(planet.NativeHappy, 80);
  // Player race 7 gets a desert under CrystalsPreferDeserts.
  EXPECT_EQ(TemperatureOf(planet), race == 7 ? 100 : 50);
}

TEST_F(ConstructionRun, DefaultSettingsAndSeed42GiveAFairUniverse) {
  std::string game = MakeGame("g1", "");
  ProcessResult run = Run("-s 42", game);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Random seed is 42\n"), std::string::npos);
  EXPECT_NE(run.out.find("Mastering done.\n"), std::string::npos);
  ReadBack(game);

  std::vector<uint16_t> present;
  for (uint16_t id = 1; id <= 500; ++id) {
    if (!OnClosedRectangle(data->StarMap.At(id))) continue;
    present.push_back(id);
    int x = data->StarMap.At(id).X, y = data->StarMap.At(id).Y;
    EXPECT_TRUE(1000 < x && x < 3000 && 1000 < y && y < 3000) << id << " at " << x << "," << y;
  }
  ASSERT_EQ(present.size(), 500u);
  for (size_t i = 0; i < present.size(); ++i) {
    for (size_t j = i + 1; j < present.size(); ++j) {
      ASSERT_GE(WrappedDistanceSquared(data->StarMap, present[i], present[j]), 6u * 6u)
          << present[i] << " " << present[j];
    }
  }

  std::vector<uint16_t> homeworld(12, 0);
  for (uint16_t id : present) {
    uint32_t owner = data->Planets.At(id).Owner;
    if (owner == 0) continue;
    ASSERT_LE(owner, 11u);
    EXPECT_EQ(homeworld[owner], 0) << "race " << owner << " owns two planets";
    homeworld[owner] = id;
  }
  for (uint32_t r = 1; r <= 11; ++r) {
    ASSERT_NE(homeworld[r], 0) << "race " << r << " has no homeworld";
    ExpectHomeworldValues(data->Planets.At(homeworld[r]), r);
    for (uint32_t q = 1; q < r; ++q)
      EXPECT_GE(WrappedDistanceSquared(data->StarMap, homeworld[r], homeworld[q]), 400u * 400u);
  }
}

TEST_F(ConstructionRun, OneSeedGivesOneUniverse) {
  std::string first = MakeGame("a", "");
  std::string second = MakeGame("b", "");
  ASSERT_EQ(Run("-s 42", first).status, 0);
  // The seed is joined to its option here and separate in the first run, so both spellings must
  // give the same files.
  ASSERT_EQ(Run("-s42", second).status, 0);
  for (const char* file : {"xyplan.dat", "xyplan.hst", "pdata.hst", "gen.hst"}) {
    std::string bytes = ReadFileBytes(first + "/" + file);
    // Two empty results would compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes, ReadFileBytes(second + "/" + file)) << file;
  }
}

// The seed a run printed as "Random seed is N", or -1.
long PrintedSeed(const std::string& out) {
  const std::string key = "Random seed is ";
  const std::size_t at = out.find(key);
  return at == std::string::npos ? -1 : std::stol(out.substr(at + key.size()));
}

// What a run writes that the clock does not touch (wormhole.txt carries a
// stamp, zenomap.log the run time).
const char* const kUniverseFiles[] = {"xyplan.dat", "xyplan.hst",  "pdata.hst",    "ship.hst",
                                      "bdata.hst",  "mines.hst",   "extmines.hst", "gen.hst",
                                      "grey.hst",   "refdata.hst", "mess.ext",     "messpnt.ext"};

// Without -s the seed comes from the clock: runs at different seconds get
// different seeds and different universes, and the printed seed given back
// with -s makes the first universe again.
TEST_F(ConstructionRun, SeedlessRunsTakeTheClocksSeedWhichMakesTheUniverseAgain) {
  const std::string first = MakeGame("clock-1", ""), second = MakeGame("clock-2", ""), again = MakeGame("again", "");
  const ProcessResult one = Run("", first);
  ASSERT_EQ(one.status, 0) << one.out;
  // The second run starts at a later second than the first one ended.
  const std::time_t firstEnded = std::time(nullptr);
  while (std::time(nullptr) <= firstEnded) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const ProcessResult two = Run("", second);
  ASSERT_EQ(two.status, 0) << two.out;
  const long seed = PrintedSeed(one.out);
  ASSERT_GE(seed, 0) << one.out;
  ASSERT_GE(PrintedSeed(two.out), 0) << two.out;
  EXPECT_NE(PrintedSeed(two.out), seed) << "the clock was read a second later";
  EXPECT_NE(ReadFileBytes(first + "/xyplan.dat"), ReadFileBytes(second + "/xyplan.dat"));

  const ProcessResult three = Run("-s " + std::to_string(seed), again);
  ASSERT_EQ(three.status, 0) << three.out;
  EXPECT_EQ(PrintedSeed(three.out), seed);
  for (const char* file : kUniverseFiles) {
    const std::string bytes = ReadFileBytes(first + "/" + file);
    EXPECT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes, ReadFileBytes(again + "/" + file)) << file;
  }
}

TEST_F(ConstructionRun, MapManipulativePathEndsWithoutWritingAGame) {
  std::string game = MakeGame("m", "MapManipulativeAlgorithm = Yes\n");
  ProcessResult run = Run("-s 42", game);
  EXPECT_EQ(run.status, 255);
  // The line end right after the name keeps this from matching the error text below, where " =
  // Yes" follows it.
  EXPECT_NE(run.out.find("MapManipulativeAlgorithm\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Error: MapManipulativeAlgorithm = Yes creates no map and no planets"), std::string::npos)
      << run.out;
  for (const char* file : {"xyplan.dat", "pdata.hst", "ship.hst", "gen.hst", "nextturn.hst"}) {
    EXPECT_FALSE(std::filesystem::exists(game + "/" + file)) << file;
  }
}

TEST_F(ConstructionRun, ImpossibleSearchEndsWithTheErrorAndNoGame) {
  std::string game = MakeGame("f",
                              "HomeworldsRadius = 1000\nMaxHWCounter = 10\nMaxMapCounter = 2\n"
                              "MaxPlanetCounter = 2\n");
  ProcessResult run = Run("-s 42", game);
  EXPECT_EQ(run.status, 255);
  // Matched as one string, so the two error lines must stand directly after each other.
  EXPECT_NE(run.out.find("Error: Homeworlds cannot be found !\n"
                         "Error: Change parameters in config file or run again.\n"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(std::filesystem::exists(game + "/pdata.hst"));
}

// The host plays a smaller map than the one zenomap.src has the generator
// fill, so most planets lie outside the host's map and can carry no
// homeworld: the account of the failed maps names the host's settings, not
// the generator's checks.
TEST_F(ConstructionRun, HostsSmallerMapIsNamedAsTheSettingToChange) {
  const std::string game = MakeGame("h", "WraparoundRectangle = 1000,1000,3000,3000\nMaxMapCounter = 3\n");
  std::ofstream(game + "/zconfig.src")
      << "%zorax\nAllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,1200,1200\n";
  const ProcessResult run = Run("-s 42", game);
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.out.find("\nMaps tried: 3; 3 had fewer than 11 planets inside the host's map (WraparoundRectangle and "
                         "AllowWraparoundMap in zconfig.src); 0 had fewer than 11 candidates after the map checks "
                         "(HomeworldsRange, NearPlanetsNo, FarPlanetsNo, NearSearchRadius, FarSearchRadius).\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Error: Homeworlds cannot be found !\n"), std::string::npos) << run.out;
  EXPECT_FALSE(std::filesystem::exists(game + "/pdata.hst"));
}

}  // namespace

}  // namespace zenomap

// The fairness table of a small universe whose distances, native incomes and
// minerals are known by hand.
#include <cmath>

#include "gamedata/hostconfig.h"
#include "tools/zenoview/fairness/fairness.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

// Three races: 1 at (1200,1200), 2 at (1500,1600) (500 light years from 1),
// 4 at (2100,1600) (600 from 2). Around race 1: planet 4 at exactly the near
// radius (100), planet 5 at the cash and mineral radius (150), planet 6 at
// the far radius (200). Around race 2: planet 7, 99 away.
class FairnessGameTest : public GlobalFilesTest {
 protected:
  // Leaves out the wrap setting, which BuildGame appends, so the text must end with a line break.
  // The radii are chosen to fall exactly on planet distances, which tests that a planet on the
  // radius counts.
  static constexpr const char* kSettings =
      "%ZENOMAP\n"
      "NearSearchRadius = 100\nFarSearchRadius = 200\nNativeCashSearchRadius = 150\nMineSearchRadius = 150\n"
      "MaxMineTurns = 10\nHomeworldsRadius = 300\nWraparoundRectangle = 1000,1000,3000,3000\n";

  void SetUp() override {
    GlobalFilesTest::SetUp();
    SetAllDefaults(*data);
    BuildGame(2100, 1600, "AllowWraparoundMap = No\n");
  }

  void BuildGame(int x3, int y3, const std::string& wrap) {
    const int positions[][2] = {{1200, 1200}, {1500, 1600}, {x3, y3},    {1260, 1280},
                                {1200, 1350}, {1320, 1360}, {1500, 1699}};
    for (uint16_t id = 1; id <= 7; ++id) {
      data->StarMap.At(id).X = static_cast<uint16_t>(id == 3 ? x3 : positions[id - 1][0]);
      data->StarMap.At(id).Y = static_cast<uint16_t>(id == 3 ? y3 : positions[id - 1][1]);
    }
    ASSERT_TRUE(Succeeds(WriteStarMap(data->StarMap)));
    InitPlanets(*data);
    for (const auto& [planet, owner] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 1}})
      data->Planets.At(static_cast<uint16_t>(planet)).Owner = static_cast<uint32_t>(owner);
    // 24 megacredits: ((2 x 0.5 + 5) - 1) / 0.85 x 10000 x 2 + 2500, / 5000.
    AddNatives(4, 1, 2, 1000000);
    // 105 doubled for race 6: ((4 x 0.5 + 5) - sqrt 2) / 0.85 x 20000 x 4 + 2500, / 5000.
    AddNatives(5, 6, 4, 2000000);
    AddNatives(6, 1, 9, 5000000);      // beyond the cash radius
    data->Planets.At(4).CoreT = 1000;  // 1000 in 10 turns at 100 a turn: 100
    SetDensity(data->Planets.At(4), CargoTritanium, 50);
    data->Planets.At(5).CoreD = 300;  // 20 a turn for 10 turns: 200, so 20
    SetDensity(data->Planets.At(5), CargoDuranium, 10);
    data->Planets.At(7).CoreM = 555;  // all 555 in 10 turns: 55
    SetDensity(data->Planets.At(7), CargoMolybdenum, 100);
    ASSERT_TRUE(Succeeds(WritePlanets(*data, 500)));
    data->Starbases.Clear();
    CreateStarbase(*data, 1);
    CreateStarbase(*data, 2);
    ASSERT_TRUE(Succeeds(WriteStarbases(data->Starbases, 500, 0)));
    std::string reference = Le16(0) + Le16(2) + Le16(0) + Le16(1) + Le16(2) + Le16(0) + Le16(3);
    reference.resize(166, '\0');
    WriteFileBytes(GamePath("refdata.hst"), reference);
    StartRaceNames(data->RaceNames);
    SetRaceAdjective(data->RaceNames, 1, "Aster");
    SetRaceAdjective(data->RaceNames, 2, "Brisk");
    SetRaceAdjective(data->RaceNames, 4, "Corvid");
    ASSERT_TRUE(Succeeds(WriteRaceNames(data->RaceNames)));
    StartPlanetNames(data->PlanetNames);
    SetStoredPlanetName(data->PlanetNames, 1, "Home A");
    SetStoredPlanetName(data->PlanetNames, 2, "Home B");
    SetStoredPlanetName(data->PlanetNames, 3, "Home C");
    ASSERT_TRUE(Succeeds(WritePlanetNames(data->PlanetNames)));
    WriteFileBytes(GamePath("zenomap.src"), kSettings + wrap);
    RestartStore();
    SetAllDefaults(*data);
  }

  void AddNatives(uint16_t id, uint32_t race, uint32_t government, uint32_t natives) {
    PlanetRecord& planet = data->Planets.At(id);
    planet.NativeRace = race;
    planet.NativeGovernment = government;
    SetNatives(planet, natives);
  }

  std::string FairnessText() {
    // Drops what earlier steps printed, so that the text returned belongs to this run alone.
    TakeConsole();
    EXPECT_EQ(RunViewer({"--fairness", game_, root_}), 0);
    return TakeConsole();
  }
};

TEST_F(FairnessGameTest, TableOfAKnownUniverse) {
  EXPECT_EQ(
      FairnessText(),
      "Fairness of the starts, measured with the settings of zenomap.src: NearSearchRadius 100, "
      "FarSearchRadius 200, NativeCashSearchRadius 150, MineSearchRadius 150, MaxMineTurns 10, "
      "HomeworldsRadius 300, without wrap-around\n"
      "  race adjective     homeworld            at           nearest near  far   cash     T     D     M planets bases "
      " standing  region  cash%  min%\n"
      "   1 Aster          1 Home A           (1200,1200)   500.0 (2)    1    3    234   100    20     0       2     1 "
      "     0.87       4   100%   69%\n"
      "   2 Brisk          2 Home B           (1500,1600)   500.0 (1)    1    1      0     0     0    55       1     1 "
      "     0.52       2     0%   31%\n"
      "*  4 Corvid         3 Home C           (2100,1600)   600.0 (2)    0    0      0     0     0     0       1     0 "
      "     0.17       1     0%    0%\n"
      "min                                                      500.0    0    0      0     0     0     0       1     "
      "0\n"
      "  held by race                                               1    4    4      2     2     2     1       2     "
      "4\n"
      "max                                                      600.0    1    3    234   100    20    55       2     "
      "1\n"
      "spread (max/min)                                          1.20  inf  inf    inf   inf   inf   inf    2.00   "
      "inf\n"
      "Widest spread: near planets, inf: 4 Corvid 0, 1 Aster 1\n"
      "* least favoured: race 4 Corvid (standing 0.17: its values are on average that share of each column's "
      "best)\n"
      "nearest: light years to the nearest other homeworld (its race); near, far: planets within the near and far "
      "search radius;\ncash: native megacredits per turn within NativeCashSearchRadius; T, D, M: minerals minable "
      "per turn within MineSearchRadius;\nplanets, bases: owned at the start; region: the planets nearer its "
      "homeworld than any other, cash%, min%: their share of the map's native cash and minable minerals\n");
}

// The same figures come as data for a program that scores universes.
TEST_F(FairnessGameTest, TableAsData) {
  gGameDirectory = game_;
  gRootDirectory = root_;
  FairnessTable table;
  ASSERT_TRUE(ReadGameFairness(*data, table)) << TakeConsole();
  ASSERT_EQ(table.Rows.size(), 3u);
  EXPECT_EQ(table.Rows[2].Race, 4);
  EXPECT_EQ(table.Rows[2].NearestRace, 2);
  EXPECT_DOUBLE_EQ(table.Rows[0].Values[kNativeCash], 234);
  EXPECT_DOUBLE_EQ(table.Columns[kNearestHomeworld].Spread, 1.2);
  EXPECT_TRUE(std::isinf(table.Columns[kNearPlanets].Spread));
  EXPECT_DOUBLE_EQ(table.Columns[kOwnedPlanets].Spread, 2);
  EXPECT_EQ(table.Columns[kMineM].MinRace, 1);
  EXPECT_EQ(table.LeastFavoured, 4);
  EXPECT_TRUE(table.Origin.GeneratorFile);
}

// Distances are the generator's: across the seam, with its BorderWidth.
TEST_F(FairnessGameTest, NearestHomeworldAcrossTheSeam) {
  BuildGame(2950, 1200, "AllowWraparoundMap = Yes\nBorderWidth = 10\n");
  const std::string text = FairnessText();
  // 1200 - 1000 + 3000 - 2950 + 10 = 260 light years the short way.
  EXPECT_NE(text.find("   1 Aster          1 Home A           (1200,1200)   260.0 (4)"), std::string::npos) << text;
  EXPECT_NE(text.find("*  4 Corvid         3 Home C           (2950,1200)   260.0 (1)"), std::string::npos) << text;
  EXPECT_NE(text.find("HomeworldsRadius 300, with wrap-around"), std::string::npos) << text;
  // Planets 4 to 7 lie nearer Home A or Home B whichever way is measured:
  // Home C, 260 light years from Home A across the seam, keeps itself alone.
  EXPECT_NE(text.find("     0.11       1     0%    0%\n"), std::string::npos) << text;
}

// The table as data holds each race's territory: its planets and its
// shares of the map's cash and minable minerals, all adding up to the map.
TEST_F(FairnessGameTest, TerritoriesShareOutTheWholeMap) {
  gGameDirectory = game_;
  gRootDirectory = root_;
  FairnessTable table;
  ASSERT_TRUE(ReadGameFairness(*data, table)) << TakeConsole();
  ASSERT_EQ(table.Rows.size(), 3u);
  int planets = 0;
  double cash = 0, minerals = 0;
  for (const FairnessRow& row : table.Rows) {
    planets += row.RegionPlanets;
    cash += row.RegionCashShare;
    minerals += row.RegionMineralShare;
  }
  EXPECT_EQ(planets, 7);
  EXPECT_DOUBLE_EQ(cash, 1);
  EXPECT_DOUBLE_EQ(minerals, 1);
  // T 100 and D 20 near Home A, M 55 near Home B.
  EXPECT_DOUBLE_EQ(table.Rows[0].RegionMineralShare, 120.0 / 175.0);
  EXPECT_EQ(table.Columns[kMineM].MaxRace, 2);
  EXPECT_EQ(WidestSpreadText(table), "Widest spread: near planets, inf: 4 Corvid 0, 1 Aster 1");
}

TEST_F(FairnessGameTest, WithoutSettingsTheDefaultsAreNamed) {
  std::remove(GamePath("zenomap.src").c_str());
  const std::string text = FairnessText();
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // text begins.
  EXPECT_EQ(text.rfind("Fairness of the starts, measured with the settings of the generator's defaults: ", 0), 0u)
      << text;
}

// One way to spoil a complete game: a single file is removed or overwritten, and the viewer has to
// name the problem.
struct FairnessFault {
  const char* what;
  const char* file;
  std::string bytes;  // empty: the file is removed
  // A part of the expected console output, not the whole of it.
  std::string message;
};

// A case shows as its label in test names and messages.
void PrintTo(const FairnessFault& c, std::ostream* os) { *os << c.what; }

class FairnessFaultTest : public FairnessGameTest, public testing::WithParamInterface<FairnessFault> {};

// SetUp has already written a complete game, so the one file changed here is what causes the
// refusal. Besides status 1 and the message, the heading must be absent, which shows that no part
// of a table was printed.
TEST_P(FairnessFaultTest, NoTableAndAClearMessage) {
  const FairnessFault& c = GetParam();
  if (c.bytes.empty())
    std::remove(GamePath(c.file).c_str());
  else
    WriteFileBytes(GamePath(c.file), c.bytes);
  TakeConsole();
  EXPECT_EQ(RunViewer({"--fairness", game_, root_}), 1);
  const std::string console = TakeConsole();
  EXPECT_NE(console.find(c.message), std::string::npos) << console;
  EXPECT_EQ(console.find("Fairness of the starts"), std::string::npos) << console;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FairnessFaultTest,
    testing::Values(FairnessFault{"no homeworlds", "refdata.hst", "",
                                  "No fairness table: refdata.hst, which names the homeworlds, is not in the game"},
                    FairnessFault{"short homeworlds", "refdata.hst", "ab", "refdata.hst"},
                    FairnessFault{"no planets", "pdata.hst", "", "No pdata.hst in the game directory"}),
    [](const testing::TestParamInfo<FairnessFault>& info) {
      std::string name = info.param.what;
      // GoogleTest allows only letters, digits and underscores in these names, so "no homeworlds"
      // becomes "no_homeworlds". The cast matters because std::isalnum is undefined for negative
      // values.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// Settings the generator would refuse: the picture says so and goes on with
// the defaults; the table alone is refused rather than shown with figures
// the game was not made with.
TEST_F(FairnessGameTest, UnreadableSettingsAreNamed) {
  // The settings already hold a valid MaxMineTurns; the second, non-numeric line is what makes
  // them unreadable.
  WriteFileBytes(GamePath("zenomap.src"), std::string(kSettings) + "MaxMineTurns = many\n");
  EXPECT_EQ(RunViewer({"--svg", base_ + "/picture.svg", game_, root_}), 0);
  const ParsedSvg svg = ParseSvgFile(base_ + "/picture.svg");
  EXPECT_TRUE(svg.HasTextContaining("the settings cannot be processed (")) << testing::PrintToString(svg.Texts);
  // Clears what the picture run printed, so the checks below see only the output of the fairness
  // run.
  TakeConsole();
  EXPECT_EQ(RunViewer({"--fairness", game_, root_}), 1);
  const std::string console = TakeConsole();
  EXPECT_NE(console.find("zenomap.src"), std::string::npos) << console;
  EXPECT_EQ(console.find("Fairness of the starts"), std::string::npos) << console;
}

}  // namespace

}  // namespace zenomap

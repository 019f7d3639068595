#include "universe/star_map_create.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/kept_files.h"
#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"
#include "random/ranmar.h"
#include "star_map_test_support.h"
#include "support/full_disk.h"
#include "universe/distances.h"

namespace zenomap {

namespace {

// The sum of X (or Y) over all 500 records, as the coordinate-sum step sees it.
int32_t SumX(const WorkingMap& map) {
  // At most 500 * 65535 = 32767500, so 32 bits are enough.
  int32_t sum = 0;
  for (int id = 1; id <= kPlanetCount; ++id) sum += map[id].X;
  return sum;
}
int32_t SumY(const WorkingMap& map) {
  int32_t sum = 0;
  for (int id = 1; id <= kPlanetCount; ++id) sum += map[id].Y;
  return sum;
}

class StarMapTest : public GeneratorTest {
 protected:
  const MapRectangle standard_{1000, 1000, 3000, 3000};

  // The map read back from a written map file.
  WorkingMap ReadMap(const std::string& name) {
    std::string bytes = ReadFileBytes(Path(name));
    EXPECT_EQ(bytes.size(), 3000u);
    WorkingMap map{};
    for (int id = 1; id <= kPlanetCount && bytes.size() == 3000u; ++id) {
      auto word = [&](int k) {
        std::size_t at = 6 * (id - 1) + 2 * k;
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
      };
      map[id] = {word(0), word(1), word(2)};
    }
    return map;
  }
  static bool Inside(const MapRecord& record, const MapRectangle& r) {
    return r.x1 < record.X && record.X < r.x2 && r.y1 < record.Y && record.Y < r.y2;
  }
  static bool Off(const MapRecord& record, const MapRectangle& r) {
    return (record.X <= r.x1 || record.X >= r.x2) && (record.Y <= r.y1 || record.Y >= r.y2);
  }
  // Every present planet strictly inside, every other one off in a corner,
  // present planets at least PlanetsMinDistance apart.
  void ExpectFinishedMap(const WorkingMap& map, const MapRectangle& r) {
    int64_t minimum = settings.PlanetsMinDistance;
    for (int i = 1; i <= kPlanetCount; ++i) {
      EXPECT_EQ(map[i].Unused, 0) << i;
      if (!universe.Present[i]) {
        EXPECT_TRUE(Off(map[i], r)) << i;
        continue;
      }
      EXPECT_TRUE(Inside(map[i], r)) << i;
      for (int j = i + 1; j <= kPlanetCount; ++j) {
        if (!universe.Present[j]) continue;
        ASSERT_GE(PointDistanceSquared(universe.Wrap, map[i].X, map[i].Y, map[j].X, map[j].Y), minimum * minimum)
            << i << " " << j;
      }
    }
  }
  // The stop of a map creation, as the run prints it; nothing else may be
  // printed.
  std::string CreateAndCaptureStop() {
    const Status created = CreateMap();
    EXPECT_TRUE(created.Failed());
    EXPECT_EQ(Console(), "") << "printed past the status";
    return PrintedText(created);
  }
  // ChoosePresentPlanets and CreateStarMap on a universe started from the
  // settings as they are now, as a construction calls them.
  Status ChoosePresent() {
    StartUniverse();
    return ChoosePresentPlanets(universe, random, settings);
  }
  Status CreateMap() {
    StartUniverse();
    return CreateStarMap(universe, random, settings, options, Mask());
  }
  // A position through the mask read last, which must accept one.
  MapPosition Place(const MapRectangle& rectangle) {
    Status status;
    const std::optional<MapPosition> position = PlaceInRectangle(random, rectangle, Mask(), status);
    EXPECT_TRUE(position.has_value()) << PrintedText(status);
    return position.value_or(MapPosition{0, 0});
  }
  bool SpacingPass(WorkingMap& map, const MapRectangle& rectangle) {
    Status status;
    const bool moved = RunSpacingPass(map, random, universe, settings, rectangle, Mask(), status);
    EXPECT_TRUE(status.Ok()) << PrintedText(status);
    return moved;
  }
};

// ---- ChoosePresentPlanets ----

TEST_F(StarMapTest, PresentPlanetCountsAndTheirDrawPaths) {
  // 250 and more start full and remove drawn planets; 249 and fewer start
  // empty and add them. The first draw names a planet removed or added.
  struct Case {
    int32_t number;
    bool firstDrawnPresent;
  };
  for (Case c : {Case{250, false}, Case{499, false}, Case{249, true}, Case{1, true}}) {
    settings.PlanetsNumber = c.number;
    random.Seed(77);
    int firstDrawn = random.Below(kPlanetCount) + 1;
    random.Seed(77);
    ASSERT_TRUE(ChoosePresent().Ok());
    EXPECT_EQ(CountPresent(), c.number);
    EXPECT_EQ(universe.Present[firstDrawn], c.firstDrawnPresent) << c.number;
    EXPECT_FALSE(universe.Present[0]);
  }
}

TEST_F(StarMapTest, FullMapDrawsNothingEvenWithProvidedHomeworlds) {
  settings.ProvideHomeworlds = true;
  random.Seed(5);
  int32_t first = random.Below(1000000);
  random.Seed(5);
  ASSERT_TRUE(ChoosePresent().Ok());
  EXPECT_EQ(CountPresent(), 500);
  EXPECT_EQ(random.Below(1000000), first);
}

TEST_F(StarMapTest, ProvidedHomeworldsAreAlwaysPresent) {
  settings.ProvideHomeworlds = true;
  settings.Homeworlds = {0, 401, 402, 403, 0, 405, 406, 407, 408, 409, 410, 411};
  settings.RaceIsPlaying[11] = false;  // its id does not count
  for (int32_t number : {11, 12, 249, 250, 499}) {
    random.Seed(number);
    settings.PlanetsNumber = number;
    ASSERT_TRUE(ChoosePresent().Ok());
    EXPECT_EQ(CountPresent(), number);
    for (int race = 1; race <= 10; ++race)
      EXPECT_TRUE(settings.Homeworlds[race] == 0 || universe.Present[settings.Homeworlds[race]]) << number;
  }
}

TEST_F(StarMapTest, TooFewPlanetsForTheProvidedHomeworldsStop) {
  settings.ProvideHomeworlds = true;
  settings.PlanetsNumber = 10;  // 11 provided homeworlds
  random.Seed(3);
  const Status chosen = ChoosePresent();
  EXPECT_TRUE(chosen.Failed());
  EXPECT_EQ(PrintedText(chosen),
            "Error: PlanetsNumber 10 is too small to hold every provided homeworld. Raise "
            "PlanetsNumber or set ProvideHomeworlds to No.\n");
  // A map creation ends on it too, before anything is placed or written.
  EXPECT_EQ(CreateAndCaptureStop(), PrintedText(chosen));
  EXPECT_FALSE(std::filesystem::exists(Path("xyplan.dat")));
}

// ---- Positions ----

TEST_F(StarMapTest, PlacementStaysStrictlyInside) {
  const MapRectangle tight{10, 20, 12, 23};
  random.Seed(9);
  for (int k = 0; k < 2000; ++k) {
    MapPosition p = Place(tight);
    ASSERT_EQ(p.X, 11);
    ASSERT_TRUE(p.Y == 21 || p.Y == 22) << p.Y;
  }
}

TEST_F(StarMapTest, OffMapSidesFollowTheDraw) {
  random.Seed(11);
  std::vector<int32_t> draws;
  for (int k = 0; k < 200; ++k) draws.push_back(random.Below(100));
  random.Seed(11);
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(OffMapX(random, standard_), draws[2 * k] > 50 ? 500 : 3500);
    EXPECT_EQ(OffMapY(random, {1000, 3001, 3000, 9000}), draws[2 * k + 1] > 50 ? 1500 : 10500);
  }
}

TEST_F(StarMapTest, MaskCostsOneDrawPerPosition) {
  // A white mask accepts every position, after one more draw each.
  random.Seed(21);
  std::vector<int32_t> draws;
  for (int k = 0; k < 6; ++k) draws.push_back(random.Below(k % 3 == 2 ? 255 : 1999));
  WriteFileBytes(Path("white.pgm"), "P2\n2 2\n255\n255 255 255 255\n");
  ASSERT_NO_FATAL_FAILURE(ReadMask("white.pgm"));
  random.Seed(21);
  for (int k = 0; k < 2; ++k) {
    MapPosition p = Place(standard_);
    EXPECT_EQ(p.X, 1001 + draws[3 * k]);
    EXPECT_EQ(p.Y, 1001 + draws[3 * k + 1]);
  }
}

TEST_F(StarMapTest, MaskSteersPositionsToItsBrightPixels) {
  // Only the top middle pixel is lit: the middle third of X, the upper half of Y.
  WriteFileBytes(Path("mask.pgm"), std::string("P5\n3 2\n255\n") + std::string("\0\xff\0\0\0\0", 6));
  ASSERT_NO_FATAL_FAILURE(ReadMask("mask.pgm"));
  random.Seed(4);
  for (int k = 0; k < 3000; ++k) {
    MapPosition p = Place(standard_);
    ASSERT_GE(p.X, 1668) << p.X;
    ASSERT_LE(p.X, 2333) << p.X;
    ASSERT_GE(p.Y, 2001) << p.Y;
    ASSERT_LE(p.Y, 2999) << p.Y;
  }
}

TEST_F(StarMapTest, MaskWithoutReachablePixelStopsAtTheBound) {
  // Only column 0 is ever sampled over a rectangle one position wide.
  WriteFileBytes(Path("dark.pgm"), "P2\n3 1\n9\n0 0 9\n");
  ASSERT_NO_FATAL_FAILURE(ReadMask("dark.pgm"));
  random.Seed(2);
  Status status;
  EXPECT_FALSE(PlaceInRectangle(random, {10, 10, 12, 20}, Mask(), status).has_value());
  EXPECT_TRUE(status.Failed());
  EXPECT_EQ(PrintedText(status),
            "Error: The map mask dark.pgm refused 1000000 positions in a row for one planet. "
            "Use a mask with more bright area, or run without -k.\n");
}

// The same stop ends a map creation at the initial placement: nothing is
// written.
TEST_F(StarMapTest, MaskThatRefusesAPlanetEndsTheMapCreation) {
  WriteFileBytes(Path("dark.pgm"), "P2\n3 1\n9\n0 0 9\n");
  ASSERT_NO_FATAL_FAILURE(ReadMask("dark.pgm"));
  settings.WraparoundRectangle = {1000, 1000, 1002, 3000};
  settings.PlanetsNumber = 3;
  random.Seed(2);
  EXPECT_EQ(CreateAndCaptureStop(),
            "Error: The map mask dark.pgm refused 1000000 positions in a row for one planet. "
            "Use a mask with more bright area, or run without -k.\n");
  EXPECT_FALSE(std::filesystem::exists(Path("xyplan.dat")));
}

// A spacing pass places the planet it moves through the mask too, and ends
// on the same stop.
TEST_F(StarMapTest, MaskThatRefusesAMovedPlanetEndsTheSpacing) {
  WriteFileBytes(Path("dark.pgm"), "P2\n3 1\n9\n0 0 9\n");
  ASSERT_NO_FATAL_FAILURE(ReadMask("dark.pgm"));
  const std::string stop =
      "Error: The map mask dark.pgm refused 1000000 positions in a row for one planet. "
      "Use a mask with more bright area, or run without -k.\n";
  const MapRectangle narrow{1000, 1000, 1002, 3000};
  settings.PlanetsMinDistance = 10;
  SetPresent({7, 9});
  WorkingMap map{};
  map[7] = {1001, 2000, 0};
  map[9] = {1001, 2005, 0};
  const WorkingMap before = map;
  random.Seed(1);
  Status status;
  EXPECT_FALSE(RunSpacingPass(map, random, universe, settings, narrow, Mask(), status));
  EXPECT_EQ(PrintedText(status), stop);
  int32_t passes = 0;
  status = Status{};
  EXPECT_FALSE(RunSpacingPasses(map, random, universe, settings, narrow, Mask(), passes, 10, status));
  EXPECT_EQ(PrintedText(status), stop);
  EXPECT_EQ(passes, 0) << "a pass that ended on the stop was counted";
  EXPECT_EQ(map[7].X, before[7].X);
  EXPECT_EQ(map[7].Y, before[7].Y);
}

// A mask that accepts about one position in a million gives up on about
// every third placement. Of the seeds whose initial placement succeeds, the
// map creation ends on the mask's stop in a spacing pass: with
// PlanetsMinDistance beyond the map every pass moves a planet.
TEST_F(StarMapTest, MapCreationEndsOnTheStopOfASpacingPass) {
  std::string pixels = "1";
  for (int k = 1; k < 16; ++k) pixels += " 0";
  WriteFileBytes(Path("faint.pgm"), "P2\n16 1\n65535\n" + pixels + "\n");
  ASSERT_NO_FATAL_FAILURE(ReadMask("faint.pgm"));
  settings.PlanetsNumber = 2;
  settings.PlanetsMinDistance = 5000;
  int placed = 0;
  for (int32_t seed = 1; placed == 0 && seed <= 40; ++seed) {
    random.Seed(seed);
    StartUniverse();
    ASSERT_TRUE(ChoosePresentPlanets(universe, random, settings).Ok());
    WorkingMap map{};
    if (PlaceInitialPositions(map, random, universe.Present, standard_, Mask()).Failed()) continue;
    ++placed;
    random.Seed(seed);
    EXPECT_EQ(CreateAndCaptureStop(),
              "Error: The map mask faint.pgm refused 1000000 positions in a row for one planet. "
              "Use a mask with more bright area, or run without -k.\n")
        << "seed " << seed;
    EXPECT_FALSE(std::filesystem::exists(Path("xyplan.dat")));
  }
  EXPECT_EQ(placed, 1) << "no seed placed both planets";
}

// ---- Repairs ----

TEST_F(StarMapTest, RectangleScanPutsEveryPlanetOnItsSide) {
  SetPresent({1, 2});
  WorkingMap map{};
  for (int id = 1; id <= kPlanetCount; ++id) map[id] = {500, 500, 0};
  map[1] = {1000, 3000, 0};  // present on both edges
  map[2] = {2000, 2000, 0};  // present and fine
  map[3] = {2000, 2000, 0};  // absent inside
  map[4] = {500, 2000, 0};   // absent beside the rectangle
  random.Seed(8);
  EXPECT_TRUE(ScanRectangle(map, random, universe.Present, standard_));
  EXPECT_TRUE(Inside(map[1], standard_));
  EXPECT_EQ(map[2].X, 2000);
  EXPECT_EQ(map[2].Y, 2000);
  EXPECT_TRUE(Off(map[3], standard_));  // X first, Y after the restart
  EXPECT_EQ(map[4].X, 500);             // only Y had to move
  EXPECT_TRUE(Off(map[4], standard_));
  EXPECT_FALSE(ScanRectangle(map, random, universe.Present, standard_));
}

TEST_F(StarMapTest, SpacingAllowsExactlyTheMinimumDistance) {
  struct Case {
    bool wrap;
    int32_t border, minimum;
    MapRecord second;
    bool moved;
  };
  const Case cases[] = {
      {false, 0, 6, {2006, 2000, 0}, false},    {false, 0, 6, {2005, 2000, 0}, true},
      {false, 0, 5, {2003, 2004, 0}, false},    {false, 0, 6, {2003, 2004, 0}, true},
      {true, 0, 2, {2999, 2000, 0}, false},     {true, 0, 3, {2999, 2000, 0}, true},
      {true, 10, 12, {2999, 2000, 0}, false},   {true, 10, 13, {2999, 2000, 0}, true},
      {false, 0, 1000, {2999, 2000, 0}, false}, {true, 0, 0, {1001, 2000, 0}, false},
  };
  for (const Case& c : cases) {
    settings.AllowWraparoundMap = c.wrap;
    settings.BorderWidth = c.border;
    settings.PlanetsMinDistance = c.minimum;
    StartUniverse();
    SetPresent({7, 9});
    WorkingMap map{};
    const bool wrapCase = c.second.X == 2999;
    map[7] = wrapCase ? MapRecord{1001, 2000, 0} : MapRecord{2000, 2000, 0};
    map[9] = c.second;
    WorkingMap before = map;
    random.Seed(1);
    EXPECT_EQ(SpacingPass(map, standard_), c.moved) << c.minimum << " " << c.wrap;
    EXPECT_EQ(map[7].X != before[7].X || map[7].Y != before[7].Y, c.moved) << c.minimum;
    EXPECT_EQ(map[9].X, before[9].X);  // the later planet of a pair stays
  }
}

TEST_F(StarMapTest, ChangedPassComparesOnlyWithTheNextPresentPlanet) {
  // 1 is too close to 2, and 2 is too close to 4 (3 lies far away).
  settings.PlanetsMinDistance = 10;
  SetPresent({1, 2, 3, 4});
  WorkingMap map{};
  map[1] = {1500, 1500, 0};
  map[2] = {1505, 1500, 0};
  map[3] = {2800, 2800, 0};
  map[4] = {1505, 1505, 0};
  random.Seed(6);
  EXPECT_TRUE(SpacingPass(map, standard_));
  EXPECT_EQ(map[2].X, 1505);  // compared with 3 only in this pass
  EXPECT_EQ(map[2].Y, 1500);
  while (SpacingPass(map, standard_)) {
  }
  EXPECT_GE(PointDistanceSquared(universe.Wrap, map[2].X, map[2].Y, map[4].X, map[4].Y), 100u);
}

// ---- Whole maps ----

TEST_F(StarMapTest, DefaultMapIsFinishedAndItsSumsAreFixed) {
  for (int32_t number : {500, 250, 120}) {
    settings.PlanetsNumber = number;
    random.Seed(42);
    ASSERT_TRUE(CreateMap().Ok()) << number;
    WorkingMap map = ReadMap("xyplan.dat");
    EXPECT_EQ(ReadFileBytes(Path("xyplan.hst")), ReadFileBytes(Path("xyplan.dat")));
    EXPECT_EQ(CountPresent(), number);
    ExpectFinishedMap(map, standard_);
    EXPECT_EQ(SumX(map), ExpectedSumX) << number;
    EXPECT_EQ(SumY(map), ExpectedSumY) << number;
  }
}

TEST_F(StarMapTest, SumsAreLeftAloneWhenTheStepIsOff) {
  struct Case {
    bool fixEnabled, setting, testMode;
  };
  for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    options.ChecksumFixEnabled = c.fixEnabled;
    settings.FixMapChecksums = c.setting;
    options.TestMode = c.testMode;
    random.Seed(42);
    ASSERT_TRUE(CreateMap().Ok());
    WorkingMap map = ReadMap("xyplan.dat");
    ExpectFinishedMap(map, standard_);
    EXPECT_NE(SumX(map), ExpectedSumX);
    EXPECT_NE(SumY(map), ExpectedSumY);
  }
}

TEST_F(StarMapTest, SumShiftMovesEveryRecordOnlyBeyondFiveHundred) {
  // All 500 planets present at X = 2000 + d / 500 (plus 1 on the first
  // d % 500 records), Y summing to its target: a sum d above the target is
  // shifted by whole steps of 500 while more than 500 remain, the rest by
  // single drawn records, one draw each.
  struct Case {
    int32_t d, draws;
  };
  const Case cases[] = {{1, 1}, {500, 500}, {501, 1}, {1000, 500}, {1001, 1}, {-500, 500}, {-501, 1}};
  for (const Case& c : cases) {
    universe.Present.fill(true);
    universe.Present[0] = false;
    WorkingMap map{};
    const int32_t magnitude = c.d > 0 ? c.d : -c.d, sign = c.d > 0 ? 1 : -1;
    for (int id = 1; id <= kPlanetCount; ++id) {
      int32_t offset = magnitude / kPlanetCount + (id <= magnitude % kPlanetCount ? 1 : 0);
      map[id] = {static_cast<uint16_t>(2000 + sign * offset), 2000, 0};
    }
    ASSERT_EQ(SumX(map), ExpectedSumX + c.d);
    random.Seed(31);
    std::vector<int32_t> draws;
    for (int32_t k = 0; k <= c.draws; ++k) draws.push_back(random.Below(1000000));
    random.Seed(31);
    Status status;
    EXPECT_TRUE(FixCoordinateSums(map, random, universe.Present, standard_, status));
    EXPECT_TRUE(status.Ok()) << PrintedText(status);
    EXPECT_EQ(SumX(map), ExpectedSumX) << c.d;
    EXPECT_EQ(random.Below(1000000), draws[c.draws]) << c.d;
  }
}

TEST_F(StarMapTest, SameSeedSameMap) {
  random.Seed(1234);
  ASSERT_TRUE(CreateMap().Ok());
  std::string first = ReadFileBytes(Path("xyplan.dat"));
  random.Seed(1234);
  ASSERT_TRUE(CreateMap().Ok());
  EXPECT_EQ(ReadFileBytes(Path("xyplan.dat")), first);
  random.Seed(1235);
  ASSERT_TRUE(CreateMap().Ok());
  EXPECT_NE(ReadFileBytes(Path("xyplan.dat")), first);
}

// The bytes of a kept file, read through its stream to the end.
std::string KeptBytes(const char* name) {
  FileHandle stream(OpenKeptFileForRead(name));
  if (!stream) return "(none)";
  std::string bytes;
  for (int c; (c = std::fgetc(stream.get())) != EOF;) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// The test mode writes its maps to memory, where the global data's reader
// finds them in place of the game directory's file; the bytes are those a
// normal run writes to the disk.
TEST_F(StarMapTest, TestModeKeepsTheMapFilesInMemory) {
  options.ChecksumFixEnabled = false;  // the test mode never fixes sums
  random.Seed(1234);
  ASSERT_TRUE(CreateMap().Ok());
  const std::string onDisk = ReadFileBytes(Path("xyplan.dat"));
  ASSERT_EQ(onDisk.size(), 3000u);
  ASSERT_EQ(ReadFileBytes(Path("xyplan.hst")), onDisk);
  EXPECT_EQ(KeptBytes("xyplan.dat"), "(none)") << "a normal run keeps nothing";
  std::filesystem::remove(Path("xyplan.hst"));
  WriteFileBytes(Path("xyplan.dat"), std::string(3000, 'x'));

  options.TestMode = true;
  random.Seed(1234);
  ASSERT_TRUE(CreateMap().Ok());
  EXPECT_FALSE(std::filesystem::exists(Path("xyplan.hst")));
  EXPECT_EQ(ReadFileBytes(Path("xyplan.dat")), std::string(3000, 'x')) << "the game's file is not touched";
  EXPECT_EQ(KeptBytes("xyplan.dat"), onDisk);
  EXPECT_EQ(KeptBytes("xyplan.hst"), onDisk);
  std::string path;
  GameData reader;
  Status notes;
  FileHandle stream(OpenGlobalFile(reader, "xyplan.dat", path, notes));
  ASSERT_TRUE(stream);
  EXPECT_EQ(path, Path("xyplan.dat"));
  EXPECT_EQ(std::fgetc(stream.get()), static_cast<unsigned char>(onDisk[0]));
  stream.reset();
  DiscardKeptFiles();
}

TEST_F(StarMapTest, BlackHalfOfTheMaskStaysEmpty) {
  options.ChecksumFixEnabled = false;
  settings.PlanetsNumber = 200;
  WriteFileBytes(Path("half.pgm"), "P2\n2 1\n255\n0 255\n");
  ASSERT_NO_FATAL_FAILURE(ReadMask("half.pgm"));
  random.Seed(42);
  ASSERT_TRUE(CreateMap().Ok());
  WorkingMap map = ReadMap("xyplan.dat");
  ExpectFinishedMap(map, standard_);
  for (int id = 1; id <= kPlanetCount; ++id)
    EXPECT_TRUE(!universe.Present[id] || map[id].X >= 2001) << id << " " << map[id].X;
}

TEST_F(StarMapTest, ImpossibleMapsStopNamingTheSettingToChange) {
  struct Case {
    SettingsRectangle rectangle;
    int32_t minimum;
    bool fixSums;
    const char* message;
  };
  const Case cases[] = {
      {{1000, 1000, 1001, 3000},
       6,
       true,
       "Error: WraparoundRectangle 1000,1000,1001,3000 leaves no room for planets: the third value "
       "must exceed the first, and the fourth the second, by at least 2.\n"},
      {{3000, 3000, 1000, 1000},
       6,
       true,
       "Error: WraparoundRectangle 3000,3000,1000,1000 leaves no room for planets: the third value "
       "must exceed the first, and the fourth the second, by at least 2.\n"},
      {{1000, 1000, 1030, 1030},
       6,
       false,
       "Error: Planets cannot be placed PlanetsMinDistance (6) apart: 100000 spacing passes still had "
       "to move planets. Lower PlanetsNumber or PlanetsMinDistance, or enlarge WraparoundRectangle.\n"},
      {{0, 0, 100, 100},
       0,
       true,
       "Error: The map's coordinate sums cannot be brought to 1000000 and 1000000: 10000 attempts "
       "failed. Set FixMapChecksums to No (or run with -u), or change WraparoundRectangle or "
       "PlanetsNumber.\n"},
  };
  for (const Case& c : cases) {
    ClearConsole();
    settings.WraparoundRectangle = c.rectangle;
    settings.PlanetsMinDistance = c.minimum;
    settings.FixMapChecksums = c.fixSums;
    StartUniverse();
    random.Seed(42);
    EXPECT_EQ(CreateAndCaptureStop(), c.message);
  }
}

TEST_F(StarMapTest, UnwritableMapFileStopsTheRun) {
  gGameDirectory = directory_ + "/missing";
  random.Seed(42);
  const std::string stop = CreateAndCaptureStop();
  EXPECT_EQ(stop.rfind("Error: unable to open '" + directory_ + "/missing/xyplan.dat' for writing", 0), 0u) << stop;
  EXPECT_EQ(stop.find("xyplan.hst"), std::string::npos) << "went on to the second file: " << stop;
}

TEST_F(StarMapTest, FullDiskStopsTheRunNamingTheMapFile) {
  WriteFileBytes(Path("xyplan.hst"), "old map copy");
  random.Seed(42);
  std::string stop;
  {
    const FullDisk full("xyplan.hst");
    stop = CreateAndCaptureStop();
  }
  EXPECT_EQ(stop, "Error: Can't write to file '" + directory_ + "/xyplan.hst'\n");
  ExpectWholeFile(directory_, "xyplan.hst", "old map copy");
  EXPECT_EQ(ReadFileBytes(Path("xyplan.dat")).size(), 3000u);
}

}  // namespace

}  // namespace zenomap

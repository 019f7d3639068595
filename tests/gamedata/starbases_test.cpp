#include "gamedata/starbases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "support/file_size_limit.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

class StarbasesTest : public TableFileTest {
 protected:
  // Planets 1..500 in use; planet id p owned by player p % 11 + 1.
  static void OwnAllPlanets() {
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      SetStarMapX(id, static_cast<uint16_t>(1000 + 3 * id));
      SetStarMapY(id, 2000);
    }
    InitPlanets();
    for (uint16_t id = 1; id <= kPlanetCount; ++id) SetPlanetOwner(id, id % 11 + 1);
  }
};

// Every value a base holds, read through the getters.
std::vector<uint32_t> BaseValues(uint16_t id) {
  std::vector<uint32_t> values = {GetStarbaseBaseId(id),     GetStarbaseOwner(id),    GetStarbaseDefence(id),
                                  GetStarbaseDamage(id),     GetStarbaseFighters(id), GetStarbaseTargetShip(id),
                                  GetStarbaseShipAction(id), GetStarbaseMission(id)};
  for (uint32_t area = 0; area < 4; ++area) values.push_back(GetStarbaseTech(id, area));
  for (uint32_t t = 1; t <= 9; ++t) values.push_back(GetStarbaseEngines(id, t));
  for (uint32_t t = 1; t <= 20; ++t) values.push_back(GetStarbaseHulls(id, t));
  for (uint32_t t = 1; t <= 10; ++t) {
    values.push_back(GetStarbaseBeams(id, t));
    values.push_back(GetStarbaseLaunchers(id, t));
    values.push_back(GetStarbaseTorps(id, t));
  }
  uint16_t order[kBuildOrderSize];
  values.push_back(GetStarbaseBuildOrder(id, order));
  values.insert(values.end(), order, order + kBuildOrderSize);
  return values;
}

void FillBase(uint16_t id) {
  SetStarbaseDefence(id, static_cast<uint16_t>(id % 201));
  SetStarbaseDamage(id, static_cast<uint16_t>(id % 151));
  SetStarbaseFighters(id, static_cast<uint16_t>(id % 61));
  SetStarbaseTargetShip(id, static_cast<uint16_t>(id * 2 - 1));
  SetStarbaseShipAction(id, id % 3);
  SetStarbaseMission(id, id % 7);
  for (uint32_t area = 0; area < 4; ++area) SetStarbaseTech(id, area, static_cast<uint16_t>((id + area) % 11));
  for (uint32_t t = 1; t <= 9; ++t) SetStarbaseEngines(id, t, static_cast<uint16_t>(id + t));
  for (uint32_t t = 1; t <= 20; ++t) SetStarbaseHulls(id, t, static_cast<uint16_t>(id * t));
  for (uint32_t t = 1; t <= 10; ++t) {
    SetStarbaseBeams(id, t, static_cast<uint16_t>(id + 100 * t));
    SetStarbaseLaunchers(id, t, static_cast<uint16_t>(id + 200 * t));
    SetStarbaseTorps(id, t, static_cast<uint16_t>(id + 300 * t));
  }
  const uint16_t order[kBuildOrderSize] = {static_cast<uint16_t>(id % 21), 5, 3, 2, 0, 0};
  SetStarbaseBuildOrder(id, order);
}

// ---- Table operations ----

TEST_F(StarbasesTest, ANewBaseHasTechOneAndItsPlanetsOwnerAtCreation) {
  OwnAllPlanets();
  CreateStarbase(12);
  EXPECT_EQ(GetStarbaseBaseId(12), 12u);
  EXPECT_EQ(GetStarbaseOwner(12), 2u);
  for (uint32_t area = 0; area < 4; ++area) EXPECT_EQ(GetStarbaseTech(12, area), 1u);
  EXPECT_EQ(GetStarbaseFighters(12), 0u);
  EXPECT_EQ(GetStarbaseMission(12), 0u);
  EXPECT_EQ(GetStarbaseDefence(12), 0u);
  for (uint32_t t = 1; t <= 20; ++t) EXPECT_EQ(GetStarbaseHulls(12, t), 0u);
  SetPlanetOwner(12, 7);
  EXPECT_EQ(GetStarbaseOwner(12), 2u);
}

TEST_F(StarbasesTest, CreateAndDeleteStopOnBrokenContracts) {
  OwnAllPlanets();
  CreateStarbase(3);
  EXPECT_THROW(CreateStarbase(3), FatalStop);
  EXPECT_THROW(CreateStarbase(0), FatalStop);
  EXPECT_THROW(CreateStarbase(501), FatalStop);
  EXPECT_THROW(DeleteStarbase(4), FatalStop);
  DeleteStarbase(3);
  EXPECT_FALSE(HasStarbase(3));
  EXPECT_THROW(DeleteStarbase(3), FatalStop);
  CreateStarbase(3);  // the slot can take a base again
  EXPECT_TRUE(HasStarbase(3));
}

TEST_F(StarbasesTest, CreatingABaseAtAnEmptyPlanetSlotStops) {
  InitPlanets();  // no star map positions: every planet slot is empty
  EXPECT_THROW(CreateStarbase(5), FatalStop);
  EXPECT_FALSE(HasStarbase(5));
}

TEST_F(StarbasesTest, HasStarbaseAndStarbaseExistsDifferOnAnUnownedPlanet) {
  OwnAllPlanets();
  CreateStarbase(8);
  SetPlanetOwner(8, 0);
  EXPECT_TRUE(HasStarbase(8));
  EXPECT_FALSE(StarbaseExists(8));
  SetPlanetOwner(8, 1);
  EXPECT_TRUE(StarbaseExists(8));
  for (uint16_t id : {0, 9, 501, 65535}) {
    EXPECT_FALSE(HasStarbase(id)) << id;
    EXPECT_FALSE(StarbaseExists(id)) << id;
  }
}

TEST_F(StarbasesTest, ClearStarbasesRemovesEveryBase) {
  OwnAllPlanets();
  for (uint16_t id : {1, 250, 500}) CreateStarbase(id);
  ClearStarbases();
  for (uint16_t id : {1, 250, 500}) EXPECT_FALSE(HasStarbase(id));
  CreateStarbase(250);
  EXPECT_EQ(GetStarbaseTech(250, TechHull), 1u);
}

TEST_F(StarbasesTest, AnOwnerOfZeroRemovesTheBase) {
  OwnAllPlanets();
  CreateStarbase(6);
  SetStarbaseOwner(6, 0);
  EXPECT_FALSE(HasStarbase(6));
  EXPECT_THROW(GetStarbaseDefence(6), FatalStop);
}

// ---- Setters' checks ----

TEST_F(StarbasesTest, SettersStopOutsideTheirLimits) {
  OwnAllPlanets();
  CreateStarbase(1);
  struct Case {
    const char* what;
    void (*call)();
    bool stops;
  };
  const Case cases[] = {
      {"defence 200", [] { SetStarbaseDefence(1, 200); }, false},
      {"defence 201", [] { SetStarbaseDefence(1, 201); }, true},
      {"damage 150", [] { SetStarbaseDamage(1, 150); }, false},
      {"damage 151", [] { SetStarbaseDamage(1, 151); }, true},
      {"fighters 60", [] { SetStarbaseFighters(1, 60); }, false},
      {"fighters 61", [] { SetStarbaseFighters(1, 61); }, true},
      {"target ship 999", [] { SetStarbaseTargetShip(1, 999); }, false},
      {"target ship 1000", [] { SetStarbaseTargetShip(1, 1000); }, true},
      {"tech 0", [] { SetStarbaseTech(1, TechBeam, 0); }, false},
      {"tech 10", [] { SetStarbaseTech(1, TechTorpedo, 10); }, false},
      {"tech 11", [] { SetStarbaseTech(1, TechEngine, 11); }, true},
      {"tech area 4", [] { SetStarbaseTech(1, 4, 1); }, true},
      {"engine type 0", [] { SetStarbaseEngines(1, 0, 1); }, true},
      {"engine type 9", [] { SetStarbaseEngines(1, 9, 1); }, false},
      {"engine type 10", [] { SetStarbaseEngines(1, 10, 1); }, true},
      {"hull slot 20", [] { SetStarbaseHulls(1, 20, 1); }, false},
      {"hull slot 21", [] { SetStarbaseHulls(1, 21, 1); }, true},
      {"beam type 10", [] { SetStarbaseBeams(1, 10, 1); }, false},
      {"beam type 11", [] { SetStarbaseBeams(1, 11, 1); }, true},
      {"launcher type 0", [] { SetStarbaseLaunchers(1, 0, 1); }, true},
      {"torp type 11", [] { SetStarbaseTorps(1, 11, 1); }, true},
      {"getter engine type 0", [] { GetStarbaseEngines(1, 0); }, true},
      {"getter hull slot 21", [] { GetStarbaseHulls(1, 21); }, true},
      {"getter torp type 11", [] { GetStarbaseTorps(1, 11); }, true},
      {"build order missing", [] { SetStarbaseBuildOrder(1, nullptr); }, true},
      {"build order place missing", [] { GetStarbaseBuildOrder(1, nullptr); }, true},
      {"a planet without base", [] { SetStarbaseMission(2, 1); }, true},
      {"planet 0", [] { GetStarbaseOwner(0); }, true},
      {"planet 501", [] { GetStarbaseOwner(501); }, true},
  };
  for (const Case& c : cases) {
    if (c.stops)
      EXPECT_THROW(c.call(), FatalStop) << c.what;
    else
      EXPECT_NO_THROW(c.call()) << c.what;
  }
  EXPECT_EQ(GetStarbaseDefence(1), 200u);
  EXPECT_EQ(GetStarbaseTech(1, TechEngine), 1u);
  EXPECT_EQ(GetStarbaseTech(1, TechBeam), 0u);
  EXPECT_EQ(GetStarbaseTech(1, TechTorpedo), 10u);
}

TEST_F(StarbasesTest, ABuildOrderIsCompleteOnlyWithItsParts) {
  OwnAllPlanets();
  CreateStarbase(1);
  struct Case {
    uint16_t order[kBuildOrderSize];
    bool complete;
  };
  const Case cases[] = {
      {{3, 5, 2, 4, 1, 2}, true},    {{3, 5, 0, 0, 0, 0}, true}, {{3, 5, 0, 4, 0, 0}, false},  // beams without a type
      {{3, 5, 2, 4, 0, 2}, false},  // launchers without a type
      {{0, 5, 2, 4, 1, 2}, false},  // no hull
      {{3, 0, 2, 4, 1, 2}, false},  // no engine
      {{20, 9, 10, 0, 10, 0}, true},
  };
  for (const Case& c : cases) {
    SetStarbaseBuildOrder(1, c.order);
    uint16_t order[kBuildOrderSize] = {};
    EXPECT_EQ(GetStarbaseBuildOrder(1, order), c.complete)
        << c.order[0] << "," << c.order[1] << "," << c.order[2] << "," << c.order[3];
    EXPECT_TRUE(std::equal(order, order + kBuildOrderSize, c.order));
  }
  const uint16_t order[kBuildOrderSize] = {3, 5, 2, 4, 1, 2};
  SetStarbaseBuildOrder(1, order);
  CancelStarbaseBuildOrder(1);
  uint16_t after[kBuildOrderSize];
  EXPECT_FALSE(GetStarbaseBuildOrder(1, after));
  EXPECT_EQ(after[BuildOrderHullSlot], 0u);
  EXPECT_EQ(after[BuildOrderEngineType], 5u);
}

TEST_F(StarbasesTest, MissionNamesGoToTheCallersBufferOrTheStores) {
  OwnAllPlanets();
  CreateStarbase(1);
  const char* names[] = {"None",        "Refuel",         "Max Defense", "Load Torps onto ships", "Unload Freighters",
                         "Repair Base", "Force Surrender"};
  for (uint32_t mission = 0; mission < 7; ++mission) {
    SetStarbaseMission(1, mission);
    char buffer[kStarbaseMissionNameSize] = {};
    EXPECT_EQ(GetStarbaseMissionName(1, buffer), buffer);
    EXPECT_STREQ(buffer, names[mission]);
    EXPECT_STREQ(GetStarbaseMissionName(1), names[mission]);
  }
  SetStarbaseMission(1, 7);
  char buffer[kStarbaseMissionNameSize] = "keep";
  EXPECT_STREQ(GetStarbaseMissionName(1, buffer), "keep");
  EXPECT_STREQ(GetStarbaseMissionName(1), "Force Surrender");  // the previous name
}

// ---- bdata.hst ----

TEST_F(StarbasesTest, OneRecordHasTheHostsByteLayout) {
  OwnAllPlanets();
  SetPlanetOwner(2, 0x10004);  // only the low 16 bits reach the file
  CreateStarbase(2);
  SetStarbaseDefence(2, 200);
  SetStarbaseDamage(2, 150);
  for (uint32_t area = 0; area < 4; ++area) SetStarbaseTech(2, area, static_cast<uint16_t>(area + 5));
  for (uint32_t t = 1; t <= 9; ++t) SetStarbaseEngines(2, t, static_cast<uint16_t>(0x10 + t));
  for (uint32_t t = 1; t <= 20; ++t) SetStarbaseHulls(2, t, static_cast<uint16_t>(0x20 + t));
  for (uint32_t t = 1; t <= 10; ++t) {
    SetStarbaseBeams(2, t, static_cast<uint16_t>(0x40 + t));
    SetStarbaseLaunchers(2, t, static_cast<uint16_t>(0x50 + t));
    SetStarbaseTorps(2, t, static_cast<uint16_t>(0x0160 + t));
  }
  SetStarbaseFighters(2, 60);
  SetStarbaseTargetShip(2, 999);
  SetStarbaseShipAction(2, 0x20002);
  SetStarbaseMission(2, 6);
  const uint16_t order[kBuildOrderSize] = {1, 2, 3, 4, 5, 6};
  SetStarbaseBuildOrder(2, order);
  ASSERT_TRUE(WriteStarbases(500, 0));

  std::string expected = std::string("\x02\x00\x04\x00\xC8\x00\x96\x00\x05\x00\x06\x00\x07\x00\x08\x00", 16);
  for (int t = 1; t <= 9; ++t) expected += Le16(0x10 + t);
  for (int t = 1; t <= 20; ++t) expected += Le16(0x20 + t);
  for (int t = 1; t <= 10; ++t) expected += Le16(0x40 + t);
  for (int t = 1; t <= 10; ++t) expected += Le16(0x50 + t);
  for (int t = 1; t <= 10; ++t) expected += std::string{static_cast<char>(0x60 + t), '\x01'};
  expected += std::string("\x3C\x00\xE7\x03\x02\x00\x06\x00", 8);
  expected += std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00", 12);
  expected += std::string("\x00\x00", 2);
  ASSERT_EQ(expected.size(), 156u);

  const std::string file = ReadFileBytes("bdata.hst");
  ASSERT_EQ(file.size(), 78004u);
  EXPECT_EQ(file.substr(0, 2), std::string("\xF4\x01", 2));
  EXPECT_EQ(file.substr(2, 156), std::string(156, '\0'));
  EXPECT_EQ(file.substr(2 + 156, 156), expected);
  EXPECT_EQ(file.substr(78002), std::string("\x00\x00", 2));
}

TEST_F(StarbasesTest, ATableWrittenAndReadBackIsIdentical) {
  OwnAllPlanets();
  std::vector<uint16_t> bases;
  for (uint16_t id = 1; id <= kStarbaseCount; id += 7) {
    CreateStarbase(id);
    FillBase(id);
    bases.push_back(id);
  }
  std::vector<std::vector<uint32_t>> before;
  for (uint16_t id : bases) before.push_back(BaseValues(id));
  ASSERT_TRUE(WriteStarbases(500, 0xBEEF));
  ASSERT_EQ(ReadFileBytes("bdata.hst").size(), 78004u);

  RestartStore();
  uint16_t count = 0, trailer = 0;
  ASSERT_TRUE(ReadStarbases(&count, &trailer));
  EXPECT_EQ(count, 500u);
  EXPECT_EQ(trailer, 0xBEEFu);
  for (std::size_t i = 0; i < bases.size(); ++i) EXPECT_EQ(BaseValues(bases[i]), before[i]) << bases[i];
  for (uint16_t id = 2; id <= 7; ++id) EXPECT_FALSE(HasStarbase(id));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarbasesTest, TheTrailingWordTravelsWithTheRecord) {
  std::string record = Le16(1) + Le16(3) + std::string(150, '\0') + Le16(0x1234);
  WriteFileBytes("bdata.hst", Le16(500) + record + std::string(156 * 499, '\0') + Le16(0));
  uint16_t count = 0, trailer = 0;
  ASSERT_TRUE(ReadStarbases(&count, &trailer));
  ASSERT_TRUE(HasStarbase(1));
  ASSERT_TRUE(WriteStarbases(count, trailer));
  EXPECT_EQ(ReadFileBytes("bdata.hst").substr(2, 156), record);
}

TEST_F(StarbasesTest, AFileWithoutTrailerReadsTheTrailerAsZero) {
  std::string record = Le16(4) + Le16(9) + std::string(152, '\0');
  WriteFileBytes("bdata.hst", Le16(500) + std::string(156 * 3, '\0') + record + std::string(156 * 496, '\0'));
  uint16_t count = 0, trailer = 77;
  EXPECT_TRUE(ReadStarbases(&count, &trailer));
  EXPECT_EQ(trailer, 0u);
  EXPECT_EQ(GetStarbaseOwner(4), 9u);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarbasesTest, RecordsWithoutOwnerKeepTheSlotAsItWas) {
  OwnAllPlanets();
  CreateStarbase(1);
  SetStarbaseFighters(1, 33);
  // Position 1: an ownerless record; position 2: a base of player 5.
  std::string file = Le16(500) + Le16(1) + std::string(154, '\0') + Le16(2) + Le16(5) + std::string(152, '\0') +
                     std::string(156 * 498, '\0') + Le16(0);
  WriteFileBytes("bdata.hst", file);
  uint16_t count = 0, trailer = 0;
  ASSERT_TRUE(ReadStarbases(&count, &trailer));
  EXPECT_EQ(GetStarbaseFighters(1), 33u);
  EXPECT_EQ(GetStarbaseOwner(2), 5u);
}

TEST_F(StarbasesTest, AShortFileIsReported) {
  WriteFileBytes("bdata.hst", Le16(500) + Le16(1) + Le16(2) + std::string(100, '\0'));
  uint16_t count = 0, trailer = 5;
  EXPECT_FALSE(ReadStarbases(&count, &trailer));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'bdata.hst'\n");
  EXPECT_EQ(trailer, 0u);
  EXPECT_FALSE(HasStarbase(1));
}

TEST_F(StarbasesTest, AMissingFileIsASilentFailure) {
  uint16_t count = 0, trailer = 0;
  EXPECT_FALSE(ReadStarbases(&count, &trailer));
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_THROW(ReadStarbases(nullptr, &trailer), FatalStop);
  EXPECT_THROW(ReadStarbases(&count, nullptr), FatalStop);
}

TEST_F(StarbasesTest, WritingBeforeTheTableExistsIsRefused) {
  EXPECT_FALSE(WriteStarbases(500, 0));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write bases file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(Path("bdata.hst")));
}

// bdata.hst is 78004 bytes; with a limit one byte short only its last
// buffered bytes fail, when the file is closed.
TEST_F(StarbasesTest, AFailureWhenTheFileIsClosedFailsTheWrite) {
  ClearStarbases();
  bool written = true;
  {
    FileSizeLimit limit(78003);
    if (!limit.Active()) GTEST_SKIP() << "cannot limit the file size";
    written = WriteStarbases(500, 0);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'bdata.hst'\n");
}

TEST_F(StarbasesTest, AFullDiskMakesTheWriteFailWithOneMessage) {
  ClearStarbases();
  WriteFileBytes("bdata.hst", "old starbases");
  {
    const FullDisk full("bdata.hst");
    EXPECT_FALSE(WriteStarbases(500, 0));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'bdata.hst'\n");
  ExpectWholeFile(directory_, "bdata.hst", "old starbases");
}

}  // namespace

}  // namespace zenomap

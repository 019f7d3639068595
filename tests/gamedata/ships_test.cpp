#include "gamedata/ships.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/hostconfig.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

class ShipsTest : public TableFileTest {
 protected:
  void SetUp() override {
    TableFileTest::SetUp();
    GetHostConfig().NumShips = 500;
    GetHostConfig().ExtMissionsStartAt = 20;
    for (int p = 0; p < 11; ++p) GetHostConfig().PlayerRace[p] = static_cast<uint16_t>(p + 1);
    ClearShips();
  }

  // Puts a ship of player 1 at the given id, whatever NumShips says, and
  // leaves every other id free.
  static void PlaceShipAt(uint16_t id) {
    uint16_t numShips = GetHostConfig().NumShips;
    GetHostConfig().NumShips = kShipCount;
    std::vector<uint16_t> placeholders;
    for (uint16_t created = CreateShip(1); created != id; created = CreateShip(1)) {
      ASSERT_NE(created, 0);
      placeholders.push_back(created);
    }
    for (uint16_t placeholder : placeholders) DeleteShip(placeholder);
    GetHostConfig().NumShips = numShips;
  }
};

TEST_F(ShipsTest, CreateShipTakesLowestFreeIdUpToNumShips) {
  EXPECT_EQ(CreateShip(3), 1);
  EXPECT_EQ(CreateShip(4), 2);
  EXPECT_EQ(CreateShip(5), 3);
  DeleteShip(2);
  EXPECT_FALSE(ShipExists(2));
  EXPECT_EQ(CreateShip(6), 2);
  EXPECT_EQ(GetShipOwner(2), 6u);
  EXPECT_EQ(GetShipId(2), 2);

  GetHostConfig().NumShips = 3;
  EXPECT_EQ(CreateShip(1), 0) << "ids above NumShips are never handed out";
  GetHostConfig().NumShips = 0;
  ClearShips();
  EXPECT_EQ(CreateShip(1), 0);
  EXPECT_EQ(TakeConsole(), "") << "a full table is reported by the caller";
}

TEST_F(ShipsTest, CreateShipClearsWhatADeletedShipLeftBehind) {
  uint16_t id = CreateShip(2);
  SetShipName(id, "Old");
  SetShipCargo(id, CargoMegacredits, 77);
  DeleteShip(id);
  ASSERT_EQ(CreateShip(3), id);
  EXPECT_EQ(GetShipCargo(id, CargoMegacredits), 0);
  EXPECT_STREQ(GetShipFriendlyCode(id), "");
}

TEST_F(ShipsTest, ShipExistsNeverStops) {
  CreateShip(1);
  EXPECT_TRUE(ShipExists(1));
  for (uint16_t id : {0, 2, 999, 1000, 65535}) EXPECT_FALSE(ShipExists(id)) << id;
}

TEST_F(ShipsTest, FieldOperationsStopForBadIdOrFreeSlot) {
  CreateShip(1);
  for (uint16_t id : {0, 2, 1000}) {
    EXPECT_TRUE(Stops([id] { GetShipOwner(id); })) << id;
    EXPECT_TRUE(Stops([id] { SetShipWarp(id, 1); })) << id;
    EXPECT_TRUE(Stops([id] { GetShipName(id); })) << id;
    EXPECT_TRUE(Stops([id] { DeleteShip(id); })) << id;
    EXPECT_TRUE(Stops([id] { NormaliseShipPosition(id); })) << id;
  }
  EXPECT_NE(TakeConsole().find("Assertion failed! File: ships.cpp"), std::string::npos);
}

TEST_F(ShipsTest, CheckedSettersStopOutsideTheirRange) {
  using Setter = void (*)(uint16_t, uint16_t);
  struct Case {
    const char* name;
    Setter set;
    uint16_t (*get)(uint16_t);
    std::vector<uint16_t> accepted;
    std::vector<uint16_t> refused;
  };
  const Case cases[] = {
      {"Warp", SetShipWarp, GetShipWarp, {0, 9}, {10, 65535}},
      {"Engine", SetShipEngine, GetShipEngine, {1, 9}, {0, 10}},
      {"Hull", SetShipHull, GetShipHull, {1, 105}, {0, 106}},
      {"BeamType", SetShipBeamType, GetShipBeamType, {1, 10}, {0, 11}},
      {"Beams", SetShipBeams, GetShipBeams, {0, 20}, {21}},
      {"FighterBays", SetShipFighterBays, GetShipFighterBays, {0, 20}, {21}},
      {"TorpType", SetShipTorpType, GetShipTorpType, {0, 10}, {11}},
      {"Launchers", SetShipLaunchers, GetShipLaunchers, {0, 20}, {21}},
      {"TowTarget", SetShipTowTarget, GetShipTowTarget, {0, 999}, {1000}},
      {"InterceptTarget", SetShipInterceptTarget, GetShipInterceptTarget, {0, 999}, {1000}},
      {"TransferTarget", SetShipTransferTarget, GetShipTransferTarget, {0, 999}, {1000}},
      {"UnloadTarget", SetShipUnloadTarget, GetShipUnloadTarget, {0, 500}, {501}},
      {"Damage", SetShipDamage, GetShipDamage, {0, 150}, {151}},
  };
  uint16_t id = CreateShip(1);
  SetShipBeamType(id, 1);  // so that the beam and launcher getters show the count
  SetShipTorpType(id, 1);
  for (const Case& c : cases) {
    for (uint16_t value : c.accepted) {
      EXPECT_FALSE(Stops([&] { c.set(id, value); })) << c.name << " " << value;
      EXPECT_EQ(c.get(id), value) << c.name;
    }
    for (uint16_t value : c.refused) {
      uint16_t before = c.get(id);
      EXPECT_TRUE(Stops([&] { c.set(id, value); })) << c.name << " " << value;
      EXPECT_EQ(c.get(id), before) << c.name << ": a refused value is not stored";
    }
  }
}

TEST_F(ShipsTest, BeamAndLauncherCountsNeedAWeaponType) {
  uint16_t id = CreateShip(1);
  SetShipBeams(id, 6);
  SetShipLaunchers(id, 4);
  EXPECT_EQ(GetShipBeams(id), 0);
  EXPECT_EQ(GetShipLaunchers(id), 0);
  SetShipBeamType(id, 3);
  SetShipTorpType(id, 2);
  EXPECT_EQ(GetShipBeams(id), 6);
  EXPECT_EQ(GetShipLaunchers(id), 4);
}

TEST_F(ShipsTest, FriendlyCodeAndNameArePaddedWithSpaces) {
  uint16_t id = CreateShip(1);
  struct CodeCase {
    const char* code;
    const char* stored;
  };
  for (CodeCase c : {CodeCase{"abc", "abc"}, CodeCase{"x", "x  "}, CodeCase{"", "   "}}) {
    SetShipFriendlyCode(id, c.code);
    EXPECT_STREQ(GetShipFriendlyCode(id), c.stored) << c.code;
  }
  EXPECT_TRUE(Stops([id] { SetShipFriendlyCode(id, "abcd"); }));
  EXPECT_TRUE(Stops([id] { SetShipFriendlyCode(id, nullptr); }));

  struct NameCase {
    const char* name;
    const char* stored;
  };
  for (NameCase c :
       {NameCase{"Comet", "Comet               "}, NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
        NameCase{"", "                    "}}) {
    SetShipName(id, c.name);
    char buffer[kShipNameSize];
    EXPECT_EQ(GetShipName(id, buffer), buffer);
    EXPECT_STREQ(buffer, c.stored) << c.name;
  }
  EXPECT_TRUE(Stops([id] { SetShipName(id, nullptr); }));
}

TEST_F(ShipsTest, CargoKindsAddressTheirOwnFields) {
  uint16_t id = CreateShip(1);
  for (uint32_t kind = 0; kind <= 6; ++kind) SetShipCargo(id, kind, static_cast<uint16_t>(100 + kind));
  for (uint32_t kind = 0; kind <= 5; ++kind) {
    SetShipUnload(id, kind, static_cast<uint16_t>(200 + kind));
    SetShipTransfer(id, kind, static_cast<uint16_t>(300 + kind));
  }
  for (uint32_t kind = 0; kind <= 6; ++kind) EXPECT_EQ(GetShipCargo(id, kind), 100 + kind) << kind;
  for (uint32_t kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(GetShipUnload(id, kind), 200 + kind) << kind;
    EXPECT_EQ(GetShipTransfer(id, kind), 300 + kind) << kind;
  }

  // Money has no unload or transfer amount: ignored, not stored elsewhere.
  SetShipUnload(id, CargoMegacredits, 999);
  SetShipTransfer(id, CargoMegacredits, 999);
  EXPECT_EQ(GetShipUnload(id, CargoMegacredits), 0);
  EXPECT_EQ(GetShipTransfer(id, CargoMegacredits), 0);
  EXPECT_EQ(GetShipCargo(id, CargoMegacredits), 106);
  EXPECT_EQ(GetShipUnload(id, CargoSupplies), 205);

  EXPECT_TRUE(Stops([id] { GetShipCargo(id, 7); }));
  EXPECT_TRUE(Stops([id] { SetShipCargo(id, 7, 1); }));
  EXPECT_TRUE(Stops([id] { SetShipUnload(id, 7, 1); }));
  EXPECT_TRUE(Stops([id] { GetShipTransfer(id, 7); }));
}

TEST_F(ShipsTest, PositionIsCappedAndKeepsTheWaypointWithoutWraparound) {
  SetWraparound(false);
  uint16_t id = CreateShip(1);
  struct Case {
    int32_t given;
    int16_t stored;
  };
  for (Case c : {Case{12000, 10000}, Case{10000, 10000}, Case{-5, -5}, Case{-40000, -32768}, Case{0, 0}}) {
    SetShipX(id, c.given);
    SetShipY(id, c.given);
    EXPECT_EQ(GetShipX(id), c.stored) << c.given;
    EXPECT_EQ(GetShipY(id), c.stored) << c.given;
  }

  SetShipX(id, 1500);
  SetShipWaypointX(id, 1600);
  EXPECT_EQ(GetShipWaypointDX(id), 100);
  SetShipX(id, 1000);
  EXPECT_EQ(GetShipWaypointDX(id), 600);
  EXPECT_EQ(GetShipWaypointX(id), 1600);

  SetShipY(id, 2000);
  SetShipWaypointY(id, 1900);
  SetShipY(id, 2500);
  EXPECT_EQ(GetShipWaypointDY(id), -600);
  EXPECT_EQ(GetShipWaypointY(id), 1900);
}

TEST_F(ShipsTest, PositionAndOffsetsAreNormalisedOnAWraparoundMap) {
  SetWraparound(true);
  uint16_t id = CreateShip(1);
  SetShipX(id, 12000);  // capped to 10000, then 8000 taken off
  EXPECT_EQ(GetShipX(id), 2000);
  SetShipY(id, 999);
  EXPECT_EQ(GetShipY(id), 2999);

  // A waypoint across the seam is reached the short way.
  SetShipX(id, 2900);
  SetShipWaypointX(id, 2950);
  SetShipX(id, 3100);  // wraps to 1100; the waypoint 2950 is 150 to the west
  EXPECT_EQ(GetShipX(id), 1100);
  EXPECT_EQ(GetShipWaypointDX(id), -150);

  struct Case {
    int16_t given;
    int16_t stored;
  };
  for (Case c : {Case{1000, 1000}, Case{1001, -999}, Case{-1000, -1000}, Case{-1500, 500}}) {
    SetShipWaypointDX(id, c.given);
    SetShipWaypointDY(id, c.given);
    EXPECT_EQ(GetShipWaypointDX(id), c.stored) << c.given;
    EXPECT_EQ(GetShipWaypointDY(id), c.stored) << c.given;
  }
  // Setting the waypoint as a position does not normalise.
  SetShipWaypointX(id, 3000);
  EXPECT_EQ(GetShipWaypointDX(id), 1900);
}

TEST_F(ShipsTest, NormalisePositionMovesOnlyWhatIsOutside) {
  SetWraparound(false);
  uint16_t id = CreateShip(1);
  SetShipX(id, 3500);
  SetShipWaypointX(id, 3600);
  SetShipY(id, 2000);
  SetShipWaypointY(id, 1000);  // offset -1000 with a wrap half-height of 1000
  SetWraparound(true);
  NormaliseShipPosition(id);
  EXPECT_EQ(GetShipX(id), 1500);
  EXPECT_EQ(GetShipWaypointDX(id), 100);
  EXPECT_EQ(GetShipY(id), 2000);
  EXPECT_EQ(GetShipWaypointDY(id), -1000);

  SetWraparound(false);
  SetShipY(id, 500);
  SetShipWaypointY(id, 2900);  // offset 2400 stays as it is when Y moves
  SetWraparound(true);
  NormaliseShipPosition(id);
  EXPECT_EQ(GetShipY(id), 2500);
  EXPECT_EQ(GetShipWaypointDY(id), 400) << "waypoint 2900 is 400 away from 2500";
}

TEST_F(ShipsTest, MissionNames) {
  uint16_t id = CreateShip(2);
  SetShipInterceptTarget(id, 5);
  SetShipTowTarget(id, 7);
  struct Case {
    uint32_t mission;
    const char* name;
  };
  for (Case c : {Case{0, "NoMission"}, Case{1, "Exploration"}, Case{4, "KILL!!!"}, Case{7, "Tow"}, Case{8, "Intercept"},
                 Case{9, "Hissssss!"}, Case{10, "Cloak"}, Case{15, "Beam up Supp"}, Case{16, ""},
                 Case{20, "Ext. 20 I:5 T:7"}, Case{69, "Ext. 69 I:5 T:7"}, Case{70, ""}}) {
    SetShipMission(id, c.mission);
    EXPECT_STREQ(GetShipMissionName(id), c.name) << c.mission;
  }

  // The race mission follows the race the owner plays.
  SetShipMission(id, 9);
  struct RaceCase {
    uint16_t race;
    const char* name;
  };
  for (RaceCase c : {RaceCase{1, "Super Refit"}, RaceCase{8, "Dark Sense"}, RaceCase{10, "Grnd Attack"},
                     RaceCase{11, "Bld Fighters"}, RaceCase{12, ""}}) {
    GetHostConfig().PlayerRace[1] = c.race;
    char buffer[kShipMissionNameSize] = "junk";
    EXPECT_EQ(GetShipMissionName(id, buffer), buffer);
    EXPECT_STREQ(buffer, c.name) << c.race;
  }

  // The extended range comes ahead of the table.
  GetHostConfig().ExtMissionsStartAt = 3;
  SetShipMission(id, 4);
  EXPECT_STREQ(GetShipMissionName(id), "Ext.  4 I:5 T:7");
}

TEST_F(ShipsTest, OneRecordHasTheHostLayout) {
  uint16_t id = CreateShip(0x10007);  // an owner above 16 bits keeps only its low bits
  ASSERT_EQ(id, 1);
  id = CreateShip(0x10007);
  ASSERT_EQ(id, 2);
  SetShipFriendlyCode(id, "ab");
  SetShipWarp(id, 9);
  SetShipX(id, 1234);
  SetShipY(id, 2345);
  SetShipWaypointDX(id, -3);
  SetShipWaypointDY(id, 5);
  SetShipEngine(id, 9);
  SetShipHull(id, 105);
  SetShipBeamType(id, 10);
  SetShipBeams(id, 20);
  SetShipFighterBays(id, 3);
  SetShipTorpType(id, 4);
  SetShipAmmo(id, 300);
  SetShipLaunchers(id, 5);
  SetShipMission(id, 8);
  SetShipEnemy(id, 11);
  SetShipTowTarget(id, 999);
  SetShipDamage(id, 150);
  SetShipCrew(id, 1234);
  SetShipName(id, "Ranger One");
  for (uint32_t kind = 0; kind <= 6; ++kind) SetShipCargo(id, kind, static_cast<uint16_t>(100 + kind));
  for (uint32_t kind = 0; kind <= 5; ++kind) {
    SetShipUnload(id, kind, static_cast<uint16_t>(201 + kind));
    SetShipTransfer(id, kind, static_cast<uint16_t>(301 + kind));
  }
  SetShipUnloadTarget(id, 500);
  SetShipTransferTarget(id, 998);
  SetShipInterceptTarget(id, 997);
  DeleteShip(1);
  ASSERT_TRUE(WriteShips(0x1234));

  const std::string expected =
      Le16(2) + Le16(7) + "ab " + Le16(9) + "\xFD\xFF" + Le16(5) + Le16(1234) + Le16(2345) + Le16(9) + Le16(105) +
      Le16(10) + Le16(20) + Le16(3) + Le16(4) + Le16(300) + Le16(5) + Le16(8) + Le16(11) + Le16(999) + Le16(150) +
      Le16(1234) + Le16(104) + "Ranger One          " + Le16(100) + Le16(101) + Le16(102) + Le16(103) + Le16(105) +
      Le16(201) + Le16(202) + Le16(203) + Le16(204) + Le16(205) + Le16(206) + Le16(500) + Le16(301) + Le16(302) +
      Le16(303) + Le16(304) + Le16(305) + Le16(306) + Le16(998) + Le16(997) + Le16(106);
  ASSERT_EQ(expected.size(), 107u);
  std::string file = ReadFileBytes("ship.hst");
  ASSERT_EQ(file.size(), 53502u);
  EXPECT_EQ(file.substr(0, 2), "\x34\x12");
  EXPECT_EQ(file.substr(2, 107), std::string(107, '\0')) << "a free slot is written as zeros";
  EXPECT_EQ(file.substr(2 + 107, 107), expected);
  EXPECT_EQ(file.substr(2 + 2 * 107), std::string(498 * 107, '\0'));
}

TEST_F(ShipsTest, RecordCountFollowsNumShipsAndTheHighestShip) {
  struct Case {
    uint16_t numShips;
    std::vector<uint16_t> ships;
    long size;
  };
  const Case cases[] = {
      {500, {1, 500}, 53502}, {500, {600}, 106895}, {700, {1, 2, 3}, 2 + 700L * 107},
      {700, {701}, 106895},   {100, {1}, 53502},    {999, {}, 106895},
  };
  for (const Case& c : cases) {
    ClearShips();
    for (uint16_t id : c.ships) PlaceShipAt(id);
    GetHostConfig().NumShips = c.numShips;
    ASSERT_TRUE(WriteShips(c.numShips)) << c.numShips;
    std::string file = ReadFileBytes("ship.hst");
    EXPECT_EQ(static_cast<long>(file.size()), c.size) << "NumShips " << c.numShips;
    for (uint16_t id : c.ships) EXPECT_EQ(file.substr(2 + (id - 1) * 107L, 2), Le16(id));
  }
}

TEST_F(ShipsTest, WrittenShipsReadBackUnchanged) {
  GetHostConfig().NumShips = 999;
  for (uint16_t id = 1; id <= 12; ++id) {
    ASSERT_EQ(CreateShip(id % 11 + 1), id);
    SetShipName(id, ("Ship " + std::to_string(id)).c_str());
    SetShipX(id, 1000 + id);
    SetShipWaypointDX(id, static_cast<int16_t>(-id));
    SetShipMission(id, 70000 + id);  // beyond 16 bits: only the low bits are kept
    SetShipCargo(id, CargoMegacredits, static_cast<uint16_t>(id * 1000));
  }
  DeleteShip(5);
  PlaceShipAt(800);
  ASSERT_TRUE(WriteShips(999));
  std::string first = ReadFileBytes("ship.hst");

  RestartStore();
  GetHostConfig().NumShips = 999;
  uint16_t countWord = 0;
  ASSERT_TRUE(ReadShips(&countWord));
  EXPECT_EQ(countWord, 999);
  EXPECT_FALSE(ShipExists(5));
  EXPECT_TRUE(ShipExists(800));
  EXPECT_STREQ(GetShipName(12), "Ship 12             ");
  EXPECT_EQ(GetShipWaypointDX(7), -7);
  EXPECT_EQ(GetShipMission(3), (70000u + 3) & 0xFFFF);
  EXPECT_EQ(GetShipOwner(10), 11u);
  ASSERT_TRUE(WriteShips(999));
  EXPECT_EQ(ReadFileBytes("ship.hst"), first);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(ShipsTest, ReadingKeepsSlotsTheFileLeavesEmpty) {
  std::string record = Le16(3) + Le16(4) + std::string(103, '\x01');
  std::string file = Le16(500) + std::string(2 * 107, '\0') + record + std::string(497 * 107, '\0');
  WriteFileBytes("ship.hst", file);
  PlaceShipAt(1);
  SetShipName(1, "Kept");
  uint16_t countWord = 0;
  ASSERT_TRUE(ReadShips(&countWord));
  EXPECT_EQ(countWord, 500);
  EXPECT_STREQ(GetShipName(1), "Kept                ");
  EXPECT_EQ(GetShipOwner(3), 4u);
  EXPECT_EQ(GetShipCargo(3, CargoMegacredits), 0x0101);
}

TEST_F(ShipsTest, ReadFailures) {
  uint16_t countWord = 7;
  EXPECT_FALSE(ReadShips(&countWord)) << "no file";
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_TRUE(Stops([] { ReadShips(nullptr); }));
  TakeConsole();

  // Fewer than 500 records: the ones there are still taken.
  WriteFileBytes("ship.hst", Le16(500) + Le16(1) + Le16(2) + std::string(103, '\0') + std::string(50, '\0'));
  EXPECT_FALSE(ReadShips(&countWord));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'ship.hst'\n");
  EXPECT_EQ(GetShipOwner(1), 2u);

  WriteFileBytes("ship.hst", "\x01");
  EXPECT_FALSE(ReadShips(&countWord));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'ship.hst'\nError: Can't read file 'ship.hst'\n");

  // 500 whole records and a torn one after them are a complete file.
  WriteFileBytes("ship.hst", Le16(500) + std::string(500 * 107 + 40, '\0'));
  EXPECT_TRUE(ReadShips(&countWord));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(ShipsTest, WriteFailures) {
  RestartStore();
  EXPECT_FALSE(WriteShips(500));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write ships file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(Path("ship.hst")));

  ClearShips();
  WriteFileBytes("ship.hst", "old ships");
  {
    const FullDisk full("ship.hst");
    EXPECT_FALSE(WriteShips(500));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'ship.hst'\n");
  ExpectWholeFile(directory_, "ship.hst", "old ships");
}

}  // namespace

}  // namespace zenomap

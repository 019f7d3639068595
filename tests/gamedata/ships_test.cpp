/*
 * Checks ship creation, the range-checked setters, text fields, map positions, mission names and
 * the ship.hst file. The tests work on the fixture's game data: CreateShip hands out a slot, free
 * functions change or read its record, and zeroing Owner frees it again. Stops are checked in
 * child processes, so a refused call leaves the parent's ship as it was. The file tests write the
 * table, compare raw bytes or sizes, and read it back, some after RestartStore so that nothing
 * left in memory can satisfy the check. Ids start at 1, so the record of id n begins at byte 2 +
 * (n - 1) * 107.
 */
#include "gamedata/ships.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/hostconfig.h"
#include "run_stops.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

// Gives the tests a cleared ship table and a fixed host configuration. Tests that need another
// limit, race or mission range change data->Host themselves, after SetUp.
class ShipsTest : public TableFileTest {
 protected:
  // The base SetUp has to come first, since the lines after it already write through data.
  void SetUp() override {
    TableFileTest::SetUp();
    data->Host.NumShips = 500;
    // MissionNames relies on this start: 16 has no name, while 20 is the first extended mission.
    data->Host.ExtMissionsStartAt = 20;
    // PlayerRace is indexed from 0, so player n sits at n - 1 and plays race n here. Player 2
    // therefore has race 2, which decides the text of mission 9 in MissionNames.
    for (int p = 0; p < 11; ++p) data->Host.PlayerRace[p] = static_cast<uint16_t>(p + 1);
    // Clearing also makes the table writable: WriteFailures shows that WriteShips refuses a table
    // that was neither read nor cleared since RestartStore.
    data->Ships.Clear();
  }

  // Puts a ship of player 1 at the given id, whatever NumShips says, and
  // leaves every other id free.
  void PlaceShipAt(uint16_t id) {
    // CreateShip hands out no id above NumShips, so the limit is lifted to the whole table for the
    // search and put back at the end. The size tests depend on the restored value.
    uint16_t numShips = data->Host.NumShips;
    data->Host.NumShips = kShipCount;
    std::vector<uint16_t> placeholders;
    // CreateShip takes the lowest free id, so the ids below the wanted one have to be filled
    // first. For id 600 in an empty table, 599 placeholders are made before 600 comes back. The
    // wanted id must be free: a taken one is passed over until CreateShip returns 0 and the
    // assertion fails.
    for (uint16_t created = CreateShip(*data, 1); created != id; created = CreateShip(*data, 1)) {
      ASSERT_NE(created, 0);
      placeholders.push_back(created);
    }
    // Placeholders are freed after the loop, not inside it; a slot freed at once would be handed
    // out again by the next call and the search would not advance.
    for (uint16_t placeholder : placeholders) data->Ships.At(placeholder).Owner = 0;
    data->Host.NumShips = numShips;
  }

  // At names its caller when it stops, and the call stands here, so a bad id passed to Ship is
  // reported in ships_test.cpp.
  ShipRecord& Ship(uint16_t id) { return data->Ships.At(id); }

  // The returned pointer refers to mission_, so the next call overwrites the text; compare it
  // before asking for another name.
  const char* MissionName(uint16_t id) { return MissionNameOf(Ship(id), data->Host, mission_); }

 private:
  char mission_[kShipMissionNameSize] = {};
};

// With ships 1 to 3 made and 2 freed, the next id is 2 again, not 4: the search restarts at the
// lowest id.
TEST_F(ShipsTest, CreateShipTakesLowestFreeIdUpToNumShips) {
  EXPECT_EQ(CreateShip(*data, 3), 1);
  EXPECT_EQ(CreateShip(*data, 4), 2);
  EXPECT_EQ(CreateShip(*data, 5), 3);
  data->Ships.At(2).Owner = 0;
  EXPECT_FALSE(data->Ships.Has(2));
  EXPECT_EQ(CreateShip(*data, 6), 2);
  EXPECT_EQ(data->Ships.At(2).Owner, 6u);
  EXPECT_EQ(data->Ships.At(2).ShipId, 2);

  // Ids 1 to 3 are taken and 3 is now the limit, so the free slots from 4 on don't count and the
  // result is 0.
  data->Host.NumShips = 3;
  EXPECT_EQ(CreateShip(*data, 1), 0) << "ids above NumShips are never handed out";
  // Here the table is empty, so the 0 comes from the limit alone and not from a lack of free
  // slots.
  data->Host.NumShips = 0;
  data->Ships.Clear();
  EXPECT_EQ(CreateShip(*data, 1), 0);
  EXPECT_EQ(TakeConsole(), "") << "a full table is reported by the caller";
}

// Freeing a ship changes nothing but Owner, so the name and the 77 megacredits are still in the
// slot when CreateShip reuses it. The wipe has to happen on creation.
TEST_F(ShipsTest, CreateShipClearsWhatADeletedShipLeftBehind) {
  uint16_t id = CreateShip(*data, 2);
  SetShipName(Ship(id), "Old");
  Ship(id).*kShipCargoFields[CargoMegacredits] = 77;
  Ship(id).Owner = 0;
  ASSERT_EQ(CreateShip(*data, 3), id);
  EXPECT_EQ(Ship(id).*kShipCargoFields[CargoMegacredits], 0);
  // A new ship's code is three zero bytes, not three spaces; the padding appears once
  // SetFriendlyCode is called.
  EXPECT_EQ(FieldText(Ship(id).FriendlyCode), std::string(3, '\0'));
}

// Has answers false for each kind of absent ship: 0 lies below the first id, 2 and 999 are free
// slots, 1000 is just past the table and 65535 is the largest value of the type. Code that can't
// vouch for an id asks Has before At.
TEST_F(ShipsTest, ShipExistsNeverStops) {
  CreateShip(*data, 1);
  EXPECT_TRUE(data->Ships.Has(1));
  for (uint16_t id : {0, 2, 999, 1000, 65535}) EXPECT_FALSE(data->Ships.Has(id)) << id;
}

// At is stricter than Has: id 2 is inside the table but free, and it stops just as 0 and 1000 do.
TEST_F(ShipsTest, FieldOperationsStopForBadIdOrFreeSlot) {
  CreateShip(*data, 1);
  // The stop names the caller.
  for (uint16_t id : {0, 2, 1000}) {
    EXPECT_STOP((void)Ship(id), AssertionIn("ships_test.cpp")) << id;
    // as_const selects the const form of At, which has to make the same check and name the caller
    // too.
    EXPECT_STOP((void)std::as_const(data->Ships).At(id), AssertionIn("ships_test.cpp")) << id;
  }
}

// The stop must name ships.cpp, which shows that the setter itself checks the value, before any
// table code is involved.
TEST_F(ShipsTest, CheckedSettersStopOutsideTheirRange) {
  // One row ties a setter to the field it writes through a pointer to member, so a setter that
  // stored into a neighbouring field would fail on the read-back.
  struct Case {
    const char* name;
    void (*set)(ShipRecord&, uint16_t);
    uint16_t ShipRecord::*field;
    std::vector<uint16_t> accepted;
    std::vector<uint16_t> refused;
  };
  // Accepted values are the two ends of a range and refused ones lie just beyond them. Zero is
  // refused for an engine, hull or beam type but accepted for a torpedo type. Unload targets end
  // at 500, whereas the three other targets go up to 999. 65535 is also what -1 becomes as a
  // uint16_t.
  const Case cases[] = {
      {"Warp", SetWarp, &ShipRecord::Warp, {0, 9}, {10, 65535}},
      {"Engine", SetEngine, &ShipRecord::Engine, {1, 9}, {0, 10}},
      {"Hull", SetHull, &ShipRecord::Hull, {1, 105}, {0, 106}},
      {"BeamType", SetBeamType, &ShipRecord::BeamType, {1, 10}, {0, 11}},
      {"Beams", SetBeams, &ShipRecord::Beams, {0, 20}, {21}},
      {"FighterBays", SetFighterBays, &ShipRecord::FighterBays, {0, 20}, {21}},
      {"TorpType", SetTorpType, &ShipRecord::TorpType, {0, 10}, {11}},
      {"Launchers", SetLaunchers, &ShipRecord::Launchers, {0, 20}, {21}},
      {"TowTarget", SetTowTarget, &ShipRecord::TowTarget, {0, 999}, {1000}},
      {"InterceptTarget", SetInterceptTarget, &ShipRecord::InterceptTarget, {0, 999}, {1000}},
      {"TransferTarget", SetTransferTarget, &ShipRecord::TransferTarget, {0, 999}, {1000}},
      {"UnloadTarget", SetUnloadTarget, &ShipRecord::UnloadTarget, {0, 500}, {501}},
      {"Damage", SetDamage, &ShipRecord::Damage, {0, 150}, {151}},
  };
  ShipRecord& ship = Ship(CreateShip(*data, 1));
  for (const Case& c : cases) {
    for (uint16_t value : c.accepted) {
      c.set(ship, value);
      EXPECT_EQ(ship.*c.field, value) << c.name;
    }
    // Each refused call runs in its own child process, so the loop goes on here and the ship keeps
    // its last accepted value.
    for (uint16_t value : c.refused)
      EXPECT_STOP(c.set(ship, value), AssertionIn("ships.cpp")) << c.name << " " << value;
  }
}

// The counts are stored even while there is no weapon type, but BeamsOf and LaunchersOf report 0
// until one is set. Setting the types afterwards brings back 6 and 4 without storing them again,
// so the getters do the hiding, not the setters.
TEST_F(ShipsTest, BeamAndLauncherCountsNeedAWeaponType) {
  uint16_t id = CreateShip(*data, 1);
  SetBeams(Ship(id), 6);
  SetLaunchers(Ship(id), 4);
  EXPECT_EQ(BeamsOf(Ship(id)), 0);
  EXPECT_EQ(LaunchersOf(Ship(id)), 0);
  SetBeamType(Ship(id), 3);
  SetTorpType(Ship(id), 2);
  EXPECT_EQ(BeamsOf(Ship(id)), 6);
  EXPECT_EQ(LaunchersOf(Ship(id)), 4);
}

// Codes and names are both filled up with spaces, but they treat long input differently: a fourth
// code character stops the run, while a name of 25 letters is cut to its first 20.
TEST_F(ShipsTest, FriendlyCodeAndNameArePaddedWithSpaces) {
  uint16_t id = CreateShip(*data, 1);
  struct CodeCase {
    const char* code;
    const char* stored;
  };
  for (CodeCase c : {CodeCase{"abc", "abc"}, CodeCase{"x", "x  "}, CodeCase{"", "   "}}) {
    SetFriendlyCode(Ship(id), c.code);
    // The buffer size includes room for the terminator, which EXPECT_STREQ needs, since the stored
    // field is three plain characters.
    char buffer[kShipFriendlyCodeSize];
    EXPECT_STREQ(FriendlyCodeOf(Ship(id), buffer), c.stored) << c.code;
  }
  EXPECT_STOP(SetFriendlyCode(Ship(id), "abcd"), AssertionIn("ships.cpp"));
  EXPECT_STOP(SetFriendlyCode(Ship(id), nullptr), AssertionIn("ships.cpp"));

  struct NameCase {
    const char* name;
    const char* stored;
  };
  for (NameCase c :
       {NameCase{"Comet", "Comet               "}, NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
        NameCase{"", "                    "}}) {
    SetShipName(Ship(id), c.name);
    char buffer[kShipNameSize];
    EXPECT_EQ(ShipNameOf(Ship(id), buffer), buffer);
    EXPECT_STREQ(buffer, c.stored) << c.name;
  }
  // A null name is caught by the shared text helper in table.h, while a null code is caught in
  // ships.cpp. Moving either check changes the file named in the message.
  EXPECT_STOP(SetShipName(Ship(id), nullptr), AssertionIn("table.h"));
}

// The cargo kinds of gamedata/planets.h address the ship's own fields, each
// its own; unload and transfer orders have every kind but money.
TEST_F(ShipsTest, CargoKindsAddressTheirOwnFields) {
  uint16_t id = CreateShip(*data, 1);
  // The cargo, unload and transfer fields are all written before any is read, so two kinds sharing
  // one field would show up as a wrong value.
  for (uint32_t kind = 0; kind <= 6; ++kind) Ship(id).*kShipCargoFields[kind] = static_cast<uint16_t>(100 + kind);
  for (uint32_t kind = 0; kind <= 5; ++kind) {
    Ship(id).*kShipUnloadFields[kind] = static_cast<uint16_t>(200 + kind);
    Ship(id).*kShipTransferFields[kind] = static_cast<uint16_t>(300 + kind);
  }
  for (uint32_t kind = 0; kind <= 6; ++kind) EXPECT_EQ(Ship(id).*kShipCargoFields[kind], 100 + kind) << kind;
  for (uint32_t kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(Ship(id).*kShipUnloadFields[kind], 200 + kind) << kind;
    EXPECT_EQ(Ship(id).*kShipTransferFields[kind], 300 + kind) << kind;
  }
  // The loops above would pass even if two kinds were swapped in a table. These named fields pin
  // the order: kind 4 is clans (104, 304), 5 is supplies (205) and 6 is cash (106).
  EXPECT_EQ(Ship(id).Clans, 104);
  EXPECT_EQ(Ship(id).Cash, 106);
  EXPECT_EQ(Ship(id).UnloadSupplies, 205);
  EXPECT_EQ(Ship(id).TransferClans, 304);
}

// Without wraparound a coordinate is capped at 10000, but there is no lower cap at 0: -5 stays,
// and -40000 becomes -32768, the lowest value of an int16_t.
TEST_F(ShipsTest, PositionIsCappedAndKeepsTheWaypointWithoutWraparound) {
  SetWraparound(false);
  uint16_t id = CreateShip(*data, 1);
  struct Case {
    int32_t given;
    int16_t stored;
  };
  for (Case c : {Case{12000, 10000}, Case{10000, 10000}, Case{-5, -5}, Case{-40000, -32768}, Case{0, 0}}) {
    SetShipX(Ship(id), data->Wrap, c.given);
    SetShipY(Ship(id), data->Wrap, c.given);
    EXPECT_EQ(Ship(id).X, c.stored) << c.given;
    EXPECT_EQ(Ship(id).Y, c.stored) << c.given;
  }

  // The waypoint is stored as an offset from the ship, so moving the ship has to change the
  // offset. 1600 - 1500 gives 100; after the move to 1000 it must be 600 for the waypoint to stay
  // at 1600.
  SetShipX(Ship(id), data->Wrap, 1500);
  SetWaypointX(Ship(id), 1600);
  EXPECT_EQ(Ship(id).WaypointDX, 100);
  SetShipX(Ship(id), data->Wrap, 1000);
  EXPECT_EQ(Ship(id).WaypointDX, 600);
  EXPECT_EQ(WaypointXOf(Ship(id)), 1600);

  // The same rule with a negative offset: 1900 - 2000 is -100, and after the move to 2500 it is
  // -600.
  SetShipY(Ship(id), data->Wrap, 2000);
  SetWaypointY(Ship(id), 1900);
  SetShipY(Ship(id), data->Wrap, 2500);
  EXPECT_EQ(Ship(id).WaypointDY, -600);
  EXPECT_EQ(WaypointYOf(Ship(id)), 1900);
}

TEST_F(ShipsTest, PositionAndOffsetsAreNormalisedOnAWraparoundMap) {
  SetWraparound(true);
  uint16_t id = CreateShip(*data, 1);
  SetShipX(Ship(id), data->Wrap, 12000);  // capped to 10000, then 8000 taken off
  EXPECT_EQ(Ship(id).X, 2000);
  // 999 is one below the lower edge, so one map height of 2000 is added.
  SetShipY(Ship(id), data->Wrap, 999);
  EXPECT_EQ(Ship(id).Y, 2999);

  // A waypoint across the seam is reached the short way.
  SetShipX(Ship(id), data->Wrap, 2900);
  // The offset is 50 here. After the move to 1100 the direct way would be 2950 - 1100 = 1850, more
  // than half the map, so 2000 is taken off and -150 remains.
  SetWaypointX(Ship(id), 2950);
  SetShipX(Ship(id), data->Wrap, 3100);  // wraps to 1100; the waypoint 2950 is 150 to the west
  EXPECT_EQ(Ship(id).X, 1100);
  EXPECT_EQ(Ship(id).WaypointDX, -150);

  struct Case {
    int16_t given;
    int16_t stored;
  };
  // Offsets of exactly 1000 either way are kept, since both ways round are equally long. One step
  // more is folded: 1001 - 2000 = -999, and -1500 + 2000 = 500.
  for (Case c : {Case{1000, 1000}, Case{1001, -999}, Case{-1000, -1000}, Case{-1500, 500}}) {
    SetWaypointDX(Ship(id), data->Wrap, c.given);
    SetWaypointDY(Ship(id), data->Wrap, c.given);
    EXPECT_EQ(Ship(id).WaypointDX, c.stored) << c.given;
    EXPECT_EQ(Ship(id).WaypointDY, c.stored) << c.given;
  }
  // Setting the waypoint as a position does not normalise.
  SetWaypointX(Ship(id), 3000);
  EXPECT_EQ(Ship(id).WaypointDX, 1900);
}

TEST_F(ShipsTest, NormalisePositionMovesOnlyWhatIsOutside) {
  // Positions are set with wraparound off because the setters would otherwise fold them at once
  // and leave nothing for NormaliseShipPosition to do.
  SetWraparound(false);
  uint16_t id = CreateShip(*data, 1);
  SetShipX(Ship(id), data->Wrap, 3500);
  SetWaypointX(Ship(id), 3600);
  SetShipY(Ship(id), data->Wrap, 2000);
  SetWaypointY(Ship(id), 1000);  // offset -1000 with a wrap half-height of 1000
  SetWraparound(true);
  // The position goes from 3500 to 1500 and takes its waypoint along, so the offset of 100 stays.
  // The other axis is already inside, and its offset of -1000 is right on the limit, so neither
  // changes.
  NormaliseShipPosition(Ship(id), data->Wrap);
  EXPECT_EQ(Ship(id).X, 1500);
  EXPECT_EQ(Ship(id).WaypointDX, 100);
  EXPECT_EQ(Ship(id).Y, 2000);
  EXPECT_EQ(Ship(id).WaypointDY, -1000);

  SetWraparound(false);
  SetShipY(Ship(id), data->Wrap, 500);
  SetWaypointY(Ship(id), 2900);  // offset 2400 stays as it is when Y moves
  SetWraparound(true);
  // Position and offset are folded separately: 500 + 2000 = 2500 and 2400 - 2000 = 400.
  NormaliseShipPosition(Ship(id), data->Wrap);
  EXPECT_EQ(Ship(id).Y, 2500);
  EXPECT_EQ(Ship(id).WaypointDY, 400) << "waypoint 2900 is 400 away from 2500";
}

TEST_F(ShipsTest, MissionNames) {
  uint16_t id = CreateShip(*data, 2);
  // The two targets differ so that the extended names show which is which: I: is followed by the
  // intercept target 5 and T: by the tow target 7.
  SetInterceptTarget(Ship(id), 5);
  SetTowTarget(Ship(id), 7);
  struct Case {
    uint32_t mission;
    const char* name;
  };
  // With the start at 20, the numbers probe both sides of each limit: 16 lies in the gap before
  // the extended range, 69 still gets an extended name and 70 gets an empty one.
  for (Case c : {Case{0, "NoMission"}, Case{1, "Exploration"}, Case{4, "KILL!!!"}, Case{7, "Tow"}, Case{8, "Intercept"},
                 Case{9, "Hissssss!"}, Case{10, "Cloak"}, Case{15, "Beam up Supp"}, Case{16, ""},
                 Case{20, "Ext. 20 I:5 T:7"}, Case{69, "Ext. 69 I:5 T:7"}, Case{70, ""}}) {
    Ship(id).Mission = c.mission;
    EXPECT_STREQ(MissionName(id), c.name) << c.mission;
  }

  // The race mission follows the race the owner plays.
  Ship(id).Mission = 9;
  struct RaceCase {
    uint16_t race;
    const char* name;
  };
  for (RaceCase c : {RaceCase{1, "Super Refit"}, RaceCase{8, "Dark Sense"}, RaceCase{10, "Grnd Attack"},
                     RaceCase{11, "Bld Fighters"}, RaceCase{12, ""}}) {
    // Index 1 is player 2, the ship's owner; the ship itself isn't touched between the cases.
    data->Host.PlayerRace[1] = c.race;
    // The junk shows that an unknown race, 12, empties the buffer and doesn't just leave it alone.
    char buffer[kShipMissionNameSize] = "junk";
    EXPECT_EQ(MissionNameOf(Ship(id), data->Host, buffer), buffer);
    EXPECT_STREQ(buffer, c.name) << c.race;
  }

  // The extended range comes ahead of the table.
  data->Host.ExtMissionsStartAt = 3;
  // Mission 4 was KILL!!! above; with the range starting at 3 it becomes an extended mission, its
  // number padded to two places.
  Ship(id).Mission = 4;
  EXPECT_STREQ(MissionName(id), "Ext.  4 I:5 T:7");
}

// Sets the fields to known values and compares the written record with bytes put together by hand.
// A change in field order or width fails here even if reader and writer agree with each other.
TEST_F(ShipsTest, OneRecordHasTheHostLayout) {
  uint16_t id = CreateShip(*data, 0x10007);  // an owner above 16 bits keeps only its low bits
  ASSERT_EQ(id, 1);
  // The record under test goes into slot 2, so slot 1 can be freed later to show what an unused
  // slot looks like in the file.
  id = CreateShip(*data, 0x10007);
  ASSERT_EQ(id, 2);
  SetFriendlyCode(Ship(id), "ab");
  SetWarp(Ship(id), 9);
  SetShipX(Ship(id), data->Wrap, 1234);
  SetShipY(Ship(id), data->Wrap, 2345);
  SetWaypointDX(Ship(id), data->Wrap, -3);
  SetWaypointDY(Ship(id), data->Wrap, 5);
  SetEngine(Ship(id), 9);
  SetHull(Ship(id), 105);
  SetBeamType(Ship(id), 10);
  SetBeams(Ship(id), 20);
  SetFighterBays(Ship(id), 3);
  SetTorpType(Ship(id), 4);
  Ship(id).Ammo = 300;
  SetLaunchers(Ship(id), 5);
  Ship(id).Mission = 8;
  Ship(id).Enemy = 11;
  SetTowTarget(Ship(id), 999);
  SetDamage(Ship(id), 150);
  Ship(id).Crew = 1234;
  SetShipName(Ship(id), "Ranger One");
  // Cargo isn't contiguous in the file: clans (104) come before the name and cash (106) ends the
  // record, with the other kinds between them.
  for (uint32_t kind = 0; kind <= 6; ++kind) Ship(id).*kShipCargoFields[kind] = static_cast<uint16_t>(100 + kind);
  for (uint32_t kind = 0; kind <= 5; ++kind) {
    Ship(id).*kShipUnloadFields[kind] = static_cast<uint16_t>(201 + kind);
    Ship(id).*kShipTransferFields[kind] = static_cast<uint16_t>(301 + kind);
  }
  SetUnloadTarget(Ship(id), 500);
  SetTransferTarget(Ship(id), 998);
  SetInterceptTarget(Ship(id), 997);
  data->Ships.At(1).Owner = 0;
  // The second argument becomes the first word of the file, low byte first, hence 34 12 below.
  ASSERT_TRUE(Succeeds(WriteShips(*data, 0x1234)));

  const std::string expected =
      Le16(2) + Le16(7) + "ab " + Le16(9) + "\xFD\xFF" + Le16(5) + Le16(1234) + Le16(2345) + Le16(9) + Le16(105) +
      Le16(10) + Le16(20) + Le16(3) + Le16(4) + Le16(300) + Le16(5) + Le16(8) + Le16(11) + Le16(999) + Le16(150) +
      Le16(1234) + Le16(104) + "Ranger One          " + Le16(100) + Le16(101) + Le16(102) + Le16(103) + Le16(105) +
      Le16(201) + Le16(202) + Le16(203) + Le16(204) + Le16(205) + Le16(206) + Le16(500) + Le16(301) + Le16(302) +
      Le16(303) + Le16(304) + Le16(305) + Le16(306) + Le16(998) + Le16(997) + Le16(106);
  // Checks the hand-made text itself, so a slip there isn't mistaken for a fault in the writer.
  ASSERT_EQ(expected.size(), 107u);
  std::string file = ReadFileBytes("ship.hst");
  // 2 + 500 * 107 = 53502: a count word and 500 records, though a single ship exists.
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
  // At least 500 records are written, even for NumShips 100. A larger NumShips is followed, as
  // with 700, and a ship above NumShips makes it the full 999: 2 + 999 * 107 = 106895.
  const Case cases[] = {
      {500, {1, 500}, 53502}, {500, {600}, 106895}, {700, {1, 2, 3}, 2 + 700L * 107},
      {700, {701}, 106895},   {100, {1}, 53502},    {999, {}, 106895},
  };
  for (const Case& c : cases) {
    data->Ships.Clear();
    for (uint16_t id : c.ships) PlaceShipAt(id);
    data->Host.NumShips = c.numShips;
    ASSERT_TRUE(Succeeds(WriteShips(*data, c.numShips))) << c.numShips;
    std::string file = ReadFileBytes("ship.hst");
    EXPECT_EQ(static_cast<long>(file.size()), c.size) << "NumShips " << c.numShips;
    // Each record starts with its ship's id, so this finds ship 600 at byte 2 + 599 * 107 = 64095.
    for (uint16_t id : c.ships) EXPECT_EQ(file.substr(2 + (id - 1) * 107L, 2), Le16(id));
  }
}

TEST_F(ShipsTest, WrittenShipsReadBackUnchanged) {
  data->Host.NumShips = 999;
  for (uint16_t id = 1; id <= 12; ++id) {
    // id % 11 + 1 keeps the owners within 1 to 11; ship 10 gets 11 and ship 11 gets 1.
    ASSERT_EQ(CreateShip(*data, id % 11 + 1), id);
    SetShipName(Ship(id), ("Ship " + std::to_string(id)).c_str());
    SetShipX(Ship(id), data->Wrap, 1000 + id);
    // The offset is set after the position, because SetShipX would recompute it to hold the
    // waypoint still.
    SetWaypointDX(Ship(id), data->Wrap, static_cast<int16_t>(-id));
    Ship(id).Mission = 70000 + id;  // beyond 16 bits: only the low bits are kept
    Ship(id).*kShipCargoFields[CargoMegacredits] = static_cast<uint16_t>(id * 1000);
  }
  data->Ships.At(5).Owner = 0;
  // Slot 5 is the lowest free one, so it serves as a placeholder for a moment and is freed again
  // before the write.
  PlaceShipAt(800);
  ASSERT_TRUE(Succeeds(WriteShips(*data, 999)));
  std::string first = ReadFileBytes("ship.hst");

  RestartStore();
  // RestartStore drops the configuration as well, and the second write needs the same NumShips to
  // produce the same number of records.
  data->Host.NumShips = 999;
  uint16_t countWord = 0;
  ASSERT_TRUE(Succeeds(ReadShips(data->Ships, countWord)));
  EXPECT_EQ(countWord, 999);
  EXPECT_FALSE(data->Ships.Has(5));
  EXPECT_TRUE(data->Ships.Has(800));
  EXPECT_STREQ(FieldText(data->Ships.At(12).Name).c_str(), "Ship 12             ");
  EXPECT_EQ(data->Ships.At(7).WaypointDX, -7);
  EXPECT_EQ(data->Ships.At(3).Mission, (70000u + 3) & 0xFFFF);
  EXPECT_EQ(data->Ships.At(10).Owner, 11u);
  ASSERT_TRUE(Succeeds(WriteShips(*data, 999)));
  // Comparing the whole files also covers the fields that have no check of their own above.
  EXPECT_EQ(ReadFileBytes("ship.hst"), first);
  EXPECT_EQ(TakeConsole(), "");
}

// Reading merges into the table: an all-zero record in the file leaves the slot in memory as it
// is, so ship 1 keeps its name. Code that wants the file's ships alone has to clear the table
// first.
TEST_F(ShipsTest, ReadingKeepsSlotsTheFileLeavesEmpty) {
  // 2 + 2 + 103 bytes make one record of 107: id 3, owner 4, and 01 in every other byte, so any
  // later word reads as 0x0101.
  std::string record = Le16(3) + Le16(4) + std::string(103, '\x01');
  std::string file = Le16(500) + std::string(2 * 107, '\0') + record + std::string(497 * 107, '\0');
  WriteFileBytes("ship.hst", file);
  PlaceShipAt(1);
  SetShipName(data->Ships.At(1), "Kept");
  uint16_t countWord = 0;
  ASSERT_TRUE(Succeeds(ReadShips(data->Ships, countWord)));
  EXPECT_EQ(countWord, 500);
  EXPECT_STREQ(FieldText(data->Ships.At(1).Name).c_str(), "Kept                ");
  EXPECT_EQ(data->Ships.At(3).Owner, 4u);
  EXPECT_EQ(data->Ships.At(3).*kShipCargoFields[CargoMegacredits], 0x0101);
}

TEST_F(ShipsTest, ReadFailures) {
  uint16_t countWord = 7;
  // A missing file fails without a message; the short files below print one.
  EXPECT_FALSE(Succeeds(ReadShips(data->Ships, countWord))) << "no file";
  EXPECT_EQ(TakeConsole(), "");

  // Fewer than 500 records: the ones there are still taken.
  WriteFileBytes("ship.hst", Le16(500) + Le16(1) + Le16(2) + std::string(103, '\0') + std::string(50, '\0'));
  EXPECT_FALSE(Succeeds(ReadShips(data->Ships, countWord)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'ship.hst'\n");
  // The first record was complete, so its ship is in the table although the read failed. A failed
  // read doesn't mean an unchanged table.
  EXPECT_EQ(data->Ships.At(1).Owner, 2u);

  // One byte is too short even for the count word, and here the message is printed twice.
  WriteFileBytes("ship.hst", "\x01");
  EXPECT_FALSE(Succeeds(ReadShips(data->Ships, countWord)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'ship.hst'\nError: Can't read file 'ship.hst'\n");

  // 500 whole records and a torn one after them are a complete file.
  WriteFileBytes("ship.hst", Le16(500) + std::string(500 * 107 + 40, '\0'));
  EXPECT_TRUE(Succeeds(ReadShips(data->Ships, countWord)));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(ShipsTest, WriteFailures) {
  // Undoes the Clear of SetUp, leaving a table that was neither read nor cleared. The refusal
  // keeps an unread table from replacing a real ship file, and no file may be created.
  RestartStore();
  EXPECT_FALSE(Succeeds(WriteShips(*data, 500)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write ships file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(Path("ship.hst")));

  // Clear counts as having the ships, so the next write passes that check and gets as far as the
  // disk.
  data->Ships.Clear();
  WriteFileBytes("ship.hst", "old ships");
  {
    // The block ends the full-disk condition before the message and the file are looked at. The
    // old content must have survived the failed write.
    const FullDisk full("ship.hst");
    EXPECT_FALSE(Succeeds(WriteShips(*data, 500)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'ship.hst'\n");
  ExpectWholeFile(directory_, "ship.hst", "old ships");
}

}  // namespace

}  // namespace zenomap

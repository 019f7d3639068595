/*
 * Pins the starbase table's behaviour: creating and removing bases, the limits of the setters,
 * build order completeness, mission names, and the exact bytes of bdata.hst. Tests put planets on
 * the star map, create bases on them, change the records through setters or direct field writes,
 * and compare fields or file bytes. Creation depends on the planet table, so it comes after the
 * planets are set up, while reading a file fills the table without them. Writing needs a table
 * already in use, through creating, clearing or reading. Contract breaches are expected as
 * assertion stops naming a source file, and file errors as failed results with exact console text.
 */
#include "gamedata/starbases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "run_stops.h"
#include "support/file_size_limit.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

// Bases live in the fixture's data, and both helpers that take an id need a base there already,
// because Starbases.At stops on a planet without one.
class StarbasesTest : public TableFileTest {
 protected:
  // Planets 1..500 in use; planet id p owned by player p % 11 + 1.
  void OwnAllPlanets() {
    // Positions must be set before InitPlanets, which leaves a planet slot empty when the star map
    // has no position for it. CreateStarbase would then stop.
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      data->StarMap.At(id).X = static_cast<uint16_t>(1000 + 3 * id);
      data->StarMap.At(id).Y = 2000;
    }
    InitPlanets(*data);
    // Owners are set last, on the initialised slots. The remainder plus one lies in 1 to 11, so no
    // planet ends up unowned.
    for (uint16_t id = 1; id <= kPlanetCount; ++id) data->Planets.At(id).Owner = id % 11 + 1;
  }

  // Every value a base holds.
  std::vector<uint32_t> BaseValues(uint16_t id) {
    // Flattening the record into one vector lets a round trip be compared with a single equality.
    // A field added to the record must be added here too, or its loss would go unnoticed.
    const StarbaseRecord& base = data->Starbases.At(id);
    std::vector<uint32_t> values = {base.BaseId,   base.Owner,      base.Defence,    base.Damage,
                                    base.Fighters, base.TargetShip, base.ShipAction, base.Mission};
    for (uint32_t area = 0; area < 4; ++area) values.push_back(TechOf(base, area));
    for (uint32_t t = 1; t <= 9; ++t) values.push_back(StorageSlot(base.EngineStorage, t));
    for (uint32_t t = 1; t <= 20; ++t) values.push_back(StorageSlot(base.HullStorage, t));
    for (uint32_t t = 1; t <= 10; ++t) {
      values.push_back(StorageSlot(base.BeamStorage, t));
      values.push_back(StorageSlot(base.LauncherStorage, t));
      values.push_back(StorageSlot(base.TorpStorage, t));
    }
    // Completeness is derived from BuildOrder, but comparing it as well shows that a reloaded
    // order is judged the same way.
    values.push_back(IsCompleteBuildOrder(base));
    values.insert(values.end(), std::begin(base.BuildOrder), std::end(base.BuildOrder));
    return values;
  }

  // Gives a base values that depend on its id, so records swapped or shifted in the file show up
  // as differences. The base must exist already.
  void FillBase(uint16_t id) {
    StarbaseRecord& base = data->Starbases.At(id);
    // Each modulus is one above the setter's limit, so the full legal range can occur without a
    // stop: defence 0 to 200, damage 0 to 150, fighters 0 to 60.
    SetDefence(base, static_cast<uint16_t>(id % 201));
    SetDamage(base, static_cast<uint16_t>(id % 151));
    SetFighters(base, static_cast<uint16_t>(id % 61));
    // Odd numbers from 1 for planet 1 up to 999 for planet 500, which is the highest target ship
    // the setter takes.
    SetTargetShip(base, static_cast<uint16_t>(id * 2 - 1));
    base.ShipAction = id % 3;
    base.Mission = id % 7;
    // The four areas get neighbouring levels within 0 to 10. Base 8 gets 8, 9, 10 and then 0, so
    // mixed-up areas are noticed.
    for (uint32_t area = 0; area < 4; ++area) SetTech(base, area, static_cast<uint16_t>((id + area) % 11));
    for (uint32_t t = 1; t <= 9; ++t) StorageSlot(base.EngineStorage, t) = static_cast<uint16_t>(id + t);
    // The largest product is 500 * 20 = 10000, which fits 16 bits, so the cast loses nothing.
    for (uint32_t t = 1; t <= 20; ++t) StorageSlot(base.HullStorage, t) = static_cast<uint16_t>(id * t);
    // Different multipliers keep the three tables apart: for base 1 and type 1 they hold 101, 201
    // and 301.
    for (uint32_t t = 1; t <= 10; ++t) {
      StorageSlot(base.BeamStorage, t) = static_cast<uint16_t>(id + 100 * t);
      StorageSlot(base.LauncherStorage, t) = static_cast<uint16_t>(id + 200 * t);
      StorageSlot(base.TorpStorage, t) = static_cast<uint16_t>(id + 300 * t);
    }
    const uint16_t order[kBuildOrderSize] = {static_cast<uint16_t>(id % 21), 5, 3, 2, 0, 0};
    std::copy(std::begin(order), std::end(order), base.BuildOrder);
  }
};

// ---- Table operations ----

TEST_F(StarbasesTest, ANewBaseHasTechOneAndItsPlanetsOwnerAtCreation) {
  OwnAllPlanets();
  CreateStarbase(*data, 12);
  EXPECT_EQ(data->Starbases.At(12).BaseId, 12u);
  // Planet 12 belongs to player 12 % 11 + 1 = 2.
  EXPECT_EQ(data->Starbases.At(12).Owner, 2u);
  for (uint32_t area = 0; area < 4; ++area) EXPECT_EQ(TechOf(data->Starbases.At(12), area), 1u);
  EXPECT_EQ(data->Starbases.At(12).Fighters, 0u);
  EXPECT_EQ(data->Starbases.At(12).Mission, 0u);
  EXPECT_EQ(data->Starbases.At(12).Defence, 0u);
  for (uint32_t t = 1; t <= 20; ++t) EXPECT_EQ(StorageSlot(data->Starbases.At(12).HullStorage, t), 0u);
  // The base holds its own copy of the owner, so a later change of the planet's owner does not
  // reach it.
  data->Planets.At(12).Owner = 7;
  EXPECT_EQ(data->Starbases.At(12).Owner, 2u);
}

TEST_F(StarbasesTest, CreateStopsOnBrokenContracts) {
  OwnAllPlanets();
  CreateStarbase(*data, 3);
  // A second base at the same planet is a contract breach, as are ids outside 1 to 500; none of
  // them is quietly ignored.
  EXPECT_STOP(CreateStarbase(*data, 3), AssertionIn("starbases.cpp"));
  EXPECT_STOP(CreateStarbase(*data, 0), AssertionIn("starbases.cpp"));
  EXPECT_STOP(CreateStarbase(*data, 501), AssertionIn("starbases.cpp"));
  data->Starbases.At(3) = StarbaseRecord{};  // removed
  EXPECT_FALSE(data->Starbases.Has(3));
  CreateStarbase(*data, 3);  // the slot can take a base again
  EXPECT_TRUE(data->Starbases.Has(3));
}

TEST_F(StarbasesTest, CreatingABaseAtAnEmptyPlanetSlotStops) {
  // Without a position planet 5 has no record to take an owner from, and the stop must come before
  // the base slot is filled.
  InitPlanets(*data);  // no star map positions: every planet slot is empty
  EXPECT_STOP(CreateStarbase(*data, 5), AssertionIn("starbases.cpp"));
  EXPECT_FALSE(data->Starbases.Has(5));
}

TEST_F(StarbasesTest, HasStarbaseAndStarbaseExistsDifferOnAnUnownedPlanet) {
  OwnAllPlanets();
  CreateStarbase(*data, 8);
  // Has looks only at the base's own record, while StarbaseExists also wants the planet to have an
  // owner. Giving the planet an owner again is enough to make the base exist.
  data->Planets.At(8).Owner = 0;
  EXPECT_TRUE(data->Starbases.Has(8));
  EXPECT_FALSE(StarbaseExists(*data, 8));
  data->Planets.At(8).Owner = 1;
  EXPECT_TRUE(StarbaseExists(*data, 8));
  // Planet 9 is valid but has no base; the other ids lie outside the table. Both queries answer
  // false for them, whereas At would stop.
  for (uint16_t id : {0, 9, 501, 65535}) {
    EXPECT_FALSE(data->Starbases.Has(id)) << id;
    EXPECT_FALSE(StarbaseExists(*data, id)) << id;
  }
}

TEST_F(StarbasesTest, ClearStarbasesRemovesEveryBase) {
  OwnAllPlanets();
  for (uint16_t id : {1, 250, 500}) CreateStarbase(*data, id);
  data->Starbases.Clear();
  for (uint16_t id : {1, 250, 500}) EXPECT_FALSE(data->Starbases.Has(id));
  // A cleared slot accepts a new base, and that base starts from tech 1 again.
  CreateStarbase(*data, 250);
  EXPECT_EQ(TechOf(data->Starbases.At(250), TechHull), 1u);
}

TEST_F(StarbasesTest, AnOwnerOfZeroRemovesTheBase) {
  OwnAllPlanets();
  CreateStarbase(*data, 6);
  // The owner field doubles as the mark of a used slot: zero means no base, and At stops from then
  // on.
  data->Starbases.At(6).Owner = 0;
  EXPECT_FALSE(data->Starbases.Has(6));
  EXPECT_STOP((void)data->Starbases.At(6), AssertionIn("starbases_test.cpp"));
}

// ---- Setters' checks ----

TEST_F(StarbasesTest, SettersStopOutsideTheirLimits) {
  OwnAllPlanets();
  CreateStarbase(*data, 1);
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* stopsIn;  // the file the assertion names; null: no stop
  };
  // Limits are tested in pairs, the last accepted value and the first refused one. The expected
  // file shows where a check sits: range checks of the setters in starbases.cpp, storage index
  // checks in starbases.h, and a missing base is reported in the file that called At. The as_const
  // cases reach storage through a const table, so that reading is checked like writing.
  const Case cases[] = {
      {"defence 200", [&] { SetDefence(data->Starbases.At(1), 200); }, nullptr},
      {"defence 201", [&] { SetDefence(data->Starbases.At(1), 201); }, "starbases.cpp"},
      {"damage 150", [&] { SetDamage(data->Starbases.At(1), 150); }, nullptr},
      {"damage 151", [&] { SetDamage(data->Starbases.At(1), 151); }, "starbases.cpp"},
      {"fighters 60", [&] { SetFighters(data->Starbases.At(1), 60); }, nullptr},
      {"fighters 61", [&] { SetFighters(data->Starbases.At(1), 61); }, "starbases.cpp"},
      {"target ship 999", [&] { SetTargetShip(data->Starbases.At(1), 999); }, nullptr},
      {"target ship 1000", [&] { SetTargetShip(data->Starbases.At(1), 1000); }, "starbases.cpp"},
      {"tech 0", [&] { SetTech(data->Starbases.At(1), TechBeam, 0); }, nullptr},
      {"tech 10", [&] { SetTech(data->Starbases.At(1), TechTorpedo, 10); }, nullptr},
      {"tech 11", [&] { SetTech(data->Starbases.At(1), TechEngine, 11); }, "starbases.cpp"},
      {"tech area 4", [&] { SetTech(data->Starbases.At(1), 4, 1); }, "starbases.cpp"},
      {"engine type 0", [&] { StorageSlot(data->Starbases.At(1).EngineStorage, 0) = 1; }, "starbases.h"},
      {"engine type 9", [&] { StorageSlot(data->Starbases.At(1).EngineStorage, 9) = 1; }, nullptr},
      {"engine type 10", [&] { StorageSlot(data->Starbases.At(1).EngineStorage, 10) = 1; }, "starbases.h"},
      {"hull slot 20", [&] { StorageSlot(data->Starbases.At(1).HullStorage, 20) = 1; }, nullptr},
      {"hull slot 21", [&] { StorageSlot(data->Starbases.At(1).HullStorage, 21) = 1; }, "starbases.h"},
      {"beam type 10", [&] { StorageSlot(data->Starbases.At(1).BeamStorage, 10) = 1; }, nullptr},
      {"beam type 11", [&] { StorageSlot(data->Starbases.At(1).BeamStorage, 11) = 1; }, "starbases.h"},
      {"launcher type 0", [&] { StorageSlot(data->Starbases.At(1).LauncherStorage, 0) = 1; }, "starbases.h"},
      {"torp type 11", [&] { StorageSlot(data->Starbases.At(1).TorpStorage, 11) = 1; }, "starbases.h"},
      {"reading engine type 0", [&] { (void)StorageSlot(std::as_const(data->Starbases).At(1).EngineStorage, 0); },
       "starbases.h"},
      {"reading hull slot 21", [&] { (void)StorageSlot(std::as_const(data->Starbases).At(1).HullStorage, 21); },
       "starbases.h"},
      {"reading torp type 11", [&] { (void)StorageSlot(std::as_const(data->Starbases).At(1).TorpStorage, 11); },
       "starbases.h"},
      {"a planet without base", [&] { data->Starbases.At(2).Mission = 1; }, "starbases_test.cpp"},
      {"planet 0", [&] { (void)data->Starbases.At(0); }, "starbases_test.cpp"},
      {"planet 501", [&] { (void)data->Starbases.At(501); }, "starbases_test.cpp"},
  };
  // All cases share base 1 and run in order, so accepted values stay in place for the checks after
  // the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stopsIn != nullptr)
      EXPECT_STOP(c.call(), AssertionIn(c.stopsIn));
    else
      c.call();
  }
  // A refused call must leave the field alone: defence keeps the 200 set just before 201 was
  // refused, and engine tech keeps its initial 1 after 11 was refused.
  EXPECT_EQ(data->Starbases.At(1).Defence, 200u);
  EXPECT_EQ(TechOf(data->Starbases.At(1), TechEngine), 1u);
  EXPECT_EQ(TechOf(data->Starbases.At(1), TechBeam), 0u);
  EXPECT_EQ(TechOf(data->Starbases.At(1), TechTorpedo), 10u);
}

TEST_F(StarbasesTest, ABuildOrderIsCompleteOnlyWithItsParts) {
  OwnAllPlanets();
  CreateStarbase(*data, 1);
  struct Case {
    uint16_t order[kBuildOrderSize];
    bool complete;
  };
  // An order lists hull, engine, beam type, beam count, launcher type and launcher count. Hull and
  // engine are required, and a count above zero needs its type. A type with a count of zero is
  // fine, as the last case shows.
  const Case cases[] = {
      {{3, 5, 2, 4, 1, 2}, true},    {{3, 5, 0, 0, 0, 0}, true}, {{3, 5, 0, 4, 0, 0}, false},  // beams without a type
      {{3, 5, 2, 4, 0, 2}, false},  // launchers without a type
      {{0, 5, 2, 4, 1, 2}, false},  // no hull
      {{3, 0, 2, 4, 1, 2}, false},  // no engine
      {{20, 9, 10, 0, 10, 0}, true},
  };
  StarbaseRecord& base = data->Starbases.At(1);
  for (const Case& c : cases) {
    std::copy(std::begin(c.order), std::end(c.order), base.BuildOrder);
    EXPECT_EQ(IsCompleteBuildOrder(base), c.complete)
        << c.order[0] << "," << c.order[1] << "," << c.order[2] << "," << c.order[3];
  }
}

TEST_F(StarbasesTest, MissionNames) {
  const char* names[] = {"None",        "Refuel",         "Max Defense", "Load Torps onto ships", "Unload Freighters",
                         "Repair Base", "Force Surrender"};
  for (uint32_t mission = 0; mission < 7; ++mission) EXPECT_STREQ(StarbaseMissionNameOf(mission), names[mission]);
  // Numbers past the last mission give a null pointer, so a caller must check before using the
  // name as text.
  for (uint32_t mission : {7u, 65535u}) EXPECT_EQ(StarbaseMissionNameOf(mission), nullptr) << mission;
}

// ---- bdata.hst ----

TEST_F(StarbasesTest, OneRecordHasTheHostsByteLayout) {
  OwnAllPlanets();
  // Must come before CreateStarbase, which copies the owner into the base. In the file 0x10004
  // becomes the bytes 04 00.
  data->Planets.At(2).Owner = 0x10004;  // only the low 16 bits reach the file
  CreateStarbase(*data, 2);
  SetDefence(data->Starbases.At(2), 200);
  SetDamage(data->Starbases.At(2), 150);
  for (uint32_t area = 0; area < 4; ++area) SetTech(data->Starbases.At(2), area, static_cast<uint16_t>(area + 5));
  for (uint32_t t = 1; t <= 9; ++t)
    StorageSlot(data->Starbases.At(2).EngineStorage, t) = static_cast<uint16_t>(0x10 + t);
  for (uint32_t t = 1; t <= 20; ++t)
    StorageSlot(data->Starbases.At(2).HullStorage, t) = static_cast<uint16_t>(0x20 + t);
  for (uint32_t t = 1; t <= 10; ++t) {
    StorageSlot(data->Starbases.At(2).BeamStorage, t) = static_cast<uint16_t>(0x40 + t);
    StorageSlot(data->Starbases.At(2).LauncherStorage, t) = static_cast<uint16_t>(0x50 + t);
    // These values exceed 255, so the high byte of a stored word is tested as well; type 1 holds
    // 0x0161, written as 61 01.
    StorageSlot(data->Starbases.At(2).TorpStorage, t) = static_cast<uint16_t>(0x0160 + t);
  }
  SetFighters(data->Starbases.At(2), 60);
  SetTargetShip(data->Starbases.At(2), 999);
  // ShipAction is wider than its file field too: 0x20002 is written as 02 00.
  data->Starbases.At(2).ShipAction = 0x20002;
  data->Starbases.At(2).Mission = 6;
  const uint16_t order[kBuildOrderSize] = {1, 2, 3, 4, 5, 6};
  std::copy(std::begin(order), std::end(order), data->Starbases.At(2).BuildOrder);
  ASSERT_TRUE(Succeeds(WriteStarbases(data->Starbases, 500, 0)));

  // Planet id, owner, defence 200 (C8), damage 150 (96) and the four tech levels, as little-endian
  // words. The explicit length is needed because the literal contains zero bytes, which would
  // otherwise end the string.
  std::string expected = std::string("\x02\x00\x04\x00\xC8\x00\x96\x00\x05\x00\x06\x00\x07\x00\x08\x00", 16);
  for (int t = 1; t <= 9; ++t) expected += Le16(0x10 + t);
  for (int t = 1; t <= 20; ++t) expected += Le16(0x20 + t);
  for (int t = 1; t <= 10; ++t) expected += Le16(0x40 + t);
  for (int t = 1; t <= 10; ++t) expected += Le16(0x50 + t);
  for (int t = 1; t <= 10; ++t) expected += std::string{static_cast<char>(0x60 + t), '\x01'};
  // Fighters 60 (3C 00), target ship 999 (E7 03), ship action and mission, followed by the six
  // words of the build order.
  expected += std::string("\x3C\x00\xE7\x03\x02\x00\x06\x00", 8);
  expected += std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00", 12);
  expected += std::string("\x00\x00", 2);
  // 16 header bytes, 18 for engines, 40 for hulls, 60 for beams, launchers and torpedoes, 8 for
  // the fields after them, 12 for the order and 2 for the trailing word make 156.
  ASSERT_EQ(expected.size(), 156u);

  const std::string file = ReadFileBytes("bdata.hst");
  // A count word, 500 records of 156 bytes and a trailer word: 2 + 78000 + 2 = 78004.
  ASSERT_EQ(file.size(), 78004u);
  EXPECT_EQ(file.substr(0, 2), std::string("\xF4\x01", 2));
  // Planet 1 has no base, yet its record is still written, filled with zeros, so the record of
  // planet id starts at 2 + 156 * (id - 1).
  EXPECT_EQ(file.substr(2, 156), std::string(156, '\0'));
  EXPECT_EQ(file.substr(2 + 156, 156), expected);
  EXPECT_EQ(file.substr(78002), std::string("\x00\x00", 2));
}

TEST_F(StarbasesTest, ATableWrittenAndReadBackIsIdentical) {
  OwnAllPlanets();
  std::vector<uint16_t> bases;
  // Takes planets 1, 8, 15 and so on up to 498, leaving gaps that must stay empty after reading.
  for (uint16_t id = 1; id <= kStarbaseCount; id += 7) {
    CreateStarbase(*data, id);
    FillBase(id);
    bases.push_back(id);
  }
  std::vector<std::vector<uint32_t>> before;
  // The values are copied out before the restart, as the records themselves do not outlive it.
  for (uint16_t id : bases) before.push_back(BaseValues(id));
  ASSERT_TRUE(Succeeds(WriteStarbases(data->Starbases, 500, 0xBEEF)));
  ASSERT_EQ(ReadFileBytes("bdata.hst").size(), 78004u);

  RestartStore();
  uint16_t count = 0, trailer = 0;
  ASSERT_TRUE(Succeeds(ReadStarbases(data->Starbases, count, trailer)));
  EXPECT_EQ(count, 500u);
  EXPECT_EQ(trailer, 0xBEEFu);
  for (std::size_t i = 0; i < bases.size(); ++i) EXPECT_EQ(BaseValues(bases[i]), before[i]) << bases[i];
  // The zero records between bases 1 and 8 must not turn into bases.
  for (uint16_t id = 2; id <= 7; ++id) EXPECT_FALSE(data->Starbases.Has(id));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarbasesTest, TheTrailingWordTravelsWithTheRecord) {
  // The last word of a record has no counterpart in BaseValues, so the round trip test would not
  // notice its loss. The record adds up to 2 + 2 + 150 + 2 = 156 bytes.
  std::string record = Le16(1) + Le16(3) + std::string(150, '\0') + Le16(0x1234);
  WriteFileBytes("bdata.hst", Le16(500) + record + std::string(156 * 499, '\0') + Le16(0));
  uint16_t count = 0, trailer = 0;
  ASSERT_TRUE(Succeeds(ReadStarbases(data->Starbases, count, trailer)));
  ASSERT_TRUE(data->Starbases.Has(1));
  ASSERT_TRUE(Succeeds(WriteStarbases(data->Starbases, count, trailer)));
  EXPECT_EQ(ReadFileBytes("bdata.hst").substr(2, 156), record);
}

TEST_F(StarbasesTest, AFileWithoutTrailerReadsTheTrailerAsZero) {
  std::string record = Le16(4) + Le16(9) + std::string(152, '\0');
  // Three empty records put this one at position 4, and 3 + 1 + 496 = 500 records follow the
  // count, with nothing after them.
  WriteFileBytes("bdata.hst", Le16(500) + std::string(156 * 3, '\0') + record + std::string(156 * 496, '\0'));
  // The trailer starts at 77 so that the zero seen below must come from the read.
  uint16_t count = 0, trailer = 77;
  EXPECT_TRUE(Succeeds(ReadStarbases(data->Starbases, count, trailer)));
  EXPECT_EQ(trailer, 0u);
  EXPECT_EQ(data->Starbases.At(4).Owner, 9u);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarbasesTest, RecordsWithoutOwnerKeepTheSlotAsItWas) {
  OwnAllPlanets();
  CreateStarbase(*data, 1);
  SetFighters(data->Starbases.At(1), 33);
  // Position 1: an ownerless record; position 2: a base of player 5.
  std::string file = Le16(500) + Le16(1) + std::string(154, '\0') + Le16(2) + Le16(5) + std::string(152, '\0') +
                     std::string(156 * 498, '\0') + Le16(0);
  WriteFileBytes("bdata.hst", file);
  uint16_t count = 0, trailer = 0;
  ASSERT_TRUE(Succeeds(ReadStarbases(data->Starbases, count, trailer)));
  EXPECT_EQ(data->Starbases.At(1).Fighters, 33u);
  EXPECT_EQ(data->Starbases.At(2).Owner, 5u);
}

TEST_F(StarbasesTest, AShortFileIsReported) {
  // Only 104 of the first record's 156 bytes are there. Its owner word is readable, but an
  // incomplete record must not create a base.
  WriteFileBytes("bdata.hst", Le16(500) + Le16(1) + Le16(2) + std::string(100, '\0'));
  uint16_t count = 0, trailer = 5;
  EXPECT_FALSE(Succeeds(ReadStarbases(data->Starbases, count, trailer)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'bdata.hst'\n");
  // The trailer is reset from 5 to zero even though the read fails.
  EXPECT_EQ(trailer, 0u);
  EXPECT_FALSE(data->Starbases.Has(1));
}

// Unlike a short file, an absent one prints nothing; the caller learns of it only from the result.
TEST_F(StarbasesTest, AMissingFileIsASilentFailure) {
  uint16_t count = 0, trailer = 0;
  EXPECT_FALSE(Succeeds(ReadStarbases(data->Starbases, count, trailer)));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarbasesTest, WritingBeforeTheTableExistsIsRefused) {
  // The refusal comes before the file is opened for writing, so no empty bdata.hst is left behind.
  EXPECT_FALSE(Succeeds(WriteStarbases(data->Starbases, 500, 0)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write bases file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(Path("bdata.hst")));
}

// bdata.hst is 78004 bytes; with a limit one byte short only its last
// buffered bytes fail, when the file is closed.
TEST_F(StarbasesTest, AFailureWhenTheFileIsClosedFailsTheWrite) {
  // Clearing counts as using the table. Without it the write would be refused before reaching the
  // disk.
  data->Starbases.Clear();
  // Starts as true so that only a write that reports failure can satisfy the check below.
  bool written = true;
  {
    FileSizeLimit limit(78003);
    if (!limit.Active()) GTEST_SKIP() << "cannot limit the file size";
    written = Succeeds(WriteStarbases(data->Starbases, 500, 0));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'bdata.hst'\n");
}

TEST_F(StarbasesTest, AFullDiskMakesTheWriteFailWithOneMessage) {
  data->Starbases.Clear();
  WriteFileBytes("bdata.hst", "old starbases");
  {
    const FullDisk full("bdata.hst");
    EXPECT_FALSE(Succeeds(WriteStarbases(data->Starbases, 500, 0)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'bdata.hst'\n");
  // A failed write must leave the previous file complete, not truncated or half replaced.
  ExpectWholeFile(directory_, "bdata.hst", "old starbases");
}

}  // namespace

}  // namespace zenomap

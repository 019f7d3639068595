/*
 * Runs CreateFreeShips against a small universe held in memory and checks the ship records it
 * makes. SetUp() lays out the map, three hulls and the hull lists with a ship count of 0 for each
 * race; a test then raises the counts, changes settings, templates or bases, and calls
 * CreateShips() or StopMessage(). The results are read back by ship id or by planet position.
 * Tests of the random draws seed the generator and replay its sequence, so the order of the draws
 * is part of what is checked.
 */
#include "players/free_ships.h"

#include <map>
#include <string>
#include <vector>

#include "gamedata/hostconfig.h"
#include "gamedata/ships.h"
#include "gamedata/specs.h"
#include "settings/zconfig.h"
#include "setup_fixture.h"
#include "support/console_capture.h"

namespace zenomap {

namespace {

// The numbers are 16 bits wide so that a case can give a figure as large as 65535. The name is a
// bare pointer, so it has to point at text that outlives the record, as the literals here do.
struct HullFigures {
  uint16_t hull, beams, launchers, bays, cargo, crew;
  const char* name;
};
// 10 carries beams and launchers, 20 fighter bays, 30 nothing.
constexpr HullFigures kHulls[] = {
    {10, 4, 3, 0, 10, 50, "Lancer of the Long Watch"},
    {20, 0, 0, 5, 100, 7, "Hive Carrier"},
    {30, 0, 0, 0, 200, 2, "Ore Barge"},
};

// Races 1 and 2 with homeworlds at planets 1 and 2; planets 3 and 4 are
// free for bases. Hull list 1 holds 10, a gap and 30; list 2 holds 20;
// list 3 holds 30 and 10; the others are empty.
class FreeShipsTest : public SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    SetOnlyPlaying({});
    BuildMap({{1, 1100, 1200}, {2, 2100, 2200}, {3, 1300, 1400}, {4, 1500, 1600}});
    GiveHomeworld(1, 1);
    GiveHomeworld(2, 2);
    for (const HullFigures& h : kHulls) {
      data->Hulls.At(h.hull).MaxBeams = h.beams;
      data->Hulls.At(h.hull).MaxLaunchers = h.launchers;
      data->Hulls.At(h.hull).FighterBays = h.bays;
      data->Hulls.At(h.hull).Cargo = h.cargo;
      data->Hulls.At(h.hull).Crew = h.crew;
      StoreTextField(data->Hulls.At(h.hull).Name, h.name);
    }
    data->Hulls.Records();
    // Empties all 11 lists of 20 slots, so that the five hulls set below are the whole content of
    // the lists.
    for (uint16_t player = 1; player <= 11; ++player)
      for (uint16_t slot = 1; slot <= 20; ++slot) SetTrueHull(data->TrueHulls, player, slot, 0);
    SetTrueHull(data->TrueHulls, 1, 1, 10);
    SetTrueHull(data->TrueHulls, 1, 3, 30);
    SetTrueHull(data->TrueHulls, 2, 1, 20);
    SetTrueHull(data->TrueHulls, 3, 1, 30);
    SetTrueHull(data->TrueHulls, 3, 2, 10);
    data->Ships.Clear();
    settings.FreeShips = true;
    // No race gets ships until a test raises its number. Hull 10 is the single entry of the common
    // list, so ships drawn from that list are all of hull 10.
    settings.FreeShipsNumber = AllPlayerValues(0);
    settings.FreeShipsHull[0] = 10;
    settings.FreeShipsHullCount = 1;
  }
  // The ids come in ascending order, so the last one is the largest.
  std::vector<uint16_t> ShipIds() {
    std::vector<uint16_t> ids;
    for (uint16_t id = 1; id <= kShipCount; ++id)
      if (data->Ships.Has(id)) ids.push_back(id);
    return ids;
  }
  // Hulls of the ships at a planet's position, by hull.
  std::map<uint16_t, int> HullsAt(uint16_t planet) {
    std::map<uint16_t, int> hulls;
    for (uint16_t id : ShipIds())
      if (data->Ships.At(id).X == data->StarMap.At(planet).X && data->Ships.At(id).Y == data->StarMap.At(planet).Y)
        ++hulls[data->Ships.At(id).Hull];
    return hulls;
  }
  // The one ship race 1 gets.
  uint16_t CreateOneShip() {
    // The other races stay at 0 from SetUp(). When no ship was made the result is 0, which
    // ShipIds() does not count as an id.
    settings.FreeShipsNumber[1] = 1;
    CreateShips();
    const std::vector<uint16_t> ids = ShipIds();
    EXPECT_EQ(ids.size(), 1u);
    return ids.empty() ? 0 : ids[0];
  }
  // The ship count word of ship.hst, as the run passes it.
  int32_t shipLimit = 500;

  // Creates the free ships, which must not fail.
  void CreateShips() {
    const Status status = CreateFreeShips(universe, *data, players, random, settings, templates, shipLimit, said);
    EXPECT_TRUE(status.Ok()) << PrintedText(status);
    // Warnings are passed through the sink and not through the returned status, so a successful
    // status has to be empty as well.
    EXPECT_TRUE(status.Messages().empty()) << "the warnings go to said";
  }
  // The text of the failure of CreateFreeShips, which must fail.
  std::string StopMessage() {
    const Status status = CreateFreeShips(universe, *data, players, random, settings, templates, shipLimit, said);
    EXPECT_TRUE(status.Failed()) << "the run would go on";
    return PrintedText(status);
  }
  // What said holds, as printed; empties it.
  std::string TakeSaid() {
    std::string text = PrintedText(said);
    // Emptied so that a later check sees just what was said since this call.
    said = Status();
    return text;
  }
};

TEST_F(FreeShipsTest, TwoShipsEachAtTheHomeworldsAtRandomIds) {
  // A race that plays but gets no ships still uses up random draws, which moves the ids and codes
  // of the ships made for the others.
  settings.RaceIsPlaying[3] = true;  // plays without ships
  settings.OwnedPlanets[3] = 0;
  settings.FreeShipsNumber[1] = 2;
  settings.FreeShipsNumber[2] = 2;
  random.Seed(21);
  CreateShips();
  // Races 1 then 2, each ship its id draw and its friendly code draw; race
  // 3 has no homeworld and draws its fall-back position first.
  random.Seed(21);
  // The two coordinates are drawn and dropped; they bring the generator to the point where the
  // first ship's id is drawn.
  random.Below(1999);
  random.Below(1999);
  std::vector<std::pair<uint16_t, std::string>> expected;
  // One more than the 500 ids, so that an id from 1 to 500 is its own index.
  std::vector<bool> used(501);
  for (int ship = 0; ship < 4; ++ship) {
    // An id already taken is drawn again before the friendly code is drawn, so a collision shifts
    // each draw that follows it.
    int32_t id = 1 + random.Below(500);
    while (used[id]) id = 1 + random.Below(500);
    used[id] = true;
    char code[8];
    // Padded to three digits: a draw of 7 gives the code 007.
    std::snprintf(code, sizeof code, "%03d", random.Below(1000));
    expected.emplace_back(static_cast<uint16_t>(id), code);
  }
  ASSERT_EQ(ShipIds().size(), 4u);
  for (int ship = 0; ship < 4; ++ship) {
    const auto& [id, code] = expected[ship];
    ASSERT_TRUE(data->Ships.Has(id)) << id;
    // Ships 0 and 1 of the sequence belong to race 1, ships 2 and 3 to race 2.
    EXPECT_EQ(data->Ships.At(id).Owner, ship < 2 ? 1u : 2u);
    EXPECT_EQ(FriendlyCodeText(data->Ships.At(id)), code);
    const uint16_t home = ship < 2 ? 1 : 2;
    EXPECT_EQ(data->Ships.At(id).X, data->StarMap.At(home).X);
    EXPECT_EQ(data->Ships.At(id).Y, data->StarMap.At(home).Y);
  }
}

TEST_F(FreeShipsTest, EveryShipIsFullyEquippedAndNamed) {
  const uint16_t id = CreateOneShip();
  EXPECT_EQ(data->Ships.At(id).Hull, 10);
  EXPECT_EQ(data->Ships.At(id).Engine, 6);
  EXPECT_EQ(data->Ships.At(id).BeamType, 6);
  EXPECT_EQ(BeamsOf(data->Ships.At(id)), 4);
  EXPECT_EQ(data->Ships.At(id).TorpType, 6);
  EXPECT_EQ(LaunchersOf(data->Ships.At(id)), 3);
  EXPECT_EQ(data->Ships.At(id).FighterBays, 0);
  // Hull 10 has room for 10, so the 20 asked for are cut to 10.
  EXPECT_EQ(data->Ships.At(id).Ammo, 10) << "FreeShipsAmmo 20 is more than the cargo room";
  EXPECT_EQ(data->Ships.At(id).Warp, 0);
  EXPECT_EQ(data->Ships.At(id).WaypointDX, 0);
  EXPECT_EQ(data->Ships.At(id).WaypointDY, 0);
  EXPECT_EQ(data->Ships.At(id).Crew, 50);
  // The hull's name has 24 characters and the ship keeps the first 20, ending within the last
  // word.
  EXPECT_EQ(ShipNameText(data->Ships.At(id)), std::string("Lancer of the Long W"));
  EXPECT_EQ(data->Ships.At(id).*kShipCargoFields[CargoNeutronium], 0);
  EXPECT_EQ(data->Ships.At(id).Mission, 0u);
}

TEST_F(FreeShipsTest, RaceEntriesAndTemplatesChangeTheEquipment) {
  // Template 5 is marked as defined and asks for hull 30; its other values of -1 leave the choice
  // to the defaults.
  templates.Ships[5] = {true, {30, -1, -1, -1, -1, -1}};
  struct Case {
    const char* what;
    // An entry gives the ship number, the race, a template number or -1, and then hull, engine,
    // beam type, torpedo type, beam count and launcher count, where -1 means not given.
    RaceShip entry;
    int32_t ammo;
    uint16_t hull, engine, beamType, beams, torpType, launchers, bays, shipAmmo;
  };
  // A count above the hull's is cut to it: 30 beams on hull 10 become 4. Beam type 0 takes the
  // beams away, while a beam count of 0 keeps the type. Hull 30 gets no ammunition despite its
  // cargo room of 200, having neither launchers nor bays. A defined template wins over the entry's
  // own hull 20; with an undefined one that hull is ignored too and the ship gets the default
  // equipment.
  const Case cases[] = {
      {"nothing given", {1, 1, -1, {-1, -1, -1, -1, -1, -1}}, 20, 10, 6, 6, 4, 6, 3, 0, 10},
      {"counts above the hull's", {1, 1, -1, {-1, -1, -1, -1, 30, 1}}, 20, 10, 6, 6, 4, 6, 1, 0, 10},
      {"no beams but a type", {1, 1, -1, {-1, 3, -1, 2, 0, -1}}, 20, 10, 3, 6, 0, 2, 3, 0, 10},
      {"beam type 0", {1, 1, -1, {-1, -1, 0, -1, 2, -1}}, 20, 10, 6, 0, 0, 6, 3, 0, 10},
      {"hull without weapons", {1, 1, -1, {30, -1, -1, -1, -1, -1}}, 20, 30, 6, 0, 0, 0, 0, 0, 0},
      {"fighter bays", {1, 1, -1, {20, -1, -1, -1, -1, -1}}, 20, 20, 6, 0, 0, 0, 0, 5, 20},
      {"no ammunition", {1, 1, -1, {-1, -1, -1, -1, -1, -1}}, 0, 10, 6, 6, 4, 6, 3, 0, 0},
      {"a defined template", {1, 1, 5, {20, -1, -1, -1, -1, -1}}, 20, 30, 6, 0, 0, 0, 0, 0, 0},
      {"an undefined template", {1, 1, 6, {20, -1, -1, -1, -1, -1}}, 20, 10, 6, 6, 4, 6, 3, 0, 10},
      {"another race", {1, 2, -1, {30, -1, -1, -1, -1, -1}}, 20, 10, 6, 6, 4, 6, 3, 0, 10},
      {"another ship", {2, 1, -1, {30, -1, -1, -1, -1, -1}}, 20, 10, 6, 6, 4, 6, 3, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->Ships.Clear();
    templates.RaceShips = {c.entry};
    settings.FreeShipsAmmo = c.ammo;
    const uint16_t id = CreateOneShip();
    // Without a ship there is no record to compare; CreateOneShip() has already reported the
    // failure.
    if (id == 0) continue;
    EXPECT_EQ(data->Ships.At(id).Hull, c.hull);
    EXPECT_EQ(data->Ships.At(id).Engine, c.engine);
    EXPECT_EQ(data->Ships.At(id).BeamType, c.beamType);
    EXPECT_EQ(BeamsOf(data->Ships.At(id)), c.beams);
    EXPECT_EQ(data->Ships.At(id).TorpType, c.torpType);
    EXPECT_EQ(LaunchersOf(data->Ships.At(id)), c.launchers);
    EXPECT_EQ(data->Ships.At(id).FighterBays, c.bays);
    EXPECT_EQ(data->Ships.At(id).Ammo, c.shipAmmo);
  }
}

// Both entries are for ship 1 of race 1: the first gives hull 30, the second hull 20 has no
// effect.
TEST_F(FreeShipsTest, OnlyTheFirstEntryForAShipCounts) {
  templates.RaceShips = {RaceShip{1, 1, -1, {30, -1, -1, -1, -1, -1}}, RaceShip{1, 1, -1, {20, -1, -1, -1, -1, -1}}};
  EXPECT_EQ(data->Ships.At(CreateOneShip()).Hull, 30);
}

TEST_F(FreeShipsTest, RowsStandAtTheBasesOrAtTheHomeworldWhereABaseIsMissing) {
  settings.FreeShipsNumber[1] = 2;
  settings.FreeShipsOnBases[1] = true;
  // Three bases mean three rows of two ships: the homeworld, planet 3 and a base that has no
  // planet. The row without a planet goes to the homeworld, which therefore holds 4 of the 6
  // ships.
  settings.OwnedBases[1] = 3;
  players.Bases[1][1] = 3;  // the second further base could not be placed
  // Ship numbers run on from row to row, so 3 and 4 are the two ships of the second row. Their
  // hull 30 shows where that row went.
  templates.RaceShips = {RaceShip{3, 1, -1, {30, -1, -1, -1, -1, -1}}, RaceShip{4, 1, -1, {30, -1, -1, -1, -1, -1}}};
  CreateShips();
  EXPECT_EQ(ShipIds().size(), 6u);
  EXPECT_EQ(HullsAt(3), (std::map<uint16_t, int>{{30, 2}})) << "ships 3 and 4 form row 1";
  EXPECT_EQ(HullsAt(1), (std::map<uint16_t, int>{{10, 4}}));
}

TEST_F(FreeShipsTest, WithoutShipsOnBasesOrWithoutBasesThereIsOneRow) {
  // Either setting alone is not enough for further rows: bases without ships on them, and ships on
  // bases where there are none.
  for (auto [onBases, bases] : {std::pair{false, 3}, std::pair{true, 0}}) {
    data->Ships.Clear();
    settings.FreeShipsNumber[1] = 2;
    settings.FreeShipsOnBases[1] = onBases;
    settings.OwnedBases[1] = bases;
    // A base planet is on record in both cases, so a row placed there by mistake would have
    // somewhere to go.
    players.Bases[1][1] = 3;
    CreateShips();
    EXPECT_EQ(HullsAt(1), (std::map<uint16_t, int>{{10, 2}})) << onBases;
    EXPECT_EQ(ShipIds().size(), 2u);
  }
}

TEST_F(FreeShipsTest, HullsComeInTurnFromTheListOrTheRaceHullList) {
  struct Case {
    const char* what;
    bool allTheSame, byPlayerRace;
    int32_t playerRace;
    std::map<uint16_t, int> home, base;
  };
  // Two rows of three ships each. The common list 10, 30 gives 10, 30, 10 at home and goes on with
  // 30, 10, 30 at the base. List 1 gives 10, 30, 10 in both rows, as its empty slot is passed over
  // and each row starts again. List 3 starts with 30 and gives 30, 10, 30 twice.
  const Case cases[] = {
      {"FreeShipsHull goes on across rows", true, true, 1, {{10, 2}, {30, 1}}, {{10, 1}, {30, 2}}},
      {"hull list 1 skips its gap, each row anew", false, false, 3, {{10, 2}, {30, 1}}, {{10, 2}, {30, 1}}},
      {"hull list of PlayerRace 3", false, true, 3, {{30, 2}, {10, 1}}, {{30, 2}, {10, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->Ships.Clear();
    settings.FreeShipsHull = {10, 30};
    settings.FreeShipsHullCount = 2;
    settings.FreeShipsAllTheSame = c.allTheSame;
    settings.MapTruehullByPlayerRace = c.byPlayerRace;
    settings.PlayerRace[1] = c.playerRace;
    settings.FreeShipsNumber[1] = 3;
    settings.FreeShipsOnBases[1] = true;
    settings.OwnedBases[1] = 2;
    players.Bases[1][1] = 3;
    CreateShips();
    EXPECT_EQ(HullsAt(1), c.home);
    EXPECT_EQ(HullsAt(3), c.base);
  }
}

TEST_F(FreeShipsTest, AHullListWithoutHullsIsRefusedNamingIt) {
  settings.FreeShipsAllTheSame = false;
  settings.FreeShipsNumber[1] = 1;
  // Hull list 4 exists but SetUp() left it empty; 12 further down is a list that does not exist,
  // and each gets its own message.
  settings.PlayerRace[1] = 4;
  EXPECT_EQ(StopMessage(),
            "Error: Race 1 gets free ships from hull list 4 of truehull.dat, which holds no hull. Fill that list "
            "or set FreeShipsAllTheSame to Yes.\n");
  data->Ships.Clear();
  settings.PlayerRace[1] = 12;
  EXPECT_EQ(StopMessage(),
            "Error: Race 1 gets free ships from hull list 12 (its PlayerRace), but only hull lists 1 to 11 exist. "
            "Set PlayerRace to 1..11 or FreeShipsAllTheSame to Yes.\n");
  data->Ships.Clear();
  // PlayerRace is still 12, so this also shows that the list is not asked for when the race gets
  // no ships.
  settings.FreeShipsNumber[1] = 0;
  CreateShips();
  EXPECT_TRUE(ShipIds().empty()) << "a race without ships needs no hull";
  EXPECT_EQ(TakeSaid(), "");
}

TEST_F(FreeShipsTest, ARaceWithoutHomeworldGetsADrawnPositionInsideTheRectangle) {
  settings.OwnedPlanets[1] = 0;
  settings.FreeShipsNumber[1] = 3;
  // The borders themselves are excluded: x has 1001 as its one possible value, and y runs from
  // 1001 to 1009.
  settings.WraparoundRectangle = {1000, 1000, 1002, 1010};
  CreateShips();
  ASSERT_EQ(ShipIds().size(), 3u);
  for (uint16_t id : ShipIds()) {
    EXPECT_EQ(data->Ships.At(id).X, 1001);
    EXPECT_GT(data->Ships.At(id).Y, 1000);
    EXPECT_LT(data->Ships.At(id).Y, 1010);
    // The position is drawn once for the race and not once per ship.
    EXPECT_EQ(data->Ships.At(id).Y, data->Ships.At(ShipIds()[0]).Y) << "one position for all its ships";
  }
}

TEST_F(FreeShipsTest, IdsStayWithinTheHostsShipCount) {
  // The lower of the host's number and the ship count word applies, here 150 against 500. The 120
  // ships fit below it, so no warning is due.
  data->Host.NumShips = 150;
  settings.FreeShipsNumber[1] = 60;
  settings.FreeShipsNumber[2] = 60;
  CreateShips();
  const std::vector<uint16_t> ids = ShipIds();
  EXPECT_EQ(ids.size(), 120u);
  EXPECT_LE(ids.back(), 150);
  EXPECT_EQ(FreeShipIdLimit(data->Host, shipLimit), 150);
  EXPECT_EQ(TakeSaid(), "");
}

TEST_F(FreeShipsTest, ShipsBeyondTheFreeIdsAreSkippedWithTwoWarnings) {
  data->Host.NumShips = 100;
  // One ship more than there are ids. The 100 ids are all used, and the ship left over gives
  // warnings while the run still succeeds, as CreateShips() demands.
  settings.FreeShipsNumber[1] = 101;
  CreateShips();
  EXPECT_EQ(ShipIds().size(), 100u);
  EXPECT_EQ(TakeSaid(),
            "Warning: Cannot create ship ! No ship slots free.\n"
            "Warning: Race 1, ship #101 will not be created.\n");
  EXPECT_EQ(Console(), "") << "the warnings are said, not printed";
}

// The ship counts of SetUp() are all 0, so the call succeeds and leaves the table as it was
// cleared.
TEST_F(FreeShipsTest, NoShipsLeaveTheTableEmpty) {
  CreateShips();
  EXPECT_TRUE(ShipIds().empty());
}

}  // namespace

// Hull figures from the component files that a ship record cannot hold are
// refused by name, before any ship of the race is drawn; a figure a ship
// does not take (a hull replaced by a race entry, a count the entry caps)
// changes nothing.
TEST_F(FreeShipsTest, ComponentFiguresAShipCannotHoldAreRefusedNamingTheFile) {
  struct RefusedCase {
    const char* what;
    std::vector<uint16_t> listOne;  // hull list 1, from slot 1, read from truehull.dat
    HullFigures hull10;
    std::vector<RaceShip> entries;
    const char* message;  // null: the ships are made
  };
  const HullFigures lancer = kHulls[0];
  // Builds on hull 10 of the table above and changes just the figures that a case is about.
  const auto with = [&](uint16_t beams, uint16_t launchers, uint16_t bays, const char* name) {
    HullFigures h = lancer;
    h.beams = beams, h.launchers = launchers, h.bays = bays, h.name = name;
    return h;
  };
  // Cases come in pairs of a kind: a figure is refused where a ship would take it, and accepted
  // where a race entry keeps it out. Hull 106 in slot 2 stops the run as ship 2, but not when an
  // entry gives that ship hull 30. In the same way 21 beams pass once the entries ask for 4, or
  // for beam type 0, which leaves no beams at all.
  const RefusedCase cases[] = {
      {"a hull id beyond the table",
       {10, 106},
       lancer,
       {},
       "truehull.dat: slot 2 of hull list 1 holds hull 106, but hull ids run from 1 to 105 (free ship #2 of race "
       "1)."},
      {"the largest hull id",
       {65535},
       lancer,
       {},
       "truehull.dat: slot 1 of hull list 1 holds hull 65535, but hull ids run from 1 to 105 (free ship #1 of race "
       "1)."},
      {"a hull id beyond the table that a race entry replaces",
       {10, 106},
       lancer,
       {RaceShip{2, 1, -1, {30, -1, -1, -1, -1, -1}}},
       nullptr},
      {"21 beams",
       {10},
       with(21, 3, 0, lancer.name),
       {},
       "hullspec.dat: hull 10 (Lancer of the Long Watch) has 21 beams, but a ship holds at most 20 (free ship #1 of "
       "race 1)."},
      {"21 launchers",
       {10},
       with(4, 21, 0, lancer.name),
       {},
       "hullspec.dat: hull 10 (Lancer of the Long Watch) has 21 torpedo launchers, but a ship holds at most 20 "
       "(free ship #1 of race 1)."},
      {"65535 fighter bays",
       {10},
       with(4, 3, 65535, lancer.name),
       {},
       "hullspec.dat: hull 10 (Lancer of the Long Watch) has 65535 fighter bays, but a ship holds at most 20 (free "
       "ship #1 of race 1)."},
      {"a name with control bytes",
       {10},
       with(21, 3, 0, "Lancer\x1b[2J\x07"),
       {},
       "hullspec.dat: hull 10 (Lancer\\x1b[2J\\x07) has 21 beams, but a ship holds at most 20 (free ship #1 of "
       "race 1)."},
      {"21 beams that a race entry caps",
       {10},
       with(21, 3, 0, lancer.name),
       {RaceShip{1, 1, -1, {-1, -1, -1, -1, 4, -1}}, RaceShip{2, 1, -1, {-1, -1, -1, -1, 4, -1}}},
       nullptr},
      {"21 beams without a beam type",
       {10},
       with(21, 3, 0, lancer.name),
       {RaceShip{1, 1, -1, {-1, -1, 0, -1, -1, -1}}, RaceShip{2, 1, -1, {-1, -1, 0, -1, -1, -1}}},
       nullptr},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // 11 lists of 20 slots with 2 bytes each make 440 bytes. List 1 comes first, so the index
    // counted from 0 is that of slot 1 onward, and the low byte goes first: 106 is stored as 6A
    // 00.
    std::string rows(440, '\0');
    for (std::size_t slot = 0; slot < c.listOne.size(); ++slot) {
      rows[2 * slot] = static_cast<char>(c.listOne[slot] & 0xFF);
      rows[2 * slot + 1] = static_cast<char>(c.listOne[slot] >> 8);
    }
    WriteFileBytes(Path("truehull.dat"), rows);
    // Reading has to accept even the ids beyond the table, since the refusal is expected later,
    // from CreateFreeShips.
    ASSERT_TRUE(PrintedOk(ReadTrueHull(*data)));
    data->Hulls.At(10).MaxBeams = c.hull10.beams;
    data->Hulls.At(10).MaxLaunchers = c.hull10.launchers;
    data->Hulls.At(10).FighterBays = c.hull10.bays;
    StoreTextField(data->Hulls.At(10).Name, c.hull10.name);
    data->Ships.Clear();
    templates.RaceShips = c.entries;
    // Makes the ships take their hulls from the hull lists. With the mapping by PlayerRace off as
    // well, race 1 uses list 1, the one written above.
    settings.FreeShipsAllTheSame = false;
    settings.MapTruehullByPlayerRace = false;
    // Two ships, so that the hull in slot 2 is reached. Where the list holds hull 10 alone both
    // ships take it, which is why the capping cases have an entry for each of them.
    settings.FreeShipsNumber[1] = 2;
    random.Seed(5);
    if (c.message == nullptr) {
      CreateShips();
      EXPECT_EQ(ShipIds().size(), 2u);
      // 20 is the most beams a ship may hold, whatever the hull's own figure says.
      for (uint16_t id : ShipIds()) EXPECT_LE(BeamsOf(data->Ships.At(id)), 20);
      EXPECT_EQ(TakeSaid(), "");
      continue;
    }
    EXPECT_EQ(StopMessage(), std::string("Error: ") + c.message + "\n");
    // The next number must be the first one after seeding with 5, which shows that the refusal
    // came before the generator was used.
    const int32_t next = NextDraw();
    EXPECT_EQ(next, DrawAfter(5, 0)) << "no draw before the stop";
  }
}

}  // namespace zenomap

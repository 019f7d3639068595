// Whole runs of zenomap that set up the players and write a complete game,
// read back with the data store's and the player files' readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "game_run_fixture.h"
#include "gamedata/datastore.h"
#include "gamedata/gameheader.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/specs.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "players/ion_storms.h"
#include "players/message_reader.h"
#include "players/player_messages.h"
#include "players/wormholes.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

// Three races with four planets, three bases and two free ships per base.
constexpr char kThreeRaces[] =
    "RaceIsPlaying = Yes,Yes,Yes,No,No,No,No,No,No,No,No\n"
    "OwnedPlanets = 4\n"
    "OwnedBases = 3\n"
    "AllowWraparoundMap = No\n"
    "FreeShips = Yes\n"
    "FreeShipsOnBases = Yes\n"
    "FreeShipsAllTheSame = No\n"
    "FreeShipsNumber = 2\n"
    "CreateIonStorms = Yes\n";

class PlayerSetupRun : public GameRunTest {
 protected:
  ProcessResult Run(const std::string& game, std::vector<std::string> options = {"-s", "42"}) const {
    std::vector<std::string> arguments = {ZENOMAP_EXE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(game);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(arguments, base_.string());
  }
  // Loads everything a run wrote, with the component data of the root.
  static void ReadBack(const std::string& game) {
    DataStoreInit();
    gGameDirectory = game;
    gRootDirectory = ZENOMAP_DATA_DIR;
    uint16_t count = 0, trailer = 0;
    ASSERT_TRUE(ReadStarMap());
    ASSERT_TRUE(ReadPlanets(&count));
    ASSERT_TRUE(ReadShips(&count));
    EXPECT_EQ(count, 500);
    ASSERT_TRUE(ReadStarbases(&count, &trailer));
    ASSERT_TRUE(ReadHullSpecs());
    ASSERT_TRUE(ReadTrueHull());
  }
};

uint32_t DistanceSquared(uint16_t a, uint16_t b) {
  const int32_t dx = GetStarMapX(a) - GetStarMapX(b);
  const int32_t dy = GetStarMapY(a) - GetStarMapY(b);
  return static_cast<uint32_t>(dx * dx + dy * dy);
}

bool AtPlanet(uint16_t ship, uint16_t planet) {
  return GetShipX(ship) == GetStarMapX(planet) && GetShipY(ship) == GetStarMapY(planet);
}

// The race's planets other than its homeworld, nearest first.
std::vector<uint16_t> FurtherPlanets(uint32_t race, uint16_t homeworld) {
  std::vector<uint16_t> planets;
  for (uint16_t id = 1; id <= 500; ++id)
    if (PlanetExists(id) && GetPlanetOwner(id) == race && id != homeworld) planets.push_back(id);
  std::sort(planets.begin(), planets.end(), [&](uint16_t a, uint16_t b) {
    return std::pair(DistanceSquared(a, homeworld), a) < std::pair(DistanceSquared(b, homeworld), b);
  });
  return planets;
}

void ExpectHomePlanetValues(uint16_t id) {
  SCOPED_TRACE(testing::Message() << "home planet " << id);
  EXPECT_EQ(GetPlanetCargo(id, CargoColonists), 100000u);
  EXPECT_EQ(GetPlanetMines(id), 10);
  EXPECT_EQ(GetPlanetFactories(id), 100);
  EXPECT_EQ(GetPlanetDefence(id), 5);
  EXPECT_EQ(GetPlanetColonistHappy(id), 80);
  EXPECT_EQ(GetPlanetColonistTax(id), 6);
  EXPECT_GE(GetPlanetTemperature(id), 15);
  EXPECT_LE(GetPlanetTemperature(id), 84);
}

void ExpectHomeworldBase(uint16_t id) {
  SCOPED_TRACE(testing::Message() << "homeworld base " << id);
  EXPECT_EQ(GetStarbaseDefence(id), 10);
  EXPECT_EQ(GetStarbaseFighters(id), 20);
  EXPECT_EQ(GetStarbaseTech(id, TechEngine), 7);
  EXPECT_EQ(GetStarbaseTech(id, TechHull), 1);
  EXPECT_EQ(GetStarbaseTech(id, TechBeam), 1);
  EXPECT_EQ(GetStarbaseTech(id, TechTorpedo), 1);
  EXPECT_EQ(GetStarbaseHulls(id, 1), 1);
  EXPECT_EQ(GetStarbaseHulls(id, 2), 1);
  EXPECT_EQ(GetStarbaseEngines(id, 1), 4);
  EXPECT_EQ(GetStarbaseEngines(id, 3), 2);
  EXPECT_EQ(GetStarbaseBeams(id, 2), 8);
  EXPECT_EQ(GetStarbaseLaunchers(id, 2), 3);
  EXPECT_EQ(GetStarbaseTorps(id, 2), 20);
}

void ExpectFurtherBase(uint16_t id) {
  SCOPED_TRACE(testing::Message() << "further base " << id);
  const uint32_t natives = GetPlanetNativeRace(id);
  EXPECT_EQ(GetStarbaseDefence(id), 0);
  EXPECT_EQ(GetStarbaseFighters(id), 0);
  EXPECT_EQ(GetStarbaseTech(id, TechEngine), natives == 8 ? 10 : 1);
  EXPECT_EQ(GetStarbaseTech(id, TechHull), natives == 1 ? 10 : 1);
  EXPECT_EQ(GetStarbaseTech(id, TechBeam), natives == 7 ? 10 : 1);
  EXPECT_EQ(GetStarbaseTech(id, TechTorpedo), natives == 9 ? 10 : 1);
  EXPECT_EQ(GetStarbaseHulls(id, 1), 0);
  EXPECT_EQ(GetStarbaseEngines(id, 1), 0);
  EXPECT_EQ(GetStarbaseTorps(id, 2), 0);
}

void ExpectFreeShip(uint16_t ship) {
  SCOPED_TRACE(testing::Message() << "ship " << ship);
  const uint16_t hull = GetShipHull(ship);
  EXPECT_EQ(GetShipEngine(ship), 6);
  const uint16_t beams = StoreData().Hulls.At(hull).MaxBeams, launchers = StoreData().Hulls.At(hull).MaxLaunchers;
  const uint16_t bays = StoreData().Hulls.At(hull).FighterBays;
  EXPECT_EQ(GetShipBeamType(ship), beams != 0 ? 6 : 0);
  EXPECT_EQ(GetShipBeams(ship), beams);
  EXPECT_EQ(GetShipTorpType(ship), launchers != 0 ? 6 : 0);
  EXPECT_EQ(GetShipLaunchers(ship), launchers);
  EXPECT_EQ(GetShipFighterBays(ship), bays);
  const uint16_t ammo = bays != 0 || launchers != 0 ? std::min<uint16_t>(20, StoreData().Hulls.At(hull).Cargo) : 0;
  EXPECT_EQ(GetShipAmmo(ship), ammo);
  EXPECT_EQ(GetShipCrew(ship), StoreData().Hulls.At(hull).Crew);
  EXPECT_EQ(std::string(GetShipName(ship)).substr(0, 10), std::string(GetHullName(hull)).substr(0, 10));
  EXPECT_EQ(GetShipWarp(ship), 0);
  EXPECT_EQ(GetShipWaypointDX(ship), 0);
  EXPECT_TRUE(std::regex_match(std::string(GetShipFriendlyCode(ship)), std::regex("[0-9]{3}")));
}

TEST_F(PlayerSetupRun, ThreeRacesGetTheirPlanetsBasesAndShips) {
  const std::string game = MakeGame("g", kThreeRaces);
  const ProcessResult run = Run(game);
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* line : {"Initializing HomePlanets...\n", "Initializing Bases...\nInitializing Ships...\n",
                           "Initializing Wormholes...\nInitializing Ion Storms...\nWriting out...\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  std::array<uint16_t, 12> homeworlds{};
  gGameDirectory = game;
  ASSERT_TRUE(ReadReferenceFile(homeworlds).Ok());
  ReadBack(game);

  std::vector<uint16_t> ships;
  for (uint16_t id = 1; id <= kShipCount; ++id)
    if (ShipExists(id)) ships.push_back(id);
  EXPECT_EQ(ships.size(), 18u);
  EXPECT_GT(ships.back(), 18) << "the ids are drawn, not counted up";
  EXPECT_LE(ships.back(), 500);

  for (uint32_t race = 1; race <= 11; ++race) {
    SCOPED_TRACE(testing::Message() << "race " << race);
    const uint16_t home = homeworlds[race];
    if (race > 3) {
      EXPECT_EQ(home, 0);
      continue;
    }
    ASSERT_NE(home, 0);
    EXPECT_EQ(GetPlanetOwner(home), race);
    const std::vector<uint16_t> further = FurtherPlanets(race, home);
    ASSERT_EQ(further.size(), 3u);
    // Nothing nearer than the farthest home planet was left free.
    for (uint16_t id = 1; id <= 500; ++id) {
      if (PlanetExists(id) && DistanceSquared(id, home) < DistanceSquared(further.back(), home)) {
        EXPECT_NE(GetPlanetOwner(id), 0u) << id;
      }
    }
    for (uint16_t id : further) ExpectHomePlanetValues(id);

    EXPECT_TRUE(StarbaseExists(home));
    ExpectHomeworldBase(home);
    EXPECT_TRUE(StarbaseExists(further[0]));
    EXPECT_TRUE(StarbaseExists(further[1]));
    EXPECT_FALSE(HasStarbase(further[2]));
    ExpectFurtherBase(further[0]);
    ExpectFurtherBase(further[1]);

    // Two ships at the homeworld and at each further base, taking slots 1
    // and 2 of the race's hull list.
    std::multiset<uint16_t> slotHulls = {GetTrueHull(static_cast<uint16_t>(race), 1),
                                         GetTrueHull(static_cast<uint16_t>(race), 2)};
    for (uint16_t planet : {home, further[0], further[1]}) {
      std::multiset<uint16_t> hulls;
      for (uint16_t ship : ships)
        if (GetShipOwner(ship) == race && AtPlanet(ship, planet)) hulls.insert(GetShipHull(ship));
      EXPECT_EQ(hulls, slotHulls) << "at planet " << planet;
    }
  }
  for (uint16_t ship : ships) ExpectFreeShip(ship);
  EXPECT_FALSE(std::filesystem::exists(game + "/auxdata.hst"));
}

TEST_F(PlayerSetupRun, WormholeIonStormAndReferenceFilesHaveTheirLayouts) {
  const std::string game = MakeGame("g", kThreeRaces);
  ASSERT_EQ(Run(game).status, 0);
  gGameDirectory = game;

  const std::string wormholes = ReadFileBytes(game + "/wormhole.txt");
  std::istringstream lines(wormholes);
  std::string line;
  const std::regex header[4] = {std::regex("#"), std::regex("# Wormhole file generated by ZENOMAP v3\\.10g"),
                                std::regex("# [A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] [0-9:]{8} [0-9]{4}"),
                                std::regex("#")};
  for (const std::regex& expected : header) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(std::regex_match(line, expected)) << line;
  }
  // Ten right-aligned columns of widths 6, 6, 6, 6, 7, 5 (one decimal), 6,
  // 6, 6, 6 with single blanks between them.
  const std::regex record("( *-?[0-9]+ ){4}[ -]*[0-9]+ [ 0-9]{3}\\.0( *[0-9]+){4}");
  int records = 0;
  while (std::getline(lines, line)) {
    ++records;
    ASSERT_EQ(line.size(), 69u) << line;
    for (size_t blank : {6, 13, 20, 27, 35, 41, 48, 55, 62}) EXPECT_EQ(line[blank], ' ') << line;
    EXPECT_TRUE(std::regex_match(line, record)) << line;
  }
  EXPECT_EQ(records, 25);
  std::vector<WormholeRecord> read;
  ASSERT_TRUE(ReadWormholeFile(read).Ok());
  ASSERT_EQ(read.size(), 25u);
  for (const WormholeRecord& w : read) {
    EXPECT_GE(std::abs(w.Mass), 1);
    EXPECT_LE(std::abs(w.Mass), 32000);
    EXPECT_LE(w.Instability, 30);
    for (int32_t c : {w.StartX, w.StartY, w.EndX, w.EndY}) {
      EXPECT_GE(c, 1000);
      EXPECT_LE(c, 3000);
    }
  }

  const std::string grey = ReadFileBytes(game + "/grey.hst");
  ASSERT_EQ(grey.size(), 2869u);
  EXPECT_EQ(grey.substr(0, 1000), std::string(1000, '\0'));
  EXPECT_EQ(grey.substr(1800), std::string(1069, '\0'));
  IonStormTable storms;
  ASSERT_TRUE(ReadIonStormFile(storms).Ok());
  int taken = 0;
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const IonStorm& s = storms[slot];
    const std::string tail = grey.substr(1000 + 16 * (slot - 1) + 10, 6);
    EXPECT_EQ(tail, std::string(6, '\0')) << slot;
    if (!s.Taken) continue;
    ++taken;
    EXPECT_GT(s.X, 1000);
    EXPECT_LT(s.X, 3000);
    EXPECT_GE(s.Voltage, 1);
    EXPECT_LE(s.Voltage, 100);
    EXPECT_GE(s.Radius, 10);
    EXPECT_LE(s.Radius, 150);
    EXPECT_LT(s.Heading, 360);
  }
  EXPECT_EQ(taken, 5);

  const std::string reference = ReadFileBytes(game + "/refdata.hst");
  ASSERT_EQ(reference.size(), 166u);
  EXPECT_EQ(reference.substr(0, 6), std::string("\0\0\2\0\0\0", 6));
  EXPECT_EQ(reference.substr(6 + 2 * 3), std::string(166 - 12, '\0')) << "only races 1..3 have homeworlds";
  std::array<uint16_t, 12> homeworlds{};
  ASSERT_TRUE(ReadReferenceFile(homeworlds).Ok());
  ReadBack(game);
  for (uint32_t race = 1; race <= 3; ++race) {
    ASSERT_NE(homeworlds[race], 0);
    EXPECT_EQ(GetPlanetOwner(homeworlds[race]), race);
    EXPECT_EQ(GetPlanetCargo(homeworlds[race], CargoColonists), 3000000u);
  }
}

// InitialPassword reaches every playing race whose password is "none" (given
// or left out); a race's own password replaces it; a race that does not play
// keeps the text of its setting.
TEST_F(PlayerSetupRun, GameHeaderHoldsTheInitialPasswordOrThePlayersOwn) {
  const std::string game = MakeGame("g", std::string(kThreeRaces) +
                                             "InitialPassword = OPEN\n"
                                             "Password1 = Secret\n"
                                             "Password2 = none\n"
                                             "Password4 = Idle\n");
  const ProcessResult result = Run(game);
  ASSERT_EQ(result.status, 0) << result.out;
  // The report of keys not read shows the default that keeps InitialPassword.
  EXPECT_NE(result.out.find("\nPassword3 = none\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Secret"), std::string::npos);
  EXPECT_EQ(result.out.find("OPEN"), std::string::npos);

  DataStoreInit();
  gGameDirectory = game;
  ASSERT_TRUE(ReadGameHeader());
  EXPECT_STREQ(GetPlayerPassword(1), "Secret");
  EXPECT_STREQ(GetPlayerPassword(2), "OPEN");
  EXPECT_STREQ(GetPlayerPassword(3), "OPEN");
  EXPECT_EQ(GetPlayerPassword(4), nullptr);  // not playing
  const std::pair<uint16_t, const char*> idle[] = {{4, "Idle"}, {5, "none"}};
  for (const auto& [player, password] : idle) {
    SetPlayerActive(player, 1);
    EXPECT_STREQ(GetPlayerPassword(player), password) << player;
  }
}

TEST_F(PlayerSetupRun, EveryPlayingRaceIsGreetedAndASecondRunAppends) {
  const std::string game = MakeGame("g", kThreeRaces);
  ASSERT_EQ(Run(game).status, 0);
  EXPECT_EQ(std::filesystem::file_size(game + "/messpnt.ext"), 26u);
  EXPECT_EQ(std::filesystem::file_size(game + "/mess.ext"), 258u);
  ASSERT_EQ(Run(game, {"-s", "43"}).status, 0);
  EXPECT_EQ(std::filesystem::file_size(game + "/messpnt.ext"), 50u);
  EXPECT_EQ(std::filesystem::file_size(game + "/mess.ext"), 516u);

  gGameDirectory = game;
  std::vector<StoredMessage> messages;
  ASSERT_TRUE(ReadPlayerMessages(messages).Ok());
  ASSERT_EQ(messages.size(), 6u);
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(messages[i].Player, i % 3 + 1);
    EXPECT_EQ(messages[i].Position, 1 + 86 * i);
    EXPECT_EQ(messages[i].Length, 86);
    EXPECT_EQ(messages[i].Text, GreetingText());
  }
  const std::string stored = ReadFileBytes(game + "/mess.ext");
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), static_cast<unsigned char>('(' + 13));
}

TEST_F(PlayerSetupRun, NoMessageOptionLeavesTheMessageFilesAlone) {
  const std::string game = MakeGame("g", kThreeRaces);
  ASSERT_EQ(Run(game, {"-s", "42", "-a"}).status, 0);
  EXPECT_FALSE(std::filesystem::exists(game + "/messpnt.ext"));
  EXPECT_FALSE(std::filesystem::exists(game + "/mess.ext"));
  EXPECT_TRUE(std::filesystem::exists(game + "/nextturn.hst"));
}

TEST_F(PlayerSetupRun, OneSeedGivesTheSameGameFiles) {
  const std::string first = MakeGame("a", kThreeRaces);
  const std::string second = MakeGame("b", kThreeRaces);
  ASSERT_EQ(Run(first, {"-s", "42", "-r"}).status, 0);
  ASSERT_EQ(Run(second, {"-s", "42", "-r"}).status, 0);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(first)) names.insert(entry.path().filename());
  std::set<std::string> secondNames;
  for (const auto& entry : std::filesystem::directory_iterator(second)) secondNames.insert(entry.path().filename());
  EXPECT_EQ(names, secondNames);
  for (const char* file :
       {"xyplan.dat", "xyplan.hst", "pdata.hst", "ship.hst", "bdata.hst", "mines.hst", "extmines.hst", "gen.hst",
        "nextturn.hst", "wormhole.txt", "grey.hst", "refdata.hst", "mess.ext", "messpnt.ext", "zenomap.log"})
    EXPECT_EQ(names.count(file), 1u) << file;
  for (const std::string& name : names) {
    std::string a = ReadFileBytes(first + "/" + name), b = ReadFileBytes(second + "/" + name);
    if (name == "wormhole.txt") {
      // The third line holds the time of writing.
      const auto cut = [](std::string& text) {
        const size_t start = text.find('\n', text.find('\n') + 1) + 1;
        text.erase(start, text.find('\n', start) - start);
      };
      cut(a);
      cut(b);
    }
    EXPECT_EQ(a, b) << name;
  }
  // The runs differ from a run with another seed.
  const std::string third = MakeGame("c", kThreeRaces);
  ASSERT_EQ(Run(third, {"-s", "43", "-r"}).status, 0);
  EXPECT_NE(ReadFileBytes(first + "/ship.hst"), ReadFileBytes(third + "/ship.hst"));
}

}  // namespace

}  // namespace zenomap

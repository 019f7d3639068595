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
#include "support/game_data.h"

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

// Run starts the built program as a child process, and ReadBack loads its files through the same
// readers the tests call directly. Those readers take no path: they find the game through the
// global gGameDirectory, so a test that calls one itself sets that first, while ReadBack sets it
// from its argument.
class PlayerSetupRun : public GameRunTest {
 protected:
  // Options given by a caller replace the default list as a whole, so a test that adds an option
  // has to name its seed again. The fixed seed 42 keeps a run repeatable. Options come before the
  // two directories, game first and data second.
  ProcessResult Run(const std::string& game, std::vector<std::string> options = {"-s", "42"}) const {
    std::vector<std::string> arguments = {ZENOMAP_EXE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(game);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(arguments, base_.string());
  }
  // Loads everything a run wrote, with the component data of the root.
  void ReadBack(const std::string& game) {
    GameData& read = FreshData();
    gGameDirectory = game;
    gRootDirectory = ZENOMAP_DATA_DIR;
    uint16_t count = 0, trailer = 0;
    // A failed ASSERT leaves only this helper, not the calling test, which carries on although it
    // is already marked as failed.
    ASSERT_TRUE(Succeeds(ReadStarMap(read)));
    ASSERT_TRUE(Succeeds(ReadPlanets(read.Planets, count)));
    ASSERT_TRUE(Succeeds(ReadShips(read.Ships, count)));
    // The count covers the records of the ship file, not the ships that exist: it is 500 even
    // where only 18 ships were made. It has to be checked here because the starbase reader below
    // reuses the variable.
    EXPECT_EQ(count, 500);
    ASSERT_TRUE(Succeeds(ReadStarbases(read.Starbases, count, trailer)));
    ASSERT_TRUE(Succeeds(ReadHullSpecs(read)));
    ASSERT_TRUE(Succeeds(ReadTrueHull(read)));
  }
};

// The square is enough for comparing and avoids rounding: dx = -30 and dy = 40 give 900 + 1600 =
// 2500. Nothing is done about map edges, which fits the settings above, where wraparound is off.
uint32_t DistanceSquared(const GameData& data, uint16_t a, uint16_t b) {
  const int32_t dx = data.StarMap.At(a).X - data.StarMap.At(b).X;
  const int32_t dy = data.StarMap.At(a).Y - data.StarMap.At(b).Y;
  return static_cast<uint32_t>(dx * dx + dy * dy);
}

bool AtPlanet(const GameData& data, const ShipRecord& ship, uint16_t planet) {
  return ship.X == data.StarMap.At(planet).X && ship.Y == data.StarMap.At(planet).Y;
}

// The race's planets other than its homeworld, nearest first.
std::vector<uint16_t> FurtherPlanets(const GameData& data, uint32_t race, uint16_t homeworld) {
  std::vector<uint16_t> planets;
  for (uint16_t id = 1; id <= 500; ++id)
    if (PlanetExists(data, id) && data.Planets.At(id).Owner == race && id != homeworld) planets.push_back(id);
  // Equal distances are ordered by the lower id, so the result has one fixed order: planets 12 and
  // 7, both at 2500, compare as (2500, 7) < (2500, 12). The order matters because the callers
  // expect bases at the first two planets and none at the third.
  std::sort(planets.begin(), planets.end(), [&](uint16_t a, uint16_t b) {
    return std::pair(DistanceSquared(data, a, homeworld), a) < std::pair(DistanceSquared(data, b, homeworld), b);
  });
  return planets;
}

// These values hold for a race's further planets, not for its homeworld, which has 3000000
// colonists instead of 100000.
void ExpectHomePlanetValues(const PlanetRecord& planet) {
  SCOPED_TRACE(testing::Message() << "home planet " << planet.PlanetId);
  EXPECT_EQ(CargoOf(planet, CargoColonists), 100000u);
  EXPECT_EQ(planet.Mines, 10);
  EXPECT_EQ(planet.Factories, 100);
  EXPECT_EQ(planet.Defence, 5);
  EXPECT_EQ(planet.ColonistHappy, 80);
  EXPECT_EQ(planet.ColonistTax, 6);
  EXPECT_GE(TemperatureOf(planet), 15);
  EXPECT_LE(TemperatureOf(planet), 84);
}

void ExpectHomeworldBase(const StarbaseRecord& base) {
  SCOPED_TRACE(testing::Message() << "homeworld base " << base.BaseId);
  EXPECT_EQ(base.Defence, 10);
  EXPECT_EQ(base.Fighters, 20);
  EXPECT_EQ(base.EngineTech, 7);
  EXPECT_EQ(base.HullTech, 1);
  EXPECT_EQ(base.BeamTech, 1);
  EXPECT_EQ(base.TorpTech, 1);
  EXPECT_EQ(StorageSlot(base.HullStorage, 1), 1);
  EXPECT_EQ(StorageSlot(base.HullStorage, 2), 1);
  EXPECT_EQ(StorageSlot(base.EngineStorage, 1), 4);
  EXPECT_EQ(StorageSlot(base.EngineStorage, 3), 2);
  EXPECT_EQ(StorageSlot(base.BeamStorage, 2), 8);
  EXPECT_EQ(StorageSlot(base.LauncherStorage, 2), 3);
  EXPECT_EQ(StorageSlot(base.TorpStorage, 2), 20);
}

// The natives of the planet raise at most one tech level to 10: natives 7 give beam tech 10 and
// leave the other three at 1, and a number not named here leaves all four at 1. The storage slots
// looked at are ones that hold stock at a homeworld base, so a base filled by the wrong rule shows
// up.
void ExpectFurtherBase(const StarbaseRecord& base, uint32_t natives) {
  SCOPED_TRACE(testing::Message() << "further base " << base.BaseId);
  EXPECT_EQ(base.Defence, 0);
  EXPECT_EQ(base.Fighters, 0);
  EXPECT_EQ(base.EngineTech, natives == 8 ? 10 : 1);
  EXPECT_EQ(base.HullTech, natives == 1 ? 10 : 1);
  EXPECT_EQ(base.BeamTech, natives == 7 ? 10 : 1);
  EXPECT_EQ(base.TorpTech, natives == 9 ? 10 : 1);
  EXPECT_EQ(StorageSlot(base.HullStorage, 1), 0);
  EXPECT_EQ(StorageSlot(base.EngineStorage, 1), 0);
  EXPECT_EQ(StorageSlot(base.TorpStorage, 2), 0);
}

// The expected fittings are derived from the ship's own hull record, so the check works for
// whichever hull the ship was given. A weapon type is set only where the hull has mounts for it;
// otherwise it must be 0.
void ExpectFreeShip(const GameData& data, const ShipRecord& ship) {
  SCOPED_TRACE(testing::Message() << "ship " << ship.ShipId);
  const HullSpec& hull = data.Hulls.At(ship.Hull);
  EXPECT_EQ(ship.Engine, 6);
  const uint16_t beams = hull.MaxBeams, launchers = hull.MaxLaunchers, bays = hull.FighterBays;
  EXPECT_EQ(ship.BeamType, beams != 0 ? 6 : 0);
  EXPECT_EQ(BeamsOf(ship), beams);
  EXPECT_EQ(ship.TorpType, launchers != 0 ? 6 : 0);
  EXPECT_EQ(LaunchersOf(ship), launchers);
  EXPECT_EQ(ship.FighterBays, bays);
  // Ammunition needs fighter bays or launchers to use it and has to fit the hold: a hull with
  // launchers and cargo 15 carries 15, one with cargo 200 carries 20, and one with neither bays
  // nor launchers carries 0.
  const uint16_t ammo = bays != 0 || launchers != 0 ? std::min<uint16_t>(20, hull.Cargo) : 0;
  EXPECT_EQ(ship.Ammo, ammo);
  EXPECT_EQ(ship.Crew, hull.Crew);
  EXPECT_EQ(FieldText(ship.Name).substr(0, 10), FieldText(hull.Name).substr(0, 10));
  EXPECT_EQ(ship.Warp, 0);
  EXPECT_EQ(ship.WaypointDX, 0);
  EXPECT_TRUE(std::regex_match(FriendlyCodeText(ship), std::regex("[0-9]{3}")));
}

TEST_F(PlayerSetupRun, ThreeRacesGetTheirPlanetsBasesAndShips) {
  const std::string game = MakeGame("g", kThreeRaces);
  const ProcessResult run = Run(game);
  ASSERT_EQ(run.status, 0) << run.out;
  // Lines joined in one string must follow each other directly in the output; between the separate
  // strings other text may appear.
  for (const char* line : {"Initializing HomePlanets...\n", "Initializing Bases...\nInitializing Ships...\n",
                           "Initializing Wormholes...\nInitializing Ion Storms...\nWriting out...\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  std::array<uint16_t, 12> homeworlds{};
  gGameDirectory = game;
  ASSERT_TRUE(ReadReferenceFile(homeworlds).Ok());
  ReadBack(game);

  std::vector<uint16_t> ships;
  for (uint16_t id = 1; id <= kShipCount; ++id)
    if (data->Ships.Has(id)) ships.push_back(id);
  // 3 races with 3 bases each and 2 ships per base make 18.
  EXPECT_EQ(ships.size(), 18u);
  // The ids were collected in ascending order, so the last is the highest. Numbering from 1
  // without gaps would make it exactly 18.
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
    EXPECT_EQ(data->Planets.At(home).Owner, race);
    const std::vector<uint16_t> further = FurtherPlanets(*data, race, home);
    // Four owned planets less the homeworld leave three. This has to be an ASSERT, since the code
    // below indexes up to further[2].
    ASSERT_EQ(further.size(), 3u);
    // Nothing nearer than the farthest home planet was left free.
    for (uint16_t id = 1; id <= 500; ++id) {
      // The comparison is strict, so a free planet at exactly the same distance as the farthest
      // one is accepted. Any owner will do, because a neighbouring race may have taken a planet in
      // between.
      if (PlanetExists(*data, id) && DistanceSquared(*data, id, home) < DistanceSquared(*data, further.back(), home)) {
        EXPECT_NE(data->Planets.At(id).Owner, 0u) << id;
      }
    }
    for (uint16_t id : further) ExpectHomePlanetValues(data->Planets.At(id));

    EXPECT_TRUE(StarbaseExists(*data, home));
    ExpectHomeworldBase(data->Starbases.At(home));
    EXPECT_TRUE(StarbaseExists(*data, further[0]));
    EXPECT_TRUE(StarbaseExists(*data, further[1]));
    // The three bases go to the homeworld and the two nearest further planets, so the third one
    // has none.
    EXPECT_FALSE(data->Starbases.Has(further[2]));
    for (uint16_t id : {further[0], further[1]})
      ExpectFurtherBase(data->Starbases.At(id), data->Planets.At(id).NativeRace);

    // Two ships at the homeworld and at each further base, taking slots 1
    // and 2 of the race's hull list.
    std::multiset<uint16_t> slotHulls = {TrueHullOf(data->TrueHulls, static_cast<uint16_t>(race), 1),
                                         TrueHullOf(data->TrueHulls, static_cast<uint16_t>(race), 2)};
    for (uint16_t planet : {home, further[0], further[1]}) {
      // A multiset ignores the order in which the ids were drawn but keeps duplicates, so a
      // missing or surplus ship is noticed even if both slots name the same hull.
      std::multiset<uint16_t> hulls;
      for (uint16_t id : ships) {
        const ShipRecord& ship = data->Ships.At(id);
        if (ship.Owner == race && AtPlanet(*data, ship, planet)) hulls.insert(ship.Hull);
      }
      EXPECT_EQ(hulls, slotHulls) << "at planet " << planet;
    }
  }
  for (uint16_t id : ships) ExpectFreeShip(*data, data->Ships.At(id));
  EXPECT_FALSE(std::filesystem::exists(game + "/auxdata.hst"));
}

// The files are checked twice, as raw bytes for their exact layout and through the readers for the
// ranges of their values.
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
    // The ten widths add up to 60 and the nine blanks between them make 69. Each blank's index
    // follows from the widths before it: 6, then 6 + 1 + 6 = 13, and so on up to 62.
    ASSERT_EQ(line.size(), 69u) << line;
    for (size_t blank : {6, 13, 20, 27, 35, 41, 48, 55, 62}) EXPECT_EQ(line[blank], ' ') << line;
    EXPECT_TRUE(std::regex_match(line, record)) << line;
  }
  EXPECT_EQ(records, 25);
  std::vector<WormholeRecord> read;
  ASSERT_TRUE(ReadWormholeFile(read).Ok());
  ASSERT_EQ(read.size(), 25u);
  for (const WormholeRecord& w : read) {
    // Mass may have either sign but is never 0, hence the check on its magnitude.
    EXPECT_GE(std::abs(w.Mass), 1);
    EXPECT_LE(std::abs(w.Mass), 32000);
    EXPECT_LE(w.Instability, 30);
    for (int32_t c : {w.StartX, w.StartY, w.EndX, w.EndY}) {
      EXPECT_GE(c, 1000);
      EXPECT_LE(c, 3000);
    }
  }

  const std::string grey = ReadFileBytes(game + "/grey.hst");
  // 1000 zero bytes, 800 bytes of storm records and 1069 zero bytes make 2869. At 16 bytes a
  // record, the middle part has room for 50 storms.
  ASSERT_EQ(grey.size(), 2869u);
  EXPECT_EQ(grey.substr(0, 1000), std::string(1000, '\0'));
  EXPECT_EQ(grey.substr(1800), std::string(1069, '\0'));
  IonStormTable storms;
  ASSERT_TRUE(ReadIonStormFile(storms).Ok());
  int taken = 0;
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const IonStorm& s = storms[slot];
    // The last 6 bytes of a 16-byte record stay zero, in free slots too, which is why this stands
    // before the skip. Slot 3 starts at 1000 + 32 = 1032, so its tail is bytes 1042 to 1047.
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
  // The length has to be given, since a string built from the literal alone would end at its first
  // zero byte. After these 6 bytes come the homeworlds at 2 bytes per race, so races 1 to 3 fill
  // bytes 6 to 11 and the remaining 154 are zero.
  EXPECT_EQ(reference.substr(0, 6), std::string("\0\0\2\0\0\0", 6));
  EXPECT_EQ(reference.substr(6 + 2 * 3), std::string(166 - 12, '\0')) << "only races 1..3 have homeworlds";
  std::array<uint16_t, 12> homeworlds{};
  ASSERT_TRUE(ReadReferenceFile(homeworlds).Ok());
  ReadBack(game);
  for (uint32_t race = 1; race <= 3; ++race) {
    ASSERT_NE(homeworlds[race], 0);
    EXPECT_EQ(data->Planets.At(homeworlds[race]).Owner, race);
    EXPECT_EQ(CargoOf(data->Planets.At(homeworlds[race]), CargoColonists), 3000000u);
  }
}

// InitialPassword reaches every playing race whose password is "none" (given
// or left out); a race's own password replaces it; a race that does not play
// keeps the text of its setting.
TEST_F(PlayerSetupRun, GameHeaderHoldsTheInitialPasswordOrThePlayersOwn) {
  // The four cases side by side: race 1 has its own password, race 2 says "none", race 3 leaves
  // the key out, and race 4 has a password but does not play.
  const std::string game = MakeGame("g", std::string(kThreeRaces) +
                                             "InitialPassword = OPEN\n"
                                             "Password1 = Secret\n"
                                             "Password2 = none\n"
                                             "Password4 = Idle\n");
  const ProcessResult result = Run(game);
  ASSERT_EQ(result.status, 0) << result.out;
  // The report of keys not read shows the default that keeps InitialPassword.
  EXPECT_NE(result.out.find("\nPassword3 = none\n"), std::string::npos) << result.out;
  // Neither password may be repeated in the program's standard output.
  EXPECT_EQ(result.out.find("Secret"), std::string::npos);
  EXPECT_EQ(result.out.find("OPEN"), std::string::npos);

  gGameDirectory = game;
  GameHeader& header = FreshData().Header;
  ASSERT_TRUE(Succeeds(ReadGameHeader(header)));
  char password[kPasswordLength + 1];
  EXPECT_STREQ(PlayerPasswordOf(header, 1, password), "Secret");
  EXPECT_STREQ(PlayerPasswordOf(header, 2, password), "OPEN");
  EXPECT_STREQ(PlayerPasswordOf(header, 3, password), "OPEN");
  EXPECT_EQ(PlayerPasswordOf(header, 4, password), nullptr);  // not playing
  const std::pair<uint16_t, const char*> idle[] = {{4, "Idle"}, {5, "none"}};
  for (const auto& [player, text] : idle) {
    // No password is returned for an inactive player, so the flag is set in the loaded header
    // only, to get at the stored text; the file is untouched. The array counts from 0, so player 4
    // is entry 3.
    header.Record().PlayerActive[player - 1] = 1;
    EXPECT_STREQ(PlayerPasswordOf(header, player, password), text) << player;
  }
}

TEST_F(PlayerSetupRun, EveryPlayingRaceIsGreetedAndASecondRunAppends) {
  const std::string game = MakeGame("g", kThreeRaces);
  ASSERT_EQ(Run(game).status, 0);
  // The sizes fit 2 bytes plus 8 per message here, and 86 bytes per text in the other file: three
  // messages give 26 and 258, six give 50 and 516.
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
    // The second run's messages follow the first's in the same player order, and positions count
    // from 1: message i = 4 belongs to player 2 and starts at 1 + 344 = 345.
    EXPECT_EQ(messages[i].Player, i % 3 + 1);
    EXPECT_EQ(messages[i].Position, 1 + 86 * i);
    EXPECT_EQ(messages[i].Length, 86);
    EXPECT_EQ(messages[i].Text, GreetingText());
  }
  const std::string stored = ReadFileBytes(game + "/mess.ext");
  // The text is not stored as plain characters: the first byte is 13 above '(', that is 53 instead
  // of 40, while the reader above returns the readable greeting.
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), static_cast<unsigned char>('(' + 13));
}

TEST_F(PlayerSetupRun, NoMessageOptionLeavesTheMessageFilesAlone) {
  const std::string game = MakeGame("g", kThreeRaces);
  ASSERT_EQ(Run(game, {"-s", "42", "-a"}).status, 0);
  EXPECT_FALSE(std::filesystem::exists(game + "/messpnt.ext"));
  EXPECT_FALSE(std::filesystem::exists(game + "/mess.ext"));
  // The turn file shows that the run did write its game, so the missing message files are due to
  // the option.
  EXPECT_TRUE(std::filesystem::exists(game + "/nextturn.hst"));
}

TEST_F(PlayerSetupRun, OneSeedGivesTheSameGameFiles) {
  const std::string first = MakeGame("a", kThreeRaces);
  const std::string second = MakeGame("b", kThreeRaces);
  ASSERT_EQ(Run(first, {"-s", "42", "-r"}).status, 0);
  ASSERT_EQ(Run(second, {"-s", "42", "-r"}).status, 0);
  // Sets make the comparison independent of the order in which the directory is listed, which is
  // unspecified.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(first)) names.insert(entry.path().filename());
  std::set<std::string> secondNames;
  for (const auto& entry : std::filesystem::directory_iterator(second)) secondNames.insert(entry.path().filename());
  EXPECT_EQ(names, secondNames);
  // Without this list, a file that both runs failed to write would go unnoticed, as the two
  // directories would still agree.
  for (const char* file :
       {"xyplan.dat", "xyplan.hst", "pdata.hst", "ship.hst", "bdata.hst", "mines.hst", "extmines.hst", "gen.hst",
        "nextturn.hst", "wormhole.txt", "grey.hst", "refdata.hst", "mess.ext", "messpnt.ext", "zenomap.log"})
    EXPECT_EQ(names.count(file), 1u) << file;
  for (const std::string& name : names) {
    std::string a = ReadFileBytes(first + "/" + name), b = ReadFileBytes(second + "/" + name);
    if (name == "wormhole.txt") {
      // The third line holds the time of writing.
      const auto cut = [](std::string& text) {
        // The two nested searches find the second line end, and the third line starts just after
        // it. In "#\n# W\n# T\n" the line ends are at 1 and 5, so start is 6 and the 3 characters
        // up to the line end at 9 go; the line end itself stays.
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
  // Equal files prove little if the seed has no effect, so another seed must change at least the
  // ships.
  ASSERT_EQ(Run(third, {"-s", "43", "-r"}).status, 0);
  EXPECT_NE(ReadFileBytes(first + "/ship.hst"), ReadFileBytes(third + "/ship.hst"));
}

}  // namespace

}  // namespace zenomap

// A small known game built through the data store's setters and writers, and
// the helpers that run the viewer on it and read its picture back through an
// XML parser.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process_runner.h"
#include "gamedata/gameheader.h"
#include "gamedata/global_files_fixture.h"
#include "gamedata/hostconfig.h"
#include "gamedata/minefields.h"
#include "gamedata/planetnames.h"
#include "gamedata/planets.h"
#include "gamedata/racenames.h"
#include "gamedata/ships.h"
#include "gamedata/specs.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "players/player_messages.h"
#include "players/wormholes.h"
#include "settings/zconfig.h"
#include "support/console_capture.h"
#include "tools/zenoview/zenoview.h"

namespace zenomap {

// The picture's elements as an XML parser sees them: every element with a
// class attribute ("tag<TAB>class<TAB>data-id") and every piece of text.
struct ParsedSvg {
  bool WellFormed = false;
  std::string Error;
  std::vector<std::string> Classes;  // one entry per element, its class attribute
  std::vector<std::string> Texts;    // character data of <text> and <title>
  std::string Root;                  // tag of the document element
  std::string Size;                  // "width x height" of the document element
  std::string ViewBox;               // its viewBox

  // Elements whose class attribute holds the word.
  int Count(const std::string& word) const {
    int count = 0;
    for (const std::string& c : Classes) {
      std::istringstream words(c);
      for (std::string w; words >> w;) count += w == word;
    }
    return count;
  }
  bool HasText(const std::string& text) const {
    for (const std::string& t : Texts) {
      if (t == text) return true;
    }
    return false;
  }
  bool HasTextContaining(const std::string& part) const {
    for (const std::string& t : Texts) {
      if (t.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// Parses the SVG with python3's XML parser (a separate implementation from
// the writer, so an escaping fault shows as a parse error).
inline ParsedSvg ParseSvgFile(const std::string& path) {
  static const char* const kScript = R"PY(
import sys, xml.etree.ElementTree as ET
try:
    root = ET.parse(sys.argv[1]).getroot()
except ET.ParseError as e:
    print("ERROR\t" + str(e)); sys.exit(0)
print("ROOT\t" + root.tag + "\t" + root.get("width", "") + " x " + root.get("height", "") + "\t" + root.get("viewBox", ""))
for e in root.iter():
    if e.get("class") is not None:
        print("E\t" + e.get("class"))
    if e.tag.endswith("}text") or e.tag.endswith("}title"):
        print("T\t" + (e.text or "").replace("\n", " "))
)PY";
  ParsedSvg parsed;
  const ProcessResult run = RunProcess({"/usr/bin/env", "python3", "-c", kScript, path}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    const std::string kind = line.substr(0, tab), rest = tab == std::string::npos ? "" : line.substr(tab + 1);
    if (kind == "ERROR") parsed.Error = rest;
    if (kind == "ROOT") {
      parsed.WellFormed = true;
      std::istringstream fields(rest);
      std::getline(fields, parsed.Root, '\t');
      std::getline(fields, parsed.Size, '\t');
      std::getline(fields, parsed.ViewBox, '\t');
    }
    if (kind == "E") parsed.Classes.push_back(rest);
    if (kind == "T") parsed.Texts.push_back(rest);
  }
  return parsed;
}

// Runs the viewer in this process with the arguments; returns its status.
// Its results and its messages both go to the console the test captures.
inline int RunViewer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zenoview");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  FILE* console = GetConsoleStream() != nullptr ? GetConsoleStream() : stdout;
  return RunZenoview(static_cast<int>(arguments.size()), argv.data(), console, console);
}

// The names in the directory of the new files that outputs are written to
// before they are renamed into place ("NAME.part-XXXXXXXX"): none may stay.
inline std::vector<std::string> LeftParts(const std::string& directory) {
  std::vector<std::string> parts;
  std::error_code error;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory, error))
    if (entry.path().filename().string().find(".part") != std::string::npos)
      parts.push_back(entry.path().filename().string());
  return parts;
}

// The known game: five planets (one outside the map), three ships, two bases,
// two wormholes (one one-way), two ion storms, two races playing, messages,
// minefields and a few components. Names carry XML's special characters.
class ZenoviewGameTest : public StoreGlobalFilesTest {
 protected:
  static constexpr const char* kAdjective1 = "Q<&>\"'s";
  static constexpr const char* kLongName1 = "The <Quarrel> & Co";

  void SetUp() override {
    StoreGlobalFilesTest::SetUp();
    SetAllDefaults(StoreData());
    BuildGame();
    RestartStore();
    SetAllDefaults(StoreData());
  }

  void BuildGame() {
    BuildMapAndPlanets();
    BuildNames();
    BuildShipsAndBases();
    BuildHeaderAndMines();
    BuildSpecs();
    WriteWormholes();
    WriteStormsAndReference();
    MessageFiles messages;
    ASSERT_EQ(PrintedText(SendPlayerMessage(messages, 1, "Hello\rWorld")), "");
    ASSERT_EQ(PrintedText(SendPlayerMessage(messages, 2, "Hi")), "");
    ASSERT_TRUE(CloseMessageFiles(messages).Ok());
  }

  void BuildMapAndPlanets() {
    const int positions[][2] = {{1200, 1300}, {1500, 1500}, {2500, 2600}, {2800, 1200}, {500, 500}};
    for (uint16_t id = 1; id <= 5; ++id) {
      SetStarMapX(id, static_cast<uint16_t>(positions[id - 1][0]));
      SetStarMapY(id, static_cast<uint16_t>(positions[id - 1][1]));
    }
    ASSERT_TRUE(WriteStarMap());
    // The generator writes the map twice; the copy in the game directory.
    WriteFileBytes(GamePath("xyplan.hst"), ReadFileBytes(RootPath("xyplan.dat")));
    InitPlanets();
    SetPlanetOwner(1, 1);
    SetPlanetFriendlyCode(1, "abc");
    SetPlanetMines(1, 12);
    SetPlanetCargo(1, CargoColonists, 2500000);
    SetPlanetCargo(1, CargoMegacredits, 15000);
    SetPlanetCore(1, 2, 777);
    SetPlanetDensity(1, 3, 45);
    SetPlanetColonistTax(1, 7);
    SetPlanetColonistHappy(1, -20);
    SetPlanetTemperature(1, 50);
    SetPlanetNativeRace(2, 3);
    SetPlanetNativeGovernment(2, 5);
    SetPlanetNatives(2, 5000);
    SetPlanetTemperature(2, 10);
    SetPlanetOwner(3, 2);
    ASSERT_TRUE(WritePlanets(500));
  }

  void BuildNames() {
    StartRaceNames();
    SetRaceLongName(1, kLongName1);
    SetRaceShortName(1, "Quarrel");
    SetRaceAdjective(1, kAdjective1);
    SetRaceLongName(2, "Vesper Union");
    SetRaceShortName(2, "Vesper");
    SetRaceAdjective(2, "Vesperian");
    ASSERT_TRUE(WriteRaceNames());
    StartPlanetNames();
    SetStoredPlanetName(1, "Alpha <One>");
    SetStoredPlanetName(3, "Gamma & Sons");
    ASSERT_TRUE(WritePlanetNames());
  }

  void BuildShipsAndBases() {
    ClearShips();
    const uint16_t scout = CreateShip(1);
    SetShipX(scout, 1200);
    SetShipY(scout, 1300);
    SetShipWaypointX(scout, 1400);
    SetShipWaypointDY(scout, 0);
    SetShipName(scout, "Scout <1>");
    SetShipHull(scout, 1);
    SetShipEngine(scout, 2);
    SetShipBeamType(scout, 3);
    SetShipBeams(scout, 2);
    SetShipCargo(scout, CargoNeutronium, 40);
    SetShipUnload(scout, CargoSupplies, 9);
    for (int i = 0; i < 2; ++i) {
      const uint16_t freighter = CreateShip(2);
      SetShipX(freighter, 2500);
      SetShipY(freighter, 2600);
      SetShipWaypointDX(freighter, 0);
      SetShipWaypointDY(freighter, 0);
      SetShipName(freighter, "Freighter & Co");
    }
    ASSERT_TRUE(WriteShips(500));
    ClearStarbases();
    CreateStarbase(1);
    SetStarbaseDefence(1, 20);
    SetStarbaseEngines(1, 9, 3);
    CreateStarbase(3);
    ASSERT_TRUE(WriteStarbases(500, 0));
  }

  void BuildHeaderAndMines() {
    InitGameHeader(StoreData().Header, "NOPASSWORD");
    SetPlayerActive(1, 1);
    SetPlayerActive(2, 1);
    SetPlayerPassword(1, "topsecret");
    ASSERT_TRUE(WriteGameHeader());
    ClearMinefields();
    ASSERT_EQ(CreateMinefield(1500, 1600, 1, 2500, false), 1);
    SetMinefieldX(600, 2000);
    SetMinefieldY(600, 2100);
    SetMinefieldOwner(600, 2);
    SetMinefieldUnits(600, 100);
    SetMinefieldIsWeb(600, 1);
    ASSERT_TRUE(WriteMinefields());
  }

  void BuildSpecs() {
    SetHullName(1, "Tiny <Hull>");
    StoreData().Hulls.At(1).Crew = 10;
    StoreData().Hulls.At(1).Cargo = 50;
    SetEngineName(2, "Drive & Co");
    StoreData().Engines.At(2).TechLevel = 3;
    SetFuelUse(StoreData().Engines.At(2), 9, 1234);
    SetBeamName(3, "Laser");
    StoreData().Beams.At(3).Kill = 10;
    SetTorpName(4, "Spark");
    StoreData().Torps.At(4).Mass = 2;
    SetTrueHull(1, 1, 1);
    ASSERT_TRUE(WriteHullSpecs());
    ASSERT_TRUE(WriteEngineSpecs());
    ASSERT_TRUE(WriteBeamSpecs());
    ASSERT_TRUE(WriteTorpSpecs());
    ASSERT_TRUE(WriteTrueHull());
  }

  void WriteWormholes() {
    WormholeRecord both{1300, 2000, 2000, 1300, 500, 3, 1300, 2000, 2100, 1400};
    WormholeRecord oneWay{2200, 2200, 1600, 2700, -800, 0, 2200, 2200, 1600, 2700};
    WriteFileBytes(GamePath("wormhole.txt"),
                   "#\n# made by the test\n# now\n#\n" + FormatWormholeLine(both) + FormatWormholeLine(oneWay));
  }

  static std::string Words(std::initializer_list<unsigned> words) {
    std::string bytes;
    for (unsigned w : words) bytes += Le16(w);
    return bytes;
  }

  void WriteStormsAndReference() {
    std::string grey(2869, '\0');
    grey.replace(1000 + 16 * 6, 10, Words({1800, 1800, 80, 40, 90}));   // slot 7
    grey.replace(1000 + 16 * 29, 10, Words({2600, 1500, 30, 5, 200}));  // slot 30
    WriteFileBytes(GamePath("grey.hst"), grey);
    std::string reference = Words({0, 2, 0, 1, 3});
    reference.resize(166, '\0');
    WriteFileBytes(GamePath("refdata.hst"), reference);
  }

  std::string Picture() const { return base_ + "/picture.svg"; }
};

}  // namespace zenomap

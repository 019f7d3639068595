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
class ZenoviewGameTest : public GlobalFilesTest {
 protected:
  static constexpr const char* kAdjective1 = "Q<&>\"'s";
  static constexpr const char* kLongName1 = "The <Quarrel> & Co";

  void SetUp() override {
    GlobalFilesTest::SetUp();
    SetAllDefaults(*data);
    BuildGame();
    RestartStore();
    SetAllDefaults(*data);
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
      data->StarMap.At(id).X = static_cast<uint16_t>(positions[id - 1][0]);
      data->StarMap.At(id).Y = static_cast<uint16_t>(positions[id - 1][1]);
    }
    ASSERT_TRUE(Succeeds(WriteStarMap(data->StarMap)));
    // The generator writes the map twice; the copy in the game directory.
    WriteFileBytes(GamePath("xyplan.hst"), ReadFileBytes(RootPath("xyplan.dat")));
    InitPlanets(*data);
    PlanetRecord& first = data->Planets.At(1);
    first.Owner = 1;
    SetFriendlyCode(first, "abc");
    first.Mines = 12;
    SetCargo(first, CargoColonists, 2500000);
    SetCargo(first, CargoMegacredits, 15000);
    first.CoreD = 777;
    SetDensity(first, 3, 45);
    SetColonistTax(first, 7);
    SetColonistHappy(first, -20);
    SetTemperature(first, 50);
    PlanetRecord& second = data->Planets.At(2);
    second.NativeRace = 3;
    second.NativeGovernment = 5;
    SetNatives(second, 5000);
    SetTemperature(second, 10);
    data->Planets.At(3).Owner = 2;
    ASSERT_TRUE(Succeeds(WritePlanets(*data, 500)));
  }

  void BuildNames() {
    RaceNameTable& races = data->RaceNames;
    StartRaceNames(races);
    SetRaceLongName(races, 1, kLongName1);
    SetRaceShortName(races, 1, "Quarrel");
    SetRaceAdjective(races, 1, kAdjective1);
    SetRaceLongName(races, 2, "Vesper Union");
    SetRaceShortName(races, 2, "Vesper");
    SetRaceAdjective(races, 2, "Vesperian");
    ASSERT_TRUE(Succeeds(WriteRaceNames(races)));
    StartPlanetNames(data->PlanetNames);
    SetStoredPlanetName(data->PlanetNames, 1, "Alpha <One>");
    SetStoredPlanetName(data->PlanetNames, 3, "Gamma & Sons");
    ASSERT_TRUE(Succeeds(WritePlanetNames(data->PlanetNames)));
  }

  void BuildShipsAndBases() {
    data->Ships.Clear();
    ShipRecord& scout = data->Ships.At(CreateShip(*data, 1));
    SetShipX(scout, data->Wrap, 1200);
    SetShipY(scout, data->Wrap, 1300);
    SetWaypointX(scout, 1400);
    SetWaypointDY(scout, data->Wrap, 0);
    SetShipName(scout, "Scout <1>");
    SetHull(scout, 1);
    SetEngine(scout, 2);
    SetBeamType(scout, 3);
    SetBeams(scout, 2);
    scout.CargoN = 40;
    scout.UnloadSupplies = 9;
    for (int i = 0; i < 2; ++i) {
      ShipRecord& freighter = data->Ships.At(CreateShip(*data, 2));
      SetShipX(freighter, data->Wrap, 2500);
      SetShipY(freighter, data->Wrap, 2600);
      SetWaypointDX(freighter, data->Wrap, 0);
      SetWaypointDY(freighter, data->Wrap, 0);
      SetShipName(freighter, "Freighter & Co");
    }
    ASSERT_TRUE(Succeeds(WriteShips(*data, 500)));
    data->Starbases.Clear();
    CreateStarbase(*data, 1);
    SetDefence(data->Starbases.At(1), 20);
    StorageSlot(data->Starbases.At(1).EngineStorage, 9) = 3;
    CreateStarbase(*data, 3);
    ASSERT_TRUE(Succeeds(WriteStarbases(data->Starbases, 500, 0)));
  }

  void BuildHeaderAndMines() {
    InitGameHeader(data->Header, "NOPASSWORD");
    data->Header.Record().PlayerActive[0] = 1;
    data->Header.Record().PlayerActive[1] = 1;
    SetPlayerPassword(data->Header, 1, "topsecret");
    ASSERT_TRUE(Succeeds(WriteGameHeader(data->Header)));
    data->Minefields.Clear();
    ASSERT_EQ(CreateMinefield(*data, 1500, 1600, 1, 2500, false), 1);
    MinefieldRecord& web = data->Minefields.At(600);
    SetMinefieldX(web, 2000);
    SetMinefieldY(web, 2100);
    web.Owner = 2;
    web.Units = 100;
    SetIsWeb(web, 1);
    ASSERT_TRUE(WriteMinefields(data->Minefields, PrintingSink()).Ok());
  }

  void BuildSpecs() {
    StoreTextField(data->Hulls.At(1).Name, "Tiny <Hull>");
    data->Hulls.At(1).Crew = 10;
    data->Hulls.At(1).Cargo = 50;
    StoreTextField(data->Engines.At(2).Name, "Drive & Co");
    data->Engines.At(2).TechLevel = 3;
    SetFuelUse(data->Engines.At(2), 9, 1234);
    StoreTextField(data->Beams.At(3).Name, "Laser");
    data->Beams.At(3).Kill = 10;
    StoreTextField(data->Torps.At(4).Name, "Spark");
    data->Torps.At(4).Mass = 2;
    SetTrueHull(data->TrueHulls, 1, 1, 1);
    ASSERT_TRUE(Succeeds(WriteHullSpecs(data->Hulls)));
    ASSERT_TRUE(Succeeds(WriteEngineSpecs(data->Engines)));
    ASSERT_TRUE(Succeeds(WriteBeamSpecs(data->Beams)));
    ASSERT_TRUE(Succeeds(WriteTorpSpecs(data->Torps)));
    ASSERT_TRUE(Succeeds(WriteTrueHull(data->TrueHulls)));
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

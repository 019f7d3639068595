// Reading zenomap.src: the report of keys not read, the enabling rule, and
// the stop after any reported line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "settings_fixture.h"

namespace zenomap {

namespace {

// Feeds settings text to the reader and checks the return value, the console text and gSettings.
// After a section is read, the required keys that were not in it are listed with their defaults in
// table order; a refused line leads to the fatal value and no such list. Expected reports are made
// by editing kEmptySectionKeys, the report for an empty section, with Without and InsertAfter.
// Which keys are required depends on the switches, and the marks on keys outlive a read, so the
// test that compares several reports resets them before each one.
constexpr int kNoStop = -1;
// ReadSettingsText returns this when the reader stops the run; tests that call the reader directly
// see a FatalStop exception instead.
constexpr int kFatal = 255;

constexpr const char* kReportHead =
    "Warning: Those parameters were not read from config file.\n"
    "Warning: Setting them to default values.\n";

// Every key required always, plus the dependents of the switches that
// start on (BioSupport, NearFarPlanetCheck, NativeCashCheck, MineCheck,
// CreateWormholes, CreateMap), in table order.
const std::string kEmptySectionKeys =
    "RaceIsPlaying = Yes\n"
    "PlanetSurfaceRanges = 0, 0, 0, 0, 250, 50, 40, 25\n"
    "PlanetDensityRanges = 10, 10, 10, 10, 100, 100, 100, 100\n"
    "Password1 = none\n"
    "Password2 = none\n"
    "Password3 = none\n"
    "Password4 = none\n"
    "Password5 = none\n"
    "Password6 = none\n"
    "Password7 = none\n"
    "Password8 = none\n"
    "Password9 = none\n"
    "Password10 = none\n"
    "Password11 = none\n"
    "PlanetCoreUsualFrequency = 65, 75, 85, 95\n"
    "PlanetCoreRangesUsual = 0, 0, 0, 0, 700, 500, 500, 200\n"
    "PlanetCoreRangesAlternate = 0, 0, 0, 0, 12000, 12000, 12000, 12000\n"
    "NativesOnPlanetFrequency = 60\n"
    "NativeTypeFrequencies = 50, 50, 50, 50, 100, 50, 50, 50, 50\n"
    "NativeGovFrequencies = 25, 50, 50, 50, 75, 50, 50, 50, 25\n"
    "NativeRange = 250, 10000\n"
    "OwnedPlanets = 1\n"
    "OwnedBases = 1\n"
    "NoAmorphousOnHomePlanets = No\n"
    "DefaultNativesHappy = 80\n"
    "DefaultColonistHappy = 80\n"
    "BaseHopsNumber = 0\n"
    "BaseHopsFactor = 100\n"
    "AdjustBasesTechs = Yes\n"
    "BaseHopsLimit = 0,100\n"
    "HomeworldsRadius = 400\n"
    "AllowWraparoundMap = Yes\n"
    "BorderWidth = 0\n"
    "HomeworldClans = 30000\n"
    "CrystalsPreferDeserts = Yes\n"
    "HomeworldCash = 15000\n"
    "HomeworldCoreN = 4000\n"
    "HomeworldCoreT = 2000\n"
    "HomeworldCoreD = 3500\n"
    "HomeworldCoreM = 1650\n"
    "HomeworldSurfaceN = 2000\n"
    "HomeworldSurfaceT = 300\n"
    "HomeworldSurfaceD = 350\n"
    "HomeworldSurfaceM = 150\n"
    "StartingEngineTech = 7\n"
    "AllOwnedPlanetsTheSame = No\n"
    "BioSupport = Yes\n"
    "NearPlanetsNo = 1,5\n"
    "MineTritanium = 150,2000\n"
    "FarPlanetsNo = 5,15\n"
    "MineDuranium = 100,1500\n"
    "NearFarPlanetCheck = Yes\n"
    "NativeCashCheck = Yes\n"
    "MaxPlanetCounter = 100\n"
    "NativeCash = 1000,7000\n"
    "MineMolybdenium = 50,1000\n"
    "NativeCashSearchRadius = 165\n"
    "CreateWormholes = Yes\n"
    "WormholeNumber = 25\n"
    "WormholeUniDirChance = 20\n"
    "WormholeStartMoveChance = 20\n"
    "WormholeEndMoveChance = 20\n"
    "WormholeStartRange = 1000,1000,3000,3000\n"
    "WormholeEndRange = 1000,1000,3000,3000\n"
    "WormholeInstabilityRange = 0,30\n"
    "WormholeMassRange = 1,32000\n"
    "CreateMap = Yes\n"
    "PlanetsMinDistance = 6\n"
    "MineCheck = Yes\n"
    "MaxMapCounter = 20\n"
    "MineSearchRadius = 165\n"
    "MaxMineTurns = 20\n"
    "NearSearchRadius = 84\n"
    "FarSearchRadius = 165\n"
    "FreeShips = No\n"
    "BaseFreeDefence = 10\n"
    "BaseFreeFighters = 20\n"
    "BaseFreeHulls = Yes\n"
    "AllBasesTheSame = No\n"
    "StartingHullTech = 1\n"
    "StartingBeamTech = 1\n"
    "StartingTubeTech = 1\n"
    "HomeworldDensityN = 20\n"
    "HomeworldDensityT = 20\n"
    "HomeworldDensityD = 15\n"
    "HomeworldDensityM = 95\n"
    "MaxHWCounter = 50000\n"
    "NoWormholesNearHomeworlds = Yes\n"
    "MinWormHomeDistance = 100\n"
    "WraparoundRectangle = 1000,1000,3000,3000\n"
    "NoWormholesNearPlanets = Yes\n"
    "MinWormPlanetDistance = 10\n"
    "MinWormholesDistance = 50\n"
    "MaxWormholesCounter = 10000\n"
    "MinWormholeLength = 50\n"
    "BioSupportLevel = 50\n"
    "PlanetsTempRange = 0,100\n"
    "OwnedPlanetsTempRange = 15,84\n"
    "AdjustPopulations = Yes\n"
    "CreateIonStorms = No\n"
    "AllPlayerPlanetsTheSame = No\n"
    "BaseFreeEngines = Yes\n"
    "BaseFreeBeams = Yes\n"
    "BaseFreeTorps = Yes\n"
    "PlayerRace = 1,2,3,4,5,6,7,8,9,10,11\n"
    "MapTruehullByPlayerRace = Yes\n"
    "CrystalSinTempBehavior = No\n"
    "ClimateLimitsPopulation = Yes\n"
    "HomeworldMines = 100\n"
    "HomeworldFactories = 150\n"
    "HomeworldDefence = 100\n"
    "HomeworldSupplies = 1000\n"
    "HomeworldColonistTax = 6\n"
    "HomeworldColonistHappy = 80\n"
    "ProvideHomeworlds = No\n"
    "Homeworlds = 1,2,3,4,5,6,7,8,9,10,11\n"
    "MaxColTempSlope = 1000\n"
    "BindPlanetsToBases = Yes\n"
    "PlanetsNumber = 500\n"
    "FixMapChecksums = Yes\n"
    "MapManipulativeAlgorithm = No\n";

class GeneratorReaderTest : public SettingsTest {
 protected:
  // The report lines "Key = default" that follow the report head.
  std::string ReportedKeys() {
    std::string console = TakeConsole();
    const std::string head = kReportHead;
    // A console without the head comes back with a prefix, so the comparison in the calling test
    // fails and shows what was really printed.
    if (console.compare(0, head.size(), head) != 0) return "no report: " + console;
    console.erase(0, head.size());
    if (console.empty() || console.back() != '\n') return "unterminated: " + console;
    console.pop_back();  // the empty line after the list
    return console;
  }
};

TEST_F(GeneratorReaderTest, AnEmptySectionReportsEveryRequiredKey) {
  // An assignment ahead of the section header is neither read nor reported as an unknown
  // parameter.
  EXPECT_EQ(ReadSettingsText("Before = anything\n%ZENOMAP\n"), kNoStop);
  EXPECT_EQ(ReportedKeys(), kEmptySectionKeys);
  EXPECT_TRUE(gSettings == GeneratorSettings{});
}

// Cuts the first match of the line together with its newline. Callers pass the full "Key = value"
// text; a line that is not found leaves the list unchanged.
std::string Without(std::string keys, const std::string& line) {
  const std::size_t at = keys.find(line + "\n");
  if (at != std::string::npos) keys.erase(at, line.size() + 1);
  return keys;
}

// Puts the new text directly behind the newline that ends the matched line, so each inserted line
// must bring its own newline. The position matters because the whole report is compared as one
// string in table order.
std::string InsertAfter(std::string keys, const std::string& after, const std::string& lines) {
  const std::size_t at = keys.find(after + "\n");
  if (at != std::string::npos) keys.insert(at + after.size() + 1, lines);
  return keys;
}

TEST_F(GeneratorReaderTest, SwitchesSetToOnRequireTheirDependents) {
  // IonStormsNumber comes before the switch that requires it: a key already read is not listed
  // when its switch turns on later.
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nIonStormsNumber = 3\nCreateIonStorms = Yes\n"), kNoStop);
  // The dependents not read are listed; IonStormsNumber was read before.
  std::string expected = Without(kEmptySectionKeys, "CreateIonStorms = No");
  // The new keys go where CreateIonStorms stood, between AdjustPopulations and
  // AllPlayerPlanetsTheSame, which is their place in the table.
  expected = InsertAfter(expected, "AdjustPopulations = Yes",
                         "IonStormsVoltageRange = 1,100\n"
                         "IonStormsRadiusRange = 10,150\n"
                         "NoIonStormsNearHomeworlds = Yes\n"
                         "MinIonStormsHomeDistance = 150\n"
                         "IonStormsCenterRange = 1000,1000,3000,3000\n");
  EXPECT_EQ(ReportedKeys(), expected);
}

// Each switch, when on, requires exactly its dependents: the keys reported
// with the switch on and not with it off.
TEST_F(GeneratorReaderTest, EachSwitchRequiresExactlyItsDependents) {
  struct SwitchCase {
    const char* key;
    // The value that brings the dependents in: Yes for the switches below except
    // AllowWraparoundMap, whose dependent is needed when it is No.
    const char* on;
    std::set<std::string> dependents;
  };
  const SwitchCase cases[] = {
      {"AllowWraparoundMap", "No", {"HomeworldsRange"}},
      {"BioSupport", "Yes", {"BioSupportLevel", "PlanetsTempRange", "OwnedPlanetsTempRange"}},
      {"NearFarPlanetCheck", "Yes", {"NearPlanetsNo", "FarPlanetsNo", "NearSearchRadius", "FarSearchRadius"}},
      {"NativeCashCheck", "Yes", {"NativeCash", "NativeCashSearchRadius"}},
      {"MineCheck", "Yes", {"MineTritanium", "MineDuranium", "MineMolybdenium", "MineSearchRadius", "MaxMineTurns"}},
      {"CreateWormholes",
       "Yes",
       {"WormholeNumber", "WormholeUniDirChance", "WormholeStartMoveChance", "WormholeEndMoveChance",
        "WormholeStartRange", "WormholeEndRange", "WormholeInstabilityRange", "WormholeMassRange",
        "NoWormholesNearHomeworlds", "MinWormHomeDistance", "NoWormholesNearPlanets", "MinWormPlanetDistance",
        "MinWormholesDistance", "MaxWormholesCounter", "MinWormholeLength"}},
      {"CreateMap", "Yes", {"PlanetsMinDistance", "PlanetsNumber", "FixMapChecksums", "MapManipulativeAlgorithm"}},
      {"FreeShips",
       "Yes",
       {"FreeShipsOnBases", "FreeShipsNumber", "FreeShipsAllTheSame", "FreeShipsHull", "FreeShipsEngines",
        "FreeShipsBeams", "FreeShipsTubes", "FreeShipsAmmo"}},
      {"CreateIonStorms",
       "Yes",
       {"IonStormsVoltageRange", "IonStormsRadiusRange", "IonStormsNumber", "NoIonStormsNearHomeworlds",
        "MinIonStormsHomeDistance", "IonStormsCenterRange"}},
  };
  // Reads a section holding just one switch setting and returns the key names in its report. The
  // reset comes first because marks from the previous run would otherwise carry over, and an
  // earlier Yes would keep its dependents in the report of a later No.
  const auto reportedNames = [this](const std::string& value, const char* key) {
    ResetGeneratorSettings();
    EXPECT_EQ(ReadSettingsText("%ZENOMAP\n" + std::string(key) + " = " + value + "\n"), kNoStop);
    std::set<std::string> names;
    const std::string report = ReportedKeys();
    for (std::size_t at = 0; at < report.size();) {
      const std::size_t end = report.find('\n', at);
      // For the line "BorderWidth = 0" this takes the text from the line start up to " = ", giving
      // BorderWidth. The position then moves past the newline and equals report.size() after the
      // last line, which ends the loop.
      names.insert(report.substr(at, report.find(" = ", at) - at));
      at = end == std::string::npos ? report.size() : end + 1;
    }
    return names;
  };
  for (const SwitchCase& c : cases) {
    const std::set<std::string> on = reportedNames(c.on, c.key);
    const std::set<std::string> off = reportedNames(std::string(c.on) == "Yes" ? "No" : "Yes", c.key);
    std::set<std::string> added;
    // The switch itself was read in both runs, so it is in neither set. Removing the off names
    // from the on names leaves the dependents; for AllowWraparoundMap that is just
    // HomeworldsRange.
    for (const std::string& name : on) {
      if (!off.contains(name)) added.insert(name);
    }
    EXPECT_EQ(added, c.dependents) << c.key;
    // The off report must also be contained in the on report: turning a switch on may add keys but
    // not drop one.
    for (const std::string& name : off) EXPECT_EQ(on.count(name), 1u) << c.key << " off reports " << name;
  }
}

TEST_F(GeneratorReaderTest, ARequirementStaysWhenTheSwitchIsTurnedOffAgain) {
  // Reading Yes marks the dependents as required, and the later No does not take that back.
  // FreeShips itself was read, so it is absent from the list.
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nFreeShips = Yes\nFreeShips = No\n"), kNoStop);
  const std::string report = ReportedKeys();
  EXPECT_NE(report.find("FreeShipsOnBases = No\n"), std::string::npos) << report;
  // The report names 17 although the hull list in GeneratorSettings starts empty, so this text is
  // not taken from the stored setting.
  EXPECT_NE(report.find("FreeShipsHull = 17\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("FreeShips = No\n"), std::string::npos) << report;
}

TEST_F(GeneratorReaderTest, SwitchesSetToOffRequireNothing) {
  // Both switches start on, yet their dependents are not required here, because the default no
  // longer counts once the switch has been read as off. Lower-case "no" is accepted too.
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nBioSupport = No\nCreateMap = no\n"), kNoStop);
  std::string expected = kEmptySectionKeys;
  // Nine lines go: the two switches, which were read, three dependents of BioSupport and four of
  // CreateMap.
  for (const char* line : {"BioSupport = Yes", "CreateMap = Yes", "BioSupportLevel = 50", "PlanetsTempRange = 0,100",
                           "OwnedPlanetsTempRange = 15,84", "PlanetsMinDistance = 6", "PlanetsNumber = 500",
                           "FixMapChecksums = Yes", "MapManipulativeAlgorithm = No"}) {
    expected = Without(expected, line);
  }
  EXPECT_EQ(ReportedKeys(), expected);
}

TEST_F(GeneratorReaderTest, WraparoundOffRequiresTheHomeworldRange) {
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nAllowWraparoundMap = No\n"), kNoStop);
  std::string expected = Without(kEmptySectionKeys, "AllowWraparoundMap = Yes");
  expected = InsertAfter(expected, "NoAmorphousOnHomePlanets = No", "HomeworldsRange = 1200,1200,2800,2800\n");
  EXPECT_EQ(ReportedKeys(), expected);
}

TEST_F(GeneratorReaderTest, KeysTheHostConfigurationSetAreNeitherReportedNorEnabling) {
  // As after a zconfig.src that turned the wrap-around map off.
  gSettings.AllowWraparoundMap = false;
  // Marking the key as read takes it off the list. HomeworldsRange is not expected either,
  // although the switch is off: the mark does not enable what reading "AllowWraparoundMap = No" in
  // the section would.
  MarkGeneratorKeyRead("AllowWraparoundMap");
  MarkGeneratorKeyRead("PlayerRace");
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\n"), kNoStop);
  std::string expected = Without(kEmptySectionKeys, "AllowWraparoundMap = Yes");
  expected = Without(expected, "PlayerRace = 1,2,3,4,5,6,7,8,9,10,11");
  EXPECT_EQ(ReportedKeys(), expected);
}

TEST_F(GeneratorReaderTest, ARefusedLineStopsTheRunWithItsLineNumber) {
  std::string text = "%ZENOMAP\n";
  for (int line = 2; line < 12; ++line) text += "# comment\n";
  // 2000 is above the upper limit of 1000, so the line is refused and the default of 400 stays in
  // place.
  text += "HomeworldsRadius = 2000\n";  // line 12
  text += "OwnedPlanets = 2\n";
  EXPECT_EQ(ReadSettingsText(text), kFatal);
  EXPECT_EQ(TakeConsole(),
            "Error: Argument out of range.\n"
            "Error: zenomap.src: parameter error at line 12\n"
            "Error: Config file cannot be processed.\n");
  EXPECT_EQ(gSettings.HomeworldsRadius, 400);
}

TEST_F(GeneratorReaderTest, EveryReportIsPrintedBeforeTheStop) {
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\n"
                             "OwnedPlanets = 1,2\n"
                             "Typo Without Equals\n"
                             "Unknown = 1\n"
                             "OwnedPlanets = 2\n"
                             "%Other\n"
                             "Junk in another section\n"),
            kFatal);
  EXPECT_EQ(TakeConsole(),
            "Error: Illegal integer value or not valid number of arguments.\n"
            "Error: zenomap.src: parameter error at line 2\n"
            "Error: zenomap.src: expected assignment at line 3\n"
            "Error: Not valid ZENOMAP parameter : Unknown\n"
            "Error: zenomap.src: parameter error at line 4\n"
            "Error: Config file cannot be processed.\n");
}

TEST_F(GeneratorReaderTest, LinesWithoutNameOrValueStopTheRunToo) {
  for (const char* line : {"= 5\n", "OwnedPlanets =\n"}) {
    EXPECT_EQ(ReadSettingsText(std::string("%ZENOMAP\n") + line), kFatal) << line;
    const std::string console = TakeConsole();
    // Only the end of the console text is compared, so the test does not depend on how each of the
    // two errors is worded.
    EXPECT_NE(console.find("at line 2\nError: Config file cannot be processed.\n"), std::string::npos) << console;
  }
}

TEST_F(GeneratorReaderTest, AReadErrorStopsTheRun) {
  // Reading a directory opens, but every read fails without reaching the end.
  FileHandle stream(std::fopen(directory_.c_str(), "r"));
  ASSERT_NE(stream, nullptr);
  // The name passed beside the stream is the one that appears in the messages.
  EXPECT_THROW(ReadGeneratorSettingsFrom(stream.get(), "zenomap.src"), FatalStop);
  EXPECT_EQ(TakeConsole(),
            "Error: zenomap.src: unable to read file at line 1\n"
            "Error: zenomap.src: Is a directory\n"
            "Error: Config file cannot be processed.\n");
}

TEST_F(GeneratorReaderTest, AMissingFileStopsTheRun) {
  gRunOptions.SettingsFileName = "absent.src";
  EXPECT_THROW(ReadGeneratorSettings(), FatalStop);
  EXPECT_NE(TakeConsole().find("unable to open"), std::string::npos);
}

TEST_F(GeneratorReaderTest, TheFileNamedOnTheCommandLineIsRead) {
  gRunOptions.SettingsFileName = "other.src";
  WriteGameFile("other.src", "%zenomap\nOwnedPlanets = 5\nShip3 = 4\n");
  // A second file with another value lies beside the named one, so reading the wrong file would
  // give 1 instead of 5.
  WriteGameFile("zenomap.src", "%zenomap\nOwnedPlanets = 1\n");
  ReadGeneratorSettings();
  EXPECT_EQ(gSettings.OwnedPlanets[1], 5);
  EXPECT_TRUE(ShipTemplates[3].Defined);
}

TEST_F(GeneratorReaderTest, AFullSectionReportsNothing) {
  std::string text = "%ZENOMAP\n";
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    // With the table's default text written for each key, the dependents of the switches are
    // present too and nothing is left to list. The silence also shows that the reader accepts
    // every default text in the table.
    text += std::string(table[i].name) + " = " + table[i].defaultText + "\n";
  }
  EXPECT_EQ(ReadSettingsText(text), kNoStop);
  EXPECT_EQ(TakeConsole(), "");
}

}  // namespace

}  // namespace zenomap

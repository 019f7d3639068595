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

// Most tests hand a text to ReadSettingsText, check the code it returns and then take what was
// printed. A text without errors gives kNoStop and, if keys are missing, a report of them with
// their defaults. A text with a refused line gives kFatal and its error lines, with no such
// report. The expected report is computed from the key table, and Without and InsertAfter adapt it
// to the lines a test supplies. Taking the console empties it, so each read is followed by a
// single take.
constexpr int kNoStop = -1;
// Returned both for refused lines and for a file that cannot be opened.
constexpr int kFatal = 255;

constexpr const char* kReportHead =
    "Warning: Those parameters were not read from config file.\n"
    "Warning: Setting them to default values.\n";

// The report of an empty section, from the rows: every Required key, and
// every key whose enabling switch starts on (If(S) with S's default Yes,
// IfNot(S) with S's default No), in row order, as "Name = DefaultText".
std::string EmptySectionKeys() {
  const GeneratorKey* table = GetGeneratorKeyTable();
  // Tells whether a dependent is required when no line mentions its switch. BioSupportLevel needs
  // BioSupport on, whose default is Yes, so it is listed; HomeworldsRange needs AllowWraparoundMap
  // off, whose default is Yes too, so it is not.
  const auto startsOn = [](const GeneratorKey& key) {
    const GeneratorKey* enabler = FindGeneratorKey(key.enabler);
    return enabler != nullptr && std::string(enabler->defaultText) == (key.enablerOn ? "Yes" : "No");
  };
  std::string keys;
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    const GeneratorKey& key = table[i];
    // A key with an enabler is judged by that switch alone; its own start state counts only when
    // it has none. This also keeps a null enabler away from the lookup.
    const bool reported = key.enabler == nullptr ? key.start == KeyMissing : startsOn(key);
    if (reported) keys += std::string(key.name) + " = " + key.defaultText + "\n";
  }
  return keys;
}

// Built during static initialisation, before any test runs, so the key table must already be
// usable then. Filling the table from a dynamic initialiser in another source file would make this
// depend on an unspecified order.
const std::string kEmptySectionKeys = EmptySectionKeys();

// Three lines written out: the report's form, its first and its last key.
TEST(EmptySectionReport, KeepsItsForm) {
  // The expected list comes from the same table the reader uses, so a mistake in the table would
  // change both alike. These literals are independent of it.
  EXPECT_TRUE(kEmptySectionKeys.starts_with("RaceIsPlaying = Yes\n"));
  // The leading newline ties the match to the start of a line, so a longer key with the same
  // ending cannot satisfy it.
  EXPECT_NE(kEmptySectionKeys.find("\nHomeworldsRadius = 400\n"), std::string::npos);
  EXPECT_TRUE(kEmptySectionKeys.ends_with("\nMapManipulativeAlgorithm = No\n"));
  EXPECT_EQ(kEmptySectionKeys.find("HomeworldsRange"), std::string::npos) << "only with AllowWraparoundMap = No";
  EXPECT_EQ(kEmptySectionKeys.find("IonStormsNumber"), std::string::npos) << "only with CreateIonStorms = Yes";
  EXPECT_EQ(kEmptySectionKeys.find("InitialPassword"), std::string::npos) << "never reported";
}

class GeneratorReaderTest : public SettingsTest {
 protected:
  // The report lines "Key = default" that follow the report head.
  std::string ReportedKeys() {
    std::string console = TakeConsole();
    const std::string head = kReportHead;
    // When the head is absent the printed text itself is returned, marked, so the caller's
    // comparison fails and shows what was printed instead.
    if (console.compare(0, head.size(), head) != 0) return "no report: " + console;
    console.erase(0, head.size());
    if (console.empty() || console.back() != '\n') return "unterminated: " + console;
    // Removes one newline only. The last key keeps its own, so the result has the same form as
    // kEmptySectionKeys.
    console.pop_back();  // the empty line after the list
    return console;
  }
};

TEST_F(GeneratorReaderTest, AnEmptySectionReportsEveryRequiredKey) {
  // The assignment before %ZENOMAP belongs to no section the reader handles, so it brings neither
  // an error nor a setting.
  EXPECT_EQ(ReadSettingsText("Before = anything\n%ZENOMAP\n"), kNoStop);
  EXPECT_EQ(ReportedKeys(), kEmptySectionKeys);
  EXPECT_TRUE(read.Settings == GeneratorSettings{});
}

// Returns the list unchanged when the line is absent. The match is not tied to the start of a
// line, so the text must not also be the tail of an earlier one: "PlanetsTempRange = 0,100" works
// because OwnedPlanetsTempRange has another value.
std::string Without(std::string keys, const std::string& line) {
  const std::size_t at = keys.find(line + "\n");
  if (at != std::string::npos) keys.erase(at, line.size() + 1);
  return keys;
}

// The new lines go behind the newline of the line named by after, so each of them must bring its
// own newline at the end.
std::string InsertAfter(std::string keys, const std::string& after, const std::string& lines) {
  const std::size_t at = keys.find(after + "\n");
  if (at != std::string::npos) keys.insert(at + after.size() + 1, lines);
  return keys;
}

TEST_F(GeneratorReaderTest, SwitchesSetToOnRequireTheirDependents) {
  // The dependent stands before its switch on purpose: turning the switch on must not mark a key
  // as missing that was already read.
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nIonStormsNumber = 3\nCreateIonStorms = Yes\n"), kNoStop);
  // The dependents not read are listed; IonStormsNumber was read before.
  std::string expected = Without(kEmptySectionKeys, "CreateIonStorms = No");
  // The report follows the order of the table rows, not of the text read, so the five dependents
  // appear at their rows' place, behind AdjustPopulations.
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
    // The value that makes the dependents required, which is not Yes for every switch:
    // AllowWraparoundMap requires HomeworldsRange when it is No.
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
  // Reads a section holding just the one switch and reduces the report to its key names, since the
  // default values do not matter here.
  const auto reportedNames = [this](const std::string& value, const char* key) {
    read = SettingsRead{};
    EXPECT_EQ(ReadSettingsText("%ZENOMAP\n" + std::string(key) + " = " + value + "\n"), kNoStop);
    std::set<std::string> names;
    const std::string report = ReportedKeys();
    for (std::size_t at = 0; at < report.size();) {
      const std::size_t end = report.find('\n', at);
      // substr takes a length, hence the subtraction of at; the name ends where " = " begins.
      names.insert(report.substr(at, report.find(" = ", at) - at));
      at = end == std::string::npos ? report.size() : end + 1;
    }
    return names;
  };
  for (const SwitchCase& c : cases) {
    const std::set<std::string> on = reportedNames(c.on, c.key);
    // The opposite value: Yes for AllowWraparoundMap, No for the others.
    const std::set<std::string> off = reportedNames(std::string(c.on) == "Yes" ? "No" : "Yes", c.key);
    std::set<std::string> added;
    for (const std::string& name : on) {
      if (!off.contains(name)) added.insert(name);
    }
    // Comparing whole sets catches a dependent too many as well as one missing. The switch itself
    // is in neither report, because its line was read both times.
    EXPECT_EQ(added, c.dependents) << c.key;
    // The other direction: turning a switch on may add keys but must not drop one that is reported
    // while it is off.
    for (const std::string& name : off) EXPECT_EQ(on.count(name), 1u) << c.key << " off reports " << name;
  }
}

// The Yes line makes the dependents required at the moment it is read, and the later No does not
// take that back. FreeShips itself was read, so it is not listed.
TEST_F(GeneratorReaderTest, ARequirementStaysWhenTheSwitchIsTurnedOffAgain) {
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nFreeShips = Yes\nFreeShips = No\n"), kNoStop);
  const std::string report = ReportedKeys();
  EXPECT_NE(report.find("FreeShipsOnBases = No\n"), std::string::npos) << report;
  EXPECT_NE(report.find("FreeShipsHull = 17\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("FreeShips = No\n"), std::string::npos) << report;
}

TEST_F(GeneratorReaderTest, SwitchesSetToOffRequireNothing) {
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\nBioSupport = No\nCreateMap = no\n"), kNoStop);
  std::string expected = kEmptySectionKeys;
  // The two switches were read, and their three and four dependents are no longer required, so
  // nine lines go. Being on by default binds nothing once a line says No, unlike an explicit Yes
  // read earlier. The lower-case "no" counts as well.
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
  // An inverted switch: No adds a key here, where the other switches add theirs with Yes.
  expected = InsertAfter(expected, "NoAmorphousOnHomePlanets = No", "HomeworldsRange = 1200,1200,2800,2800\n");
  EXPECT_EQ(ReportedKeys(), expected);
}

TEST_F(GeneratorReaderTest, KeysTheHostConfigurationSetAreNeitherReportedNorEnabling) {
  // As after a zconfig.src that turned the wrap-around map off.
  SettingsStart start;
  // Value and read mark are set directly, with no line processed. HomeworldsRange therefore stays
  // out of the report, although the line AllowWraparoundMap = No in the section would require it.
  start.Settings.AllowWraparoundMap = false;
  // Without the mark the key would be reported as not read, even though its value has been
  // changed.
  MarkGeneratorKeyRead(start.States, "AllowWraparoundMap");
  MarkGeneratorKeyRead(start.States, "PlayerRace");
  EXPECT_EQ(ReadSettingsText("%ZENOMAP\n", start), kNoStop);
  std::string expected = Without(kEmptySectionKeys, "AllowWraparoundMap = Yes");
  expected = Without(expected, "PlayerRace = 1,2,3,4,5,6,7,8,9,10,11");
  EXPECT_EQ(ReportedKeys(), expected);
}

TEST_F(GeneratorReaderTest, ARefusedLineStopsTheRunWithItsLineNumber) {
  std::string text = "%ZENOMAP\n";
  // Adds ten comment lines, 2 to 11, which shows that lines without an assignment are counted too.
  for (int line = 2; line < 12; ++line) text += "# comment\n";
  text += "HomeworldsRadius = 2000\n";  // line 12
  text += "OwnedPlanets = 2\n";
  EXPECT_EQ(ReadSettingsText(text), kFatal);
  EXPECT_EQ(TakeConsole(),
            "Error: Argument out of range.\n"
            "Error: zenomap.src: parameter error at line 12\n"
            "Error: Config file cannot be processed.\n");
  // The radius may be at most 1000, so 2000 is refused and the default stays.
  EXPECT_EQ(read.Settings.HomeworldsRadius, 400);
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
    // Only the line number and the stop right after it are compared; the wording in front may
    // differ between the two lines.
    EXPECT_NE(console.find("at line 2\nError: Config file cannot be processed.\n"), std::string::npos) << console;
  }
}

TEST_F(GeneratorReaderTest, AReadErrorStopsTheRun) {
  // Reading a directory opens, but every read fails without reaching the end.
  FileHandle stream(std::fopen(directory_.c_str(), "r"));
  ASSERT_NE(stream, nullptr);
  const SettingsRead failed = ReadGeneratorSettingsFrom(stream.get(), "zenomap.src");
  EXPECT_TRUE(failed.Status.Failed());
  EXPECT_EQ(PrintedText(failed.Status),
            "Error: zenomap.src: unable to read file at line 1\n"
            "Error: zenomap.src: Is a directory\n"
            "Error: Config file cannot be processed.\n");
}

TEST_F(GeneratorReaderTest, AMissingFileFailsTheRead) {
  EXPECT_EQ(ReadSettingsFile("absent.src"), kFatal);
  // The name was given in lower case, but the message shows the path in upper case. A missing file
  // is an error here and does not fall back to the defaults.
  EXPECT_EQ(TakeConsole(), "Error: unable to open '" + Path("ABSENT.SRC") + "' for reading\n");
}

TEST_F(GeneratorReaderTest, TheFileNamedOnTheCommandLineIsRead) {
  // Both files set OwnedPlanets, so the 5 proves which one was read; zenomap.src would have given
  // 1. The section name is accepted in lower case.
  WriteGameFile("other.src", "%zenomap\nOwnedPlanets = 5\nShip3 = 4\n");
  WriteGameFile("zenomap.src", "%zenomap\nOwnedPlanets = 1\n");
  EXPECT_EQ(ReadSettingsFile("other.src"), kNoStop);
  EXPECT_EQ(read.Settings.OwnedPlanets[1], 5);
  EXPECT_TRUE(read.Templates.Ships[3].Defined);
}

TEST_F(GeneratorReaderTest, AFullSectionReportsNothing) {
  std::string text = "%ZENOMAP\n";
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    // Writes every row of the table with its own default, so this also fails when a default text
    // is one the reader refuses.
    text += std::string(table[i].name) + " = " + table[i].defaultText + "\n";
  }
  EXPECT_EQ(ReadSettingsText(text), kNoStop);
  EXPECT_EQ(TakeConsole(), "");
}

}  // namespace

}  // namespace zenomap

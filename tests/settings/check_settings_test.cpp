// Consistency warnings, the two corrections and the rectangle stops.
#include "settings/check_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/status.h"
#include "gamedata/hostconfig.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "settings_fixture.h"

namespace zenomap {

namespace {

// Each test sets fields in the fixture's read and options, runs Check and compares the complete
// printed text, so a missing, extra or repeated line fails too. CheckSettings works on
// read.Settings in place, which is how the tests see the bases it cuts and the hull it fills in.
// Settings and options stay as they are between two calls of Check in one test, so later steps
// build on earlier ones unless read is reset. Warnings leave Check false; of the cases here, only
// rectangles without room make it true.
constexpr const char* kMaskPair =
    "Warning: Using map mask file and fixing map checksums is not recomended.\n"
    "Warning: Consider invoking ZENOMAP with -u option.\n";
constexpr const char* kProvidedMapPair =
    "Warning: Setting ProvideHomewords=Yes and CreateMap=Yes is not recomended.\n"
    "Warning: Consider changing one of these options to No.\n";
constexpr const char* kProvidedPlanetsPair =
    "Warning: Setting ProvideHomewords=Yes and OwnedPlanets=0 is not recomended.\n"
    "Warning: Consider changing one of these options.\n";

class CheckSettingsTest : public SettingsTest {
 protected:
  // CheckSettings of read's settings and templates, its messages printed;
  // true when it failed (the run would stop).
  bool Check() {
    const Status status = CheckSettings(read.Settings, read.Templates, host, HostSharedOptions{}, options);
    // The messages travel in the Status, so they must be printed before the tests can find them
    // with TakeConsole.
    PrintMessages(status);
    return status.Failed();
  }

  HostConfig host{};
  // Lives as long as one test: a changed switch stays in force for the following calls of Check
  // there, but not for the next test.
  SettingsCheckOptions options;
};

TEST_F(CheckSettingsTest, DefaultSettingsPrintNothing) {
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(), "");
  // Silence alone is not enough: the comparison also catches a correction made without a warning.
  EXPECT_TRUE(read.Settings == GeneratorSettings{});
}

struct MaskCase {
  bool mask;
  bool createMap;
  bool checksumFix;
  bool mapEnabled;
  bool warned;
};

TEST_F(CheckSettingsTest, MaskWithChecksumFixing) {
  // The first row has all four conditions on; each other row turns exactly one off, which must be
  // enough to silence the warning.
  const std::vector<MaskCase> cases = {
      {true, true, true, true, true},   {false, true, true, true, false}, {true, false, true, true, false},
      {true, true, false, true, false}, {true, true, true, false, false},
  };
  for (const MaskCase& c : cases) {
    options.MaskRequested = c.mask;
    read.Settings.CreateMap = c.createMap;
    options.ChecksumFixEnabled = c.checksumFix;
    options.MapEnabled = c.mapEnabled;
    EXPECT_FALSE(Check());
    // The flags are printed as digits on failure: 1011 is the row with only createMap off.
    EXPECT_EQ(TakeConsole(), c.warned ? kMaskPair : "") << c.mask << c.createMap << c.checksumFix << c.mapEnabled;
  }
}

TEST_F(CheckSettingsTest, ProvidedHomeworlds) {
  read.Settings.ProvideHomeworlds = true;
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(), kProvidedMapPair);

  // With -m only the OwnedPlanets pair can appear, printed once for many races.
  options.MapEnabled = false;
  read.Settings.OwnedPlanets[2] = 0;
  read.Settings.OwnedPlanets[7] = 0;
  // Without this, a base count above the 0 planets would bring the OwnedBases warnings as well and
  // spoil the exact comparison.
  read.Settings.OwnedBases[2] = 0;
  read.Settings.OwnedBases[7] = 0;
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(), kProvidedPlanetsPair);

  // A race that does not play does not count.
  read.Settings.RaceIsPlaying[2] = false;
  // Both races have to stop playing; one playing race with 0 planets would still bring the
  // warning.
  read.Settings.RaceIsPlaying[7] = false;
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(), "");

  // Race 2 plays again with 0 planets and the map is enabled again, so ProvideHomeworlds is the
  // one condition lacking for either pair.
  read.Settings.ProvideHomeworlds = false;
  read.Settings.RaceIsPlaying[2] = true;
  options.MapEnabled = true;
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(), "");
}

// Race 4 has 3 bases for 2 planets and is cut to 2. Race 9 does not play, so its 5 bases stay and
// no line names it.
TEST_F(CheckSettingsTest, BasesAreCutToTheOwnedPlanetsOfPlayingRaces) {
  read.Settings.OwnedBases[4] = 3;
  read.Settings.OwnedPlanets[4] = 2;
  read.Settings.OwnedBases[9] = 5;
  read.Settings.RaceIsPlaying[9] = false;
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(),
            "Warning: Number of OwnedBases cannot be bigger than number of OwnedPlanets.\n"
            "Warning: Number of OwnedBases adjusted for race : 4\n");
  EXPECT_EQ(read.Settings.OwnedBases[4], 2);
  EXPECT_EQ(read.Settings.OwnedBases[9], 5);
  EXPECT_EQ(read.Settings.OwnedBases[1], 1);
}

TEST_F(CheckSettingsTest, IdenticalFreeShipsGetTheDefaultHull) {
  // Each case: FreeShips, FreeShipsAllTheSame, hulls given, warned.
  struct HullCase {
    bool freeShips;
    bool allTheSame;
    bool hullsGiven;
    bool warned;
  };
  for (const HullCase& c : std::vector<HullCase>{{true, true, false, true},
                                                 {false, true, false, false},
                                                 {true, false, false, false},
                                                 {true, true, true, false}}) {
    // The first case puts hull 17 into the list; without a fresh start the next cases would find
    // one hull instead of none.
    read = SettingsRead{};
    read.Settings.FreeShips = c.freeShips;
    read.Settings.FreeShipsAllTheSame = c.allTheSame;
    if (c.hullsGiven) {
      // Going through Assign fills both the list and its count: "3,4" gives two hulls, which the
      // check must leave alone.
      ASSERT_EQ(Assign("FreeShipsHull", "3,4"), 1);
    }
    EXPECT_FALSE(Check());
    if (c.warned) {
      EXPECT_EQ(TakeConsole(),
                "Warning: FreeShipsAllTheSame=Yes but no hulls in FreeShipsHull defined.\n"
                "Warning: Putting default to FreeShipsHull (Hull Id =17 - large freighter).\n");
      EXPECT_EQ(read.Settings.FreeShipsHullCount, 1);
      EXPECT_EQ(read.Settings.FreeShipsHull[0], 17);
    } else {
      EXPECT_EQ(TakeConsole(), "");
      EXPECT_EQ(read.Settings.FreeShipsHullCount, c.hullsGiven ? 2 : 0);
    }
  }
}

// Ship9 is never defined, so its user is reported. Ship8 is defined after the line that names it,
// which is fine because the check runs once everything is assigned. "10,6" names no template.
TEST_F(CheckSettingsTest, RaceShipsNamingAnUndefinedTemplate) {
  ASSERT_EQ(Assign("Race2Ship5", "Ship9"), 1);
  ASSERT_EQ(Assign("Race4Ship1", "Ship8"), 1);
  ASSERT_EQ(Assign("Race6Ship3", "10,6"), 1);
  ASSERT_EQ(Assign("Ship8", "15"), 1);
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(),
            "Warning: Ship template : 'Ship9' used but not defined.\n"
            "Warning: Check parameter  : 'Race2Ship5'.\n");
}

struct Rectangle {
  const char* key;
  // A pointer to member lets one table drive both rectangles; key is the same field's name as the
  // message prints it.
  SettingsRectangle GeneratorSettings::*field;
  SettingsRectangle value;
  bool ionStorms;
  bool stops;
};

TEST_F(CheckSettingsTest, RectanglesWithoutRoomInsideStopTheRun) {
  // A position must fit strictly between the corners: 1000 to 1001 has none, 1000 to 1002 has just
  // 1001. The reversed corners give x2 - x1 = -2000 and stop too. The ion storm rectangle counts
  // only while CreateIonStorms is on.
  const std::vector<Rectangle> cases = {
      {"WraparoundRectangle", &GeneratorSettings::WraparoundRectangle, {1000, 1000, 1001, 3000}, false, true},
      {"WraparoundRectangle", &GeneratorSettings::WraparoundRectangle, {1000, 1000, 3000, 1000}, false, true},
      {"WraparoundRectangle", &GeneratorSettings::WraparoundRectangle, {3000, 1000, 1000, 3000}, false, true},
      {"WraparoundRectangle", &GeneratorSettings::WraparoundRectangle, {1000, 1000, 1002, 1002}, false, false},
      {"IonStormsCenterRange", &GeneratorSettings::IonStormsCenterRange, {5, 5, 6, 100}, true, true},
      {"IonStormsCenterRange", &GeneratorSettings::IonStormsCenterRange, {5, 5, 6, 100}, false, false},
      {"IonStormsCenterRange", &GeneratorSettings::IonStormsCenterRange, {5, 5, 7, 7}, true, false},
  };
  for (const Rectangle& c : cases) {
    read = SettingsRead{};
    read.Settings.*c.field = c.value;
    read.Settings.CreateIonStorms = c.ionStorms;
    if (!c.stops) {
      EXPECT_FALSE(Check()) << c.key;
      EXPECT_EQ(TakeConsole(), "");
      continue;
    }
    EXPECT_TRUE(Check()) << c.key;
    const std::string expected = "Error: " + std::string(c.key) + " = " + std::to_string(c.value[0]) + "," +
                                 std::to_string(c.value[1]) + "," + std::to_string(c.value[2]) + "," +
                                 std::to_string(c.value[3]) +
                                 " leaves no position strictly inside it: x2 - x1 and y2 - y1 must be at least 2.\n";
    EXPECT_EQ(TakeConsole(), expected);
  }
}

}  // namespace

}  // namespace zenomap

// Ship, race ship, planet and home planet templates of %ZENOMAP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "settings_fixture.h"

namespace zenomap {

namespace {

// Covers text that is no number as well as a wrong number of values, for instance four or six
// numbers for a PLANET key.
constexpr const char* kInteger = "Error: Illegal integer value or not valid number of arguments.\n";
constexpr const char* kRange = "Error: Argument out of range.\n";

class TemplateKeysTest : public SettingsTest {};

TEST_F(TemplateKeysTest, ShipTemplatesKeepValuesOfEarlierLines) {
  EXPECT_EQ(SettingsAssignment("Ship5", "10"), 1);
  // Keys match in any letter case. A -1 keeps the value already stored, so hull 10 stays and 3
  // goes into the second place; places no line has filled hold -1.
  EXPECT_EQ(SettingsAssignment("ship5", "-1,3"), 1);
  EXPECT_TRUE(ShipTemplates[5].Defined);
  EXPECT_EQ(ShipTemplates[5].Values, (ShipValues{10, 3, -1, -1, -1, -1}));
  EXPECT_EQ(SettingsAssignment("SHIP999", "105,9,10,10,20,20,77"), 1);  // a seventh number is ignored
  // Each of these six values is the highest its place accepts; the refused cases below go one
  // beyond several of them.
  EXPECT_EQ(ShipTemplates[999].Values, (ShipValues{105, 9, 10, 10, 20, 20}));
  // The neighbouring number shows that the line for Ship5 touched its own entry only.
  EXPECT_FALSE(ShipTemplates[6].Defined);
  EXPECT_EQ(TakeConsole(), "");
}

struct Refused {
  const char* key;
  const char* value;
  std::string message;
};

TEST_F(TemplateKeysTest, RefusedTemplateLinesStoreNothing) {
  // Many range cases lie one step outside an accepted value: 106 against 105 for a hull, 154001
  // against 154000 and -3 against -2 for a planet, 32768 against 32767 for a home planet. Planet
  // lines need exactly five numbers and home planet lines exactly eight, whereas ship lines may be
  // shorter or longer.
  const std::vector<Refused> cases = {
      {"Ship0", "1", "Error: Not valid ZENOMAP parameter : Ship0\n"},
      {"Ship1000", "1", "Error: Not valid ZENOMAP parameter : Ship1000\n"},
      {"ShipX", "1", "Error: Not valid ZENOMAP parameter : ShipX\n"},
      {"Ship5", "frigate", kInteger},
      {"Ship5", "106", kRange},
      {"Ship5", "0", kRange},  // hull 0 and engine 0 name no part
      {"Ship5", "10,0", kRange},
      {"Ship5", "10,-2", kRange},
      {"Ship5", "1,1,11", kRange},
      {"Ship5", "1,1,1,1,21", kRange},
      {"Race12Ship1", "1", "Error: Not valid ZENOMAP parameter : Race12Ship1\n"},
      {"Race0Ship1", "1", "Error: Not valid ZENOMAP parameter : Race0Ship1\n"},
      {"Race1Ship1000", "1", "Error: Not valid ZENOMAP parameter : Race1Ship1000\n"},
      {"Race1Ship", "1", "Error: Not valid ZENOMAP parameter : Race1Ship\n"},
      {"Race1Boat1", "1", "Error: Not valid ZENOMAP parameter : Race1Boat1\n"},
      {"Race3Ship12", "Freighter", kInteger},
      {"Race3Ship12", "Ship", kInteger},
      {"Race3Ship12", "Ship0", kRange},
      {"Race3Ship12", "Ship1000", kRange},
      {"Race3Ship12", "1,0", kRange},
      {"PLANET7", "1,1,1,1", kInteger},
      {"PLANET7", "1,1,1,1,1,1", kInteger},
      {"PLANET7", "12,1,1,1,1", kRange},
      {"PLANET7", "-3,1,1,1,1", kRange},
      {"PLANET7", "1,10,1,1,1", kRange},
      {"PLANET7", "1,1,154001,1,1", kRange},
      {"PLANET7", "1,1,1,101,1", kRange},
      {"PLANET7", "1,1,1,1,-2", kRange},
      {"PLANET0", "1,1,1,1,1", "Error: Not valid ZENOMAP parameter : PLANET0\n"},
      {"PLANET100", "1,1,1,1,1", "Error: Not valid ZENOMAP parameter : PLANET100\n"},
      {"PlanetA", "1,1,1,1,1", "Error: Not valid ZENOMAP parameter : PlanetA\n"},
      {"HOMEPLANET3", "1,2,3,4,5,6,7", kInteger},
      {"HOMEPLANET3", "1,2,3,4,5,6,7,8,9", kInteger},
      {"HOMEPLANET3", "32768,2,3,4,5,6,7,8", kRange},
      {"HOMEPLANET3", "1,2,3,4,5,6,7,101", kRange},
      {"HOMEPLANET00", "1,2,3,4,5,6,7,8", "Error: Not valid ZENOMAP parameter : HOMEPLANET00\n"},
  };
  for (const Refused& c : cases) {
    // Without a reset, an entry wrongly stored by one case would also fail the checks of the cases
    // after it.
    ResetGeneratorSettings();
    EXPECT_EQ(SettingsAssignment(c.key, c.value), 0) << c.key << " = " << c.value;
    EXPECT_EQ(TakeConsole(), c.message) << c.key << " = " << c.value;
    // These four checks look at the places the refused lines with valid keys would have filled:
    // ship 5, the race ship list, planet 7 and home planet 3.
    EXPECT_FALSE(ShipTemplates[5].Defined);
    EXPECT_TRUE(RaceShips.empty());
    EXPECT_EQ(PlanetTemplates[7], kPlanetTemplateNotGiven);
    EXPECT_FALSE(gHomePlanetDefined[3]);
  }
}

// The ends of every numbered template family are accepted and land in their
// own place; one beyond either end is no template key.
TEST_F(TemplateKeysTest, NumberedFamiliesAcceptBothEnds) {
  struct Accepted {
    const char* key;
    const char* value;
    // A lambda without captures converts to this plain function pointer. It reads the global
    // tables when called, so it has to run after the assignment.
    bool (*stored)();
  };
  // The race ship checks test the size before looking at entry 0, so an empty list gives a failed
  // check and not an access outside the list.
  const Accepted accepted[] = {
      {"SHIP1", "3", [] { return ShipTemplates[1].Defined && ShipTemplates[1].Values[0] == 3; }},
      {"SHIP999", "4", [] { return ShipTemplates[999].Defined && ShipTemplates[999].Values[0] == 4; }},
      {"Race1Ship1", "5", [] { return RaceShips.size() == 1 && RaceShips[0].Race == 1 && RaceShips[0].Ship == 1; }},
      {"Race11Ship999", "5",
       [] { return RaceShips.size() == 1 && RaceShips[0].Race == 11 && RaceShips[0].Ship == 999; }},
      {"Race2Ship3", "Ship1", [] { return RaceShips.size() == 1 && RaceShips[0].Template == 1; }},
      {"Race2Ship3", "SHIP999", [] { return RaceShips.size() == 1 && RaceShips[0].Template == 999; }},
      {"PLANET1", "1,2,3,4,5",
       [] {
         return PlanetTemplates[1] == PlanetTemplate{1, 2, 3, 4, 5};
       }},
      {"PLANET99", "5,4,3,2,1",
       [] {
         return PlanetTemplates[99] == PlanetTemplate{5, 4, 3, 2, 1};
       }},
      {"HOMEPLANET1", "1,2,3,4,5,6,7,8",
       [] { return gHomePlanetDefined[1] && HomePlanetTemplates[1] == HomePlanetTemplate{1, 2, 3, 4, 5, 6, 7, 8}; }},
      {"HOMEPLANET99", "8,7,6,5,4,3,2,1",
       [] { return gHomePlanetDefined[99] && HomePlanetTemplates[99] == HomePlanetTemplate{8, 7, 6, 5, 4, 3, 2, 1}; }},
  };
  for (const Accepted& c : accepted) {
    ResetGeneratorSettings();
    EXPECT_EQ(SettingsAssignment(c.key, c.value), 1) << c.key << " = " << c.value;
    EXPECT_EQ(TakeConsole(), "") << c.key;
    // Reading back the numbered place tells a value stored under its own number from one that is
    // off by one.
    EXPECT_TRUE(c.stored()) << c.key << " = " << c.value;
  }

  // One number below and one above each range, and for race ships this is done for the race and
  // the ship separately.
  const char* beyond[] = {"SHIP0",         "SHIP1000", "Race0Ship1", "Race12Ship1", "Race1Ship0",
                          "Race1Ship1000", "PLANET0",  "PLANET100",  "HOMEPLANET0", "HOMEPLANET100"};
  for (const char* key : beyond) {
    ResetGeneratorSettings();
    // Eight ones are a wrong count for a PLANET key, yet the expected message is about the key, so
    // the number in the key is judged before the value.
    EXPECT_EQ(SettingsAssignment(key, "1,1,1,1,1,1,1,1"), 0) << key;
    EXPECT_EQ(TakeConsole(), "Error: Not valid ZENOMAP parameter : " + std::string(key) + "\n");
  }
}

TEST_F(TemplateKeysTest, RaceShipsAreAppendedInFileOrder) {
  EXPECT_EQ(SettingsAssignment("Race3Ship12", "Ship7"), 1);  // an undefined template is accepted here
  EXPECT_EQ(SettingsAssignment("race11ship999", "10,-1,4"), 1);
  // A repeated key adds a third entry; it neither replaces the first one nor merges with it.
  EXPECT_EQ(SettingsAssignment("Race3Ship12", "15"), 1);  // the same r and s again
  ASSERT_EQ(RaceShips.size(), 3u);
  EXPECT_EQ(RaceShips[0].Ship, 12);
  EXPECT_EQ(RaceShips[0].Race, 3);
  // A value such as Ship7 stores the template's number and leaves the entry's own values not
  // given. A list of numbers does the opposite and leaves Template at -1, as in the next entry.
  EXPECT_EQ(RaceShips[0].Template, 7);
  EXPECT_EQ(RaceShips[0].Values, kShipValuesNotGiven);
  EXPECT_EQ(RaceShips[1].Ship, 999);
  EXPECT_EQ(RaceShips[1].Race, 11);
  EXPECT_EQ(RaceShips[1].Template, -1);
  EXPECT_EQ(RaceShips[1].Values, (ShipValues{10, -1, 4, -1, -1, -1}));
  // Nothing is carried over from an earlier entry or template: places the line leaves out are -1.
  EXPECT_EQ(RaceShips[2].Values, (ShipValues{15, -1, -1, -1, -1, -1}));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(TemplateKeysTest, RaceShipsHoldAtMost999Entries) {
  // Entries are counted, not distinct ships, so repeating one key is enough to fill the list. The
  // assertion ends the test at the first refusal, before hundreds of follow-up failures.
  for (int i = 0; i < kMaxRaceShips; ++i) ASSERT_EQ(SettingsAssignment("Race1Ship1", "1"), 1);
  EXPECT_EQ(SettingsAssignment("Race1Ship1", "1"), 0);
  EXPECT_EQ(TakeConsole(), "Error: Too many RaceShip lines (at most 999).\n");
  // The refused line must leave the full list as it was.
  EXPECT_EQ(RaceShips.size(), 999u);
}

TEST_F(TemplateKeysTest, PlanetTemplatesReplaceAllFiveValues) {
  // These are accepted limits: -2 is the lowest first value, 154000 the highest third one and 100
  // the highest fifth one.
  EXPECT_EQ(SettingsAssignment("PLANET7", "-2,-1,154000,-1,100"), 1);
  EXPECT_EQ(PlanetTemplates[7], (PlanetTemplate{-2, -1, 154000, -1, 100}));
  EXPECT_EQ(SettingsAssignment("planet07", "9,9,0,0,0"), 1);  // two digits give the same template
  // No value of the earlier line survives: 154000, -1 and 100 all become 0.
  EXPECT_EQ(PlanetTemplates[7], (PlanetTemplate{9, 9, 0, 0, 0}));
  EXPECT_EQ(SettingsAssignment("PLANET99", "1,2,3,4,5"), 1);
  EXPECT_EQ(PlanetTemplates[99], (PlanetTemplate{1, 2, 3, 4, 5}));
  EXPECT_EQ(PlanetTemplates[8], kPlanetTemplateNotGiven);
}

TEST_F(TemplateKeysTest, UndefinedHomePlanetsTakeTheDefault) {
  EXPECT_EQ(SettingsAssignment("HOMEPLANET3", "32767,2,3,4,5,6,7,100"), 1);
  EXPECT_EQ(SettingsAssignment("DefaultHomePlanet", "500,1,2,3,4,5,90,7"), 1);
  // The default is copied in a step of its own, which has to follow the reading of the settings so
  // that it knows which home planets were given.
  FillDefaultHomePlanets();
  EXPECT_TRUE(gHomePlanetDefined[3]);
  EXPECT_EQ(HomePlanetTemplates[3], (HomePlanetTemplate{32767, 2, 3, 4, 5, 6, 7, 100}));
  // Filling does not set the flag, so it still tells a home planet given by its own line from one
  // that took the default.
  EXPECT_FALSE(gHomePlanetDefined[1]);
  EXPECT_EQ(HomePlanetTemplates[1], (HomePlanetTemplate{500, 1, 2, 3, 4, 5, 90, 7}));
  // The last number is checked as well, to show that the filling reaches the end of the table.
  EXPECT_EQ(HomePlanetTemplates[99], (HomePlanetTemplate{500, 1, 2, 3, 4, 5, 90, 7}));
}

TEST_F(TemplateKeysTest, ResetEmptiesEveryTable) {
  // One entry goes into each of the four tables first, so that the reset has something to remove.
  SettingsAssignment("Ship5", "10");
  SettingsAssignment("Race1Ship1", "Ship5");
  SettingsAssignment("PLANET1", "1,1,1,1,1");
  SettingsAssignment("HOMEPLANET1", "1,1,1,1,1,1,1,1");
  ResetTemplateTables();
  EXPECT_FALSE(ShipTemplates[5].Defined);
  EXPECT_EQ(ShipTemplates[5].Values, kShipValuesNotGiven);
  EXPECT_TRUE(RaceShips.empty());
  EXPECT_EQ(PlanetTemplates[1], kPlanetTemplateNotGiven);
  EXPECT_FALSE(gHomePlanetDefined[1]);
  // An emptied home planet is all zeros, while ship and planet templates go back to their own
  // not-given constants.
  EXPECT_EQ(HomePlanetTemplates[1], HomePlanetTemplate{});
}

}  // namespace

}  // namespace zenomap

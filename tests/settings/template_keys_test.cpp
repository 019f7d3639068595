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

// Both texts include the line end because the tests compare the whole console output, not a part
// of it.
constexpr const char* kInteger = "Error: Illegal integer value or not valid number of arguments.\n";
constexpr const char* kRange = "Error: Argument out of range.\n";

// GoogleTest builds a new fixture object for every test, so each one starts with a read that holds
// no templates.
class TemplateKeysTest : public SettingsTest {};

TEST_F(TemplateKeysTest, ShipTemplatesKeepValuesOfEarlierLines) {
  EXPECT_EQ(Assign("Ship5", "10"), 1);
  // -1 leaves the stored number alone: the hull 10 of the line before survives, 3 fills the second
  // place, and the four places never named stay -1. The lower-case key reaches the same template.
  EXPECT_EQ(Assign("ship5", "-1,3"), 1);
  EXPECT_TRUE(read.Templates.Ships[5].Defined);
  EXPECT_EQ(read.Templates.Ships[5].Values, (ShipValues{10, 3, -1, -1, -1, -1}));
  EXPECT_EQ(Assign("SHIP999", "105,9,10,10,20,20,77"), 1);  // a seventh number is ignored
  EXPECT_EQ(read.Templates.Ships[999].Values, (ShipValues{105, 9, 10, 10, 20, 20}));
  // The neighbour of a written entry must stay undefined, which would show a number parsed one
  // off.
  EXPECT_FALSE(read.Templates.Ships[6].Defined);
  EXPECT_EQ(TakeConsole(), "");
}

// One line to refuse; message is all that the console may show for it.
struct Refused {
  const char* key;
  const char* value;
  std::string message;
};

TEST_F(TemplateKeysTest, RefusedTemplateLinesStoreNothing) {
  // Many refused values sit one past a limit that another test accepts: hull 106 against 105,
  // planet numbers 12 and 154001 against 11 or less and 154000. Unknown names and bad numbers of
  // arguments give messages of their own, so each row also fixes which check speaks.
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
    // A fresh read for each case keeps something stored by one row from being blamed on the next.
    read = SettingsRead{};
    EXPECT_EQ(Assign(c.key, c.value), 0) << c.key << " = " << c.value;
    EXPECT_EQ(TakeConsole(), c.message) << c.key << " = " << c.value;
    // The four checks look at the places the rows aim at: Ship5, the race ship list, PLANET7 and
    // HOMEPLANET3. A row for another number needs its own check here, as these would not notice a
    // value stored elsewhere.
    EXPECT_FALSE(read.Templates.Ships[5].Defined);
    EXPECT_TRUE(read.Templates.RaceShips.empty());
    EXPECT_EQ(read.Templates.Planets[7], kPlanetTemplateNotGiven);
    EXPECT_FALSE(read.Templates.HomePlanetDefined[3]);
  }
}

// The ends of every numbered template family are accepted and land in their
// own place; one beyond either end is no template key.
TEST_F(TemplateKeysTest, NumberedFamiliesAcceptBothEnds) {
  struct Accepted {
    const char* key;
    const char* value;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*stored)(const Templates& t);
  };
  const Accepted accepted[] = {
      {"SHIP1", "3", [](const Templates& t) { return t.Ships[1].Defined && t.Ships[1].Values[0] == 3; }},
      {"SHIP999", "4", [](const Templates& t) { return t.Ships[999].Defined && t.Ships[999].Values[0] == 4; }},
      {"Race1Ship1", "5",
       [](const Templates& t) {
         // Race ships are kept in a list and not by number, so the entry is found at index 0 and
         // its own fields tell race and ship. The size shows that one line gives one entry.
         return t.RaceShips.size() == 1 && t.RaceShips[0].Race == 1 && t.RaceShips[0].Ship == 1;
       }},
      {"Race11Ship999", "5",
       [](const Templates& t) {
         return t.RaceShips.size() == 1 && t.RaceShips[0].Race == 11 && t.RaceShips[0].Ship == 999;
       }},
      {"Race2Ship3", "Ship1",
       [](const Templates& t) { return t.RaceShips.size() == 1 && t.RaceShips[0].Template == 1; }},
      {"Race2Ship3", "SHIP999",
       [](const Templates& t) { return t.RaceShips.size() == 1 && t.RaceShips[0].Template == 999; }},
      {"PLANET1", "1,2,3,4,5",
       [](const Templates& t) {
         // Five different numbers, so two places swapped on storing would not compare equal.
         return t.Planets[1] == PlanetTemplate{1, 2, 3, 4, 5};
       }},
      {"PLANET99", "5,4,3,2,1",
       [](const Templates& t) {
         return t.Planets[99] == PlanetTemplate{5, 4, 3, 2, 1};
       }},
      {"HOMEPLANET1", "1,2,3,4,5,6,7,8",
       [](const Templates& t) {
         return t.HomePlanetDefined[1] && t.HomePlanets[1] == HomePlanetTemplate{1, 2, 3, 4, 5, 6, 7, 8};
       }},
      {"HOMEPLANET99", "8,7,6,5,4,3,2,1",
       [](const Templates& t) {
         return t.HomePlanetDefined[99] && t.HomePlanets[99] == HomePlanetTemplate{8, 7, 6, 5, 4, 3, 2, 1};
       }},
  };
  for (const Accepted& c : accepted) {
    // Needed for the race ship rows: entries are appended, and without the reset the second such
    // row would find a size of 2 and fail.
    read = SettingsRead{};
    EXPECT_EQ(Assign(c.key, c.value), 1) << c.key << " = " << c.value;
    EXPECT_EQ(TakeConsole(), "") << c.key;
    EXPECT_TRUE(c.stored(read.Templates)) << c.key << " = " << c.value;
  }

  const char* beyond[] = {"SHIP0",         "SHIP1000", "Race0Ship1", "Race12Ship1", "Race1Ship0",
                          "Race1Ship1000", "PLANET0",  "PLANET100",  "HOMEPLANET0", "HOMEPLANET100"};
  for (const char* key : beyond) {
    read = SettingsRead{};
    // Eight numbers are the right count for a home planet but not for PLANET, where a valid key
    // would get the message about the number of arguments. The message expected below therefore
    // shows that the name is refused before its value is looked at.
    EXPECT_EQ(Assign(key, "1,1,1,1,1,1,1,1"), 0) << key;
    EXPECT_EQ(TakeConsole(), "Error: Not valid ZENOMAP parameter : " + std::string(key) + "\n");
  }
}

TEST_F(TemplateKeysTest, RaceShipsAreAppendedInFileOrder) {
  // Only the number's range counts at this point: Ship7 passes although no line has defined it,
  // while Ship0 and Ship1000 are refused.
  EXPECT_EQ(Assign("Race3Ship12", "Ship7"), 1);  // an undefined template is accepted here
  EXPECT_EQ(Assign("race11ship999", "10,-1,4"), 1);
  // A repeated key adds a third entry and leaves the first as it was, unlike a repeated ShipN
  // line, which updates its template in place.
  EXPECT_EQ(Assign("Race3Ship12", "15"), 1);  // the same r and s again
  ASSERT_EQ(read.Templates.RaceShips.size(), 3u);
  EXPECT_EQ(read.Templates.RaceShips[0].Ship, 12);
  EXPECT_EQ(read.Templates.RaceShips[0].Race, 3);
  EXPECT_EQ(read.Templates.RaceShips[0].Template, 7);
  // An entry holds either a template number or numbers of its own. "Ship7" sets Template to 7 and
  // leaves the values not given; "10,-1,4" fills the values and leaves Template at -1.
  EXPECT_EQ(read.Templates.RaceShips[0].Values, kShipValuesNotGiven);
  EXPECT_EQ(read.Templates.RaceShips[1].Ship, 999);
  EXPECT_EQ(read.Templates.RaceShips[1].Race, 11);
  EXPECT_EQ(read.Templates.RaceShips[1].Template, -1);
  // The -1 in the middle stays as written, since a new entry has no earlier value to keep.
  EXPECT_EQ(read.Templates.RaceShips[1].Values, (ShipValues{10, -1, 4, -1, -1, -1}));
  EXPECT_EQ(read.Templates.RaceShips[2].Values, (ShipValues{15, -1, -1, -1, -1, -1}));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(TemplateKeysTest, RaceShipsHoldAtMost999Entries) {
  // One key is enough to fill the list because repeats are appended. ASSERT ends the test at the
  // first refusal, so a lower limit shows up here and not in the checks after the loop.
  for (int i = 0; i < kMaxRaceShips; ++i) ASSERT_EQ(Assign("Race1Ship1", "1"), 1);
  EXPECT_EQ(Assign("Race1Ship1", "1"), 0);
  EXPECT_EQ(TakeConsole(), "Error: Too many RaceShip lines (at most 999).\n");
  // The refused line must leave the full list as it was.
  EXPECT_EQ(read.Templates.RaceShips.size(), 999u);
}

TEST_F(TemplateKeysTest, PlanetTemplatesReplaceAllFiveValues) {
  // The outer limits that are still accepted: -2 in the first place, 154000 in the third and 100
  // in the last. Minus one is taken as a value here and stored.
  EXPECT_EQ(Assign("PLANET7", "-2,-1,154000,-1,100"), 1);
  EXPECT_EQ(read.Templates.Planets[7], (PlanetTemplate{-2, -1, 154000, -1, 100}));
  // All five numbers are new, so nothing of the first line is left. The leading zero is dropped in
  // reading the number, and planet07 means entry 7.
  EXPECT_EQ(Assign("planet07", "9,9,0,0,0"), 1);  // two digits give the same template
  EXPECT_EQ(read.Templates.Planets[7], (PlanetTemplate{9, 9, 0, 0, 0}));
  EXPECT_EQ(Assign("PLANET99", "1,2,3,4,5"), 1);
  EXPECT_EQ(read.Templates.Planets[99], (PlanetTemplate{1, 2, 3, 4, 5}));
  EXPECT_EQ(read.Templates.Planets[8], kPlanetTemplateNotGiven);
}

TEST_F(TemplateKeysTest, UndefinedHomePlanetsTakeTheDefault) {
  // The first and last numbers are at their upper limits; 32768 and 101 are refused in the same
  // places.
  EXPECT_EQ(Assign("HOMEPLANET3", "32767,2,3,4,5,6,7,100"), 1);
  EXPECT_EQ(Assign("DefaultHomePlanet", "500,1,2,3,4,5,90,7"), 1);
  // Filling is a separate step after the lines are read, as it needs the final DefaultHomePlanet
  // from the settings as well as the flags that tell which entries to leave alone.
  FillDefaultHomePlanets(read.Templates, read.Settings);
  EXPECT_TRUE(read.Templates.HomePlanetDefined[3]);
  EXPECT_EQ(read.Templates.HomePlanets[3], (HomePlanetTemplate{32767, 2, 3, 4, 5, 6, 7, 100}));
  // The fill copies the values but leaves the flag false, so an entry with usable numbers can
  // still be told from one that the file defined.
  EXPECT_FALSE(read.Templates.HomePlanetDefined[1]);
  EXPECT_EQ(read.Templates.HomePlanets[1], (HomePlanetTemplate{500, 1, 2, 3, 4, 5, 90, 7}));
  // Entry 99 shows that the fill reaches the last template.
  EXPECT_EQ(read.Templates.HomePlanets[99], (HomePlanetTemplate{500, 1, 2, 3, 4, 5, 90, 7}));
}

// What a run starts from: every entry of every table not given.
TEST(TemplatesTest, AFreshValueHoldsNoTemplate) {
  // No reader or game directory takes part; the initial values come from the type itself.
  const Templates templates;
  // Templates are stored under their own number, so the loops start at 1 and include the maximum.
  for (int id = 1; id <= kMaxShipTemplates; ++id) {
    EXPECT_FALSE(templates.Ships[id].Defined) << id;
    EXPECT_EQ(templates.Ships[id].Values, kShipValuesNotGiven) << id;
  }
  EXPECT_TRUE(templates.RaceShips.empty());
  for (int k = 1; k <= kMaxPlanetTemplates; ++k) {
    EXPECT_EQ(templates.Planets[k], kPlanetTemplateNotGiven) << k;
    EXPECT_FALSE(templates.HomePlanetDefined[k]) << k;
    // An untouched home planet equals a value-initialised one and has no marker such as
    // kPlanetTemplateNotGiven. Whether it was given can be read only from HomePlanetDefined.
    EXPECT_EQ(templates.HomePlanets[k], HomePlanetTemplate{}) << k;
  }
}

}  // namespace

}  // namespace zenomap

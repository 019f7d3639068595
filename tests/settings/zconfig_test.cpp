/*
 * The tests check host options at three levels: the option table and keyword matching alone,
 * single values given to a pass, and whole files read from the game directory. A pass writes its
 * messages into a Status; the fixtures print that to the captured console, where tests compare the
 * exact text. File tests write zconfig.src and sometimes shiplist.txt, then read them into the
 * GameData and derive from the result the values from which the generator's settings start. A pass
 * remembers which options have a value, so tests of first assignment or of unset references must
 * start a new pass first.
 */
#include "settings/zconfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/hostconfig.h"
#include "gamedata/wrap_geometry.h"
#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/host_options.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

// A GameData with every host option at its default, the console captured,
// a fresh temporary game directory and a pass over the host configuration
// in which every option has its value (as after the defaults).
class HostOptionsTest : public GameDataTest {
 protected:
  // CompleteDefaults marks each option as having a value, which lets references such as $ScanRange
  // resolve. The price is that Assign finds no open option, so tests of Assign call StartPass
  // first.
  void SetUp() override {
    GameDataTest::SetUp();
    SetAllDefaults(*data);
    StartPass();
    pass_->CompleteDefaults();
  }

  // A new pass, in which no option has a value yet.
  void StartPass() { pass_.emplace(Host(), status_); }
  // The run prints what the pass says; so does the fixture, then forgets it.
  void PrintPass() {
    // The pass adds its messages to status_. Without the reset, the next call would print the old
    // messages again and exact comparisons of the console would fail.
    PrintMessages(status_);
    status_ = Status{};
  }

  // An unknown name is recorded as a test failure, but -1 is still returned: ASSERT_GE cannot be
  // used in a function that returns a value.
  static int Option(const char* name) {
    int index = FindHostOption(name);
    EXPECT_GE(index, 0) << name;
    return index;
  }
  // Goes by table index and so also sets an option that already has a value, which Assign refuses.
  // That is why tests can parse the same option several times in one pass.
  bool Parse(const char* name, const char* text) {
    const bool parsed = pass_->Parse(Option(name), text, false);
    PrintPass();
    return parsed;
  }
  // The result is a count: 1 when the value was taken, 0 when the name is unknown, the value is
  // refused or the option already has one.
  int Assign(const char* name, const char* value) {
    const int accepted = pass_->Assign(name, value);
    PrintPass();
    return accepted;
  }

  HostConfig& Host() { return data->Host; }

  // Must stay declared before pass_: the pass writes into it, and members are destroyed in reverse
  // order, so the pass goes first.
  Status status_;
  // Optional so that StartPass can destroy the old pass and build a new one in place with emplace.
  std::optional<HostOptionPass> pass_;
};

// Widens the elements to int64_t, so that arrays of different element types compare with the same
// kind of expected list and failures print as numbers.
template <typename T, std::size_t N>
std::vector<int64_t> Values(const std::array<T, N>& elements) {
  return std::vector<int64_t>(elements.begin(), elements.end());
}

// The parentheses matter: Repeat(250, 11) is eleven times 250, while braces would build a list of
// the two numbers.
std::vector<int64_t> Repeat(int64_t value, int count) { return std::vector<int64_t>(count, value); }

// Names are compared in lower case because the lookup ignores case; two rows that differ only in
// case could not be told apart.
TEST(HostOptionTableTest, HoldsEveryOptionOnceInOrder) {
  std::set<std::string> names;
  for (const HostOption& option : kHostOptionTable) {
    std::string lower = option.Name;
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(names.insert(lower).second) << option.Name;
  }
  // Four fixed positions stand for the order of the table. A row inserted before index 213 moves
  // NumShips and fails here, so these positions change together with the table.
  EXPECT_STREQ(kHostOptionTable.front().Name, "ConfigLevel");
  EXPECT_STREQ(kHostOptionTable[1].Name, "PlayerRace");
  EXPECT_STREQ(kHostOptionTable[213].Name, "NumShips");
  EXPECT_STREQ(kHostOptionTable.back().Name, "FighterFiringRange");
}

// Pins the rows of options the generator shares, plus NumShips. A changed default or limit here
// would also change what the generator starts from.
TEST(HostOptionTableTest, OptionsTheGeneratorUsesAreExact) {
  struct Row {
    const char* name;
    int32_t count;
    HostOptionType type;
    int32_t min, max;
    const char* text;
  };
  using T = HostOptionType;
  const Row rows[] = {
      {"PlayerRace", 11, T::Unsigned16, 1, 12, "1,2,3,4,5,6,7,8,9,10,11"},
      {"MapTruehullByPlayerRace", 1, T::Boolean, 0, 1, "No"},
      {"AllowWraparoundMap", 1, T::Boolean, 0, 1, "No"},
      {"WraparoundRectangle", 4, T::Unsigned16, 0, 10000, "1000,1000,3000,3000"},
      {"CrystalsPreferDeserts", 1, T::Boolean, 0, 1, "True"},
      {"CrystalSinTempBehavior", 1, T::Boolean, 0, 1, "No"},
      {"ClimateLimitsPopulation", 1, T::Boolean, 0, 1, "True"},
      {"MaxColTempSlope", 1, T::Unsigned16, 0, 32767, "1000"},
      {"NumShips", 1, T::Unsigned16, 100, 999, "500"},
  };
  for (const Row& row : rows) {
    const HostOption& option = kHostOptionTable[FindHostOption(row.name)];
    EXPECT_EQ(option.Count, row.count) << row.name;
    EXPECT_EQ(option.Type, row.type) << row.name;
    // The limits of boolean rows are not compared; the 0 and 1 in those rows only fill the
    // columns.
    if (row.type != T::Boolean) {
      EXPECT_EQ(option.Min, row.min) << row.name;
      EXPECT_EQ(option.Max, row.max) << row.name;
    }
    // Without Fill a short list is refused rather than stretched with its last value: PlayerRace =
    // 1,2,3 is an error, while ScanRange = 1,2,3 is accepted.
    EXPECT_FALSE(option.Fill) << row.name;
    EXPECT_STREQ(option.Default, row.text) << row.name;
  }
}

// Old names lead to the same row as the current one, so the name found can differ from the name
// asked for by more than its case.
TEST(HostOptionTableTest, LookupIgnoresCaseAndKnowsOldNames) {
  struct Case {
    const char* asked;
    const char* found;
  };
  for (Case c : {Case{"numships", "NumShips"}, Case{"ALLOWWRAPAROUNDMAP", "AllowWraparoundMap"},
                 Case{"CPEnableRumor", "AllowAnonymousMessages"}, Case{"racetaxrate", "ColonistTaxRate"},
                 Case{"CPNumMinefields", "NumMinefields"}, Case{"NativeClansRange", "NewNativesPopulationRange"},
                 Case{"NativeTypeFrequencies", "NewNativesRaceRate"},
                 Case{"NativeGovFrequencies", "NewNativesGovernmentRate"}}) {
    int index = FindHostOption(c.asked);
    ASSERT_GE(index, 0) << c.asked;
    EXPECT_STREQ(kHostOptionTable[index].Name, c.found);
  }
  // Neither a shortened name nor a lengthened one matches, unlike keywords, which may be
  // shortened. The empty name has to give -1 as well.
  for (const char* unknown : {"", "NumShip", "NumShipsX", "Num Ships"}) EXPECT_EQ(FindHostOption(unknown), -1);
}

// A word matches when it is a beginning of the keyword in either case and covers at least the
// keyword's leading capitals. With ENglish and EStonian, "e" is too short for both, "en" gives 0
// and "es" gives 7. The result is the position in the list, or -1.
TEST(HostOptionTableTest, KeywordNeedsItsLeadingCapitals) {
  const std::array<const char*, 4> yesNo = {"False", "True", "No", "Yes"};
  const std::array<const char*, 10> languages = {"ENglish", "German",  "French",   "Spanish",    "Italian",
                                                 "Dutch",   "Russian", "EStonian", "NEWENglish", "Polish"};
  const std::array<const char*, 3> queues = {"PALs", "Fifo", "PBPs"};
  struct Case {
    const char* word;
    int yesNo, language, queue;
  };
  // "f" shows that the list decides: it is False (0), French (2) or Fifo (1). "yess" fails because
  // it runs past the end of Yes, and "pa" because PALs asks for three letters.
  for (Case c : {Case{"y", 3, -1, -1}, Case{"ye", 3, -1, -1}, Case{"YES", 3, -1, -1}, Case{"yess", -1, -1, -1},
                 Case{"t", 1, -1, -1}, Case{"f", 0, 2, 1}, Case{"", -1, -1, -1}, Case{"e", -1, -1, -1},
                 Case{"en", -1, 0, -1}, Case{"es", -1, 7, -1}, Case{"newen", -1, 8, -1}, Case{"n", 2, -1, -1},
                 Case{"pa", -1, -1, -1}, Case{"pal", -1, -1, 0}, Case{"PBP", -1, -1, 2}, Case{"fifo", -1, -1, 1}}) {
    EXPECT_EQ(MatchKeyword(c.word, yesNo), c.yesNo) << c.word;
    EXPECT_EQ(MatchKeyword(c.word, languages), c.language) << c.word;
    EXPECT_EQ(MatchKeyword(c.word, queues), c.queue) << c.word;
  }
}

// SetUp has already parsed the defaults, so an empty console shows that no default text breaks the
// parser's own rules.
TEST_F(HostOptionsTest, DefaultsParseSilentlyAndFollowTheTable) {
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_TRUE(status_.Messages().empty());
  for (int i = 0; i < kHostOptionCount; ++i) EXPECT_TRUE(pass_->IsAssigned(i)) << kHostOptionTable[i].Name;
  EXPECT_EQ(Values(Host().PlayerRace), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Values(Host().WraparoundRectangle), (std::vector<int64_t>{1000, 1000, 3000, 3000}));
  EXPECT_EQ(Host().AllowWraparoundMap, 0);
  EXPECT_EQ(Host().CrystalsPreferDeserts, 1);
  EXPECT_EQ(Host().ClimateLimitsPopulation, 1);
  EXPECT_EQ(Host().MaxColTempSlope, 1000);
  EXPECT_EQ(Host().NumShips, 500);
  // The default of DarkSenseRange refers to SensorRange, so the two agree as long as neither is
  // set by hand.
  EXPECT_EQ(Values(Host().DarkSenseRange), Values(Host().SensorRange));
  // Language has 12 elements, one more than the options with one value for each of 11 players.
  EXPECT_EQ(Values(Host().Language), Repeat(0, 12));
  EXPECT_EQ(Host().ScoringMethod, 1);
  EXPECT_EQ(Host().BuildQueue, 0);
  EXPECT_EQ(Host().BuildPointReport, 2);
  EXPECT_STREQ(Host().GameName, "Nameless Game");
}

TEST_F(HostOptionsTest, DefaultsReplaceEarlierValues) {
  Host().NumShips = 777;
  Host().ScanRange.fill(1);
  SetAllDefaults(*data);
  EXPECT_EQ(Host().NumShips, 500);
  // The last element is checked because a default with a single number has to reach the whole
  // array.
  EXPECT_EQ(Host().ScanRange[10], 300);
}

TEST_F(HostOptionsTest, BooleanWords) {
  struct Case {
    const char* text;
    int32_t value;
  };
  for (Case c : {Case{"y", 1}, Case{"ye", 1}, Case{"Yes", 1}, Case{"TRUE", 1}, Case{"t", 1}, Case{"Allies", 1},
                 Case{"ext", 1}, Case{"no", 0}, Case{"F", 0}, Case{"  yes  # with a note", 1}}) {
    // 7 is neither accepted result, so a parse that reports success without storing anything is
    // caught.
    Host().AllowWraparoundMap = 7;
    EXPECT_TRUE(Parse("AllowWraparoundMap", c.text)) << c.text;
    EXPECT_EQ(Host().AllowWraparoundMap, c.value) << c.text;
  }
  EXPECT_EQ(TakeConsole(), "");
  // An unknown word is refused with its own message, which names the option but not the word.
  EXPECT_FALSE(Parse("AllowWraparoundMap", "maybe"));
  EXPECT_EQ(TakeConsole(), "Error: zconfig.src: invalid boolean value for option 'AllowWraparoundMap'\n");
}

// Each row: option, text, accepted, message, values of the option afterwards.
struct ValueCase {
  const char* option;
  const char* text;
  bool accepted;
  const char* message;
  std::vector<int64_t> values;  // empty: not checked
};

// Reads the values back by the table's Offset, Count and Type, so one function serves options of
// different element types. The name must exist in the table, since the index is used unchecked.
std::vector<int64_t> StoredValues(const HostConfig& host, const char* name) {
  const HostOption& option = kHostOptionTable[FindHostOption(name)];
  const auto* base = reinterpret_cast<const unsigned char*>(&host) + option.Offset;
  std::vector<int64_t> values;
  for (int i = 0; i < option.Count; ++i) {
    const unsigned char* place = base + i * HostElementSize(option.Type);
    // Signed values need their own branch: the bytes of -500 read as unsigned 16 bit would come
    // back as 65036.
    if (option.Type == HostOptionType::Signed16) {
      int16_t v;
      // memcpy instead of a cast pointer keeps the read valid whatever the alignment and the real
      // type of the member.
      std::memcpy(&v, place, 2);
      values.push_back(v);
    } else if (HostElementSize(option.Type) == 2) {
      uint16_t v;
      std::memcpy(&v, place, 2);
      values.push_back(v);
    } else {
      int32_t v;
      std::memcpy(&v, place, 4);
      values.push_back(option.Type == HostOptionType::Unsigned32 ? static_cast<uint32_t>(v) : v);
    }
  }
  return values;
}

TEST_F(HostOptionsTest, ListsNumbersAndKeywords) {
  // A short list for an option with Fill repeats its last value: 1,2,3 sets the first three
  // players and gives 3 to the other eight.
  std::vector<int64_t> player3 = {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  // Blanks, tabs, commas and a final carriage return separate values, and # ends the list, so ",,
  // ," and "# nothing" both count as empty. A number must use up its whole word: "12x" is refused,
  // not read as 12. Twenty nines do not fit and are reported as an invalid value, not as one out
  // of range. "External" is refused for BuildPointReport although plain booleans accept "ext".
  const ValueCase cases[] = {
      {"NumShips", "999", true, "", {999}},
      {"NumShips", "500 # the usual", true, "", {500}},
      {"NumShips", "+700", true, "", {700}},
      {"NumShips", "abc", false, "Error: zconfig.src: invalid value 'abc' in assignment to 'NumShips'\n", {}},
      {"NumShips", "12x", false, "Error: zconfig.src: invalid value '12x' in assignment to 'NumShips'\n", {}},
      {"NumShips", "-", false, "Error: zconfig.src: invalid value '-' in assignment to 'NumShips'\n", {}},
      {"NumShips",
       "99999999999999999999",
       false,
       "Error: zconfig.src: invalid value '99999999999999999999' in assignment to 'NumShips'\n",
       {}},
      {"NumShips", "# nothing", false, "Error: zconfig.src: too few values in assignment to 'NumShips'\n", {}},
      {"NumShips", ",, ,", false, "Error: zconfig.src: too few values in assignment to 'NumShips'\n", {}},
      {"NumShips", "200 300", false, "Error: zconfig.src: too many values in assignment to 'NumShips'\n", {}},
      {"WraparoundRectangle", "10, 20,\t30 ,40\r", true, "", {10, 20, 30, 40}},
      {"WraparoundRectangle",
       "1,2,3",
       false,
       "Error: zconfig.src: too few values in assignment to 'WraparoundRectangle'\n",
       {}},
      {"WraparoundRectangle",
       "1 2 3 4 5",
       false,
       "Error: zconfig.src: too many values in assignment to 'WraparoundRectangle'\n",
       {}},
      {"ScanRange", "250", true, "", Repeat(250, 11)},
      {"ScanRange", "1,2,3", true, "", player3},
      {"ScanRange", "1,2,3 # 4", true, "", player3},
      {"PlayerRace", "1,2,3", false, "Error: zconfig.src: too few values in assignment to 'PlayerRace'\n", {}},
      {"PlayerRace", "12,11,10,9,8,7,6,5,4,3,2", true, "", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
      {"WrmMassAdd", "-500", true, "", {-500}},
      {"MaxPlanetaryIncome", "2147483647", true, "", Repeat(2147483647, 11)},
      {"Language", "en german newen", true, "", {0, 1, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
      {"Language", "e", false, "Error: zconfig.src: invalid language 'e'\n", {}},
      {"ScoringMethod", "none", true, "", {0}},
      {"ScoringMethod", "best", false, "Error: zconfig.src: invalid scoring method 'best'\n", {}},
      {"BuildQueue", "fifo", true, "", {1}},
      {"BuildQueue", "PBP", true, "", {2}},
      {"BuildQueue", "queue", false, "Error: zconfig.src: invalid build queue mode 'queue'\n", {}},
      {"BuildPointReport", "allies", true, "", {2}},
      {"BuildPointReport", "no", true, "", {0}},
      {"BuildPointReport", "External", false, "Error: zconfig.src: invalid value for option 'BuildPointReport'\n", {}},
      {"BuildPointReport", "often", false, "Error: zconfig.src: invalid value for option 'BuildPointReport'\n", {}},
      {"AntiCloakImmunity", "yes,no", true, "", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const ValueCase& c : cases) {
    // Each row starts from the defaults, so a value stored by an earlier row cannot make a later
    // one pass.
    SetAllDefaults(*data);
    EXPECT_EQ(Parse(c.option, c.text), c.accepted) << c.option << " = " << c.text;
    EXPECT_EQ(TakeConsole(), c.message) << c.option << " = " << c.text;
    if (!c.values.empty()) {
      EXPECT_EQ(StoredValues(Host(), c.option), c.values) << c.option << " = " << c.text;
    }
  }
}

// A number out of range fails the pass, as it stops the run: the pass takes
// nothing more, and says nothing more.
TEST_F(HostOptionsTest, NumberOutsideRangeEndsThePass) {
  struct Case {
    const char* option;
    const char* text;
    const char* message;
  };
  // The range is checked as each number is met. PlayerRace = 1,2,3,0 has too few values as well,
  // but the 0 is reported and the count is not.
  for (Case c : {Case{"NumShips", "50",
                      "Error: zconfig.src: value 50 outside allowed range [100, 999] in assignment to 'NumShips'\n"},
                 Case{"NumShips", "1000",
                      "Error: zconfig.src: value 1000 outside allowed range [100, 999] in assignment to 'NumShips'\n"},
                 Case{"WraparoundRectangle", "0,0,10001,3000",
                      "Error: zconfig.src: value 10001 outside allowed range [0, 10000] in assignment to "
                      "'WraparoundRectangle'\n"},
                 Case{"PlayerRace", "1,2,3,0",
                      "Error: zconfig.src: value 0 outside allowed range [1, 12] in assignment to 'PlayerRace'\n"},
                 Case{"WrmMassAdd", "-40000",
                      "Error: zconfig.src: value -40000 outside allowed range [-32768, 32767] in assignment to "
                      "'WrmMassAdd'\n"}}) {
    // An ended pass takes nothing more, so each case needs a new one.
    StartPass();
    // Calls the pass directly because the Parse helper clears status_ after printing, and Failed
    // could then no longer be checked.
    EXPECT_FALSE(pass_->Parse(Option(c.option), c.text, false)) << c.option << " = " << c.text;
    EXPECT_TRUE(status_.Failed()) << c.option << " = " << c.text;
    EXPECT_TRUE(pass_->Ended());
    // GameName has no value yet in this pass and "Later" is a valid text, so only the ended pass
    // can explain the 0. The "x" for NumShips would normally print an error; the exact console
    // check below shows that it stays silent.
    EXPECT_EQ(pass_->Assign("GameName", "Later"), 0) << c.option;
    EXPECT_EQ(pass_->Assign("NumShips", "x"), 0) << c.option;
    PrintPass();
    EXPECT_EQ(TakeConsole(), c.message);
  }
  EXPECT_STREQ(Host().GameName, "Nameless Game");
}

TEST_F(HostOptionsTest, TextsKeepEverythingAndAreCutToTheirBuffer) {
  // Leading blanks are dropped, but # belongs to the text here and does not start a comment as it
  // does for numbers.
  EXPECT_TRUE(Parse("GameName", "  Twin Suns # season 2"));
  EXPECT_STREQ(Host().GameName, "Twin Suns # season 2");
  EXPECT_EQ(TakeConsole(), "");
  // The buffer holds 32 bytes: of the 40 digits 31 remain, followed by the terminator. Cutting is
  // only a warning, so the value still counts as accepted.
  EXPECT_TRUE(Parse("GameName", "0123456789012345678901234567890123456789"));
  EXPECT_STREQ(Host().GameName, "0123456789012345678901234567890");
  EXPECT_EQ(TakeConsole(), "Warning: zconfig.src: assignment to 'GameName' exceeds string length\n");
  EXPECT_TRUE(Parse("GameName", "short"));
  // Compares all 32 bytes: 5 letters and 27 zeros. Nothing of the longer text stored before may
  // remain behind the terminator.
  EXPECT_EQ(std::string(Host().GameName, sizeof Host().GameName), std::string("short") + std::string(27, '\0'));
}

TEST_F(HostOptionsTest, ReferencesCopyAnotherOption) {
  EXPECT_TRUE(Parse("ScanRange", "123"));
  EXPECT_TRUE(Parse("DarkSenseRange", "$ScanRange"));
  EXPECT_EQ(Values(Host().DarkSenseRange), Repeat(123, 11));
  EXPECT_TRUE(Parse("ColonistTaxRate", "150"));
  // A reference may use an old option name in any case, with blanks before it and a comment after
  // it.
  EXPECT_TRUE(Parse("NativeTaxRate", "  $racetaxrate   # old name"));
  EXPECT_EQ(Values(Host().NativeTaxRate), Repeat(150, 11));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(HostOptionsTest, ReferenceRefusals) {
  struct Case {
    const char* option;
    const char* text;
    const char* message;
  };
  // The cases follow the steps of a reference: its form, whether the name is known, then whether
  // both options fit. To fit, type, count and range must agree; ScanRange and NumShips share a
  // type but hold 11 values and 1. A lone $ passes the form check and fails as an unknown empty
  // name.
  for (Case c : {Case{"DarkSenseRange", "$SensorRange x",
                      "Error: zconfig.src: syntax error in reference for option 'DarkSenseRange'\n"},
                 Case{"DarkSenseRange", "$Sensor-Range",
                      "Error: zconfig.src: syntax error in reference for option "
                      "'DarkSenseRange'\n"},
                 Case{"DarkSenseRange", "$NoSuchOption", "Error: zconfig.src: unknown option name 'NoSuchOption'\n"},
                 Case{"DarkSenseRange", "$", "Error: zconfig.src: unknown option name ''\n"},
                 Case{"ScanRange", "$NumShips",
                      "Error: zconfig.src: option 'ScanRange' and 'NumShips' have incompatible types\n"
                      "Error: zconfig.src:   ScanRange : unsigned 16 bit x 11\n"
                      "Error: zconfig.src:   NumShips : unsigned 16 bit x 1\n"},
                 Case{"AllowWraparoundMap", "$NumShips",
                      "Error: zconfig.src: option 'AllowWraparoundMap' and 'NumShips' have incompatible types\n"
                      "Error: zconfig.src:   AllowWraparoundMap : boolean x 1\n"
                      "Error: zconfig.src:   NumShips : unsigned 16 bit x 1\n"},
                 // A wider range could bring in values this option does not accept.
                 Case{"PlayerRace", "$PlayerSpecialMission",
                      "Error: zconfig.src: option 'PlayerRace' and 'PlayerSpecialMission' have incompatible types\n"
                      "Error: zconfig.src:   PlayerRace : unsigned 16 bit x 11\n"
                      "Error: zconfig.src:   PlayerSpecialMission : unsigned 16 bit x 11\n"}}) {
    EXPECT_FALSE(Parse(c.option, c.text)) << c.text;
    EXPECT_EQ(TakeConsole(), c.message) << c.text;
  }
}

TEST_F(HostOptionsTest, ReferenceToAnOptionWithoutValue) {
  // SetUp gave each option a value; only a new pass makes SensorRange count as unset.
  StartPass();
  EXPECT_FALSE(Parse("DarkSenseRange", "$SensorRange"));
  EXPECT_EQ(TakeConsole(), "Error: zconfig.src: option 'SensorRange' was not yet set\n");

  // A defaults pass gives the referenced option its default first.
  Host().SensorRange.fill(0);
  // Both arrays are cleared so that the 200s below can only come from SetDefault.
  Host().DarkSenseRange.fill(0);
  pass_->SetDefault(FindHostOption("DarkSenseRange"));
  PrintPass();
  // Asking for one default has set two options: SensorRange was filled first and then copied.
  EXPECT_TRUE(pass_->IsAssigned(FindHostOption("SensorRange")));
  EXPECT_EQ(Values(Host().DarkSenseRange), Repeat(200, 11));
  EXPECT_EQ(Values(Host().SensorRange), Repeat(200, 11));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(HostOptionsTest, TextReferenceIntoShorterBufferStaysTerminated) {
  EXPECT_TRUE(Parse("ExperienceLevelNames", "Novice,Cadet,Pilot,Veteran,Ace,Legend,Myth"));
  EXPECT_TRUE(Parse("GameName", "$ExperienceLevelNames"));
  // The 31 characters up to the comma after Ace fill the 32-byte buffer along with the terminator.
  // Copying the longer source as it is would leave GameName without an end.
  EXPECT_STREQ(Host().GameName, "Novice,Cadet,Pilot,Veteran,Ace,");
}

TEST_F(HostOptionsTest, AssignmentsOncePerPass) {
  StartPass();
  EXPECT_EQ(Assign("numships", "600"), 1);
  // The first assignment wins, whatever the case of the name, and the second is dropped without a
  // message.
  EXPECT_EQ(Assign("NumShips", "700"), 0);
  EXPECT_EQ(Host().NumShips, 600);
  EXPECT_EQ(Assign("NoSuchOption", "1"), 0);
  // An old name and its current name share one option, so a value given under one closes the other
  // too.
  EXPECT_EQ(Assign("CPEnableRumor", "No"), 1);
  EXPECT_EQ(Host().AllowAnonymousMessages, 0);
  EXPECT_EQ(Assign("AllowAnonymousMessages", "Yes"), 0);
  EXPECT_EQ(TakeConsole(), "");
  // A refused value leaves the option open for a later assignment.
  EXPECT_EQ(Assign("ScanRange", "lots"), 0);
  EXPECT_FALSE(pass_->IsAssigned(FindHostOption("ScanRange")));
  EXPECT_EQ(Assign("ScanRange", "90"), 1);
  EXPECT_EQ(Host().ScanRange[4], 90);
  // Null pointers for name and value must be refused like an unknown name, with 0.
  EXPECT_EQ(Assign(nullptr, nullptr), 0);
}

// The wrap geometry is loaded from the host options and kept apart from them, so resetting the
// options must load it again. With a rectangle 10 wide starting at 0, x = 12 wraps to 2; with
// wrap-around off it stays 12.
TEST_F(HostOptionsTest, DefaultsReloadTheWrapGeometry) {
  Host().AllowWraparoundMap = 1;
  Host().WraparoundRectangle = {0, 0, 10, 10};
  ASSERT_TRUE(LoadWrapGeometry(data->Wrap, Host()).Ok());
  EXPECT_EQ(NormalizeX(data->Wrap, 12), 2);
  SetAllDefaults(*data);
  EXPECT_EQ(NormalizeX(data->Wrap, 12), 12);
}

// zconfig.src and shiplist.txt in the game directory.
class HostConfigFileTest : public HostOptionsTest {
 protected:
  // ReadHostConfig into the GameData, its messages printed; the settings
  // read would start from start.
  const HostConfigRead& Read(bool zorax4 = true) {
    // The messages stay in read.Status after printing, so a test can still ask whether the read
    // failed. The start values are derived even then.
    read = ReadHostConfig(*data, zorax4);
    PrintMessages(read.Status);
    start = StartFromHost(Host(), read);
    return read;
  }

  void Write(const char* name, const std::string& text) {
    FILE* file = std::fopen(Path(name).c_str(), "wb");
    // ASSERT_NE leaves only this helper, not the calling test, which goes on without the file.
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    std::fclose(file);
  }

  KeyState StateOf(const char* key) const { return start.States[static_cast<std::size_t>(FindGeneratorKeyRow(key))]; }

  HostConfigRead read;
  SettingsStart start;
};

// Comes after the messages about refused options and is absent when the read fails, so it also
// marks a completed read.
constexpr const char* kReadLine = "Reading file : zconfig.src, section : %ZCONFIG\n";

// A missing zconfig.src is no error and leaves even the defaults unapplied: NumShips keeps 321.
// ShipLimit stays 500 because it follows NumShips only when a file was read.
TEST_F(HostConfigFileTest, WithoutFileNothingChanges) {
  Host().NumShips = 321;
  Read();
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_FALSE(read.FileRead);
  EXPECT_TRUE(read.Status.Ok());
  EXPECT_EQ(Host().NumShips, 321);
  EXPECT_EQ(data->ShipLimit, 500);
  // The settings read starts from the generator's own defaults.
  EXPECT_TRUE(start.Settings == GeneratorSettings{});
  EXPECT_EQ(start.States, StartKeyStates());
  EXPECT_EQ(read.SetByHost, HostSharedOptions{});
}

TEST_F(HostConfigFileTest, LinesBeforeAnySectionCountOtherSectionsDoNot) {
  // Covers four kinds of line: options before the first section count, unknown names and lines
  // without = are skipped silently, a foreign section is ignored, and %ZORAX counts in any case.
  // Of the two NumShips lines the first one wins.
  Write("zconfig.src",
        "# host settings\n"
        "AllowWraparoundMap = Yes\n"
        "NoSuchOption = 5\n"
        "a line without an equals sign\n"
        "%phost\n"
        "MaxColTempSlope = 5\n"
        "%ZORAX\n"
        "NumShips = 600\n"
        "NumShips = 700\n");
  Read();
  EXPECT_EQ(TakeConsole(), kReadLine);
  EXPECT_EQ(Host().AllowWraparoundMap, 1);
  EXPECT_EQ(Host().MaxColTempSlope, 1000);
  EXPECT_EQ(Host().NumShips, 600);
  EXPECT_EQ(data->ShipLimit, 600);
  EXPECT_TRUE(data->Wrap.WrapEnabled);
  // Uses the default rectangle 1000,1000,3000,3000. On a wrapped map x = 3000 is the same place as
  // x = 1000, so the right edge no longer belongs to the map.
  EXPECT_FALSE(IsInsideMap(data->Wrap, 3000, 2000));
}

TEST_F(HostConfigFileTest, OptionsLeftOutAndRefusedGetTheirDefaults) {
  Write("zconfig.src",
        "SensorRange = 150\n"
        "PlayerRace = 3,2,1\n"
        "ScanRange = 77\n"
        "NumShips = 999 # biggest\n");
  // Values left over from before the read must not survive.
  Host().PlayerRace.fill(9);
  Host().Language.fill(5);
  Read();
  EXPECT_EQ(TakeConsole(),
            std::string("Error: zconfig.src: too few values in assignment to 'PlayerRace'\n") + kReadLine);
  // The refused list leaves PlayerRace open, and the defaults then fill it: neither 3,2,1 nor the
  // old 9s remain.
  EXPECT_EQ(Values(Host().PlayerRace), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Values(Host().ScanRange), Repeat(77, 11));
  EXPECT_EQ(Values(Host().SensorRange), Repeat(150, 11));
  // The defaults are applied after the file's lines, so the reference in DarkSenseRange picks up
  // 150 from the file rather than the default 200.
  EXPECT_EQ(Values(Host().DarkSenseRange), Repeat(150, 11));
  EXPECT_EQ(Values(Host().Language), Repeat(0, 12));
  EXPECT_EQ(Host().NumShips, 999);
  EXPECT_EQ(data->ShipLimit, 999);
}

TEST_F(HostConfigFileTest, ShipLimitOnlyForZorax4) {
  Write("zconfig.src", "NumShips = 999\n");
  // With false the option itself is still stored; only the limit in the GameData is left alone.
  Read(false);
  EXPECT_EQ(Host().NumShips, 999);
  EXPECT_EQ(data->ShipLimit, 500);
}

TEST_F(HostConfigFileTest, ShipListCountsOnlyItsSectionAndCannotOverride) {
  Write("zconfig.src", "NumShips = 600\n");
  // Unlike in zconfig.src, lines before the first section do not count here. Within %Zorax,
  // NumShips = 800 comes too late because zconfig.src has set 600, while SensorRange was still
  // open and takes 13.
  Write("shiplist.txt",
        "MaxColTempSlope = 11\n"
        "%hulls\n"
        "ScanRange = 12\n"
        "%Zorax\n"
        "NumShips = 800\n"
        "SensorRange = 13\n"
        "%weapons\n"
        "GameName = Not this one\n");
  Read();
  EXPECT_EQ(TakeConsole(), kReadLine);
  EXPECT_EQ(Host().NumShips, 600);
  EXPECT_EQ(Host().MaxColTempSlope, 1000);
  EXPECT_EQ(Host().ScanRange[0], 300);
  EXPECT_EQ(Values(Host().SensorRange), Repeat(13, 11));
  EXPECT_STREQ(Host().GameName, "Nameless Game");
}

// shiplist.txt only adds to a zconfig.src that is there; without one its NumShips = 800 has no
// effect.
TEST_F(HostConfigFileTest, ShipListAloneIsNotRead) {
  Write("shiplist.txt", "%zorax\nNumShips = 800\n");
  Read();
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_EQ(Host().NumShips, 500);
}

TEST_F(HostConfigFileTest, SharedOptionsReachTheGeneratorUnchecked) {
  Write("zconfig.src",
        "PlayerRace = 12,1,2,3,4,5,6,7,8,9,10\n"
        "MapTruehullByPlayerRace = No\n"
        "AllowWraparoundMap = No\n"
        "WraparoundRectangle = 500,600,3500,3600\n"
        "CrystalsPreferDeserts = No\n"
        "CrystalSinTempBehavior = Yes\n"
        "ClimateLimitsPopulation = No\n"
        "MaxColTempSlope = 32767\n");
  Read();
  EXPECT_EQ(TakeConsole(), kReadLine);
  // PlayerValues is indexed by player number, so slot 0 stays 0 and the host's first value, 12,
  // belongs to player 1.
  EXPECT_EQ(start.Settings.PlayerRace, (PlayerValues{0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(start.Settings.MapTruehullByPlayerRace);
  EXPECT_FALSE(start.Settings.AllowWraparoundMap);
  EXPECT_EQ(start.Settings.WraparoundRectangle, (SettingsRectangle{500, 600, 3500, 3600}));
  EXPECT_FALSE(start.Settings.CrystalsPreferDeserts);
  EXPECT_TRUE(start.Settings.CrystalSinTempBehavior);
  EXPECT_FALSE(start.Settings.ClimateLimitsPopulation);
  EXPECT_EQ(start.Settings.MaxColTempSlope, 32767);
  for (const char* key :
       {"PlayerRace", "MapTruehullByPlayerRace", "AllowWraparoundMap", "WraparoundRectangle", "CrystalsPreferDeserts",
        "CrystalSinTempBehavior", "ClimateLimitsPopulation", "MaxColTempSlope"}) {
    // KeyRead marks the key as already supplied, so that reading zenomap.src afterwards does not
    // report it as missing.
    EXPECT_EQ(StateOf(key), KeyRead) << key;
  }
}

TEST_F(HostConfigFileTest, GeneratorSettingsFileStillOverrides) {
  Write("zconfig.src",
        "PlayerRace = 12,1,2,3,4,5,6,7,8,9,10\n"
        "MaxColTempSlope = 5\n"
        "CrystalSinTempBehavior = Yes\n");
  Write("zenomap.src",
        "%ZENOMAP\n"
        "PlayerRace = 11,10,9,8,7,6,5,4,3,2,1\n"
        "MaxColTempSlope = 7\n");
  // Has to come before ReadGeneratorSettings, because it fills start, on which the values of
  // zenomap.src are laid.
  Read();
  const SettingsRead settings = ReadGeneratorSettings("zenomap.src", start);
  PrintMessages(settings.Status);
  EXPECT_EQ(settings.Settings.PlayerRace, (PlayerValues{0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(settings.Settings.MaxColTempSlope, 7);
  EXPECT_TRUE(settings.Settings.CrystalSinTempBehavior);  // from zconfig.src, untouched by zenomap.src
  // The host keeps its own values.
  EXPECT_EQ(Host().MaxColTempSlope, 5);
  // The host's array counts from 0, so element 0 is player 1, who still has 12 here and 11 in the
  // generator's settings.
  EXPECT_EQ(Host().PlayerRace[0], 12);
  // Keys taken from zconfig.src are not reported as missing.
  std::string console = TakeConsole();
  EXPECT_EQ(console.find("CrystalSinTempBehavior"), std::string::npos) << console;
}

// A file without a single option still counts as read: the host defaults are applied and replace
// the generator's own start values.
TEST_F(HostConfigFileTest, DefaultsAlsoReachTheGenerator) {
  Write("zconfig.src", "# nothing set\n");
  Read();
  EXPECT_FALSE(start.Settings.AllowWraparoundMap);  // the generator's own start value is Yes
  EXPECT_FALSE(start.Settings.MapTruehullByPlayerRace);
  EXPECT_EQ(StateOf("AllowWraparoundMap"), KeyRead);
}

// A configuration file that is there but cannot be read stops the run
// with its name and the reason; it is never taken for an absent one.
TEST_F(HostConfigFileTest, AFileThatCannotBeReadStopsTheRun) {
  namespace fs = std::filesystem;
  struct UnreadableCase {
    const char* name;
    const char* kind;  // "directory", "fifo" or "failing" (every read fails)
    std::string message;
  };
  const std::string dir = "' for reading: it is a directory, not a regular file\n";
  const UnreadableCase cases[] = {
      {"zconfig.src", "directory", "Error: unable to open '" + Path("zconfig.src") + dir},
      {"shiplist.txt", "directory", "Error: unable to open '" + Path("shiplist.txt") + dir},
      {"zconfig.src", "fifo",
       "Error: unable to open '" + Path("zconfig.src") + "' for reading: it is a FIFO, not a regular file\n"},
      {"zconfig.src", "failing", "Error: zconfig.src: unable to read file: Input/output error\n"},
      {"shiplist.txt", "failing", "Error: shiplist.txt: unable to read file: Input/output error\n"},
  };
  for (const UnreadableCase& c : cases) {
    // Clears what the previous case left, be it a directory, a FIFO or a link. remove_all removes
    // a symbolic link itself and does not follow it.
    fs::remove_all(Path("zconfig.src"));
    fs::remove_all(Path("shiplist.txt"));
    // shiplist.txt is looked at only when zconfig.src could be read, so its cases need a valid one
    // beside it.
    if (std::string(c.name) == "shiplist.txt") Write("zconfig.src", "NumShips = 500\n");
    const std::string kind = c.kind;
    if (kind == "directory") fs::create_directory(Path(c.name));
    if (kind == "fifo") {
      // Nothing writes to this FIFO, so a plain blocking open for reading would wait forever; the
      // kind of file has to be found out without such an open.
      ASSERT_EQ(mkfifo(Path(c.name).c_str(), 0644), 0);
    }
    // A regular file of the process's own memory: reading it at offset 0 fails.
    if (kind == "failing") fs::create_symlink("/proc/self/mem", Path(c.name));
    EXPECT_TRUE(Read().Status.Failed()) << c.name << " " << c.kind;
    // Also holds when zconfig.src was fine and only shiplist.txt failed.
    EXPECT_FALSE(read.FileRead) << c.name << " " << c.kind;
    EXPECT_EQ(TakeConsole(), c.message) << c.name << " " << c.kind;
  }
}

// The read stops at the number, as the run does: nothing after it is taken
// or reported, and shiplist.txt is not read.
TEST_F(HostConfigFileTest, NumShipsBelowRangeStops) {
  // The short PlayerRace list would print an error if the read went on, and GameName would change;
  // neither may happen after the 50.
  Write("zconfig.src", "NumShips = 50\nPlayerRace = 1,2\nGameName = After\n");
  // "lots" is no number, so opening this file and parsing it would show up as a second message.
  Write("shiplist.txt", "%zorax\nSensorRange = lots\n");
  EXPECT_TRUE(Read().Status.Failed());
  EXPECT_EQ(TakeConsole(),
            "Error: zconfig.src: value 50 outside allowed range [100, 999] in assignment to 'NumShips'\n");
  EXPECT_STREQ(Host().GameName, "Nameless Game");
  EXPECT_FALSE(read.FileRead);
}

TEST_F(HostConfigFileTest, WrappingMapNeedsRoomInItsRectangle) {
  // The rectangle is 2000 wide but runs from 1000 to 1000 in height; one empty side is enough to
  // fail the read, since coordinates cannot wrap within a length of zero.
  Write("zconfig.src", "AllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,3000,1000\n");
  EXPECT_TRUE(Read().Status.Failed());
  EXPECT_EQ(TakeConsole(),
            "Error: zconfig.src: WraparoundRectangle 1000,1000,3000,1000 has no width or height while "
            "AllowWraparoundMap is on.\n");

  // Without wrap-around such a rectangle does no harm.
  Write("zconfig.src", "AllowWraparoundMap = No\nWraparoundRectangle = 1000,1000,1000,1000\n");
  Read();
  EXPECT_EQ(TakeConsole(), kReadLine);
  // With wrap-around off the rectangle does not limit the map, so even 0,0 lies inside.
  EXPECT_TRUE(IsInsideMap(data->Wrap, 0, 0));
}

TEST_F(HostConfigFileTest, ExampleFileSetsEveryOptionSilently) {
  const std::string example = ZENOMAP_SOURCE_DIR "/examples/zconfig.src";
  // Reads a copy in the game directory through the normal path; the loop below goes through the
  // original line by line to see which options it names.
  std::filesystem::copy_file(example, directory_ + "/zconfig.src");
  Read();
  EXPECT_EQ(TakeConsole(), kReadLine);

  std::set<int> named;
  FILE* file = std::fopen(example.c_str(), "r");
  ASSERT_NE(file, nullptr);
  char line[512];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    const char* equals = std::strchr(line, '=');
    if (line[0] == '#' || line[0] == '%' || equals == nullptr) continue;
    std::string name(line, static_cast<std::size_t>(equals - line));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // Names are recorded by table index, so an option listed twice is caught even if one of the
    // lines uses its old name.
    EXPECT_TRUE(named.insert(FindHostOption(name)).second) << name;
  }
  std::fclose(file);
  // Each option of the table must have a line in the example file, so adding an option means
  // adding it there too.
  for (int i = 0; i < kHostOptionCount; ++i) EXPECT_EQ(named.count(i), 1u) << kHostOptionTable[i].Name;
}

}  // namespace

}  // namespace zenomap

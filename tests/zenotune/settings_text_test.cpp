// Setting one key in a zenomap.src text: the generator's own section reader
// must then see the new value and every other assignment unchanged.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "settings/section_reader.h"
#include "tools/zenotune/settings_text.h"

namespace zenomap {

namespace {

// The assignments the generator reads from a text (later ones replacing
// earlier ones, names in upper case).
std::map<std::string, std::string> ReadAssignments(const std::string& text) {
  // The handler captures nothing, so it reaches the map of the current call through this static
  // pointer. Calls must therefore not overlap.
  static std::map<std::string, std::string>* target = nullptr;
  std::map<std::string, std::string> seen;
  target = &seen;
  // The stream reads the text's own buffer, which must stay alive until fclose; mode "r" keeps it
  // from being written.
  FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  // Some C libraries refuse a buffer of size zero, as the "empty" case passes. The map is still
  // empty here, which is the right answer for that text.
  if (stream == nullptr) return seen;
  const AssignmentHandler handler = [](const char* name, const char* value, const char*) {
    // A call without a name holds no assignment, and a std::string must not be built from a null
    // pointer.
    if (name == nullptr) return 0;
    std::string key = name;
    // Upper case makes spellings of one key meet in one entry: homeworldsradius=300 and then
    // HOMEWORLDSRADIUS = 350 leave 350. The cast is needed because toupper is undefined for
    // negative char values.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    (*target)[key] = value;
    return 1;
  };
  ReadSectionFile(
      stream, "zenomap.src", "ZENOMAP", false, handler, [](const char*, const char*, unsigned) {}, true);
  std::fclose(stream);
  return seen;
}

TEST(SetSettingValue, TheReaderSeesTheNewValueAndEverythingElseAsBefore) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"assigned once", "%ZENOMAP\nHomeworldsRadius = 400\nMaxHWCounter = 9\n"},
      {"in another letter case, twice", "%zenomap\n  homeworldsradius=300\nMaxHWCounter = 9\nHOMEWORLDSRADIUS = 350\n"},
      {"not assigned", "%ZENOMAP\nMaxHWCounter = 9\n"},
      {"only in another section", "%OTHER\nHomeworldsRadius = 9\n%ZENOMAP\nMaxHWCounter = 9\n%OTHER\nX = 1\n"},
      {"in a comment", "%ZENOMAP\n# HomeworldsRadius = 100\nMaxHWCounter = 9\n"},
      {"no section", "# nothing here\n"},
      {"no line end at the end", "%ZENOMAP\nMaxHWCounter = 9"},
      {"carriage returns", "%ZENOMAP\r\nHomeworldsRadius = 400\r\nMaxHWCounter = 9\r\n"},
      {"empty", ""},
      {"section word after blanks", "  %   ZENOMAP  \nMaxHWCounter = 9\n%\nNearSearchRadius = 5\n"},
  };
  for (const Case& c : cases) {
    // The expectation is what the reader sees before the change, with only the one key replaced or
    // added. For "assigned once" that is 525 for the radius and still 9 for MAXHWCOUNTER.
    std::map<std::string, std::string> expected = ReadAssignments(c.text);
    expected["HOMEWORLDSRADIUS"] = "525";
    const std::string changed = SetSettingValue(c.text, "HomeworldsRadius", "525");
    EXPECT_EQ(ReadAssignments(changed), expected) << c.what << ":\n" << changed;
    EXPECT_EQ(FindSettingValue(changed, "homeworldsRADIUS").value_or("none"), "525") << c.what;
  }
}

TEST(SetSettingValue, KeepsEveryOtherLineByteForByte) {
  // The line ends are mixed on purpose. The changed line loses its indent and trailing blank but
  // keeps its carriage return, and the key of the same name under %OTHER stays 2.
  const std::string text = "# head\n%ZENOMAP\r\n  HomeworldsRadius=1 \r\n# keep\r\n\r\n%OTHER\nHomeworldsRadius = 2\n";
  EXPECT_EQ(SetSettingValue(text, "HomeworldsRadius", "600"),
            "# head\n%ZENOMAP\r\nHomeworldsRadius = 600\r\n# keep\r\n\r\n%OTHER\nHomeworldsRadius = 2\n");
  // A new line goes at the end of the section, before the next section.
  EXPECT_EQ(SetSettingValue("%ZENOMAP\nA = 1\n%OTHER\nB = 2\n", "MaxHWCounter", "7"),
            "%ZENOMAP\nA = 1\nMaxHWCounter = 7\n%OTHER\nB = 2\n");
}

TEST(ReadYesNoSetting, TakesTheWordTheReaderTakesElseTheDefault) {
  const std::string text = "%ZENOMAP\nCreateMap = no\nCreateMap = TRUE\nProvideHomeworlds = maybe\n";
  // The later TRUE wins over the earlier no; with false as the default, the result can only come
  // from the text.
  EXPECT_TRUE(ReadYesNoSetting(text, "CreateMap", false));
  // The word maybe is neither yes nor no, so the default is returned.
  EXPECT_FALSE(ReadYesNoSetting(text, "ProvideHomeworlds", false));
  EXPECT_TRUE(ReadYesNoSetting(text, "MineCheck", true));
}

}  // namespace

}  // namespace zenomap

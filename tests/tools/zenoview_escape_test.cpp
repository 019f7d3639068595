#include <gtest/gtest.h>

#include "tools/zenoview/record_line.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// Names come from the game's 8-bit files: whatever they hold must reach the
// picture as well-formed XML and the text form as one printable line.
TEST(ZenoviewEscaping, EveryByteBecomesSafeMarkupAndSafeText) {
  struct Case {
    std::string raw, xml, quoted;
  };
  const Case cases[] = {
      {"Plain name", "Plain name", "\"Plain name\""},
      {"<b>&\"x\"'", "&lt;b&gt;&amp;&quot;x&quot;&apos;", "\"<b>&\\x22x\\x22'\""},
      {"caf\xE9", "caf&#233;", "\"caf\\xE9\""},  // Latin-1 letter
      {"a\x01"
       "b\x1B[2J",
       "a?b?[2J", "\"a\\x01b\\x1B[2J\""},          // control bytes, a terminal escape
      {"x\x85y\x7F", "x?y?", "\"x\\x85y\\x7F\""},  // C1 control and DEL
      {std::string("n\0l", 3), "n?l", "\"n\\x00l\""},
      {"back\\slash", "back\\slash", "\"back\\x5Cslash\""},
      {"two\nlines", "two&#10;lines", "\"two\\x0Alines\""},  // a tooltip's line break
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeXml(c.raw), c.xml) << c.raw;
    EXPECT_EQ(QuoteText(c.raw), c.quoted) << c.raw;
  }
}

TEST(ZenoviewEscaping, CoordinatesHaveAtMostOneDecimal) {
  const std::pair<double, const char*> cases[] = {
      {12.0, "12"}, {12.25, "12.3"}, {-0.04, "0"}, {-3.5, "-3.5"}, {0.96, "1"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text) << value;
}

}  // namespace

}  // namespace zenomap

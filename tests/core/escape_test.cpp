#include "core/escape.h"

#include <gtest/gtest.h>

#include <string>

namespace zenomap {

namespace {

TEST(EscapeTest, ControlBytesAreShownAsEscapesAndOtherTextStays) {
  struct EscapeCase {
    std::string text, shown;
  };
  const EscapeCase cases[] = {
      {"OwnedPlanets = 1", "OwnedPlanets = 1"},
      {"", ""},
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there", "tab\\there"},
      {"line\nend\r", "line\\nend\\r"},
      {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
      {"back\\slash", "back\\slash"},
      // UTF-8 text stays, also letters whose bytes include 0x80..0x9F.
      {"Sch\xc3\xb6n \xe2\x82\xac \xf0\x9f\x9a\x80", "Sch\xc3\xb6n \xe2\x82\xac \xf0\x9f\x9a\x80"},
      // C1 controls, as UTF-8 or as single bytes (0x9B starts a control
      // sequence on an 8-bit terminal).
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},
      {"\x9b"
       "31m",
       "\\x9b31m"},
      {"\x85", "\\x85"},
      // Other bytes that are not UTF-8 stay: text of another code page.
      {"\xff\xfe\xc3", "\xff\xfe\xc3"},
      {"caf\xe9", "caf\xe9"},
      // A cut sequence: its lead byte stays, the lone continuation byte in
      // the C1 range is escaped.
      {"\xe2\x82", "\xe2\\x82"},
      // Overlong and surrogate forms are not UTF-8.
      {"\xe0\x80\x9b", "\xe0\\x80\\x9b"},
      {"\xed\xa0\x80", "\xed\xa0\\x80"},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(EscapeControlBytes(c.text), c.shown) << c.shown;
}

}  // namespace

}  // namespace zenomap

/*
 * Checks against a table of texts that QuoteForShell leaves plain words bare and single-quotes the
 * rest.
 */
#include "core/shell_quote.h"

#include <gtest/gtest.h>

namespace zenomap {

namespace {

TEST(QuoteForShell, PlainWordsStayOthersAreSingleQuoted) {
  // A single quote cannot stand inside single quotes, so they close, \' follows, and they reopen.
  const std::pair<const char*, const char*> cases[] = {
      {"games/g1", "games/g1"},
      {"/usr/share/doc/zenomap/examples/zenomap.src", "/usr/share/doc/zenomap/examples/zenomap.src"},
      {"a-b_c.d+e,f:g@h%i=j", "a-b_c.d+e,f:g@h%i=j"},
      {"", "''"},
      {"dir x/", "'dir x/'"},
      {"it's", "'it'\\''s'"},
      {"$HOME", "'$HOME'"},
      {"a;rm -rf b", "'a;rm -rf b'"},
      {"~/g", "'~/g'"},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuoteForShell(text), quoted) << text;
}

}  // namespace

}  // namespace zenomap

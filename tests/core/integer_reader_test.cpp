/*
 * Feeds the same texts to ReadInteger under eight rules and checks, cell by cell, which value a
 * rule returns or that it refuses the text. The table pins what sets the rules apart: leading
 * blanks, a sign, text behind the digits, and numbers too large for 32 or 64 bits. A second test
 * checks where a read stopped, and two static assertions require ReadInteger to work in constant
 * expressions.
 */
#include "core/integer_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zenomap {

namespace {

// The position in this array ties a rule to its name in kRuleNames and to its column in
// ReadCase::values, so a reordering must be made in all three places.
constexpr std::array<IntegerRule, 8> kRules = {kLeadingInt32, kLeadingSaturated, kLeadingDigits,  kWholeDigits,
                                               kWholeInt32,   kWholeInt64,       kWholeSaturated, kPaddedInt64};
constexpr std::array<const char*, 8> kRuleNames = {"kLeadingInt32",   "kLeadingSaturated", "kLeadingDigits",
                                                   "kWholeDigits",    "kWholeInt32",       "kWholeInt64",
                                                   "kWholeSaturated", "kPaddedInt64"};

using Result = std::optional<int64_t>;
// Expected when a rule refuses the text. It is distinct from a result of 0: "0x10" gives 0 under
// the leading rules, while "-" gives no result under any rule.
const Result no = std::nullopt;
constexpr int64_t kMin64 = INT64_MIN;
// A saturated result looks the same as an exact one: under kWholeSaturated both
// 9223372036854775807 and 9223372036854775808 give this value, whereas kWholeInt64 refuses the
// second.
constexpr int64_t kMax64 = INT64_MAX;

// One row of the table. A row with fewer than eight values still compiles, and the columns left
// out then count as refusals.
struct ReadCase {
  std::string text;
  // One result per rule, in the order of kRules.
  std::array<Result, 8> values;
};

// Parentheses matter here: with braces the two arguments would become a string of two characters.
// Ninety-nine digits are far beyond 64 bits, so the saturating rules end at a limit and the exact
// ones refuse.
const std::string kNines99(99, '9');
// A long run of blanks shows that the rules which skip leading blanks set no small bound on their
// number: the 7 is the 99th character.
const std::string kBlanks98 = std::string(98, ' ') + "7";

// clang-format off
const ReadCase kCases[] = {
    //  text                      Lead32       LeadSat      LeadDig      WholeDig     Whole32      Whole64      WholeSat     Padded64
    {"0",                       {0,           0,           0,           0,           0,           0,           0,           0}},
    {"2147483647",              {2147483647,  2147483647,  2147483647,  2147483647,  2147483647,  2147483647,  2147483647,  2147483647}},
    {"2147483648",              {no,          2147483648,  2147483648,  2147483648,  no,          2147483648,  2147483648,  2147483648}},
    {"-2147483648",             {-2147483648, -2147483648, no,          no,          -2147483648, -2147483648, -2147483648, -2147483648}},
    {"-2147483649",             {no,          -2147483649, no,          no,          no,          -2147483649, -2147483649, -2147483649}},
    {"9223372036854775807",     {no,          kMax64,      kMax64,      kMax64,      no,          kMax64,      kMax64,      kMax64}},
    {"9223372036854775808",     {no,          kMax64,      kMax64,      kMax64,      no,          no,          kMax64,      no}},
    {"-9223372036854775808",    {no,          kMin64,      no,          no,          no,          kMin64,      kMin64,      kMin64}},
    {"-9223372036854775809",    {no,          kMin64,      no,          no,          no,          no,          kMin64,      no}},
    {kNines99,                  {no,          kMax64,      kMax64,      kMax64,      no,          no,          kMax64,      no}},
    {"-" + kNines99,            {no,          kMin64,      no,          no,          no,          no,          kMin64,      no}},
    {"42",                      {42,          42,          42,          42,          42,          42,          42,          42}},
    {"-7",                      {-7,          -7,          no,          no,          -7,          -7,          -7,          -7}},
    {"+3",                      {3,           3,           no,          no,          3,           3,           3,           3}},
    {" 5",                      {5,           5,           no,          no,          no,          no,          no,          5}},
    {"99999999999999999999999", {no,          kMax64,      kMax64,      kMax64,      no,          no,          kMax64,      no}},
    {"007",                     {7,           7,           7,           7,           7,           7,           7,           7}},
    {"+5",                      {5,           5,           no,          no,          5,           5,           5,           5}},
    {"-5",                      {-5,          -5,          no,          no,          -5,          -5,          -5,          -5}},
    {"  12",                    {12,          12,          no,          no,          no,          no,          no,          12}},
    {"\t\n\v\f\r3",             {3,           3,           no,          no,          no,          no,          no,          3}},
    {kBlanks98,                 {7,           7,           no,          no,          no,          no,          no,          7}},
    {" +3",                     {3,           3,           no,          no,          no,          no,          no,          3}},
    {"12abc",                   {12,          12,          12,          no,          no,          no,          no,          no}},
    {"12 ",                     {12,          12,          12,          no,          no,          no,          no,          no}},
    {"1,2",                     {1,           1,           1,           no,          no,          no,          no,          no}},
    {"1e5",                     {1,           1,           1,           no,          no,          no,          no,          no}},
    {"0x10",                    {0,           0,           0,           no,          no,          no,          no,          no}},
    {"",                        {no,          no,          no,          no,          no,          no,          no,          no}},
    {" ",                       {no,          no,          no,          no,          no,          no,          no,          no}},
    {"-",                       {no,          no,          no,          no,          no,          no,          no,          no}},
    {"+-1",                     {no,          no,          no,          no,          no,          no,          no,          no}},
    {"- 1",                     {no,          no,          no,          no,          no,          no,          no,          no}},
    {"abc",                     {no,          no,          no,          no,          no,          no,          no,          no}},
};
// clang-format on

TEST(IntegerReaderTest, EachRuleAtTheBoundaries) {
  for (const ReadCase& c : kCases) {
    for (std::size_t r = 0; r < kRules.size(); ++r) {
      // The read position is ignored here; LeadingNumberEndsAfterItsDigits checks it.
      const std::optional<IntegerRead> read = ReadInteger(c.text, kRules[r]);
      const Result value = read ? Result(read->value) : no;
      // Two empty results compare equal and an empty one differs from every number, so a wrongly
      // accepted text fails even when it was read as 0. EXPECT lets the remaining cells run after
      // a mismatch.
      EXPECT_EQ(value, c.values[r]) << kRuleNames[r] << " reading \"" << c.text << "\"";
    }
  }
}

// A number that lets text follow ends where its digits end, also when it
// is too long for 64 bits.
TEST(IntegerReaderTest, LeadingNumberEndsAfterItsDigits) {
  struct EndCase {
    IntegerRule rule;
    std::string text;
    // Offset from the start of the text, with skipped blanks and the sign counted: in "  -12abc"
    // two blanks, the minus and two digits give 5.
    std::size_t end;
  };
  // The 99 nines saturate, yet the read must still pass over all of them and stop at the comma, at
  // 99, not at the digit where the value overflowed.
  const EndCase cases[] = {
      {kLeadingInt32, "  -12abc", 5}, {kLeadingSaturated, " 5,6", 2}, {kLeadingSaturated, kNines99 + ",1", 99},
      {kLeadingDigits, "12SHIP3", 2}, {kWholeInt64, "-42", 3},
  };
  for (const EndCase& c : cases) {
    const std::optional<IntegerRead> read = ReadInteger(c.text, c.rule);
    // Stops the test on a refused text, because the next line dereferences the result.
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_EQ(read->end, c.end) << c.text;
  }
}

// The start values of the settings are read from their default texts while
// compiling.
static_assert(ReadInteger("-17,3", kLeadingSaturated)->value == -17);
// A rule for the whole text refuses trailing characters instead of returning the 4 in front of
// them.
static_assert(!ReadInteger("4x", kWholeInt32).has_value());

}  // namespace

}  // namespace zenomap

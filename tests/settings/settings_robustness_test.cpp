// Arbitrary keys and values never crash the %ZENOMAP reader: each
// assignment is accepted or refused with a message.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "settings_fixture.h"

namespace zenomap {

namespace {

// A small fixed generator so the inputs are the same on every run.
struct Lcg {
  // Fixed start value, so a key and value pair that fails comes back on the next run.
  uint64_t state = 12345;
  uint32_t Below(uint32_t n) {
    // Unsigned arithmetic wraps modulo 2^64, which is well defined and is the generator's modulus.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of such a generator repeat after short periods, so only the upper 31 are used.
    // n must not be 0.
    return static_cast<uint32_t>(state >> 33) % n;
  }
};

std::string RandomValue(Lcg& random) {
  static const std::vector<std::string> pieces = {
      "1", "-1", "0",     "99999999999999999999", ",",  ", ",    " ", "Yes", "no", ".", "Ship", "7", "#", "x",
      "-", "+",  "32767", "2147483648",           "\t", "SHIP12"};
  std::string value;
  const uint32_t count = 1 + random.Below(24);
  for (uint32_t i = 0; i < count; ++i) value += pieces[random.Below(pieces.size())];
  return value;
}

std::string RandomKey(Lcg& random) {
  static const std::vector<std::string> forms = {"Race", "Ship", "PLANET", "HOMEPLANET", "Race1Ship", "Race11Ship"};
  // Half of the keys are real table names, so that values reach the parsers behind them.
  if (random.Below(2) == 0) return GetGeneratorKeyTable()[random.Below(kGeneratorKeyCount)].name;
  std::string key = forms[random.Below(forms.size())];
  const uint32_t digits = random.Below(6);
  for (uint32_t i = 0; i < digits; ++i) key += static_cast<char>('0' + random.Below(10));
  // Numbers up to 1199 pass the last valid 999, and a suffix can make nonsense such as
  // "PLANET31Ship1004".
  if (random.Below(4) == 0) key += "Ship" + std::to_string(random.Below(1200));
  return key;
}

class SettingsRobustnessTest : public SettingsTest {};

TEST_F(SettingsRobustnessTest, ArbitraryAssignmentsAreAcceptedOrRefusedWithAMessage) {
  Lcg random;
  for (int i = 0; i < 20000; ++i) {
    const std::string key = RandomKey(random);
    const std::string value = RandomValue(random);
    const int accepted = Assign(key.c_str(), value.c_str());
    const std::string console = TakeConsole();
    if (accepted) {
      EXPECT_EQ(console, "") << key << " = " << value;
    } else {
      // rfind from position 0 can match only at the very start, so the message has to open the
      // output.
      EXPECT_EQ(console.rfind("Error: ", 0), 0u) << key << " = " << value;
    }
    // Between resets the assignments pile up in one read, so later lines also meet values that
    // earlier ones stored.
    if (i % 500 == 0) read = SettingsRead{};
  }
}

}  // namespace

}  // namespace zenomap

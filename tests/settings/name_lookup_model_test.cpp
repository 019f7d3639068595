// The hashed look-ups of the settings files against a plain search of
// their tables: every name in several letter cases, the old names of host
// options, names one letter off and names of no key.
#include <gtest/gtest.h>

#include <strings.h>

#include <string>
#include <vector>

#include "settings/generator_keys.h"
#include "settings/host_options.h"
#include "settings/name_index.h"

namespace zenomap {

namespace {

// The name in upper case, in lower case, and with every other letter
// changed.
std::vector<std::string> Spellings(const std::string& name) {
  std::string upper = name, lower = name, mixed = name;
  for (std::size_t i = 0; i < name.size(); ++i) {
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    mixed[i] = i % 2 == 0 ? upper[i] : lower[i];
  }
  return {name, upper, lower, mixed, name + "x", name.substr(0, name.size() - 1), "x" + name};
}

int PlainHostOption(const std::string& name) {
  for (int i = 0; i < kHostOptionCount; ++i)
    if (strcasecmp(kHostOptionTable[static_cast<std::size_t>(i)].Name, name.c_str()) == 0) return i;
  const char* const aliases[][2] = {{"CPEnableRumor", "AllowAnonymousMessages"},
                                    {"RaceTaxRate", "ColonistTaxRate"},
                                    {"CPNumMinefields", "NumMinefields"},
                                    {"NativeClansRange", "NewNativesPopulationRange"},
                                    {"NativeTypeFrequencies", "NewNativesRaceRate"},
                                    {"NativeGovFrequencies", "NewNativesGovernmentRate"}};
  for (const auto& alias : aliases)
    if (strcasecmp(alias[0], name.c_str()) == 0) return PlainHostOption(alias[1]);
  return -1;
}

int PlainGeneratorKey(const std::string& name) {
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i)
    if (strcasecmp(table[i].name, name.c_str()) == 0) return i;
  return -1;
}

TEST(NameLookupModel, HostOptionsAreFoundAsByAPlainSearch) {
  std::vector<std::string> names = {"CPEnableRumor", "racetaxrate", "NATIVEGOVFREQUENCIES", "", "Zorax", "%"};
  for (const HostOption& option : kHostOptionTable) names.push_back(option.Name);
  for (const std::string& name : names)
    for (const std::string& spelling : Spellings(name.empty() ? "?" : name))
      ASSERT_EQ(FindHostOption(spelling), PlainHostOption(spelling)) << spelling;
  EXPECT_GE(FindHostOption("cpenablerumor"), 0);
}

TEST(NameLookupModel, GeneratorKeysAreFoundAsByAPlainSearch) {
  const GeneratorKey* table = GetGeneratorKeyTable();
  std::vector<std::string> names = {"Homeworlds", "Planet1", "Ship", "ZENOMAP"};
  for (int i = 0; i < kGeneratorKeyCount; ++i) names.push_back(table[i].name);
  for (const std::string& name : names) {
    for (const std::string& spelling : Spellings(name)) {
      const int plain = PlainGeneratorKey(spelling);
      ASSERT_EQ(FindGeneratorKeyRow(spelling), plain) << spelling;
      ASSERT_EQ(FindGeneratorKey(spelling.c_str()), plain < 0 ? nullptr : &GetGeneratorKeyTable()[plain]) << spelling;
    }
  }
}

// Every row that names an enabling key is among that key's dependents, in
// table order, and no other row is.
TEST(NameLookupModel, DependentsAreTheRowsNamingTheirEnabler) {
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int enabler = 0; enabler < kGeneratorKeyCount; ++enabler) {
    std::vector<int16_t> plain;
    for (int i = 0; i < kGeneratorKeyCount; ++i)
      if (table[i].enabler != nullptr && strcasecmp(table[i].enabler, table[enabler].name) == 0)
        plain.push_back(static_cast<int16_t>(i));
    const auto rows = DependentRows(enabler);
    EXPECT_EQ(std::vector<int16_t>(rows.begin(), rows.end()), plain) << table[enabler].name;
  }
}

// Names equal without case find the first of them; probes run past taken
// slots.
TEST(NameLookupModel, IndexKeepsTheFirstOfEqualNames) {
  constexpr std::array<std::string_view, 4> kNames = {"Alpha", "beta", "ALPHA", "Gamma"};
  constexpr NameIndex<4, 8> index(kNames);
  static_assert(index.Find("alpha") == 0 && index.Find("BETA") == 1 && index.Find("gamma") == 3);
  EXPECT_EQ(index.Find("delta"), -1);
  EXPECT_EQ(index.Find(""), -1);
}

}  // namespace

}  // namespace zenomap

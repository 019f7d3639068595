// The manual page keeps up with the settings: every key of zenomap.src is
// listed in it (Password1 ... Password11 as a range).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "settings/generator_keys.h"

namespace zenomap {

namespace {

TEST(ManualPage, ListsEverySettingsKey) {
  std::ifstream in(std::string(ZENOMAP_SOURCE_DIR) + "/docs/zenomap.1");
  ASSERT_TRUE(in) << "docs/zenomap.1";
  const std::string page(std::istreambuf_iterator<char>(in), {});
  const GeneratorKey* keys = GetGeneratorKeyTable();
  for (int k = 0; k < kGeneratorKeyCount; ++k) {
    const std::string name = keys[k].name;
    if (std::regex_match(name, std::regex("Password([2-9]|10)"))) continue;
    EXPECT_TRUE(std::regex_search(page, std::regex("\\b" + name + "\\b"))) << name;
  }
}

}  // namespace

}  // namespace zenomap

// The shipped examples/zenomap.src is read without any message and holds
// every default (that it lists every key with its help: setting_rows_test).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "settings_fixture.h"

namespace zenomap {

namespace {

std::string ReadExample() {
  std::ifstream in(std::string(ZENOMAP_SOURCE_DIR) + "/examples/zenomap.src", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ExampleFileTest : public SettingsTest {};

TEST_F(ExampleFileTest, IsReadSilentlyAndHoldsTheDefaults) {
  const std::string text = ReadExample();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(ReadSettingsText(text), -1);
  EXPECT_EQ(TakeConsole(), "");
  GeneratorSettings expected;
  expected.FreeShipsHull[0] = 17;  // the list starts empty; the file names the default hull
  expected.FreeShipsHullCount = 1;
  EXPECT_TRUE(read.Settings == expected);
  EXPECT_TRUE(read.Templates.RaceShips.empty());
  EXPECT_FALSE(read.Templates.HomePlanetDefined[2]);
}

}  // namespace

}  // namespace zenomap

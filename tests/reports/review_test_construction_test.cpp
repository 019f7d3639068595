// The construction as the test mode runs it, beside a normal construction:
// no progress lines (not even "Please wait..." once the universe's counters
// pass 1), no homeworld set-up after a search and no homeworld lines (-i),
// the set-up on the provided-homeworlds path, and no error when every
// attempt fails. Works over a temporary game directory with stand-in global
// data files (the load checks only their sizes).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/files.h"
#include "random/ranmar.h"
#include "universe/construction.h"
#include "universe/search_fixture.h"

namespace zenomap {

namespace {

class TestConstruction : public HandUniverse {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zm_test_construction_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    gGameDirectory = gRootDirectory = directory_;
    HandUniverse::SetUp();
    const std::pair<const char*, size_t> files[] = {
        {"beamspec.dat", 360}, {"torpspec.dat", 380}, {"race.nm", 682},     {"hullspec.dat", 6300},
        {"engspec.dat", 594},  {"truehull.dat", 440}, {"planet.nm", 10000},
    };
    for (const auto& [name, size] : files) {
      FILE* out = std::fopen((directory_ + "/" + name).c_str(), "wb");
      ASSERT_NE(out, nullptr);
      const std::string bytes(size, ' ');
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fclose(out);
    }
    random.Seed(42);
    // Three races; the checks are on, so a normal run would print -i lines.
    for (int race = 4; race <= kPlayerCount; ++race) settings.RaceIsPlaying[race] = false;
    settings.NearPlanetsNo = {0, 500};
    settings.FarPlanetsNo = {0, 500};
    settings.NativeCash = {0, 1000000};
    settings.MineTritanium = settings.MineDuranium = settings.MineMolybdenium = {0, 1000000};
    options.ShowHomeworldInfo = true;
  }
  void TearDown() override {
    HandUniverse::TearDown();
    std::filesystem::remove_all(directory_);
    gGameDirectory = gRootDirectory = ".";
  }
  // One test's construction, with the options as the test sets them.
  bool Try() { return TryConstruction(universe, *data, random, settings, options, {}); }
  std::string directory_;
};

TEST_F(TestConstruction, SearchedHomeworldsAreNeitherSetUpNorShown) {
  options.TestMode = true;
  for (int test = 1; test <= 3; ++test) {
    bool found = false;
    const Printed printed = CaptureConsole([&] { found = Try(); });
    ASSERT_FALSE(printed.Stopped) << printed.Text;
    ASSERT_TRUE(found) << test;
    EXPECT_EQ(printed.Text, "") << "test " << test;
    for (int race = 1; race <= 3; ++race) {
      ASSERT_NE(universe.ChosenHomeworld[race], 0) << race;
      EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[race]).Owner, 0u) << "race " << race;
    }
  }
  EXPECT_EQ(universe.Counters.MapCreations, 3u);
  EXPECT_EQ(universe.Counters.HomeworldSearches, 3u);
}

TEST_F(TestConstruction, ProvidedHomeworldsAreSetUpWithoutProgressLines) {
  options.TestMode = true;
  settings.ProvideHomeworlds = true;
  settings.Homeworlds = {0, 5, 50, 150, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int test = 1; test <= 2; ++test) {
    bool found = false;
    const Printed printed = CaptureConsole([&] { found = Try(); });
    ASSERT_FALSE(printed.Stopped) << printed.Text;
    ASSERT_TRUE(found);
    EXPECT_EQ(printed.Text, "") << "test " << test;
    for (int race = 1; race <= 3; ++race)
      EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[race]).Owner, static_cast<uint32_t>(race)) << race;
  }
}

TEST_F(TestConstruction, FailedAttemptsEndWithoutError) {
  options.TestMode = true;
  settings.MineTritanium = {999999, 1000000};  // no planet passes
  settings.MaxMapCounter = 2;
  settings.MaxPlanetCounter = 2;
  bool found = true;
  const Printed printed = CaptureConsole([&] { found = Try(); });
  EXPECT_FALSE(printed.Stopped);
  EXPECT_FALSE(found);
  EXPECT_EQ(printed.Text, "");
  EXPECT_EQ(universe.Counters.PlanetGenerations, 4u);
}

}  // namespace

}  // namespace zenomap

// A stop of the construction inside the test mode: the tests end on it at
// once, with no "Test %d fail." line, no summary and no record, and the
// failed status carries the stop's message as a normal run prints it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/test_mode.h"
#include "reports/test_mode_options.h"
#include "reports/test_mode_record.h"
#include "universe/stand_in_game.h"

namespace zenomap {

namespace {

constexpr const char* kTemperatureStop =
    "Error: No planet temperature was accepted in 1000000 draws. Lower BioSupportLevel or widen "
    "PlanetsTempRange.\n";

class TestModeStop : public StandInGame {
 protected:
  void SetUp() override {
    StandInGame::SetUp();
    // No temperature is ever accepted (a level the settings reader refuses).
    settings.BioSupport = true;
    settings.BioSupportLevel = 1000;
    settings.PlanetsTempRange = {0, 1};
    tests.TestCount = 5;
    tests.Construction.TestMode = true;
  }
  // Runs the test mode: what it said on its way, then what it returned.
  Printed Run() {
    universe = UniverseUnderConstruction(settings);
    return RunStage([this](MessageSink& out) {
      return RunTestMode(universe, *data, random, settings, tests, nullptr, out, record_);
    });
  }
  void ExpectNoRecord() const { EXPECT_FALSE(record_.Finished) << "a record of unfinished tests"; }

  TestModeOptions tests;
  TestModeRecord record_;
};

TEST_F(TestModeStop, ConstructionTestsEndOnTheStopOfTheFirst) {
  tests.ShowStatistics = true;  // -t
  const Printed printed = Run();
  EXPECT_TRUE(printed.Stopped);
  EXPECT_EQ(printed.Text, std::string("Test Mode\nTesting 5 maps. Please wait.\n") + kTemperatureStop);
  EXPECT_EQ(universe.Counters.MapCreations, 1u) << "another test ran";
  EXPECT_EQ(universe.Counters.PlanetGenerations, 1u);
  ExpectNoRecord();
}

TEST_F(TestModeStop, FixedMapTestsEndOnTheStopOfTheFirst) {
  WriteGridMap();
  settings.CreateMap = false;
  settings.NearFarPlanetCheck = false;  // the grid's planets would fail it
  const Printed printed = Run();
  EXPECT_TRUE(printed.Stopped);
  EXPECT_EQ(printed.Text, std::string("Test Mode\nTesting map 5 times. Please be patient.\n") + kTemperatureStop);
  EXPECT_EQ(universe.Counters.PlanetGenerations, 1u) << "another test ran";
  ExpectNoRecord();
}

TEST_F(TestModeStop, UnreadableGlobalDataEndsFixedMapTestsBeforeTheFirst) {
  WriteGridMap();
  settings.CreateMap = false;
  std::filesystem::remove(directory_ + "/race.nm");
  const Printed printed = Run();
  EXPECT_TRUE(printed.Stopped);
  const std::string end = "Error: Unable to read global game data\nError: Cannot read global data.\n";
  ASSERT_GE(printed.Text.size(), end.size()) << printed.Text;
  EXPECT_EQ(printed.Text.substr(printed.Text.size() - end.size()), end) << printed.Text;
  EXPECT_EQ(printed.Text.find("Test 1"), std::string::npos) << printed.Text;
  EXPECT_EQ(universe.Counters.PlanetGenerations, 0u);
  ExpectNoRecord();
}

// Failed tests are no stop: the test mode goes on to the end and writes its
// record.
TEST_F(TestModeStop, FailedTestsAreCountedAndTheRecordWritten) {
  settings = GeneratorSettings{};
  settings.MaxMapCounter = 1;
  settings.MaxPlanetCounter = 1;
  settings.MineTritanium = {32767, 32767};  // no planet passes
  tests.ShowStatistics = true;
  tests.TestCount = 2;
  const Printed printed = Run();
  EXPECT_FALSE(printed.Stopped) << printed.Text;
  EXPECT_NE(printed.Text.find("Test 1 fail.\nTest 2 fail.\n"), std::string::npos) << printed.Text;
  EXPECT_EQ(universe.Counters.MapCreations, 2u);
  ASSERT_TRUE(record_.Finished);
  EXPECT_EQ(record_.Tests, 2u);
  EXPECT_EQ(record_.Failures, 2u);
  EXPECT_EQ(record_.MapCreations, 2u);
  const std::string text = FormatTestModeRecord(record_);
  EXPECT_EQ(text.substr(0, text.find("seconds")),
            "tests 2\nsuccesses 0\nfailures 2\nplanet_generations 2\nmap_creations 2\n");
}

}  // namespace

}  // namespace zenomap

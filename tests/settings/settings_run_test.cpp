// The settings in a whole run: zconfig.src before zenomap.src, and a
// settings file with a refused line stopping the program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/hostconfig.h"
#include "settings/check_settings.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"
#include "settings_fixture.h"

namespace zenomap {

namespace {

// The run's order: the host files into the GameData, then the settings
// from where they left off, then the checks; every step's messages printed
// as the run prints them.
class SettingsRunTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    SetAllDefaults(*data);
  }

  void ReadHost() {
    host = ReadHostConfig(*data, true);
    PrintMessages(host.Status);
  }
  // The settings file of the name, read from where the host files left off.
  int ReadSettingsAfterHost(const char* name = "zenomap.src") {
    return ReadSettingsFile(name, StartFromHost(data->Host, host));
  }
  // CheckSettings with the settings file named as -f names it; true when
  // it failed.
  bool Check(const char* settingsFile = "zenomap.src") {
    SettingsCheckOptions options;
    options.SettingsFileName = settingsFile;
    const Status status = CheckSettings(read.Settings, read.Templates, data->Host, host.SetByHost, options);
    PrintMessages(status);
    return status.Failed();
  }

  std::unique_ptr<GameData> data = std::make_unique<GameData>();
  HostConfigRead host;
};

TEST_F(SettingsRunTest, HostValuesReachTheSettingsAndZenomapOverridesThem) {
  WriteGameFile("zconfig.src",
                "PlayerRace = 2,2,2,2,2,2,2,2,2,2,12\n"
                "AllowWraparoundMap = No\n"
                "WraparoundRectangle = 500,600,2500,2600\n"
                "MaxColTempSlope = 900\n");
  ReadHost();
  EXPECT_EQ(TakeConsole(), "Reading file : zconfig.src, section : %ZCONFIG\n");
  WriteGameFile("zenomap.src", "%ZENOMAP\nPlayerRace = 11,10,9,8,7,6,5,4,3,2,1\n");
  EXPECT_EQ(ReadSettingsAfterHost(), -1);
  EXPECT_EQ(read.Settings.PlayerRace, (PlayerValues{0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_FALSE(read.Settings.AllowWraparoundMap);
  EXPECT_EQ(read.Settings.WraparoundRectangle, (SettingsRectangle{500, 600, 2500, 2600}));
  EXPECT_EQ(read.Settings.MaxColTempSlope, 900);
  // The host's keys count as read: neither they nor HomeworldsRange (needed
  // only when the settings file itself turns the wrap-around map off) are
  // reported.
  const std::string report = TakeConsole();
  for (const char* key :
       {"PlayerRace =", "AllowWraparoundMap =", "WraparoundRectangle =", "MaxColTempSlope =", "HomeworldsRange ="}) {
    EXPECT_EQ(report.find(std::string("\n") + key), std::string::npos) << key << "\n" << report;
  }
  EXPECT_NE(report.find("\nOwnedPlanets = 1\n"), std::string::npos) << report;
}

TEST_F(SettingsRunTest, ATooSmallHostRectangleStopsAtTheChecks) {
  // The host's own check lets a 1-wide rectangle pass; no position strictly
  // inside it exists for the generator.
  WriteGameFile("zconfig.src", "WraparoundRectangle = 1000,1000,1001,3000\n");
  ReadHost();
  WriteGameFile("zenomap.src", "%ZENOMAP\n");
  EXPECT_EQ(ReadSettingsAfterHost(), -1);
  TakeConsole();
  EXPECT_TRUE(Check());
  EXPECT_NE(TakeConsole().find("WraparoundRectangle = 1000,1000,1001,3000 leaves no position"), std::string::npos);
}

// An option both files set to different values is named with both values
// and the one the universe is built with; agreement, or a value that only
// one of the files sets, says nothing.
TEST_F(SettingsRunTest, OptionsBothFilesSetDifferentlyAreWarnedAbout) {
  struct Case {
    const char* what;
    std::string host, settings;
    std::string settingsFile;  // -f
    std::vector<std::string> warnings;
  };
  const auto pair = [](const std::string& option, const std::string& mine, const std::string& host,
                       const std::string& file = "zenomap.src") {
    return "Warning: " + option + " is " + mine + " in " + file + " but " + host +
           " in zconfig.src; the universe is built with " + mine + ".\n" +
           "Warning: Set the same value in both files, or leave it out of " + file + ".\n";
  };
  const Case cases[] = {
      {"a switch",
       "AllowWraparoundMap = No\n",
       "AllowWraparoundMap = Yes\n",
       "zenomap.src",
       {pair("AllowWraparoundMap", "Yes", "No")}},
      {"the same values in other words",
       "AllowWraparoundMap = True\nClimateLimitsPopulation = y\nMaxColTempSlope = 0900\n",
       "AllowWraparoundMap = Yes\nClimateLimitsPopulation = Yes\nMaxColTempSlope = 900\n",
       "zenomap.src",
       {}},
      {"set by the host only", "AllowWraparoundMap = No\nPlayerRace = 2,2,2,2,2,2,2,2,2,2,2\n", "", "zenomap.src", {}},
      {"set by zenomap.src only",
       "NumShips = 600\n",
       "AllowWraparoundMap = Yes\nMaxColTempSlope = 5\n",
       "zenomap.src",
       {}},
      {"every shared option, in their order",
       "PlayerRace = 1,2,3,4,5,6,7,8,9,10,11\nMapTruehullByPlayerRace = No\nAllowWraparoundMap = No\n"
       "WraparoundRectangle = 1000,1000,3000,3000\nCrystalsPreferDeserts = Yes\nCrystalSinTempBehavior = No\n"
       "ClimateLimitsPopulation = No\nMaxColTempSlope = 1000\n",
       "MaxColTempSlope = 900\nClimateLimitsPopulation = Yes\nCrystalSinTempBehavior = Yes\n"
       "CrystalsPreferDeserts = No\nWraparoundRectangle = 0,0,2000,2000\nAllowWraparoundMap = Yes\n"
       "MapTruehullByPlayerRace = Yes\nPlayerRace = 1,2,3,4,5,6,7,8,9,10,3\n",
       "zenomap.src",
       {pair("PlayerRace", "1,2,3,4,5,6,7,8,9,10,3", "1,2,3,4,5,6,7,8,9,10,11"),
        pair("MapTruehullByPlayerRace", "Yes", "No"), pair("AllowWraparoundMap", "Yes", "No"),
        pair("WraparoundRectangle", "0,0,2000,2000", "1000,1000,3000,3000"), pair("CrystalsPreferDeserts", "No", "Yes"),
        pair("CrystalSinTempBehavior", "Yes", "No"), pair("ClimateLimitsPopulation", "Yes", "No"),
        pair("MaxColTempSlope", "900", "1000")}},
      {"the settings file given with -f",
       "CrystalsPreferDeserts = No\n",
       "CrystalsPreferDeserts = Yes\n",
       "my.src",
       {pair("CrystalsPreferDeserts", "Yes", "No", "my.src")}},
  };
  for (const Case& c : cases) {
    WriteGameFile("zconfig.src", c.host);
    ReadHost();
    WriteGameFile(c.settingsFile, "%ZENOMAP\n" + c.settings);
    ASSERT_EQ(ReadSettingsAfterHost(c.settingsFile.c_str()), -1) << c.what;
    TakeConsole();
    EXPECT_FALSE(Check(c.settingsFile.c_str()));
    std::string expected;
    for (const std::string& warning : c.warnings) expected += warning;
    EXPECT_EQ(TakeConsole(), expected) << c.what;
  }
  // Without zconfig.src there is nothing to compare.
  std::filesystem::remove(Path("zconfig.src"));
  ReadHost();
  WriteGameFile("zenomap.src", "%ZENOMAP\nAllowWraparoundMap = No\n");
  EXPECT_EQ(ReadSettingsAfterHost(), -1);
  TakeConsole();
  EXPECT_FALSE(Check());
  EXPECT_EQ(TakeConsole(), "");
}

// Runs the program in the test's game directory; returns the exit status
// and the standard output.
int RunProgram(const std::string& directory, const std::string& arguments, std::string& output) {
  // Error output is merged into the same pipe, so messages are found whichever of the two streams
  // they were written to.
  const std::string command = std::string(ZENOMAP_EXE) + " " + arguments + " " + directory + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  // Reads until the program closes its end of the pipe; closing ours earlier could cut the program
  // off while it is still writing. The text is appended to what output already holds.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  // The wait status is not the exit status itself. -1 stands for an end without a normal exit,
  // such as by a signal, and cannot be mistaken for an exit status, which lies between 0 and 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SettingsRunTest, ARefusedLineStopsTheProgramWithItsLineNumber) {
  WriteGameFile("zenomap.src",
                "# settings\n"
                "%ZENOMAP\n"
                "OwnedPlanets = 2\n"
                "HomeworldsRadius = 2000\n"
                "OwnedBases = 1\n");
  std::string output;
  EXPECT_EQ(RunProgram(directory_, "-s 42", output), 255);
  // One search for the four lines together also checks their order and that nothing is printed
  // between them.
  EXPECT_NE(output.find("Reading file : zenomap.src, section : %ZENOMAP\n"
                        "Error: Argument out of range.\n"
                        "Error: zenomap.src: parameter error at line 4\n"
                        "Error: Config file cannot be processed.\n"),
            std::string::npos)
      << output;
  // The run must end before it gets as far as printing the random seed.
  EXPECT_EQ(output.find("Random seed"), std::string::npos) << output;
}

}  // namespace

}  // namespace zenomap

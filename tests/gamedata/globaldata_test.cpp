#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/globaldata.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"
#include "gamedata/starmap.h"
#include "global_files_fixture.h"
#include "run_stops.h"

namespace zenomap {

namespace {

class GlobalDataTest : public GlobalFilesTest {
 protected:
  // Every global file in the root directory, in read order.
  const std::vector<std::pair<const char*, std::size_t>> files_ = {
      {"beamspec.dat", 360}, {"torpspec.dat", 380}, {"race.nm", 682},     {"hullspec.dat", 6300},
      {"engspec.dat", 594},  {"truehull.dat", 440}, {"xyplan.dat", 3000}, {"planet.nm", 10000},
  };
  void WriteAllToRoot() {
    for (const auto& [name, size] : files_) WriteFileBytes(RootPath(name), std::string(size, 'r'));
  }
};

TEST_F(GlobalDataTest, LoadsEveryFileFromTheRootDirectory) {
  WriteAllToRoot();
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());
  EXPECT_EQ(data->Beams.At(10).Kill, 0x7272);
  EXPECT_EQ(data->Torps.At(10).Damage, 0x7272);
  EXPECT_EQ(std::string(data->RaceNames.Of(11).Adjective), std::string(12, 'r'));
  EXPECT_EQ(data->Hulls.At(105).CostMc, 0x7272);
  EXPECT_EQ(FuelUseOf(data->Engines.At(9), 9), 0x72727272u);
  EXPECT_EQ(TrueHullOf(data->TrueHulls, 11, 20), 0x7272);
  EXPECT_EQ(data->StarMap.At(500).Y, 0x7272);
  EXPECT_EQ(FieldText(data->PlanetNames.Names[500 - 1]), std::string(20, 'r'));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(GlobalDataTest, GameDirectoryFilesWinOverTheRootDirectory) {
  WriteAllToRoot();
  WriteFileBytes(GamePath("hullspec.dat"), std::string(6300, 'g'));
  WriteFileBytes(GamePath("xyplan.dat"), std::string(3000, 'g'));
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());
  EXPECT_EQ(data->Hulls.At(1).Crew, 0x6767);
  EXPECT_EQ(data->StarMap.At(1).X, 0x6767);
  EXPECT_EQ(data->Beams.At(1).Kill, 0x7272);
}

TEST_F(GlobalDataTest, AnyMissingFileFailsTheLoad) {
  for (const auto& [missing, size] : files_) {
    SCOPED_TRACE(missing);
    WriteAllToRoot();
    std::filesystem::remove(RootPath(missing));
    EXPECT_FALSE(LoadGlobalData(*data, PrintingSink()).Ok());
    EXPECT_EQ(TakeConsole(), "Error: " + std::string(missing) + " is in neither the game directory '" + gGameDirectory +
                                 "' nor the root directory '" + gRootDirectory +
                                 "'\nError: Unable to read global game data\n");
  }
}

TEST_F(GlobalDataTest, ShortHullFileIsNamedBeforeTheLoadFails) {
  WriteAllToRoot();
  WriteFileBytes(RootPath("hullspec.dat"), std::string(104 * 60, 'r'));
  EXPECT_FALSE(LoadGlobalData(*data, PrintingSink()).Ok());
  EXPECT_EQ(TakeConsole(), "Error: Can't read HULLSPEC.DAT file\nError: Unable to read global game data\n");
}

TEST_F(GlobalDataTest, StopsAtTheFirstFailureInReadOrder) {
  WriteAllToRoot();
  std::filesystem::remove(RootPath("race.nm"));
  WriteFileBytes(RootPath("hullspec.dat"), std::string(10, 'r'));  // would be reported if read
  EXPECT_FALSE(LoadGlobalData(*data, PrintingSink()).Ok());
  EXPECT_EQ(TakeConsole(), "Error: race.nm is in neither the game directory '" + gGameDirectory +
                               "' nor the root directory '" + gRootDirectory +
                               "'\nError: Unable to read global game data\n");
  EXPECT_EQ(data->Beams.At(1).Kill, 0x7272);  // read before the failure
}

// The installed data directory stands in for whatever neither the game nor
// the root directory holds, and is named once, however often the data loads.
class InstalledDataTest : public GlobalDataTest {
 protected:
  void SetUp() override {
    GlobalDataTest::SetUp();
    gDataDirectory = base_ + "/installed";
  }
  void TearDown() override {
    gDataDirectory.clear();
    GlobalDataTest::TearDown();
  }
  void WriteAllToData(char fill) {
    std::filesystem::create_directories(gDataDirectory);
    for (const auto& [name, size] : files_) WriteFileBytes(gDataDirectory + "/" + name, std::string(size, fill));
  }
};

TEST_F(InstalledDataTest, FilesMissingFromBothDirectoriesComeFromTheDataDirectory) {
  WriteAllToData('d');
  WriteFileBytes(RootPath("beamspec.dat"), std::string(360, 'r'));
  WriteFileBytes(GamePath("hullspec.dat"), std::string(6300, 'g'));
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());
  EXPECT_EQ(data->Beams.At(10).Kill, 0x7272);
  EXPECT_EQ(data->Hulls.At(1).Crew, 0x6767);
  EXPECT_EQ(data->Torps.At(10).Damage, 0x6464);
  EXPECT_EQ(FieldText(data->PlanetNames.Names[500 - 1]), std::string(20, 'd'));
  EXPECT_EQ(TakeConsole(),
            "Data files missing from the game and root directories are read from the installed data "
            "directory '" +
                gDataDirectory + "'\n");
}

TEST_F(InstalledDataTest, FileFoundNowhereIsNamedWithTheThreePlacesAndTheRootArgument) {
  WriteAllToData('d');
  std::filesystem::remove(gDataDirectory + "/engspec.dat");
  EXPECT_FALSE(LoadGlobalData(*data, PrintingSink()).Ok());
  const std::string console = TakeConsole();
  EXPECT_NE(console.find("Error: engspec.dat is in none of the game directory '" + gGameDirectory +
                         "', the root directory '" + gRootDirectory + "' and the installed data directory '" +
                         gDataDirectory +
                         "'; name the directory that holds it as RootDirectory: zenomap [options] GameDirectory "
                         "RootDirectory\nError: Unable to read global game data\n"),
            std::string::npos)
      << console;
}

// Each file's messages reach the sink as soon as that file is read: the note
// on the data directory is out before a later file stops the run.
TEST_F(InstalledDataTest, NoteIsOutBeforeALaterFileStopsTheRun) {
  WriteAllToData('d');
  std::filesystem::create_directory(GamePath("torpspec.dat"));
  EXPECT_STOP(LoadGlobalData(*data, PrintingSink()),
              "^Data files missing from the game and root directories are read from the installed data "
              "directory '.*'\nError: unable to open '.*/game/torpspec.dat' for reading: it is a directory, not a "
              "regular file\n$");
}

TEST_F(GlobalDataTest, EveryLoadReadsTheFilesAgain) {
  WriteAllToRoot();
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());
  WriteFileBytes(GamePath("xyplan.dat"), std::string(3000, '\x01'));
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());
  EXPECT_EQ(data->StarMap.At(7).X, 0x0101);
}

}  // namespace

}  // namespace zenomap

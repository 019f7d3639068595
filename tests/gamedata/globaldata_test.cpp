#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "assertion_text.h"
#include "gamedata/globaldata.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"
#include "gamedata/starmap.h"
#include "global_files_fixture.h"

namespace zenomap {

namespace {

// The sizes are those of complete files, for example 105 hulls of 60 bytes or 500 planet names of
// 20. A new global file has to be added here, or the loads that should succeed would miss it.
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

struct GlobalFileCase {
  const char* name;
  Status (*read)(GameData&);
  Status (*write)(const GameData&);
  bool writtenToGame;  // race.nm is written to the game directory, the others to the root
};

// A global file that is there but cannot be opened (a FIFO, which a plain
// open would wait on) is named by the open, and that is all its reader and
// its writer say: each status is stopped, without a "Can't read" or "Can't
// write" line of its own, the copy in the root directory is not read in
// its place, and the FIFO is left as it was.
TEST_F(GlobalDataTest, AGlobalFileThatCannotBeOpenedStopsItsReaderAndWriter) {
  const GlobalFileCase cases[] = {
      {"beamspec.dat", ReadBeamSpecs, +[](const GameData& d) { return WriteBeamSpecs(d.Beams); }, false},
      {"torpspec.dat", ReadTorpSpecs, +[](const GameData& d) { return WriteTorpSpecs(d.Torps); }, false},
      {"race.nm", ReadRaceNames, +[](const GameData& d) { return WriteRaceNames(d.RaceNames); }, true},
      {"hullspec.dat", ReadHullSpecs, +[](const GameData& d) { return WriteHullSpecs(d.Hulls); }, false},
      {"engspec.dat", ReadEngineSpecs, +[](const GameData& d) { return WriteEngineSpecs(d.Engines); }, false},
      {"truehull.dat", ReadTrueHull, +[](const GameData& d) { return WriteTrueHull(d.TrueHulls); }, false},
      {"xyplan.dat", ReadStarMap, +[](const GameData& d) { return WriteStarMap(d.StarMap); }, false},
      {"planet.nm", ReadPlanetNames, +[](const GameData& d) { return WritePlanetNames(d.PlanetNames); }, false},
  };
  WriteAllToRoot();
  ASSERT_TRUE(LoadGlobalData(*data, PrintingSink()).Ok());  // every table read: every writer may write
  const std::string fifo = "it is a FIFO, not a regular file";
  for (const GlobalFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string inGame = GamePath(c.name);
    ASSERT_EQ(mkfifo(inGame.c_str(), 0600), 0);
    const Status read = c.read(*data);
    EXPECT_TRUE(read.Stopped());
    EXPECT_EQ(read.ErrorTexts(), std::vector<std::string>{"unable to open '" + inGame + "' for reading: " + fifo});
    std::filesystem::remove(inGame);

    const std::string target = c.writtenToGame ? inGame : RootPath(c.name);
    std::filesystem::remove(target);
    ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
    const Status written = c.write(*data);
    EXPECT_TRUE(written.Stopped());
    EXPECT_EQ(written.ErrorTexts(), std::vector<std::string>{"unable to open '" + target + "' for writing: " + fifo});
    struct stat status;
    ASSERT_EQ(lstat(target.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    std::filesystem::remove(target);
  }
  EXPECT_EQ(TakeConsole(), "");
}

// The installed data directory stands in for whatever neither the game nor
// the root directory holds, and is named once, however often the data loads.
class InstalledDataTest : public GlobalDataTest {
 protected:
  void SetUp() override {
    GlobalDataTest::SetUp();
    // Only the path is set here; the directory does not exist until WriteAllToData creates it.
    gDataDirectory = base_ + "/installed";
  }
  void TearDown() override {
    // The path is a global variable. Left set, it would give later tests a third place to search
    // and change the messages they compare.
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
// on the data directory is out before a later file stops the loading. A
// file that cannot be opened is not reported missing, and nothing follows
// its message: the status is stopped.
TEST_F(InstalledDataTest, NoteIsOutBeforeALaterFileStopsTheLoading) {
  WriteAllToData('d');
  std::filesystem::create_directory(GamePath("torpspec.dat"));
  const Status loaded = LoadGlobalData(*data, PrintingSink());
  EXPECT_TRUE(loaded.Stopped());
  EXPECT_TRUE(loaded.Messages().empty());
  EXPECT_EQ(TakeConsole(),
            "Data files missing from the game and root directories are read from the installed data directory '" +
                gDataDirectory + "'\nError: unable to open '" + GamePath("torpspec.dat") +
                "' for reading: it is a directory, not a regular file\n");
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

/*
 * Checks reading and writing a whole game as a set of files. BuildGame fills the tables, Write
 * saves them, and RestartGame replaces tables and host state, so a later Read can take its values
 * only from the files. The tests compare the files of two writes and provoke failures with missing
 * files, a full disk and FIFOs. They also check the order of the steps: what comes after a failed
 * one must not have happened.
 */
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/global_files_fixture.h"
#include "hostfiles/gamefiles.h"
#include "support/console_capture.h"

namespace zenomap {

namespace {

// Before the first turn auxdata.hst is not written.
const std::vector<std::string> kGameFiles = {"pdata.hst",    "ship.hst", "bdata.hst", "mines.hst",
                                             "extmines.hst", "gen.hst",  "cloakc.hst"};

// Holds the host state next to the store's tables; both have to be replaced together to imitate a
// new program run.
class GameFilesTest : public GlobalFilesTest {
 protected:
  // Fresh tables and a fresh host state, as a program reading a game starts.
  void RestartGame() {
    RestartStore();
    game = std::make_unique<HostGame>(AuxVersion{4, 0});
  }
  // Without a reader the host configuration step is left out, and the options stay as the test set
  // them.
  bool Read(HostConfigReader reader = nullptr) { return Succeeds(ReadGameData(*data, *game, reader)); }
  bool Write() { return WriteGameData(*data, *game, PrintingSink()).Ok(); }

  // A small game before its first turn: two planets, one with a base, one
  // ship, one minefield, player 3 active.
  void BuildGame() {
    data->Host.NumShips = 500;
    data->Host.NumMinefields = 500;
    // The coordinates are set before InitPlanets, and owner and mines after it, so that the
    // initialisation cannot overwrite them.
    data->StarMap.At(7).X = 1500;
    data->StarMap.At(7).Y = 1600;
    data->StarMap.At(8).X = 2500;
    data->StarMap.At(8).Y = 2400;
    InitPlanets(*data);
    data->Planets.At(7).Owner = 3;
    data->Planets.At(8).Mines = 42;
    data->Ships.Clear();
    // The tests address the ship and the minefield as number 1, so the ids are checked here.
    ASSERT_EQ(CreateShip(*data, 3), 1);
    data->Starbases.Clear();
    CreateStarbase(*data, 7);
    data->Minefields.Clear();
    ASSERT_EQ(CreateMinefield(*data, 1500, 1600, 3, 400, false), 1);
    InitAuxData(game->Aux);
    InitGameHeader(data->Header, "NOPASSWORD");
    // The array starts at 0, so player 3 is element 2.
    data->Header.Record().PlayerActive[3 - 1] = 1;
  }

  // Writes the game, then reads it back into fresh tables.
  void WriteAndReadBack() {
    BuildGame();
    ASSERT_TRUE(Write());
    RestartGame();
    // This read has no configuration reader to supply the ship limit, so it is set by hand.
    data->Host.NumShips = 500;
    ASSERT_TRUE(Read());
  }

  std::unique_ptr<HostGame> game = std::make_unique<HostGame>(AuxVersion{4, 0});
};

TEST_F(GameFilesTest, GameWrittenReadAndWrittenAgainGivesTheSameFiles) {
  WriteAndReadBack();
  EXPECT_EQ(data->Planets.At(7).Owner, 3u);
  EXPECT_EQ(data->Planets.At(8).Mines, 42);
  EXPECT_TRUE(data->Ships.Has(1));
  EXPECT_TRUE((data->Minefields.At(1).Units != 0));
  EXPECT_EQ(data->Header.Record().PlayerActive[3 - 1], 1u);
  std::string first = base_ + "/first";
  // Moving the directory aside gives the second write an empty one; a file it failed to write
  // would be missing instead of matching its old copy.
  std::filesystem::rename(game_, first);
  std::filesystem::create_directory(game_);
  ASSERT_TRUE(Write());
  for (const std::string& name : kGameFiles) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(first + "/" + name));
    EXPECT_EQ(ReadFileBytes(GamePath(name.c_str())), ReadFileBytes(first + "/" + name));
  }
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(GameFilesTest, CountAndTrailerWordsOfTheReadAreWrittenBack) {
  BuildGame();
  ASSERT_TRUE(Write());
  // Overwrites bytes in place and keeps the file's length, so the file still has the size the read
  // expects.
  auto patch = [&](const char* name, std::size_t offset, const std::string& bytes) {
    std::string content = ReadFileBytes(GamePath(name));
    content.replace(offset, bytes.size(), bytes);
    WriteFileBytes(GamePath(name), content);
  };
  patch("pdata.hst", 0, Le16(321));
  patch("ship.hst", 0, Le16(654));
  patch("bdata.hst", 0, Le16(987));
  // The trailer word is the last two bytes of the file, behind the count word and 78000 bytes of
  // data.
  patch("bdata.hst", 78002, Le16(0xBEEF));
  RestartGame();
  ASSERT_TRUE(Read());
  ASSERT_TRUE(Write());
  EXPECT_EQ(ReadFileBytes(GamePath("pdata.hst")).substr(0, 2), Le16(321));
  EXPECT_EQ(ReadFileBytes(GamePath("ship.hst")).substr(0, 2), Le16(654));
  std::string bases = ReadFileBytes(GamePath("bdata.hst"));
  EXPECT_EQ(bases.substr(0, 2), Le16(987));
  // The values are unlike the real counts, so a write that worked them out again would fail here.
  EXPECT_EQ(bases.substr(78002), Le16(0xBEEF));
}

TEST_F(GameFilesTest, MissingFileFailsTheRead) {
  for (const char* missing : {"pdata.hst", "ship.hst", "bdata.hst", "gen.hst"}) {
    SCOPED_TRACE(missing);
    BuildGame();
    ASSERT_TRUE(Write());
    std::filesystem::remove(GamePath(missing));
    RestartGame();
    // Drops what building and writing printed, so only the read's messages are examined.
    TakeConsole();
    EXPECT_FALSE(Read());
    std::string console = TakeConsole();
    // The summary line is 38 characters long. Only the end is compared, as other messages may come
    // before it. The size check keeps the unsigned subtraction from wrapping on shorter output.
    EXPECT_EQ(console.substr(console.size() > 38 ? console.size() - 38 : 0), "Error: Unable to read game data files\n");
    RestartGame();
  }
}

// Shows that the reader was really called, since a failed read alone could have another cause.
bool failingReaderCalled = false;
bool FailingHostConfigReader(GameData& /*data*/) {
  failingReaderCalled = true;
  return false;
}

TEST_F(GameFilesTest, HostConfigurationStepComesFirstAndCanFailTheRead) {
  BuildGame();
  ASSERT_TRUE(Write());
  RestartGame();
  EXPECT_FALSE(Read(FailingHostConfigReader));
  EXPECT_TRUE(failingReaderCalled);
  EXPECT_EQ(TakeConsole(), "Error: Unable to read game data files\n");
  // Planet 7 is in the saved files, so finding it would mean that reading went on.
  EXPECT_FALSE(PlanetExists(*data, 7));  // nothing read after the failed step
}

TEST_F(GameFilesTest, FailedWriteStopsTheWriteAndIsReported) {
  BuildGame();
  WriteFileBytes(GamePath("bdata.hst"), "old starbases");
  {
    const FullDisk full("bdata.hst");
    EXPECT_FALSE(Write());
  }
  ExpectWholeFile(game_, "bdata.hst", "old starbases");
  std::string console = TakeConsole();
  // rfind from position 0 tests for a prefix. The path between this text and the file name differs
  // from run to run, so the message is checked in two parts.
  EXPECT_EQ(console.rfind("Error: Can't write to file '", 0), 0u) << console;
  EXPECT_NE(console.find("bdata.hst'\nError: Unable to successfully write game data files\n"), std::string::npos)
      << console;
  EXPECT_TRUE(std::filesystem::exists(GamePath("ship.hst")));
  // ship.hst is written before bdata.hst and mines.hst after it, so these two checks show where
  // the write stopped.
  EXPECT_FALSE(std::filesystem::exists(GamePath("mines.hst")));
}

// A game file that is there but cannot be opened (a FIFO, which a plain
// open would wait on) is named with the open's message, and that message
// is all: the read and the write stop at it without their summary lines,
// the cloak-control file too (whose absence alone does not count), and the
// write leaves the FIFO in place and writes nothing after it.
TEST_F(GameFilesTest, AGameFileThatCannotBeOpenedStopsTheReadAndTheWriteWithItsMessageAlone) {
  // kGameFiles must stay in the order of writing, because the entries after this one are taken as
  // files not yet written.
  for (std::size_t at = 0; at < kGameFiles.size(); ++at) {
    const std::string& name = kGameFiles[at];
    SCOPED_TRACE(name);
    // Also removes the FIFO of the previous pass, which would stop the write below.
    std::filesystem::remove_all(game_);
    std::filesystem::create_directory(game_);
    RestartGame();
    BuildGame();
    ASSERT_TRUE(Write());
    std::filesystem::remove(GamePath(name.c_str()));
    ASSERT_EQ(mkfifo(GamePath(name.c_str()).c_str(), 0600), 0);
    const std::string refusal = "' for reading: it is a FIFO, not a regular file";
    RestartGame();
    TakeConsole();
    const Status read = ReadGameData(*data, *game);
    EXPECT_TRUE(read.Stopped());
    EXPECT_EQ(PrintedText(read), "Error: unable to open '" + GamePath(name.c_str()) + refusal + "\n");

    // The later files remain from the complete write above. They are removed so that any found
    // afterwards must come from the stopped write.
    for (std::size_t later = at + 1; later < kGameFiles.size(); ++later)
      std::filesystem::remove(GamePath(kGameFiles[later].c_str()));
    RestartGame();
    BuildGame();
    TakeConsole();
    // Collects the write's messages instead of printing them, which is why the console must be
    // empty at the end.
    Status said;
    const Status written = WriteGameData(*data, *game, said);
    EXPECT_TRUE(written.Stopped());
    EXPECT_EQ(PrintedText(said),
              "Error: unable to open '" + GamePath(name.c_str()) + "' for writing: it is a FIFO, not a regular file\n");
    struct stat status;
    // lstat looks at the name without opening it, so it cannot wait on the FIFO.
    ASSERT_EQ(lstat(GamePath(name.c_str()).c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    for (std::size_t later = at + 1; later < kGameFiles.size(); ++later)
      EXPECT_FALSE(std::filesystem::exists(GamePath(kGameFiles[later].c_str()))) << kGameFiles[later];
    EXPECT_EQ(TakeConsole(), "");
  }
}

}  // namespace

}  // namespace zenomap

// Where the built zenomap looks for the files a user names: masks and
// settings files given by absolute or relative paths, and a file it may not
// read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_run_fixture.h"
#include "gamedata/starmap.h"
#include "support/file_bytes.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Lit on the left half, dark on the right: with -u every planet of the map
// lies in the left half of the rectangle 1000..3000.
const std::string kLeftHalfMask = "P2\n2 1\n255\n255 0\n";

class FilePathsRun : public GameRunTest {
 protected:
  ProcessResult Run(const std::string& game, std::vector<std::string> options) const {
    options.insert(options.begin(), ZENOMAP_EXE);
    options.insert(options.end(), {game, ZENOMAP_DATA_DIR});
    return RunProcess(options, base_.string());
  }
  // The planets of the written map on the right half of the rectangle, and
  // those on the left half.
  static std::pair<int, int> RightAndLeft(const std::string& game) {
    GameData data;
    gGameDirectory = gRootDirectory = game;
    EXPECT_TRUE(Succeeds(ReadStarMap(data)));
    int right = 0, left = 0;
    for (const StarMapEntry& position : data.StarMap.Records()) {
      const int x = position.X;
      if (x > 2000 && x < 3000) ++right;
      if (x > 1000 && x <= 2000) ++left;
    }
    gGameDirectory = gRootDirectory = ".";
    return {right, left};
  }
};

// The mask is found by the path given: an absolute one as it stands, a
// relative one below the game directory; the upper-case retry changes the
// file's own name only, never the directories on the way.
TEST_F(FilePathsRun, AMaskIsFoundByTheAbsoluteOrRelativePathGiven) {
  struct MaskCase {
    const char* what;
    std::string file;    // where the mask is written, relative to the temporary directory
    std::string option;  // the -k name, "@" standing for the temporary directory
    std::string error;   // the error line, "" when the run succeeds
  };
  const MaskCase cases[] = {
      {"an absolute path", "masks/ring.pgm", "@/masks/ring.pgm", ""},
      {"an absolute path, the file in upper case", "masks/RING.PGM", "@/masks/ring.pgm", ""},
      {"an absolute path, the directory in upper case", "MASKS/RING.PGM", "@/masks/ring.pgm",
       "Error: unable to open '@/masks/RING.PGM' for reading"},
      {"a relative path", "game/masks/ring.pgm", "masks/ring.pgm", ""},
      {"a relative path, the file in upper case", "game/masks/RING.PGM", "masks/ring.pgm", ""},
      {"a relative path, the directory in upper case", "game/MASKS/RING.PGM", "masks/ring.pgm",
       "Error: unable to open '@/game/masks/RING.PGM' for reading"},
  };
  const std::string at = base_.string();
  const auto expand = [&](std::string text) {
    if (const std::size_t mark = text.find('@'); mark != std::string::npos) text.replace(mark, 1, at);
    return text;
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(base_.path() / "masks");
    fs::remove_all(base_.path() / "MASKS");
    fs::remove_all(base_.path() / "game");
    const std::string game = MakeGame("game", "");
    fs::create_directories((base_.path() / c.file).parent_path());
    WriteFileBytes(base_.path() / c.file, kLeftHalfMask);
    const ProcessResult run = Run(at + "/game", {"-s", "7", "-u", "-k", expand(c.option)});
    if (!c.error.empty()) {
      EXPECT_EQ(run.status, 255);
      EXPECT_NE(run.out.find("\n" + expand(c.error) + "\n"), std::string::npos) << run.out;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Reading map mask file : " + expand(c.option) + "\n"), std::string::npos);
    const auto [right, left] = RightAndLeft(game);
    EXPECT_EQ(right, 0);
    EXPECT_GT(left, 400);
  }
}

// The settings file of -f may lie outside the game directory too; the
// game directory's own zenomap.src (wormholes on) is not read.
TEST_F(FilePathsRun, ASettingsFileIsFoundByItsAbsolutePath) {
  const std::string game = MakeGame("game", "");
  const std::string settings = base_.string() + "/elsewhere.src";
  WriteFileBytes(settings, "%ZENOMAP\nCreateWormholes = No\n");
  const ProcessResult run = Run(game, {"-s", "7", "-f", settings});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("\nReading file : " + settings + ", section : %ZENOMAP\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(game + "/wormhole.txt"));
}

// A file the user may not read stops the run with the reason. Root reads
// every file, so as root the run is made as the user nobody.
TEST_F(FilePathsRun, AFileWithoutReadPermissionStopsTheRun) {
  const std::string game = MakeGame("game", "");
  WriteFileBytes(game + "/zconfig.src", "NumShips = 500\n");
  fs::permissions(game + "/zconfig.src", fs::perms::owner_write);
  fs::permissions(base_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(game, fs::perms::all);
  std::vector<std::string> prefix;
  if (geteuid() == 0) {
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv to become nobody";
    prefix = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  std::vector<std::string> arguments = prefix;
  arguments.insert(arguments.end(), {ZENOMAP_EXE, "-s", "7", game, ZENOMAP_DATA_DIR});
  const ProcessResult run = RunProcess(arguments, base_.string());
  EXPECT_EQ(run.status, 255) << run.out << run.err;
  EXPECT_NE(run.out.find("\nError: unable to open '" + game + "/zconfig.src' for reading: Permission denied\n"),
            std::string::npos)
      << run.out << run.err;
  EXPECT_FALSE(fs::exists(game + "/pdata.hst"));
}

}  // namespace

}  // namespace zenomap

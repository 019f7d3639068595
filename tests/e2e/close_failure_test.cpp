// Whole runs in which one game file fails only on its last buffered bytes,
// when it is closed: a file-size limit one byte below the file's size, which
// every file written before it stays under. The run must name the file and
// fail, whichever file it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "process_runner.h"
#include "support/file_size_limit.h"

namespace zenomap {

namespace {

struct CloseCase {
  const char* file;
  rlim_t size;  // its size in a default run
  const char* message;
};

// The files written after every smaller one, so that only they reach the
// limit, in the order the run writes them.
const CloseCase kCloseCases[] = {
    {"pdata.hst", 42502, "Error: Can't write to file 'pdata.hst'\n"},
    {"ship.hst", 53502, "Error: Can't write to file 'ship.hst'\n"},
    {"bdata.hst", 78004, "Error: Can't write to file 'bdata.hst'\n"},
    {"extmines.hst", 114000, "Error: Can't write file 'extmines.hst'\n"},
};

TEST(CloseFailureRun, GameFileFailingAtItsCloseFailsTheRunWithItsName) {
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.file);
    TemporaryDirectory base;
    ASSERT_FALSE(base.path().empty());
    const std::string game = base.string() + "/game";
    std::filesystem::create_directory(game);
    std::ofstream(game + "/zenomap.src") << "%ZENOMAP\n";

    ProcessResult run;
    {
      FileSizeLimit limit(c.size - 1);
      if (!limit.Active()) GTEST_SKIP() << "cannot limit the file size";
      run = RunProcess({ZENOMAP_EXE, "-s", "42", game, ZENOMAP_DATA_DIR}, base.string());
    }
    EXPECT_EQ(run.status, 255) << run.out << run.err;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Mastering done."), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(game + "/pdata.hst")) << "the game is written all or not at all";
  }
}

}  // namespace

}  // namespace zenomap

// A whole run whose bdata.hst fails only on its last buffered bytes, when
// the file is closed: a file-size limit one byte below its 78004 bytes, which
// every file written before it stays under. The run must name the file and
// fail, wherever the file was being written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "process_runner.h"
#include "support/file_size_limit.h"

namespace zenomap {

namespace {

TEST(CloseFailureRun, BasesFileFailingAtItsCloseFailsTheRun) {
  TemporaryDirectory base;
  ASSERT_FALSE(base.path().empty());
  const std::string game = base.string() + "/game";
  std::filesystem::create_directory(game);
  std::ofstream(game + "/zenomap.src") << "%ZENOMAP\n";

  ProcessResult run;
  {
    FileSizeLimit limit(78003);
    if (!limit.Active()) GTEST_SKIP() << "cannot limit the file size";
    run = RunProcess({ZENOMAP_EXE, "-s", "42", game, ZENOMAP_DATA_DIR}, base.string());
  }
  EXPECT_EQ(run.status, 255) << run.out << run.err;
  EXPECT_NE(run.out.find("Error: Can't write to file 'bdata.hst'\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Mastering done."), std::string::npos) << run.out;
}

}  // namespace

}  // namespace zenomap

// Whole runs in which one output file cannot be written: the run names the
// file and fails, except for the greeting's files (reported, the game is
// complete) and the log (a warning; the game is complete).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process_runner.h"

namespace {

// The two faults strike at different moments, opening or writing, and so reach different error
// paths for the same file.
enum class Fault {
  DiskFull,      // a symbolic link to /dev/full: opening works, writing fails
  CannotCreate,  // a symbolic link into a missing directory: opening fails
};

// The status also selects the closing checks of the test: 255 means that the run must stop before
// "Mastering done.", 0 that it must get there. The reported text may be just the end of a message.
struct FailureCase {
  const char* file;
  Fault fault;
  int status;
  const char* reported;  // the text of the message that names the file
};

// A file can be listed under both faults, so the text has to include the fault for the generated
// test names to stay unique.
std::string Describe(const FailureCase& c) {
  return std::string(c.file) + (c.fault == Fault::DiskFull ? " on a full disk" : " not creatable");
}

class WriteFailureRun : public testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(base_.path().empty());
    // Skipping in SetUp keeps the test body from running. It applies to the whole suite, so on a
    // system without the device the CannotCreate cases are skipped too.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  }
  TemporaryDirectory base_;
};

TEST_P(WriteFailureRun, NamesTheFileAndEndsAsTheFileDeserves) {
  const FailureCase& c = GetParam();
  const std::string game = base_.string() + "/game";
  std::filesystem::create_directory(game);
  std::ofstream(game + "/zenomap.src") << "%ZENOMAP\nFreeShips = Yes\nCreateIonStorms = Yes\n";
  // The directory "missing" is never created, so creating a file through a link into it must fail.
  const std::string target = c.fault == Fault::DiskFull ? "/dev/full" : base_.string() + "/missing/file";
  // The link has to be in place before the run starts, so that opening the output file by its
  // usual name follows it to the target.
  std::filesystem::create_symlink(target, game + "/" + c.file);

  const ProcessResult run = RunProcess({ZENOMAP_EXE, "-s", "42", game, ZENOMAP_DATA_DIR}, base_.string());
  EXPECT_EQ(run.status, c.status) << run.out;
  const std::string reported = std::string(c.reported);
  EXPECT_NE(run.out.find(reported), std::string::npos) << "expected \"" << reported << "\" in\n" << run.out;
  if (c.status == 255) {
    EXPECT_EQ(run.out.find("Mastering done."), std::string::npos);
  } else {
    EXPECT_NE(run.out.find("Mastering done.\n"), std::string::npos) << run.out;
    // In the cases that end with status 0 the link stands for some other file, so this measures a
    // real pdata.hst.
    EXPECT_EQ(std::filesystem::file_size(game + "/pdata.hst"), 42502u) << "the game was written";
  }
}

// Each row is one whole run in a directory of its own, so the order of the rows does not matter.
// The closing quote in the reported texts ties the match to the end of the file name.
const FailureCase kCases[] = {
    {"xyplan.dat", Fault::DiskFull, 255, "xyplan.dat'"},
    {"xyplan.hst", Fault::DiskFull, 255, "xyplan.hst'"},
    {"pdata.hst", Fault::DiskFull, 255, "Error: Can't write to file 'pdata.hst'"},
    {"ship.hst", Fault::DiskFull, 255, "Error: Can't write to file 'ship.hst'"},
    {"bdata.hst", Fault::DiskFull, 255, "Error: Can't write to file 'bdata.hst'"},
    {"mines.hst", Fault::DiskFull, 255, "Error: Can't write file 'mines.hst'"},
    {"extmines.hst", Fault::DiskFull, 255, "Error: Can't write file 'extmines.hst'"},
    {"gen.hst", Fault::DiskFull, 255, "Error: Can't write to file 'gen.hst'"},
    {"wormhole.txt", Fault::DiskFull, 255, "wormhole.txt'"},
    {"grey.hst", Fault::DiskFull, 255, "grey.hst'"},
    {"refdata.hst", Fault::DiskFull, 255, "refdata.hst'"},
    {"pdata.hst", Fault::CannotCreate, 255, "pdata.hst' for writing"},
    {"ship.hst", Fault::CannotCreate, 255, "ship.hst' for writing"},
    {"bdata.hst", Fault::CannotCreate, 255, "bdata.hst' for writing"},
    {"gen.hst", Fault::CannotCreate, 255, "gen.hst' for writing"},
    {"nextturn.hst", Fault::CannotCreate, 255, "nextturn.hst' for writing"},
    {"wormhole.txt", Fault::CannotCreate, 255, "wormhole.txt' for writing"},
    {"grey.hst", Fault::CannotCreate, 255, "grey.hst' for writing"},
    {"refdata.hst", Fault::CannotCreate, 255, "refdata.hst' for writing"},
    {"mess.ext", Fault::DiskFull, 0, "Error: Can't write file 'mess.ext'"},
    {"messpnt.ext", Fault::DiskFull, 0, "Error: External message file is corrupt"},
    {"mess.ext", Fault::CannotCreate, 0, "mess.ext' for update"},
    {"messpnt.ext", Fault::CannotCreate, 0, "messpnt.ext' for update"},
    {"zenomap.log", Fault::DiskFull, 0, "zenomap.log'; the log of this run is incomplete.\n"},
};

INSTANTIATE_TEST_SUITE_P(EachOutputFile, WriteFailureRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           std::string name = Describe(info.param);
                           // GoogleTest does not accept spaces or dots in parameter names, so
                           // "pdata.hst on a full disk" becomes "pdata_hst_on_a_full_disk".
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace

// A game file that is there but cannot be read (here: a directory under
// its name) is named in an error, and the viewer writes nothing and ends
// with status 1, as the user meets it from the shell.
#include <filesystem>

#include "support/case_names.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

struct RefusedCase {
  const char* what;  // the file
  bool inRoot;       // where the known game keeps it: the root directory, else the game directory
};

// A case shows as its file in test names and messages.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class ZenoviewRefusedFileTest : public ZenoviewGameTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ZenoviewRefusedFileTest, IsNamedAndNothingIsWritten) {
  const RefusedCase& c = GetParam();
  const std::string path = c.inRoot ? RootPath(c.what) : GamePath(c.what);
  fs::remove(path);
  fs::create_directory(path);
  const ProcessResult run = RunProcess({ZENOVIEW_EXE, game_, root_, "--svg", Picture()}, base_);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Error: unable to open '" + path + "' for reading: it is a directory, not a regular file\n" +
                         "Error: Nothing written: the game directory '" + game_ + "' could not be read.\n");
  EXPECT_FALSE(fs::exists(Picture()));
}

INSTANTIATE_TEST_SUITE_P(Files, ZenoviewRefusedFileTest,
                         testing::Values(RefusedCase{"pdata.hst", false}, RefusedCase{"ship.hst", false},
                                         RefusedCase{"bdata.hst", false}, RefusedCase{"gen.hst", false},
                                         RefusedCase{"grey.hst", false}, RefusedCase{"refdata.hst", false},
                                         RefusedCase{"wormhole.txt", false}, RefusedCase{"xyplan.dat", true},
                                         RefusedCase{"race.nm", false}, RefusedCase{"planet.nm", true},
                                         RefusedCase{"hullspec.dat", true}),
                         NameByWhat());

}  // namespace

}  // namespace zenomap

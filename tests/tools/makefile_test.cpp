// The Makefile's WERROR switch, as `make -n` shows what make would run: in a
// build tree configured before, WERROR=ON and WERROR=OFF reconfigure it
// when its cache holds the other choice, and only then; a plain `make test`
// never reconfigures; a fresh tree is configured once, with the choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process_runner.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

struct WerrorCase {
  const char* what;
  const char* cached;                   // ZENOMAP_WERROR in the build tree's cache; null: no build tree yet
  std::string werror;                   // the WERROR= given to make; "": none
  std::vector<std::string> configures;  // the cmake lines make would run before it builds, <build> filled in
};

class MakefileWerror : public testing::TestWithParam<WerrorCase> {};

void PrintTo(const WerrorCase& c, std::ostream* out) { *out << c.what; }

// The cmake configure lines (cmake -S ...) and the ctest line of `make -n test`.
struct DryRun {
  std::vector<std::string> configures;
  std::string ctest;
};

DryRun ReadDryRun(const std::string& out) {
  DryRun run;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("cmake -S ", 0) == 0) run.configures.push_back(line);
    if (line.rfind("  ctest ", 0) == 0) run.ctest = line;
  }
  return run;
}

TEST_P(MakefileWerror, ReconfiguresOnlyWhenTheChoiceChanges) {
  const WerrorCase& c = GetParam();
  const std::string make = FindOnPath("make");
  if (make.empty()) GTEST_SKIP() << "make is not installed (Debian: make)";
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  const std::string build = scratch.string() + "/build";
  if (c.cached != nullptr) {
    fs::create_directory(build);
    std::ofstream(build + "/CMakeCache.txt")
        << "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\nZENOMAP_WERROR:BOOL=" << c.cached << "\n";
  }
  // Nothing from a make or a CI run around the tests reaches this one.
  std::vector<std::string> command = {"/usr/bin/env"};
  for (const char* variable : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL", "WERROR", "CMAKE_FLAGS", "BUILD_TYPE"})
    command.insert(command.end(), {"-u", variable});
  command.insert(command.end(), {make, "-n", "-C", ZENOMAP_SOURCE_DIR, "BUILD=" + build, "JOBS=2"});
  if (!c.werror.empty()) command.push_back("WERROR=" + c.werror);
  command.push_back("test");
  const ProcessResult run = RunProcess(command, scratch.string());
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const DryRun dry = ReadDryRun(run.out);
  std::vector<std::string> expected;
  for (std::string line : c.configures) expected.push_back(line.replace(line.find("<build>"), 7, build));
  EXPECT_EQ(dry.configures, expected) << run.out;
  EXPECT_EQ(dry.ctest, "  ctest --test-dir " + build + " --output-on-failure -j 2 --output-junit " + build +
                           "/ctest-results.xml || status=$?; \\")
      << run.out;
}

const std::string kReconfigure = "cmake -S . -B <build> -DZENOMAP_WERROR=";
const std::string kFirstConfigure = "cmake -S . -B <build> -DCMAKE_BUILD_TYPE=RelWithDebInfo";

INSTANTIATE_TEST_SUITE_P(
    Trees, MakefileWerror,
    testing::Values(WerrorCase{"off_tree_asked_on", "OFF", "ON", {kReconfigure + "ON"}},
                    WerrorCase{"on_tree_asked_off", "ON", "OFF", {kReconfigure + "OFF"}},
                    WerrorCase{"on_tree_asked_on", "ON", "ON", {}}, WerrorCase{"off_tree_asked_off", "OFF", "OFF", {}},
                    WerrorCase{"off_tree_plain_make_test", "OFF", "", {}},
                    WerrorCase{"on_tree_plain_make_test", "ON", "", {}},
                    WerrorCase{"fresh_tree_asked_on", nullptr, "ON", {kFirstConfigure + " -DZENOMAP_WERROR=ON "}},
                    WerrorCase{"fresh_tree_plain", nullptr, "", {kFirstConfigure + "  "}}),
    [](const testing::TestParamInfo<WerrorCase>& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace zenomap

// scripts/skipped-tests, which ends `make test`: a line per skipped test
// with the reason its output gives, from a JUnit file as CTest writes it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/process_runner.h"

namespace zenomap {

namespace {

const std::string kScript = std::string(ZENOMAP_SOURCE_DIR) + "/scripts/skipped-tests";

// A case as CTest writes it: its status, the skipped element, the output.
std::string Case(const std::string& name, const std::string& status, const std::string& skipped,
                 const std::string& output) {
  return "<testcase name=\"" + name + "\" classname=\"" + name + "\" time=\"0.01\" status=\"" + status + "\">" +
         skipped + "<system-out>" + output + "</system-out></testcase>\n";
}

TEST(SkippedTestsScript, ListsEachSkippedTestWithTheReasonItsOutputGives) {
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  const std::string results = scratch.string() + "/results.xml";
  const std::string bySkip = "<skipped message=\"SKIP_REGULAR_EXPRESSION_MATCHED\"/>";
  std::ofstream(results) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuite name=\"Linux\" tests=\"4\">\n"
                         << Case("A.Runs", "run", "", "[ RUN      ] A.Runs\n[       OK ] A.Runs (0 ms)\n")
                         << Case("B.NeedsTools", "notrun", bySkip,
                                 "[ RUN      ] B.NeedsTools\nsh: 1: pgmramp: not found\n/src/b_test.cpp:218: Skipped\n"
                                 "netpbm's pgmramp is not installed\n(Debian: netpbm)\n"
                                 "[  SKIPPED ] B.NeedsTools (2 ms)\n")
                         << Case("C.Silent", "notrun", bySkip,
                                 "/src/c_test.cpp:9: Skipped\n\n[  SKIPPED ] C.Silent (0 ms)\n")
                         << Case("D.Off", "disabled", "<skipped message=\"Disabled\"/>", "") << "</testsuite>\n";
  const ProcessResult run = RunProcess({kScript, results}, scratch.string());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Skipped tests (3), each with its reason:\n"
            "  B.NeedsTools: netpbm's pgmramp is not installed (Debian: netpbm)\n"
            "  C.Silent: no reason given\n"
            "  D.Off: Disabled\n");
  EXPECT_EQ(run.err, "");

  std::ofstream(results, std::ios::trunc) << "<testsuite>" << Case("A.Runs", "run", "", "") << "</testsuite>\n";
  EXPECT_EQ(RunProcess({kScript, results}, scratch.string()).out, "No test was skipped.\n");
  // CTest stopped before it wrote the file: nothing to add.
  const ProcessResult none = RunProcess({kScript, scratch.string() + "/missing.xml"}, scratch.string());
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
}

}  // namespace

}  // namespace zenomap

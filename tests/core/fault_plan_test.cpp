// The test fault plan as other tests use it: each entry fails the file it
// names, or the step it counts, the way a real fault would show.
#include "core/fault_plan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/status.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"

namespace zenomap {

namespace {

class FaultPlanTest : public GameDirectoryTest {
 protected:
  void TearDown() override {
    SetFaultPlan(nullptr);
    GameDirectoryTest::TearDown();
  }
};

TEST_F(FaultPlanTest, EachEntryFailsWhereARealFaultWould) {
  struct Case {
    const char* plan;
    bool opens;
    int openError;     // errno when the open fails
    bool closes;       // CloseWrittenFile succeeds
    std::size_t kept;  // bytes in the file afterwards
  };
  const Case cases[] = {
      {"", true, 0, true, 100},
      {"full:f.dat", true, 0, false, 0},
      {"full:other.dat", true, 0, true, 100},
      // The 100 bytes are still buffered: only the close sees the limit.
      {"limit:f.dat:99", true, 0, false, 99},
      {"limit:f.dat:100", true, 0, true, 100},
      {"close:f.dat", true, 0, false, 100},
      {"open:f.dat", false, EACCES, false, 0},
      {"fail@1", false, EIO, false, 0},
      {"fail@2", true, 0, false, 0},
      {"fail@close:1", true, 0, false, 100},
      {"fail@commit:1", true, 0, true, 100},
  };
  const std::string bytes(100, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    std::remove(Path("f.dat").c_str());
    ASSERT_TRUE(SetFaultPlan(c.plan));
    // Opened in place (w+), so that what reached the file can be seen even
    // when the close fails: a file written anew takes its name only when
    // every write worked.
    Status opened;
    FILE* stream = OpenForUpdate("f.dat", InGameDir, opened);
    const std::string said = PrintedText(opened);
    EXPECT_EQ(stream != nullptr, c.opens) << said;
    if (stream == nullptr) {
      EXPECT_EQ(said, "Error: unable to open '" + Path("f.dat") + "' for update: " + std::strerror(c.openError) + "\n");
      continue;
    }
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), stream), bytes.size());
    EXPECT_FALSE(std::ferror(stream)) << "nothing is written before the close";
    EXPECT_EQ(CloseWrittenFile(stream), c.closes);
    EXPECT_EQ(ReadFileBytes(Path("f.dat")).size(), c.kept);
  }
}

TEST_F(FaultPlanTest, TextsThatAreNoPlanAreRefused) {
  for (const char* text : {"full:", "limit:f.dat", "limit:f.dat:x", "fail@0", "fail@", "fail@write:", "fail@paint:1",
                           "SIGFOO@1", "kill@3", "f.dat", "full:a,,full:b"}) {
    EXPECT_FALSE(SetFaultPlan(text)) << text;
    EXPECT_FALSE(FaultPlanActive()) << text;
  }
  EXPECT_TRUE(SetFaultPlan("full:a.dat,limit:b.dat:10,SIGTERM@write:3,fail@7"));
  EXPECT_TRUE(FaultPlanActive());
}

// The plan of the environment is read only with the switch on; a text that
// is no plan fails the status (the program then stops) and leaves no plan.
TEST_F(FaultPlanTest, ThePlanOfTheEnvironmentNeedsTheSwitchAndRefusesNoPlan) {
  struct Case {
    const char* hooks;  // ZENOMAP_TEST_HOOKS, or null: unset
    const char* plan;   // ZENOMAP_TEST_FAULT
    bool active;
    std::string refusal;  // empty: the status is Ok
  };
  const Case cases[] = {
      {nullptr, "nonsense", false, ""},
      {"0", "nonsense", false, ""},
      {"1", "full:a.dat", true, ""},
      {"1", "", false, ""},
      {"1", "nonsense", false, "ZENOMAP_TEST_FAULT holds no fault plan: 'nonsense'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hooks != nullptr ? c.hooks : "unset") + " " + c.plan);
    SetFaultPlan(nullptr);
    if (c.hooks != nullptr)
      setenv(kTestHooksVariable, c.hooks, 1);
    else
      unsetenv(kTestHooksVariable);
    setenv(kFaultPlanVariable, c.plan, 1);
    const Status status = LoadFaultPlanFromEnvironment();
    EXPECT_EQ(status.Failed(), !c.refusal.empty());
    EXPECT_EQ(status.ErrorTexts(),
              c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
    EXPECT_EQ(FaultPlanActive(), c.active);
  }
  unsetenv(kTestHooksVariable);
  unsetenv(kFaultPlanVariable);
  EXPECT_EQ(Console(), "") << "the plan's reader printed itself";
}

}  // namespace

}  // namespace zenomap

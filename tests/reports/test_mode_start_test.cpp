// The test mode's start checks: a refusal comes back as a failed status,
// with the lines said before it on the sink, and no test is run.
#include <gtest/gtest.h>

#include <string>

#include "report_universe.h"
#include "reports/test_mode.h"
#include "reports/test_mode_options.h"

namespace zenomap {

namespace {

class TestModeStart : public ReportUniverse {
 protected:
  // Runs the test mode; what it said on its way goes to said_.
  Status Run(const TestModeOptions& options) {
    Status status;
    said_ = SaidBy([&](MessageSink& out) {
      status = RunTestMode(universe, *data, random, settings, options, nullptr, out, record_);
    });
    return status;
  }
  std::string said_;
  TestModeRecord record_;
};

TEST_F(TestModeStart, RefusedOptionsFailBeforeTheFirstTest) {
  struct Case {
    const char* what;
    bool mapCreated;
    TestModeOptions options;
    std::string said;     // on the sink before the refusal
    std::string refusal;  // the failed status, as printed
  };
  TestModeOptions noStatistics;
  TestModeOptions noTests;
  noTests.TestCount = 0;
  TestModeOptions negativeTests;
  negativeTests.TestCount = -3;
  TestModeOptions longSummary;
  longSummary.TestSummarySize = 501;
  TestModeOptions badId;
  badId.TestHomeworlds = {7, 501};
  badId.TestHomeworldCount = 2;
  TestModeOptions idWithStatistics = badId;
  idWithStatistics.ShowStatistics = true;
  idWithStatistics.TestCount = 0;
  const Case cases[] = {
      {"construction tests without -t or -g", true, noStatistics, "",
       "Error: When map is created or ProvideHomeworlds=Yes\nError: -t or -g option must be set.\n"},
      {"-y 0", false, noTests, "Test Mode\n", "Error: Invalid Test Mode number (-y option). \n"},
      {"-y -3", false, negativeTests, "Test Mode\n", "Error: Invalid Test Mode number (-y option). \n"},
      {"-x 501", false, longSummary, "Test Mode\n", "Error: Invalid Test Mode results display number (-x option). \n"},
      {"-o 501", false, badId, "Test Mode\n", "Error: Invalid Test Mode Homeworld ID (-o option). \n"},
      {"construction tests with -o warn, then -y 0 is refused", true, idWithStatistics,
       "Warning: When map is created or ProvideHomeworlds=Yes\nWarning: -o option will not work.\nTest Mode\n",
       "Error: Invalid Test Mode number (-y option). \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.CreateMap = c.mapCreated;
    settings.ProvideHomeworlds = false;
    const Status status = Run(c.options);
    EXPECT_TRUE(status.Failed()) << "the run would go on";
    EXPECT_EQ(PrintedText(status), c.refusal);
    EXPECT_EQ(said_, c.said);
    EXPECT_EQ(universe.Counters.PlanetGenerations, 0u) << "a test ran";
    EXPECT_EQ(universe.Counters.MapCreations, 0u) << "a test ran";
  }
}

}  // namespace

}  // namespace zenomap

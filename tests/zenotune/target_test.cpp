// --target: the hardest value that reaches the wanted rate.
#include <gtest/gtest.h>

#include "tools/zenotune/target.h"

namespace zenomap {

namespace {

// Builds outcomes and axes by hand and checks three functions on them: the text of the answer, the
// parsing of a wanted rate, and the comparison of one outcome with that rate. In the answer cases
// the outcome at an index belongs to the axis value at the same index, so both lists of a case
// need equal length.
RunOutcome Completed(uint32_t successes, uint32_t tests = 50) {
  RunOutcome outcome;
  outcome.Result = RunOutcome::Completed;
  outcome.Successes = successes;
  outcome.Tests = tests;
  return outcome;
}

RunOutcome Refused() {
  RunOutcome outcome;
  outcome.Result = RunOutcome::Refused;
  outcome.Message = "no";
  return outcome;
}

// Component 0 labels the axis with the bare key; component 1 of NativeCash gives "NativeCash.1".
// Each value needs its whole setting text at the same index: 1000 goes with "1000,7000".
SweepAxis Axis(const std::string& key, int component, std::vector<int64_t> values, std::vector<std::string> settings) {
  SweepAxis axis;
  axis.Key = key;
  axis.Component = component;
  axis.Label = component == 0 ? key : key + "." + std::to_string(component);
  axis.Values = std::move(values);
  axis.SettingValues = std::move(settings);
  return axis;
}

TEST(FormatTargetAnswer, HardestValueByTheKeysDirection) {
  const SweepAxis radius = Axis("HomeworldsRadius", 0, {400, 450, 500, 550}, {"400", "450", "500", "550"});
  const SweepAxis counter = Axis("MaxHWCounter", 0, {100, 200, 300}, {"100", "200", "300"});
  const SweepAxis cash = Axis("NativeCash", 1, {0, 1000, 2000}, {"0,7000", "1000,7000", "2000,7000"});
  struct Case {
    const char* what;
    SweepAxis axis;
    std::vector<RunOutcome> outcomes;
    KeyDirection direction;
    std::vector<std::string> parts;  // in the answer, in this order
  };
  // With 50 tests and a target of 0.9, 45 successes (90 %) are enough and 44 (88 %) are not. In
  // the first case 550 is refused, so 500 wins; in the second all three values pass and the
  // smallest, 100, wins.
  const std::vector<Case> cases = {
      {"larger is harder; a refused value is no answer",
       radius,
       {Completed(50), Completed(46), Completed(45), Refused()},
       KeyDirection::LargerIsHarder,
       {"HomeworldsRadius = 500 with 90.00 %", "Line for zenomap.src:\nHomeworldsRadius = 500\n"}},
      {"smaller is harder",
       counter,
       {Completed(45), Completed(48), Completed(50)},
       KeyDirection::SmallerIsHarder,
       {"MaxHWCounter = 100 with 90.00 %", "\nMaxHWCounter = 100\n"}},
      {"one number of a list",
       cash,
       {Completed(50), Completed(47), Completed(10)},
       KeyDirection::LargerIsHarder,
       {"NativeCash.1 = 1000", "\nNativeCash = 1000,7000\n"}},
      {"an easier value below the target",
       radius,
       {Completed(50), Completed(44), Completed(46), Completed(3)},
       KeyDirection::LargerIsHarder,
       {"HomeworldsRadius = 500", "Note: the easier HomeworldsRadius = 450 reached only 88.00 %",
        "\nHomeworldsRadius = 500\n"}},
      {"none reaches it",
       radius,
       {Completed(44), Completed(40), Refused(), Completed(1)},
       KeyDirection::LargerIsHarder,
       {"no value reaches it; the best is HomeworldsRadius = 400 with 88.00 %"}},
  };
  for (const Case& c : cases) {
    const std::string answer = FormatTargetAnswer(c.axis, c.outcomes, 0.9, c.direction);
    std::size_t at = 0;
    for (const std::string& part : c.parts) {
      // The search resumes where the last part began, which enforces the order. After a miss the
      // position is npos, so going on would only report the remaining parts as missing too.
      at = answer.find(part, at);
      EXPECT_NE(at, std::string::npos) << c.what << ": '" << part << "' in\n" << answer;
      if (at == std::string::npos) break;
    }
    const bool answered = answer.find("Line for zenomap.src:") != std::string::npos;
    // The settings line must be absent exactly when the case expects "no value".
    EXPECT_EQ(answered, c.parts.back().find("no value") == std::string::npos) << c.what;
  }
}

TEST(ReadTargetRate, FractionsAndPercents) {
  const std::vector<std::pair<std::string, double>> good = {{"0.9", 0.9}, {"90%", 0.9}, {"1", 1.0}, {"0.5%", 0.005}};
  for (const auto& [text, rate] : good) {
    double read = 0;
    EXPECT_TRUE(ReadTargetRate(text, read)) << text;
    EXPECT_DOUBLE_EQ(read, rate) << text;
  }
  // A plain number is a fraction, so "90" is above the limit of 1 while "90%" is accepted. Zero is
  // refused too, and "0.9x" shows that trailing text counts as an error.
  for (const char* text : {"", "0", "-0.1", "1.01", "90", "0.9x", "nan", "%"}) {
    double read = 0;
    EXPECT_FALSE(ReadTargetRate(text, read)) << text;
  }
}

TEST(ReachesTarget, CountsWholeSuccesses) {
  // 45 of 50 and 7 of 10 hit their rates exactly, so equality must pass and rounding must not turn
  // it into a miss.
  EXPECT_TRUE(ReachesTarget(Completed(45, 50), 0.9));
  EXPECT_FALSE(ReachesTarget(Completed(44, 50), 0.9));
  EXPECT_TRUE(ReachesTarget(Completed(7, 10), 0.7));
  EXPECT_FALSE(ReachesTarget(Refused(), 0.1));
}

}  // namespace

}  // namespace zenomap

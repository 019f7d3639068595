// --target: the hardest value that reaches the wanted rate.
#include <gtest/gtest.h>

#include "tools/zenotune/target.h"

namespace zenomap {

namespace {

// Checks the text of the target answer, the reading of the wanted rate and the comparison of an
// outcome with it, using outcomes made by hand instead of real runs. An outcome belongs to the
// axis value at the same index, and the axis also carries the setting text for that index. With
// the default of 50 tests one success is worth 2 %, so 45 successes are exactly the 90.00 % the
// answer cases ask for and 44 are 88.00 %.
RunOutcome Completed(uint32_t successes, uint32_t tests = 50) {
  RunOutcome outcome;
  outcome.Result = RunOutcome::Completed;
  outcome.Successes = successes;
  outcome.Tests = tests;
  return outcome;
}

// Sets a result kind and a message but no counts, so a value with this outcome has no rate to
// compare.
RunOutcome Refused() {
  RunOutcome outcome;
  outcome.Result = RunOutcome::Refused;
  outcome.Message = "no";
  return outcome;
}

// Component 0 labels the axis with the key alone; another number is appended, so NativeCash with 1
// becomes NativeCash.1. The two lists run in parallel: settings[i] is the full text to write for
// values[i].
SweepAxis Axis(const std::string& key, int component, std::vector<int64_t> values, std::vector<std::string> settings) {
  SweepAxis axis;
  axis.Key = key;
  axis.Component = component;
  axis.Label = component == 0 ? key : key + "." + std::to_string(component);
  axis.Values = std::move(values);
  axis.SettingValues = std::move(settings);
  return axis;
}

constexpr const char* kSamples = "; the rates are samples, more tests (-y) make them surer.\n";

// The whole answer: the hardest value reaching the rate, a note for every
// easier value that fell short, and the line to put in the settings.
TEST(FormatTargetAnswer, HardestValueByTheKeysDirection) {
  const SweepAxis radius = Axis("HomeworldsRadius", 0, {400, 450, 500, 550}, {"400", "450", "500", "550"});
  const SweepAxis counter = Axis("MaxHWCounter", 0, {100, 200, 300}, {"100", "200", "300"});
  // Value and setting text differ here: the axis moves the first number while 7000 stays, so the
  // answer names 1000 but prints the line with 1000,7000.
  const SweepAxis cash = Axis("NativeCash", 1, {0, 1000, 2000}, {"0,7000", "1000,7000", "2000,7000"});
  struct Case {
    const char* what;
    SweepAxis axis;
    std::vector<RunOutcome> outcomes;
    KeyDirection direction;
    std::string answer;
  };
  const std::string larger = "Target 90.00 % (HomeworldsRadius: larger is harder): ";
  // The fourth case gives 100, 88, 92 and 6 % for 400 to 550: 500 is the answer although 450 fell
  // short, so a dip must not end the search, and the harder 550 gets no note. Outcomes keep the
  // axis order even when smaller is harder, which puts the easiest value last.
  const std::vector<Case> cases = {
      {"larger is harder; a refused value is no answer",
       radius,
       {Completed(50), Completed(46), Completed(45), Refused()},
       KeyDirection::LargerIsHarder,
       larger + "the hardest value that reaches it is HomeworldsRadius = 500 with 90.00 %.\n"
                "Line for zenomap.src:\nHomeworldsRadius = 500\n"},
      {"smaller is harder",
       counter,
       {Completed(45), Completed(48), Completed(50)},
       KeyDirection::SmallerIsHarder,
       "Target 90.00 % (MaxHWCounter: smaller is harder): the hardest value that reaches it is MaxHWCounter = 100 "
       "with 90.00 %.\nLine for zenomap.src:\nMaxHWCounter = 100\n"},
      {"one number of a list",
       cash,
       {Completed(50), Completed(47), Completed(10)},
       KeyDirection::LargerIsHarder,
       "Target 90.00 % (NativeCash.1: larger is harder): the hardest value that reaches it is NativeCash.1 = 1000 "
       "with 94.00 %.\nLine for zenomap.src:\nNativeCash = 1000,7000\n"},
      {"an easier value below the target",
       radius,
       {Completed(50), Completed(44), Completed(46), Completed(3)},
       KeyDirection::LargerIsHarder,
       larger + "the hardest value that reaches it is HomeworldsRadius = 500 with 92.00 %.\n" +
           "Note: the easier HomeworldsRadius = 450 reached only 88.00 %" + kSamples +
           "Line for zenomap.src:\nHomeworldsRadius = 500\n"},
      {"the easiest and the next values below the target",
       radius,
       {Completed(44), Completed(40), Completed(46), Completed(45)},
       KeyDirection::LargerIsHarder,
       larger + "the hardest value that reaches it is HomeworldsRadius = 550 with 90.00 %.\n" +
           "Note: the easier HomeworldsRadius = 400 reached only 88.00 %" + kSamples +
           "Note: the easier HomeworldsRadius = 450 reached only 80.00 %" + kSamples +
           "Line for zenomap.src:\nHomeworldsRadius = 550\n"},
      {"smaller is harder, the easiest value last",
       counter,
       {Completed(45), Completed(50), Completed(20)},
       KeyDirection::SmallerIsHarder,
       "Target 90.00 % (MaxHWCounter: smaller is harder): the hardest value that reaches it is MaxHWCounter = 100 "
       "with 90.00 %.\nNote: the easier MaxHWCounter = 300 reached only 40.00 %" +
           std::string(kSamples) + "Line for zenomap.src:\nMaxHWCounter = 100\n"},
      {"none reaches it",
       radius,
       {Completed(44), Completed(40), Refused(), Completed(1)},
       KeyDirection::LargerIsHarder,
       larger + "no value reaches it; the best is HomeworldsRadius = 400 with 88.00 %.\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTargetAnswer(c.axis, c.outcomes, 0.9, c.direction), c.answer) << c.what;
}

TEST(ReadTargetRate, FractionsAndPercents) {
  // With a percent sign the number is divided by 100, so 0.5% is 0.005; without one it is the rate
  // itself, and 1 is still accepted.
  const std::vector<std::pair<std::string, double>> good = {{"0.9", 0.9}, {"90%", 0.9}, {"1", 1.0}, {"0.5%", 0.005}};
  for (const auto& [text, rate] : good) {
    double read = 0;
    EXPECT_TRUE(ReadTargetRate(text, read)) << text;
    EXPECT_DOUBLE_EQ(read, rate) << text;
  }
  // 90 without the sign is refused as a rate above 1, not taken as a percentage. nan compares
  // false with any bound, so a plain range check can miss it.
  for (const char* text : {"", "0", "-0.1", "1.01", "90", "0.9x", "nan", "%"}) {
    double read = 0;
    EXPECT_FALSE(ReadTargetRate(text, read)) << text;
  }
}

// The exact boundary has to count, 45 of 50 for 0.9 and 7 of 10 for 0.7, although neither rate has
// an exact binary form.
TEST(ReachesTarget, CountsWholeSuccesses) {
  EXPECT_TRUE(ReachesTarget(Completed(45, 50), 0.9));
  EXPECT_FALSE(ReachesTarget(Completed(44, 50), 0.9));
  EXPECT_TRUE(ReachesTarget(Completed(7, 10), 0.7));
  EXPECT_FALSE(ReachesTarget(Refused(), 0.1));
}

}  // namespace

}  // namespace zenomap

/*
 * Judges the runs of a one-key sweep against a wanted success rate. ReadTargetRate turns the
 * user's text into a fraction, ReachesTarget compares one run with it, and FormatTargetAnswer
 * walks the values, using the key's direction to tell which of two is harder. Values and outcomes
 * are matched by index, and runs that did not complete count neither as reaching the rate nor as
 * falling short.
 */
#include "tools/zenotune/target.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace zenomap {

namespace {

std::string Percent(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", rate * 100);
  return text;
}

// Value a is harder than value b.
bool Harder(int64_t a, int64_t b, KeyDirection direction) {
  return direction == KeyDirection::LargerIsHarder ? a > b : a < b;
}

std::string ValueText(const SweepAxis& axis, std::size_t k) {
  return axis.Label + " = " + std::to_string(axis.Values[k]);
}

}  // namespace

bool ReadTargetRate(const std::string& text, double& rate) {
  if (text.empty()) return false;
  char* end = nullptr;
  // The end pointer shows where the number stops: "90%" reads 90, finds the sign and becomes 0.9,
  // while a bare "90" stays 90 and is rejected below as more than 1.
  double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return false;
  if (*end == '%') {
    value /= 100;
    ++end;
  }
  // The finite test is needed for "nan", which passes both range comparisons. On failure the
  // caller's rate keeps its old value.
  if (*end != '\0' || !std::isfinite(value) || value <= 0 || value > 1) return false;
  rate = value;
  return true;
}

bool ReachesTarget(const RunOutcome& outcome, double rate) {
  // Without this test a run of 0 tests would need 0 successes and so reach every rate.
  if (outcome.Result != RunOutcome::Completed || outcome.Tests == 0) return false;
  // In whole successes, so that 0.9 of 50 tests is 45 however 0.9 rounds.
  const double needed = std::ceil(rate * outcome.Tests - 1e-9);
  return outcome.Successes >= needed;
}

std::string FormatTargetAnswer(const SweepAxis& axis, const std::vector<RunOutcome>& outcomes, double rate,
                               KeyDirection direction) {
  std::optional<std::size_t> hardest, best;
  for (std::size_t k = 0; k < axis.Values.size(); ++k) {
    const RunOutcome& outcome = outcomes[k];
    if (outcome.Result != RunOutcome::Completed) continue;
    // Only a strictly better rate replaces the best, so the earliest of equal values stays.
    if (!best || outcome.SuccessRate() > outcomes[*best].SuccessRate()) best = k;
    if (ReachesTarget(outcome, rate) && (!hardest || Harder(axis.Values[k], axis.Values[*hardest], direction)))
      hardest = k;
  }
  std::string text = "Target " + Percent(rate) + " (" + axis.Label + ": " + DirectionText(direction) + "): ";
  if (!hardest) {
    text += "no value reaches it";
    if (best) text += "; the best is " + ValueText(axis, *best) + " with " + Percent(outcomes[*best].SuccessRate());
    return text + ".\n";
  }
  text += "the hardest value that reaches it is " + ValueText(axis, *hardest) + " with " +
          Percent(outcomes[*hardest].SuccessRate()) + ".\n";
  // Looks for easier values that fell short. With larger values harder, a target of 90 % and rates
  // of 95, 85 and 92 % for 10, 20 and 30, the answer is 30 and the note names 20.
  for (std::size_t k = 0; k < axis.Values.size(); ++k) {
    const RunOutcome& outcome = outcomes[k];
    if (outcome.Result != RunOutcome::Completed || ReachesTarget(outcome, rate)) continue;
    if (!Harder(axis.Values[*hardest], axis.Values[k], direction)) continue;
    text += "Note: the easier " + ValueText(axis, k) + " reached only " + Percent(outcome.SuccessRate()) +
            "; the rates are samples, more tests (-y) make them surer.\n";
  }
  return text + "Line for zenomap.src:\n" + axis.Key + " = " + axis.SettingValues[*hardest] + "\n";
}

}  // namespace zenomap

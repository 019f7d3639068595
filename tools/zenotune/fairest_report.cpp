/*
 * Turns the outcomes of a seed search into one block of text: a heading, a table of the leading
 * seeds, the unscored seeds grouped by message and a closing command line. FormatFairestReport
 * ranks the seeds first and hands the ranking to the table. The ranking holds pointers into the
 * outcomes vector, so that vector must stay alive and unchanged while the ranking is in use.
 */
#include "tools/zenotune/fairest_report.h"

#include <algorithm>
#include <map>

namespace zenomap {

namespace {

// A list names this many seeds and counts the rest: 12 seeds give ten numbers and "and 2 more".
constexpr std::size_t kListedSeeds = 10;

// Text that already fills the width comes back whole, never cut. The size test also keeps the
// unsigned subtraction from wrapping round.
std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string ScoredColumnNames() {
  std::string names;
  for (FairnessColumn column : kScoredColumns)
    names += std::string(names.empty() ? "" : ", ") + kFairnessColumnNames[column];
  return names;
}

std::string RaceText(const FairnessRecord& fairness) {
  if (fairness.LeastFavoured == 0) return "-";
  return std::to_string(fairness.LeastFavoured) +
         (fairness.LeastFavouredName.empty() ? "" : " " + fairness.LeastFavouredName);
}

struct Widths {
  std::size_t Rank, Seed;
};

std::string Header(const Widths& w) {
  // The blanks mirror Row, which sets the score in 6 places, the worst column in 7 and the spread
  // in 6, with two blanks before each; change both together.
  return PadLeft("rank", w.Rank) + "  " + PadLeft("seed", w.Seed) + "   score  worst    spread  least favoured\n";
}

std::string Row(std::size_t rank, const SeedOutcome& outcome, const Widths& w, bool median) {
  const FairnessScore& score = outcome.Score;
  return PadLeft(std::to_string(rank), w.Rank) + "  " + PadLeft(std::to_string(outcome.Seed), w.Seed) + "  " +
         PadLeft(FormatScore(score), 6) + "  " + PadRight(kFairnessColumnNames[score.WorstColumn], 7) + "  " +
         PadLeft(FormatSpread(score.WorstSpread), 6) + "  " + RaceText(outcome.Fairness) +
         (median ? "  (median)" : "") + "\n";
}

std::string SeedList(const std::vector<int32_t>& seeds) {
  std::string text = seeds.size() == 1 ? "seed " : "seeds ";
  for (std::size_t k = 0; k < seeds.size() && k < kListedSeeds; ++k)
    text += (k > 0 ? ", " : "") + std::to_string(seeds[k]);
  if (seeds.size() > kListedSeeds) text += " and " + std::to_string(seeds.size() - kListedSeeds) + " more";
  return text;
}

// The seeds of one kind grouped by their message, in the order of each
// message's first seed.
std::string Unscored(const std::vector<SeedOutcome>& outcomes, SeedOutcome::Kind kind, const std::string& title) {
  // The map sorts by message text, so this list keeps the order in which the messages first
  // appeared.
  std::vector<std::string> order;
  std::map<std::string, std::vector<int32_t>> seeds;
  std::size_t count = 0;
  for (const SeedOutcome& outcome : outcomes) {
    if (outcome.Result != kind) continue;
    ++count;
    // Looking up a new message creates an empty list, so emptiness marks its first occurrence. The
    // test must come before the push below.
    if (seeds[outcome.Message].empty()) order.push_back(outcome.Message);
    seeds[outcome.Message].push_back(outcome.Seed);
  }
  if (count == 0) return "";
  std::string text = title + " for " + std::to_string(count) + (count == 1 ? " seed:\n" : " seeds:\n");
  for (const std::string& message : order) text += "  " + SeedList(seeds[message]) + ": " + message + "\n";
  return text;
}

std::string RankTable(const FairestSearch& search, const std::vector<const SeedOutcome*>& ranked) {
  // The minimum of 4 fits the headings "rank" and "seed". The last seed is the longest for a
  // positive From: From 9998 with Count 5 ends at 10002 and needs 5 places.
  const Widths w{std::max<std::size_t>(4, std::to_string(ranked.size()).size()),
                 std::max<std::size_t>(4, std::to_string(search.From + search.Count - 1).size())};
  const std::size_t shown = std::min<std::size_t>(ranked.size(), static_cast<std::size_t>(search.Best));
  // The lower middle for an even number: 10 ranked seeds give index 4, rank 5. An empty ranking
  // would wrap the subtraction, so callers must pass at least one seed.
  const std::size_t median = (ranked.size() - 1) / 2;
  std::string text = Header(w);
  for (std::size_t k = 0; k < shown; ++k) text += Row(k + 1, *ranked[k], w, k == median);
  // A median below the shown rows gets a row of its own. With Best 5, 20 ranked seeds show ranks 1
  // to 5, dots and rank 10; 11 ranked seeds have their median at rank 6, which follows directly
  // without dots.
  if (median >= shown) {
    if (median > shown) text += PadLeft("...", w.Rank) + "\n";
    text += Row(median + 1, *ranked[median], w, true);
  }
  return text;
}

}  // namespace

std::vector<const SeedOutcome*> RankSeeds(const std::vector<SeedOutcome>& outcomes) {
  std::vector<const SeedOutcome*> ranked;
  for (const SeedOutcome& outcome : outcomes) {
    if (outcome.Result == SeedOutcome::Scored) ranked.push_back(&outcome);
  }
  // std::sort does not keep the order of equal elements, so the seed decides between equal scores
  // and makes the result repeatable.
  std::sort(ranked.begin(), ranked.end(), [](const SeedOutcome* a, const SeedOutcome* b) {
    if (IsFairer(a->Score, b->Score)) return true;
    if (IsFairer(b->Score, a->Score)) return false;
    return a->Seed < b->Seed;
  });
  return ranked;
}

std::string FormatFairestReport(const FairestSearch& search, const std::vector<SeedOutcome>& outcomes, bool keepMap,
                                const std::string& runTail) {
  const std::vector<const SeedOutcome*> ranked = RankSeeds(outcomes);
  const std::string run = std::string("zenomap ") + (keepMap ? "-m " : "") + "-s ";
  std::string text = "Fairest starts of " + std::to_string(search.Count) +
                     (search.Count == 1 ? " universe, seed " : " universes, seeds ") + std::to_string(search.From) +
                     (search.Count == 1 ? "" : " to " + std::to_string(search.From + search.Count - 1)) + ", made by " +
                     run + "SEED\n";
  text += "score: the mean of ln(spread) over " + ScoredColumnNames() +
          "; 0 when every race has the same, inf when a race has none of one\n\n";
  // RankTable needs a non-empty ranking, hence the test.
  if (!ranked.empty()) text += RankTable(search, ranked) + "\n";
  text += "Scored " + std::to_string(ranked.size()) + " of " + std::to_string(outcomes.size()) + " seeds.\n";
  text += Unscored(outcomes, SeedOutcome::NoUniverse, "No universe (zenomap stopped)");
  text += Unscored(outcomes, SeedOutcome::Failed, "Failed");
  // Leaving here keeps front() below from being called on an empty ranking.
  if (ranked.empty()) return text + "No seed made a universe to measure: no start to recommend.\n";
  return text + "\nFairest start: " + run + std::to_string(ranked.front()->Seed) + runTail + "\n";
}

}  // namespace zenomap

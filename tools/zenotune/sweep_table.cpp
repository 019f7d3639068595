/*
 * Lays out the outcomes of a finished sweep as text, its columns aligned with blanks. One axis
 * gives a row per value with the four measures side by side; otherwise the first two axes span
 * three grids, one per measure. Both layouts find an outcome by its position alone, so the vector
 * must hold one outcome per cell in the sweep's order, with the second axis running fastest. A run
 * that did not complete keeps its place: its message stands in its row, or in a list below the
 * grids, whose cells hold one word.
 */
#include "tools/zenotune/sweep_table.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace zenomap {

namespace {

// Gives two decimals, so 90 becomes "90.00"; snprintf would cut a text longer than 31 characters
// rather than overrun the buffer.
std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// "-" without a success, which has no generations to count.
std::string GenerationsText(const RunOutcome& outcome) {
  return outcome.Successes == 0 ? "-" : Fixed(outcome.GenerationsPerSuccess());
}

// A text that already fills the width comes back uncut, and the comparison also keeps the unsigned
// subtraction from wrapping round. "7" at width 3 gets two blanks in front.
std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string FormatRows(const Sweep& sweep, const std::vector<RunOutcome>& outcomes) {
  const SweepAxis& axis = sweep.Axes[0];
  // The first column fits its label and its longest value: a label of 5 characters with values up
  // to 1000000 makes it 7 wide.
  std::size_t first = axis.Label.size();
  for (int64_t value : axis.Values) first = std::max(first, std::to_string(value).size());
  const std::vector<std::string> headers = {"successes", "rate %", "generations/success", "ms/test"};
  std::string table = PadLeft(axis.Label, first);
  for (const std::string& header : headers) table += "  " + header;
  table += "\n";
  for (std::size_t k = 0; k < axis.Values.size(); ++k) {
    const RunOutcome& outcome = outcomes[k];
    table += PadLeft(std::to_string(axis.Values[k]), first);
    // The message takes the place of all four cells and ends the line, so its length shifts no
    // column.
    if (outcome.Result != RunOutcome::Completed) {
      table += "  " + NoResultText(outcome) + "\n";
      continue;
    }
    // The cells must keep the order of the headers, since each is padded to the width of the
    // header with the same index. 45 successes in 50 tests give "45/50" with four blanks in front
    // under "successes", and the rate 90.00.
    const std::vector<std::string> cells = {std::to_string(outcome.Successes) + "/" + std::to_string(outcome.Tests),
                                            Fixed(outcome.SuccessRate() * 100), GenerationsText(outcome),
                                            Fixed(outcome.MillisecondsPerTest())};
    for (std::size_t c = 0; c < cells.size(); ++c) table += "  " + PadLeft(cells[c], headers[c].size());
    table += "\n";
  }
  return table;
}

// One grid: rows are the first key's values, columns the second's.
std::string FormatGrid(const Sweep& sweep, const std::vector<RunOutcome>& outcomes, const std::string& title,
                       const std::function<std::string(const RunOutcome&)>& cellText) {
  const SweepAxis& rows = sweep.Axes[0];
  const SweepAxis& columns = sweep.Axes[1];
  const std::string corner = rows.Label + " \\ " + columns.Label;
  std::size_t first = corner.size();
  for (int64_t value : rows.Values) first = std::max(first, std::to_string(value).size());
  std::size_t width = 7;  // "refused"
  for (int64_t value : columns.Values) width = std::max(width, std::to_string(value).size());
  // This calls cellText for runs without results too, although their text is not shown, so the
  // function passed in must cope with every outcome.
  for (const RunOutcome& outcome : outcomes) width = std::max(width, cellText(outcome).size());
  std::string table = title + "\n" + PadLeft(corner, first);
  for (int64_t value : columns.Values) table += "  " + PadLeft(std::to_string(value), width);
  table += "\n";
  for (std::size_t r = 0; r < rows.Values.size(); ++r) {
    table += PadLeft(std::to_string(rows.Values[r]), first);
    for (std::size_t c = 0; c < columns.Values.size(); ++c) {
      // The outcomes lie row after row: with 3 columns, row 2 and column 1, both counted from 0,
      // is outcome 7.
      const RunOutcome& outcome = outcomes[r * columns.Values.size() + c];
      const std::string text = outcome.Result == RunOutcome::Completed ? cellText(outcome)
                               : outcome.Result == RunOutcome::Refused ? "refused"
                                                                       : "failed";
      table += "  " + PadLeft(text, width);
    }
    table += "\n";
  }
  return table;
}

// Joins the three grids with a blank line between them, then explains the cells that show only
// "refused" or "failed".
std::string FormatGrids(const Sweep& sweep, const std::vector<RunOutcome>& outcomes) {
  std::string text =
      FormatGrid(sweep, outcomes, "Success rate %", [](const RunOutcome& o) { return Fixed(o.SuccessRate() * 100); });
  text += "\n" + FormatGrid(sweep, outcomes, "Planet generations per success",
                            [](const RunOutcome& o) { return GenerationsText(o); });
  text += "\n" + FormatGrid(sweep, outcomes, "Milliseconds per test",
                            [](const RunOutcome& o) { return Fixed(o.MillisecondsPerTest()); });
  std::string notes;
  for (std::size_t cell = 0; cell < outcomes.size(); ++cell) {
    if (outcomes[cell].Result == RunOutcome::Completed) continue;
    // Turns the position back into a row and a column index. It must match the order by which
    // FormatGrid picks its cells, or a note would name the wrong values.
    const std::vector<std::size_t> at = sweep.CellIndexes(cell);
    notes += "  " + sweep.Axes[0].Label + " = " + std::to_string(sweep.Axes[0].Values[at[0]]) + ", " +
             sweep.Axes[1].Label + " = " + std::to_string(sweep.Axes[1].Values[at[1]]) + ": " +
             NoResultText(outcomes[cell]) + "\n";
  }
  if (!notes.empty()) text += "\nRuns without results:\n" + notes;
  return text;
}

}  // namespace

std::string NoResultText(const RunOutcome& outcome) {
  // Call it only for a run that did not complete: everything but Refused reads as failed here, a
  // completed run included.
  return std::string(outcome.Result == RunOutcome::Refused ? "refused: " : "failed: ") + outcome.Message;
}

std::string FormatSweepTable(const Sweep& sweep, const std::vector<RunOutcome>& outcomes) {
  // The grids read Axes[0] and Axes[1], so a sweep that does not have exactly one axis must have
  // at least two.
  return sweep.Axes.size() == 1 ? FormatRows(sweep, outcomes) : FormatGrids(sweep, outcomes);
}

}  // namespace zenomap

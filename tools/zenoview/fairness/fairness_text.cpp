// The fairness table as plain text: fixed columns, one race a line.
#include <cmath>
#include <cstdio>

#include "tools/zenoview/fairness/fairness.h"

namespace zenomap {

namespace {

// Widths of the value columns, in the order of FairnessColumn.
constexpr std::array<int, kFairnessColumns> kWidths = {12, 5, 5, 7, 6, 6, 6, 8, 6};
constexpr int kLeftWidth = 50;  // "* 11 Adjective    123 Planet name   (1234,1234)"

// Never shortens: a text as long as width or longer comes back unchanged and pushes the rest of
// its line to the right. Callers that need a hard limit apply Cut first. The width counts bytes,
// not characters.
std::string Padded(std::string text, int width, bool right) {
  if (static_cast<int>(text.size()) < width) {
    const std::string fill(width - text.size(), ' ');
    text = right ? fill + text : text + fill;
  }
  return text;
}

std::string Cut(const std::string& text, std::size_t width) {
  return text.size() > width ? text.substr(0, width) : text;
}

std::string LeftPart(const FairnessTable& table, const FairnessRow& row) {
  char place[32];
  std::snprintf(place, sizeof place, "(%d,%d)", row.X, row.Y);
  // The parts add up to kLeftWidth: 1 for the mark, 3 + 1 for the race, 12 + 1 for the adjective,
  // 3 + 1 for the id, 16 + 1 for the planet name and 11 for a place such as (1234,1234), 50 in
  // all. Longer coordinates would shift the value columns of that row.
  std::string left = std::string(row.Race == table.LeastFavoured ? "*" : " ") +
                     Padded(std::to_string(row.Race), 3, true) + " " + Padded(Cut(row.Adjective, 12), 12, false) + " " +
                     Padded(std::to_string(row.Homeworld), 3, true) + " " +
                     Padded(Cut(row.HomeworldName, 16), 16, false) + " " + place;
  return Padded(left, kLeftWidth, false);
}

std::string NearestCell(const FairnessRow& row) {
  // Without another homeworld there is no distance to show. Otherwise a distance of 312.44 to the
  // homeworld of race 7 gives "312.4 (7)", 9 characters in a column of 12.
  if (row.NearestRace == 0) return "-";
  return FormatFairnessValue(kNearestHomeworld, row.Values[kNearestHomeworld]) + " (" +
         std::to_string(row.NearestRace) + ")";
}

std::string RowLine(const FairnessTable& table, const FairnessRow& row) {
  std::string line = LeftPart(table, row);
  for (int c = 0; c < kFairnessColumns; ++c) {
    const std::string cell = c == kNearestHomeworld ? NearestCell(row) : FormatFairnessValue(c, row.Values[c]);
    line += Padded(cell, kWidths[c], true);
  }
  char standing[16];
  std::snprintf(standing, sizeof standing, "%.2f", row.Standing);
  // The widths 10, 8, 7 and 6 of the last four cells are repeated in HeadLine; change them in both
  // places or the headings no longer stand above their figures.
  return line + Padded(standing, 10, true) + Padded(std::to_string(row.RegionPlanets), 8, true) +
         Padded(FormatShare(row.RegionCashShare), 7, true) + Padded(FormatShare(row.RegionMineralShare), 6, true);
}

// Takes a callable that turns a column index into its text, so that the minimum, its holder, the
// maximum and the spread share one layout. It uses the same widths as RowLine, which keeps the
// summary under the races' values.
template <typename Cell>
std::string SummaryLine(const char* label, Cell cell) {
  std::string line = Padded(label, kLeftWidth, false);
  for (int c = 0; c < kFairnessColumns; ++c) line += Padded(cell(c), kWidths[c], true);
  return line;
}

std::string SettingsLine(const FairnessTable& t) {
  const GameSettingsOrigin& o = t.Origin;
  // zenomap.src is tested first because its values are the last applied: when both files were
  // read, only zenomap.src is named, although zconfig.src supplied starting values.
  std::string source = o.GeneratorFile ? "zenomap.src"
                       : o.HostFile    ? "zconfig.src and the generator's defaults"
                                       : "the generator's defaults";
  return "Fairness of the starts, measured with the settings of " + source + ": NearSearchRadius " +
         std::to_string(t.NearSearchRadius) + ", FarSearchRadius " + std::to_string(t.FarSearchRadius) +
         ", NativeCashSearchRadius " + std::to_string(t.NativeCashSearchRadius) + ", MineSearchRadius " +
         std::to_string(t.MineSearchRadius) + ", MaxMineTurns " + std::to_string(t.MaxMineTurns) +
         ", HomeworldsRadius " + std::to_string(t.HomeworldsRadius) + (t.Wraps ? ", with" : ", without") +
         " wrap-around";
}

std::string HeadLine() {
  std::string line = Padded("  race adjective     homeworld            at", kLeftWidth, false);
  for (int c = 0; c < kFairnessColumns; ++c) line += Padded(kFairnessColumnNames[c], kWidths[c], true);
  return line + Padded("standing", 10, true) + Padded("region", 8, true) + Padded("cash%", 7, true) +
         Padded("min%", 6, true);
}

// The long names of the compared columns, as the widest spread names them.
constexpr std::array<const char*, kComparedColumns> kLongNames = {
    "nearest homeworld", "near planets", "far planets", "native cash", "minable T", "minable D", "minable M"};

// Searches by race number because the rows hold only races with a homeworld, so a race number is
// no index into them. Returns nullptr for a race without a row.
const FairnessRow* RowOf(const FairnessTable& table, int race) {
  for (const FairnessRow& row : table.Rows) {
    if (row.Race == race) return &row;
  }
  return nullptr;
}

std::string Holder(const FairnessTable& table, int column, int race, double value) {
  const FairnessRow* row = RowOf(table, race);
  return std::to_string(race) + " " + (row != nullptr ? row->Adjective : std::string()) + " " +
         FormatFairnessValue(column, value);
}

}  // namespace

// Rounds for display only: a sum of 0.4 prints as 0, while the spreads and the marks of the lowest
// values work on the unrounded numbers.
std::string FormatFairnessValue(int column, double value) {
  char text[32];
  if (column == kNearestHomeworld)
    std::snprintf(text, sizeof text, "%.1f", value);
  else
    std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

std::string FormatSpread(double spread) {
  // Handled apart because printf may spell infinity as "inf" or "infinity", depending on the
  // library. A finite spread such as 470 / 51 prints as 9.22.
  if (std::isinf(spread)) return "inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", spread);
  return text;
}

std::string FormatShare(double share) {
  char text[16];
  // Each share is rounded by itself, 0.374 to 37%, so the percentages of all races need not add up
  // to 100.
  std::snprintf(text, sizeof text, "%.0f%%", share * 100);
  return text;
}

std::string WidestSpreadText(const FairnessTable& table) {
  if (table.Rows.size() < 2) return "";
  int widest = 0;
  for (int c = 1; c < kComparedColumns; ++c) {
    // The strict comparison keeps the earlier column on a tie. An infinite spread beats every
    // finite one, and a second infinite one does not displace the first. The owned columns lie
    // past kComparedColumns and never compete.
    if (table.Columns[c].Spread > table.Columns[widest].Spread) widest = c;
  }
  const FairnessSummary& s = table.Columns[widest];
  // The widest spread is a maximum over ratios that are at least 1, so 1 here means that all
  // compared columns are level. The exact comparison holds because equal values divide to exactly
  // 1.
  if (s.Spread == 1) return "Widest spread: none, every race has the same";
  char spread[32];
  // One decimal and an "x" here, against two decimals in the table: 470 / 51 reads 9.2x in this
  // sentence and 9.22 in the spread line.
  if (std::isinf(s.Spread))
    std::snprintf(spread, sizeof spread, "inf");
  else
    std::snprintf(spread, sizeof spread, "%.1fx", s.Spread);
  return std::string("Widest spread: ") + kLongNames[widest] + ", " + spread + ": " +
         Holder(table, widest, s.MinRace, s.Min) + ", " + Holder(table, widest, s.MaxRace, s.Max);
}

std::string FormatFairnessText(const FairnessTable& table) {
  std::string text = SettingsLine(table) + "\n" + HeadLine() + "\n";
  for (const FairnessRow& row : table.Rows) text += RowLine(table, row) + "\n";
  // Without rows no race holds a minimum or maximum, and the summary lines would print only the
  // defaults of the columns.
  if (table.Rows.empty()) return text + "No race has a homeworld.\n";
  const auto& s = table.Columns;
  text += SummaryLine("min", [&](int c) { return FormatFairnessValue(c, s[c].Min); }) + "\n";
  text += SummaryLine("  held by race", [&](int c) { return std::to_string(s[c].MinRace); }) + "\n";
  text += SummaryLine("max", [&](int c) { return FormatFairnessValue(c, s[c].Max); }) + "\n";
  text += SummaryLine("spread (max/min)", [&](int c) { return FormatSpread(s[c].Spread); }) + "\n";
  if (const std::string widest = WidestSpreadText(table); !widest.empty()) text += widest + "\n";
  for (const FairnessRow& row : table.Rows) {
    // LeastFavoured is 0 below two rows and matches no race, so the line is then left out.
    if (row.Race != table.LeastFavoured) continue;
    char standing[16];
    std::snprintf(standing, sizeof standing, "%.2f", row.Standing);
    text += "* least favoured: race " + std::to_string(row.Race) + " " + row.Adjective + " (standing " + standing +
            ": its values are on average that share of each column's best)\n";
  }
  text +=
      "nearest: light years to the nearest other homeworld (its race); near, far: planets within the near and far "
      "search radius;\ncash: native megacredits per turn within NativeCashSearchRadius; T, D, M: minerals minable "
      "per turn within MineSearchRadius;\nplanets, bases: owned at the start; region: the planets nearer its homeworld "
      "than any "
      "other, cash%, min%: their share of the map's native cash and minable minerals\n";
  for (const std::string& note : table.Notes) text += "note: " + note + "\n";
  return text;
}

}  // namespace zenomap

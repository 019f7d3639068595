// The fairness table below the map: one row per race with a homeworld,
// then each column's minimum, maximum and spread.
#include <cmath>
#include <cstdio>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// Writes the fairness table as rows of SVG text at fixed column positions. AppendFairness works
// down the page with y as the running baseline: heading, settings, column heads, a row per race
// through AppendRow and, on the full picture, the summary rows and the least favoured race. On a
// handout only the player's own row is written, and whatever would compare it with the others is
// left out. The y it returns is where following content may start.
constexpr double kLeft = 14;
// Left edges of the homeworld and its place; right edges of the value
// columns, in the order of FairnessColumn, then the standing and the
// territory's planets and shares.
constexpr double kHomeworldLeft = kLeft + 130, kPlaceLeft = kLeft + 270;
// The standing is looked up at index kFairnessColumns and the territory values at the three after
// it, so a new fairness column needs its edge inserted before those four.
constexpr double kColumnRight[kFairnessColumns + 4] = {470, 510, 550, 605, 655,  705, 755,
                                                       815, 865, 935, 995, 1055, 1110};
// In the order in which AppendRow writes the region's planets, cash share and mineral share.
constexpr const char* kTerritoryNames[3] = {"region", "cash%", "min%"};
constexpr const char* kText = " fill=\"#e8eaf0\"";
constexpr const char* kDim = " fill=\"#a3abc2\"";
constexpr const char* kWarn = " fill=\"#ffb0a0\"";

// The text is anchored at its end, so numbers of different length line up on the column's right
// edge.
std::string Cell(double right, double y, const std::string& text, const char* colour, bool bold = false) {
  return TextElement(
      "fairness-cell", right, y, text,
      std::string(" font-size=\"12\" text-anchor=\"end\"") + colour + (bold ? " font-weight=\"bold\"" : ""));
}

std::string Standing(double standing) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", standing);
  return text;
}

// On a handout the row stands alone: nothing marks it against the others.
void AppendRow(std::string& svg, const FairnessTable& t, const FairnessRow& row, double y, bool handout) {
  // This flag governs the star, the red and the bold of both the name and the standing.
  const bool least = !handout && row.Race == t.LeastFavoured;
  svg += "<g class=\"fairness-row\"" + Attribute("data-player", std::to_string(row.Race)) + ">";
  svg += "<circle" + Attribute("cx", kLeft + 6) + Attribute("cy", y - 4) + " r=\"5\" fill=\"" + PlayerColour(row.Race) +
         "\"/>";
  svg +=
      TextElement("fairness-cell", kLeft + 16, y, (least ? "* " : "") + std::to_string(row.Race) + " " + row.Adjective,
                  std::string(" font-size=\"12\"") + (least ? kWarn : kText) + (least ? " font-weight=\"bold\"" : ""));
  svg += TextElement("fairness-cell", kHomeworldLeft, y,
                     std::to_string(row.Homeworld) + (row.HomeworldName.empty() ? "" : " " + row.HomeworldName),
                     std::string(" font-size=\"12\"") + kText);
  svg += TextElement("fairness-cell", kPlaceLeft, y, PointText(row.X, row.Y), std::string(" font-size=\"12\"") + kDim);
  for (int c = 0; c < kFairnessColumns; ++c) {
    std::string text = FormatFairnessValue(c, row.Values[c]);
    // The nearest homeworld's race follows its distance, as in "162 (4)". Race 0 means there is no
    // other, and a dash then replaces the value.
    if (c == kNearestHomeworld) text = row.NearestRace == 0 ? "-" : text + " (" + std::to_string(row.NearestRace) + ")";
    // A single row, or a column whose spread is 1, has no lowest value worth marking. The
    // comparison is exact, so Min has to be the unrounded value of a row; rows that tie for it are
    // all marked.
    const bool lowest = !handout && t.Rows.size() > 1 && row.Values[c] == t.Columns[c].Min && t.Columns[c].Spread != 1;
    svg += Cell(kColumnRight[c], y, text, lowest ? kWarn : kText, lowest);
  }
  svg += Cell(kColumnRight[kFairnessColumns], y, Standing(row.Standing), least ? kWarn : kText, least);
  svg += Cell(kColumnRight[kFairnessColumns + 1], y, std::to_string(row.RegionPlanets), kText);
  svg += Cell(kColumnRight[kFairnessColumns + 2], y, FormatShare(row.RegionCashShare), kText);
  svg += Cell(kColumnRight[kFairnessColumns + 3], y, FormatShare(row.RegionMineralShare), kText);
  svg += "</g>\n";
}

std::string SettingsText(const FairnessTable& t) {
  const GameSettingsOrigin& o = t.Origin;
  // Names where the radii came from, since the same universe measured with other settings gives
  // other values.
  return std::string("measured as the homeworld checks measure, with the settings of ") +
         (o.GeneratorFile ? "zenomap.src" : "the generator's defaults") + ": near " +
         std::to_string(t.NearSearchRadius) + ", far " + std::to_string(t.FarSearchRadius) + ", cash " +
         std::to_string(t.NativeCashSearchRadius) + ", minerals " + std::to_string(t.MineSearchRadius) +
         " light years, over " + std::to_string(t.MaxMineTurns) + " turns";
}

}  // namespace

double AppendFairness(std::string& svg, const Scene& s, double y) {
  const UniverseView& v = s.View;
  // Without a table nothing is written and y comes back unchanged, so the caller's height does not
  // grow.
  if (!v.FairnessKnown || v.Fairness.Rows.empty()) return y;
  const FairnessTable& t = v.Fairness;
  y += 14;
  svg += "<g class=\"fairness\">\n";
  svg += TextElement("fairness-heading", kLeft, y, s.Handout() ? "Your start" : "Fairness of the starts",
                     std::string(" font-size=\"15\" font-weight=\"bold\"") + kText);
  y += 16;
  // A handout, or a table without such a text, leaves the string empty; the line and its 17 units
  // are then skipped together and no gap remains.
  if (const std::string widest = s.Handout() ? "" : WidestSpreadText(t); !widest.empty()) {
    svg += TextElement("fairness-widest", kLeft, y, widest, " font-size=\"13\" font-weight=\"bold\" fill=\"#ffd28a\"");
    y += 17;
  }
  svg += TextElement("fairness-settings", kLeft, y,
                     SettingsText(t) + (s.Handout() ? "" : "; the lowest value of a column in red"),
                     std::string(" font-size=\"11\"") + kDim);
  y += 20;
  svg += TextElement("fairness-head", kLeft + 16, y, "race", std::string(" font-size=\"11\"") + kDim);
  svg += TextElement("fairness-head", kHomeworldLeft, y, "homeworld", std::string(" font-size=\"11\"") + kDim);
  svg += TextElement("fairness-head", kPlaceLeft, y, "at", std::string(" font-size=\"11\"") + kDim);
  for (int c = 0; c < kFairnessColumns; ++c) svg += Cell(kColumnRight[c], y, kFairnessColumnNames[c], kDim);
  svg += Cell(kColumnRight[kFairnessColumns], y, "standing", kDim);
  // The territory heads start one past the standing: k = 0 takes the edge at kFairnessColumns + 1.
  for (int k = 0; k < 3; ++k) svg += Cell(kColumnRight[kFairnessColumns + 1 + k], y, kTerritoryNames[k], kDim);
  y += 18;
  for (const FairnessRow& row : t.Rows) {
    if (s.Handout() && row.Race != s.Options.Player) continue;
    AppendRow(svg, t, row, y, s.Handout());
    y += 18;
  }
  if (!s.Handout()) {
    // Writes one summary row and moves y on itself, through the capture by reference, so the order
    // of the calls below is the order of the rows. The value argument turns a column's index into
    // its text.
    const auto summary = [&](const char* label, auto value) {
      svg += TextElement("fairness-cell", kLeft + 16, y, label, std::string(" font-size=\"12\"") + kDim);
      for (int c = 0; c < kFairnessColumns; ++c) svg += Cell(kColumnRight[c], y, value(c), kDim);
      y += 18;
    };
    summary("min", [&](int c) { return FormatFairnessValue(c, t.Columns[c].Min); });
    summary("max", [&](int c) { return FormatFairnessValue(c, t.Columns[c].Max); });
    summary("spread (max/min)", [&](int c) { return FormatSpread(t.Columns[c].Spread); });
    // The table holds only the least favoured race's number, so the rows are searched for its name
    // and standing.
    for (const FairnessRow& row : t.Rows) {
      if (row.Race == t.LeastFavoured)
        svg += TextElement("fairness-least", kLeft + 16, y + 2,
                           "* least favoured: " + std::to_string(row.Race) + " " + row.Adjective + ", standing " +
                               Standing(row.Standing) + " (its values as a share of each column's best, averaged)",
                           std::string(" font-size=\"12\"") + kWarn);
    }
    y += 18;
  }
  svg += "</g>\n";
  return y;
}

}  // namespace zenomap

/*
 * Draws the outcomes of a sweep as an SVG text, as a bar plot for one swept key and as a heat map
 * for two. RenderSweepSvg picks the drawing; each one opens the document through Header, appends
 * its shapes in painting order and closes the svg element itself. Outcomes must be in cell order,
 * since positions and tooltips are worked out from the cell number. Both drawings colour a
 * completed run with RateColour and give a run without a result its own fixed colour.
 */
#include "tools/zenotune/sweep_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zenomap {

namespace {

struct Colour {
  // Channels run from 0 to 255 and stay fractional while mixing; RateColour rounds them once at
  // the end.
  double r, g, b;
};

constexpr Colour kLow{0xd7, 0x30, 0x27};
constexpr Colour kMiddle{0xfe, 0xe0, 0x8b};
constexpr Colour kHigh{0x1a, 0x98, 0x50};

// Straight-line mix of each channel: t = 0 gives a and t = 1 gives b. Callers keep t within that
// range, so no channel leaves 0..255.
Colour Mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Takes a fraction, not a percentage: 0.873 gives "87.30 %".
std::string Percent(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", rate * 100);
  return text;
}

std::string WholePercent(double rate) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f %%", rate * 100);
  return text;
}

// Needed for text that comes from outside, such as run messages, which could otherwise end an
// element or make the document unreadable as XML. The cast to unsigned char matters: where char is
// signed, the bytes of UTF-8 letters are negative and would be dropped as control characters.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters cannot stand in XML text.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
    }
  }
  return out;
}

// The text is escaped here, so callers pass it raw. The extra attributes are inserted as they are
// and must begin with a space.
std::string Text(double x, double y, const std::string& anchor, const std::string& text,
                 const std::string& extra = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
         Escaped(text) + "</text>\n";
}

// The title element inside the rectangle is what viewers show as a tooltip, so even shapes too
// small for a label can be identified.
std::string Rect(const std::string& cls, double x, double y, double w, double h, const std::string& fill,
                 const std::string& title, const std::string& extra = "") {
  return "<rect class=\"" + cls + "\" x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
         "\" height=\"" + Number(h) + "\" fill=\"" + fill + "\"" + extra + "><title>" + Escaped(title) +
         "</title></rect>\n";
}

// Leaves the svg element open for the caller to close. The white background comes first because
// SVG paints later shapes over earlier ones. Title and subtitle sit at heights 22 and 40, above
// the top margin of both plots.
std::string Header(int width, int height, const std::string& title, const std::string& subtitle) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect class=\"background\" width=\"" + w + "\" height=\"" +
         h + "\" fill=\"#ffffff\"/>\n" +
         Text(width / 2.0, 22, "middle", title, " font-size=\"15\" font-weight=\"bold\"") +
         Text(width / 2.0, 40, "middle", subtitle, " fill=\"#555555\"");
}

// Builds the tooltip, for example "Radius = 5: 87.50 % (7 of 8)" for a completed run, or the
// reason for one without a result. Values are taken from the axes through CellIndexes, so it works
// for one key or two.
std::string CellTitle(const Sweep& sweep, std::size_t cell, const RunOutcome& outcome) {
  const std::vector<std::size_t> at = sweep.CellIndexes(cell);
  std::string title;
  for (std::size_t k = 0; k < sweep.Axes.size(); ++k)
    title += (k > 0 ? ", " : "") + sweep.Axes[k].Label + " = " + std::to_string(sweep.Axes[k].Values[at[k]]);
  if (outcome.Result == RunOutcome::Completed)
    return title + ": " + Percent(outcome.SuccessRate()) + " (" + std::to_string(outcome.Successes) + " of " +
           std::to_string(outcome.Tests) + ")";
  return title + ": " + (outcome.Result == RunOutcome::Refused ? "refused: " : "failed: ") + outcome.Message;
}

// Every k-th label, so that labels of about `chars` characters do not
// overlap in slots of the given width.
std::size_t LabelStride(double slot, std::size_t chars) {
  // Reckons 7 units per character plus a gap of 6. Labels of 3 characters need 27 units, so slots
  // of 20 give 27 / 20 rounded up = 2, and every second label is drawn. The slot must be wider
  // than 0.
  const double needed = 7.0 * static_cast<double>(chars) + 6;
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(needed / slot)));
}

std::size_t LongestValue(const SweepAxis& axis) {
  // Measured on the printed form, so a minus sign counts as a character.
  std::size_t longest = 1;
  for (int64_t value : axis.Values) longest = std::max(longest, std::to_string(value).size());
  return longest;
}

std::string BarPlot(const Sweep& sweep, const std::vector<RunOutcome>& outcomes, const std::string& subtitle,
                    std::optional<double> target) {
  const SweepAxis& axis = sweep.Axes[0];
  constexpr double left = 70, right = 20, top = 64, bottom = 64;
  const double plotWidth = kBarPlotWidth - left - right, plotHeight = kBarPlotHeight - top - bottom;
  // SVG heights grow downwards, so base is the lower edge of the plot and a rate is drawn at base
  // minus its share of the plot height. The grid is added before the bars, which therefore cover
  // it.
  const double base = top + plotHeight;
  std::string svg = Header(kBarPlotWidth, kBarPlotHeight, "Success rate against " + axis.Label, subtitle);
  for (int percent = 0; percent <= 100; percent += 25) {
    const double y = base - plotHeight * percent / 100;
    svg += "<line class=\"grid\" x1=\"" + Number(left) + "\" y1=\"" + Number(y) + "\" x2=\"" +
           Number(left + plotWidth) + "\" y2=\"" + Number(y) + "\" stroke=\"#dddddd\"/>\n";
    svg += Text(left - 6, y + 4, "end", std::to_string(percent) + " %");
  }
  const double slot = plotWidth / static_cast<double>(axis.Values.size());
  // A bar takes 80 % of its slot and is centred in it. In slots narrower than 1.25 units it stays
  // 1 unit wide, so that it remains visible.
  const double barWidth = std::max(1.0, slot * 0.8);
  const std::size_t stride = LabelStride(slot, LongestValue(axis));
  for (std::size_t k = 0; k < axis.Values.size(); ++k) {
    // With a single axis the cell number equals the index of the value, so k serves for both.
    const RunOutcome& outcome = outcomes[k];
    const double x = left + slot * static_cast<double>(k) + (slot - barWidth) / 2;
    const std::string value = " data-value=\"" + std::to_string(axis.Values[k]) + "\"";
    if (outcome.Result == RunOutcome::Completed) {
      const double height = plotHeight * outcome.SuccessRate();
      svg += Rect("bar", x, base - height, barWidth, height, RateColour(outcome.SuccessRate()),
                  CellTitle(sweep, k, outcome), value);
      if (barWidth >= 30)
        svg += Text(x + barWidth / 2, base - height - 4, "middle", WholePercent(outcome.SuccessRate()));
    } else {
      // A run without a result fills the full plot height, which sets it apart from a completed
      // run with rate 0, whose bar has no height.
      svg += Rect("bar no-result", x, top, barWidth, plotHeight, kNoResultColour, CellTitle(sweep, k, outcome), value);
      // The word is turned to read upwards from the foot of the bar. The turning point lies 4
      // units right of the centre, which puts the baseline there and the letters across the middle
      // of the bar.
      if (barWidth >= 14)
        svg += Text(x + barWidth / 2, base - 8, "start", outcome.Result == RunOutcome::Refused ? "refused" : "failed",
                    " transform=\"rotate(-90 " + Number(x + barWidth / 2 + 4) + " " + Number(base - 8) + ")\"");
    }
    if (k % stride == 0) svg += Text(x + barWidth / 2, base + 16, "middle", std::to_string(axis.Values[k]));
  }
  svg += "<line class=\"axis\" x1=\"" + Number(left) + "\" y1=\"" + Number(base) + "\" x2=\"" +
         Number(left + plotWidth) + "\" y2=\"" + Number(base) + "\" stroke=\"#000000\"/>\n";
  // The target is a fraction like the success rate, so 0.9 lies at nine tenths of the plot height.
  // It is drawn after the bars so that they do not hide it.
  if (target) {
    const double y = base - plotHeight * *target;
    svg += "<line class=\"target\" x1=\"" + Number(left) + "\" y1=\"" + Number(y) + "\" x2=\"" +
           Number(left + plotWidth) + "\" y2=\"" + Number(y) +
           "\" stroke=\"#1f4e9c\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n";
    svg += Text(left + plotWidth, kBarPlotHeight - 18, "end", "- - - target " + Percent(*target), " fill=\"#1f4e9c\"");
  }
  svg += Text(left + plotWidth / 2, kBarPlotHeight - 18, "middle", axis.Label);
  svg += Text(18, top + plotHeight / 2, "middle", "success rate",
              " transform=\"rotate(-90 18 " + Number(top + plotHeight / 2) + ")\"");
  return svg + "</svg>\n";
}

std::string Legend(double x, double top, double height) {
  // The gradient runs from y = 1 to y = 0, that is from bottom to top, so low rates are at the
  // foot as in the labels. RateColour changes direction at 0.5, so a stop there is needed for the
  // legend to match the cells.
  std::string svg = "<defs><linearGradient id=\"rate\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"0\">";
  for (int percent = 0; percent <= 100; percent += 25)
    svg += "<stop offset=\"" + std::to_string(percent) + "%\" stop-color=\"" + RateColour(percent / 100.0) + "\"/>";
  svg += "</linearGradient></defs>\n";
  svg += "<rect class=\"legend\" x=\"" + Number(x) + "\" y=\"" + Number(top) + "\" width=\"16\" height=\"" +
         Number(height) + "\" fill=\"url(#rate)\" stroke=\"#888888\"/>\n";
  for (int percent = 0; percent <= 100; percent += 50)
    svg += Text(x + 22, top + height - height * percent / 100 + 4, "start", std::to_string(percent) + " %");
  return svg;
}

std::string HeatMap(const Sweep& sweep, const std::vector<RunOutcome>& outcomes, const std::string& subtitle) {
  const SweepAxis& rows = sweep.Axes[0];
  const SweepAxis& columns = sweep.Axes[1];
  constexpr double left = 90, right = 90, top = 56, bottom = 64;
  const double mapWidth = kHeatMapWidth - left - right, mapHeight = kHeatMapHeight - top - bottom;
  std::string svg =
      Header(kHeatMapWidth, kHeatMapHeight, "Success rate of " + rows.Label + " and " + columns.Label, subtitle);
  const double cellWidth = mapWidth / static_cast<double>(columns.Values.size());
  const double cellHeight = mapHeight / static_cast<double>(rows.Values.size());
  // The first axis gives the row, counted from the top, and the second the column. With 4 columns,
  // cell 7 has the indexes {1, 3} and lands in the second row, last column.
  for (std::size_t cell = 0; cell < outcomes.size(); ++cell) {
    const RunOutcome& outcome = outcomes[cell];
    const std::vector<std::size_t> at = sweep.CellIndexes(cell);
    const double x = left + cellWidth * static_cast<double>(at[1]);
    const double y = top + cellHeight * static_cast<double>(at[0]);
    const bool completed = outcome.Result == RunOutcome::Completed;
    svg += Rect(completed ? "cell" : "cell no-result", x, y, cellWidth, cellHeight,
                completed ? RateColour(outcome.SuccessRate()) : kNoResultColour, CellTitle(sweep, cell, outcome),
                " stroke=\"#ffffff\"");
    // Smaller cells get no text; their outcome is still in the tooltip.
    if (cellWidth >= 48 && cellHeight >= 16)
      svg += Text(
          x + cellWidth / 2, y + cellHeight / 2 + 4, "middle",
          completed ? Percent(outcome.SuccessRate()) : (outcome.Result == RunOutcome::Refused ? "refused" : "failed"));
  }
  const std::size_t columnStride = LabelStride(cellWidth, LongestValue(columns));
  for (std::size_t c = 0; c < columns.Values.size(); c += columnStride)
    svg += Text(left + cellWidth * (static_cast<double>(c) + 0.5), top + mapHeight + 16, "middle",
                std::to_string(columns.Values[c]));
  // Row labels are stacked, so their height counts and not their length: with 16 units per label,
  // rows 5 units high give 3.2, rounded up to every fourth row.
  const std::size_t rowStride = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(16 / cellHeight)));
  for (std::size_t r = 0; r < rows.Values.size(); r += rowStride)
    svg += Text(left - 6, top + cellHeight * (static_cast<double>(r) + 0.5) + 4, "end", std::to_string(rows.Values[r]));
  svg += Text(left + mapWidth / 2, kHeatMapHeight - 18, "middle", columns.Label);
  svg += Text(18, top + mapHeight / 2, "middle", rows.Label,
              " transform=\"rotate(-90 18 " + Number(top + mapHeight / 2) + ")\"");
  // The legend stands in the right margin, whose 90 units hold the gap of 24, the bar and its
  // labels.
  svg += Legend(left + mapWidth + 24, top, mapHeight);
  return svg + "</svg>\n";
}

}  // namespace

std::string RateColour(double rate) {
  const double t = std::clamp(rate, 0.0, 1.0);
  // Two straight mixes meet at the middle colour, each half stretched to 0..1. For 0.25 the first
  // mix gets t = 0.5: red (215 + 254) / 2 = 234.5 rounds to 235, green is 136 and blue 89, giving
  // "#eb8859".
  const Colour c = t < 0.5 ? Mix(kLow, kMiddle, t * 2) : Mix(kMiddle, kHigh, t * 2 - 1);
  // Holds exactly "#", six hex digits and the terminating null, as each channel stays at or below
  // 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(std::lround(c.r)),
                static_cast<unsigned>(std::lround(c.g)), static_cast<unsigned>(std::lround(c.b)));
  return text;
}

std::string RenderSweepSvg(const Sweep& sweep, const std::vector<RunOutcome>& outcomes, const std::string& subtitle,
                           std::optional<double> target) {
  // Any number of axes other than one goes to HeatMap, which reads Axes[1], so a sweep must have
  // one or two. The target is drawn in the bar plot only.
  return sweep.Axes.size() == 1 ? BarPlot(sweep, outcomes, subtitle, target) : HeatMap(sweep, outcomes, subtitle);
}

}  // namespace zenomap

// The legend (each race with its counts, then the key to the symbols) and the
// notes below the map.
#include <algorithm>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/svg_text.h"

namespace {

constexpr double kLegendLeft = 805;
constexpr const char* kTextColour = " fill=\"#e8eaf0\"";
constexpr const char* kDimColour = " fill=\"#7a8194\"";

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

void AppendRace(std::string& svg, int player, const RaceEntry& race, double y) {
  const bool present = race.Active || race.Planets + race.Bases + race.Ships > 0;
  const std::string counts = present ? Counted(race.Planets, "planet", "planets") + ", " +
                                           Counted(race.Bases, "base", "bases") + ", " +
                                           Counted(race.Ships, "ship", "ships")
                                     : "not playing";
  svg += "<g class=\"legend-race\"" + Attribute("data-player", std::to_string(player)) + ">";
  svg += "<circle" + Attribute("cx", kLegendLeft + 6) + Attribute("cy", y - 4) + " r=\"6\" fill=\"" +
         PlayerColour(player) + "\"/>";
  svg += TextElement("race-name", kLegendLeft + 18, y, std::to_string(player) + " " + race.Adjective,
                     std::string(" font-size=\"13\" font-weight=\"bold\"") + (present ? kTextColour : kDimColour));
  svg += TextElement("race-counts", kLegendLeft + 18, y + 15, counts,
                     std::string(" font-size=\"11\"") + (present ? kTextColour : kDimColour));
  svg += "</g>\n";
}

// One line of the key: a sample symbol and what it stands for.
void AppendKeyLine(std::string& svg, double y, const std::string& symbol, const std::string& meaning) {
  svg += "<g class=\"key-line\">" + symbol +
         TextElement("key-text", kLegendLeft + 24, y + 4, meaning, std::string(" font-size=\"11\"") + kTextColour) +
         "</g>\n";
}

std::string SampleCircle(double y, double r, const std::string& style) {
  return "<circle" + Attribute("cx", kLegendLeft + 8) + Attribute("cy", y) + Attribute("r", r) + style + "/>";
}

std::string SampleLine(double y, const std::string& style) {
  return "<line" + Attribute("x1", kLegendLeft) + Attribute("y1", y) + Attribute("x2", kLegendLeft + 18) +
         Attribute("y2", y) + style + "/>";
}

void AppendKey(std::string& svg, const UniverseView& view, double y) {
  svg += TextElement("legend-heading", kLegendLeft, y, "Key", std::string(" font-size=\"15\" font-weight=\"bold\"") + kTextColour);
  const double x = kLegendLeft + 8;
  struct Entry { std::string symbol, meaning; };
  std::vector<Entry> entries = {
      {SampleCircle(0, 2.8, std::string(" fill=\"") + PlayerColour(0) + "\""), "planet, nobody's"},
      {SampleCircle(0, 4.5, std::string(" fill=\"") + PlayerColour(1) + "\""), "planet, in a race's colour"},
      {SampleCircle(0, 5, " fill=\"none\" stroke=\"#6fcf87\" stroke-width=\"1\""), "natives on the planet"},
      {SampleCircle(0, 8, " fill=\"none\" stroke=\"#e8eaf0\" stroke-width=\"2.5\""), "homeworld"},
      {"<rect x=\"" + FormatNumber(x - 7) + "\" y=\"-7\" width=\"14\" height=\"14\" fill=\"none\" stroke=\"#e8eaf0\" stroke-width=\"1.8\"/>", "starbase"},
      {"<path d=\"M" + FormatNumber(x) + ",-5 l4.5,9 l-9,0 z\" fill=\"#e8eaf0\"/>", "ship (line: its course)"},
      {SampleLine(0, " stroke=\"#e0e6ff\" stroke-width=\"1.3\" marker-start=\"url(#arrow-two-way)\" marker-end=\"url(#arrow-two-way)\""), "wormhole, both ways"},
      {SampleLine(0, " stroke=\"#ffb347\" stroke-width=\"1.3\" stroke-dasharray=\"7 4\" marker-end=\"url(#arrow-one-way)\""), "wormhole, one way"},
      {"<path d=\"M" + FormatNumber(x - 4) + ",-4 l8,8 m0,-8 l-8,8\" stroke=\"#e0e6ff\" stroke-width=\"1.5\"/>", "where a wormhole end drifts"},
      {SampleCircle(0, 7, " fill=\"#7fb2ff\" fill-opacity=\"0.18\" stroke=\"#7fb2ff\" stroke-dasharray=\"4 3\""), "ion storm (line: heading)"},
  };
  if (view.Map.Wraps) entries.push_back({SampleLine(0, " stroke=\"#ff6b6b\" stroke-width=\"2.5\" stroke-dasharray=\"6 3\""), "wrap-around seam"});
  for (const Entry& e : entries) {
    y += 22;
    AppendKeyLine(svg, y, "<g transform=\"translate(0," + FormatNumber(y) + ")\">" + e.symbol + "</g>", e.meaning);
  }
}

std::string MapLine(const MapFrame& m) {
  return "Map " + std::to_string(m.X1) + "," + std::to_string(m.Y1) + " to " + std::to_string(m.X2) + "," +
         std::to_string(m.Y2) + " (" + m.Source + "), " + (m.Wraps ? "wraps around at its edges" : "no wrap-around");
}

std::string CountsLine(const UniverseView& view) {
  const auto owned = std::count_if(view.Planets.begin(), view.Planets.end(), [](const PlanetMark& p) { return p.Owner != 0; });
  const auto natives = std::count_if(view.Planets.begin(), view.Planets.end(), [](const PlanetMark& p) { return p.NativeRace != 0; });
  const auto oneWay = std::count_if(view.Wormholes.begin(), view.Wormholes.end(), [](const WormholeRecord& w) { return w.Mass < 0; });
  return Counted(static_cast<int>(view.Planets.size()), "planet", "planets") + " (" + std::to_string(owned) +
         " owned, " + std::to_string(natives) + " with natives), " +
         Counted(static_cast<int>(view.Ships.size()), "ship", "ships") + ", " +
         Counted(static_cast<int>(view.Wormholes.size()), "wormhole", "wormholes") + " (" + std::to_string(oneWay) +
         " one-way), " + Counted(static_cast<int>(view.Storms.size()), "ion storm", "ion storms");
}

}  // namespace

void AppendLegend(std::string& svg, const UniverseView& view) {
  svg += TextElement("legend-heading", kLegendLeft, 75, "Races", std::string(" font-size=\"15\" font-weight=\"bold\"") + kTextColour);
  for (int player = 1; player <= 11; ++player) AppendRace(svg, player, view.Races[player], 100 + (player - 1) * 38.0);
  AppendKey(svg, view, 100 + 11 * 38.0 + 8);
}

// The notes as lines that fit the width of the picture.
static std::vector<std::string> WrapNotes(const std::vector<std::string>& notes) {
  constexpr std::size_t kWidth = 125;  // characters of 13-pixel text in 980 pixels
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& note : notes) {
    if (!line.empty() && line.size() + 2 + note.size() > kWidth) {
      lines.push_back(line + ";");
      line.clear();
    }
    line += (line.empty() ? "" : "; ") + note;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void AppendNotes(std::string& svg, const UniverseView& view) {
  std::vector<std::string> lines = {MapLine(view.Map), CountsLine(view)};
  if (view.PlanetsOutside > 0)
    lines.push_back("not drawn: " + Counted(view.PlanetsOutside, "planet", "planets") + " outside the map rectangle");
  for (const std::string& line : WrapNotes(view.Notes)) lines.push_back(line);
  double y = 866;
  for (const std::string& line : lines) {
    svg += TextElement("note", kPanelLeft, y, line, std::string(" font-size=\"13\"") + kTextColour);
    y += 19;
  }
}

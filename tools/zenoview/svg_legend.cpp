// The legend (each race that takes part, with its counts, then the key to
// the symbols the picture holds) and the notes below the map.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// Writes the column beside the map, with the races and the key to the symbols, and the lines of
// notes under the map. AppendLegend lists the races through AppendRace, then walks the entries
// that KeyEntries gathers from the view and the options, so the key follows what the picture
// holds. AppendNotes prints what NoteLines composes from the map's frame, the counts and the
// view's own notes. Both take y downwards line by line and return where they ended, which the
// caller uses to place the next part and to size the picture.
constexpr const char* kTextColour = " fill=\"#e8eaf0\"";

// Only 1 takes the singular: "1 ship", but "0 ships" and "2 ships".
std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The full length of a standing bar, reached at a standing of 1.
constexpr double kBarWidth = 150;

// Null when the table is not known or has no row for the player; AppendRace then leaves the bar
// out. The pointer leads into the view's own rows, so it is good only as long as the view is.
const FairnessRow* RowOf(const UniverseView& v, int player) {
  if (!v.FairnessKnown) return nullptr;
  for (const FairnessRow& row : v.Fairness.Rows) {
    if (row.Race == player) return &row;
  }
  return nullptr;
}

// The race's standing as a bar of the legend's width for 1; the least
// favoured race's bar in red and marked.
std::string StandingBar(const FairnessTable& t, const FairnessRow& row, double y) {
  const bool least = row.Race == t.LeastFavoured;
  char standing[16];
  // The same rounded text serves the attribute, the tooltip and the label, so the three cannot
  // differ.
  std::snprintf(standing, sizeof standing, "%.2f", row.Standing);
  const double left = kLegendLeft + 18;
  // The track is written first and the bar over it. Only the bar's width is clamped: 0.85 gives
  // 127.5 of the 150 units, while 1.2 fills the track and the label still reads 1.20.
  return "<g class=\"standing\"" + Attribute("data-player", std::to_string(row.Race)) +
         Attribute("data-standing", standing) + (least ? " data-least-favoured=\"1\"" : "") + ">" +
         Tooltip("Standing " + std::string(standing) + ": its values as a share of each column's best, averaged" +
                 (least ? "; the least favoured" : "")) +
         "<rect class=\"standing-track\"" + Attribute("x", left) + Attribute("y", y) + Attribute("width", kBarWidth) +
         " height=\"5\" fill=\"#232d4a\"/>" + "<rect class=\"standing-bar\"" + Attribute("x", left) +
         Attribute("y", y) + Attribute("width", kBarWidth * std::clamp(row.Standing, 0.0, 1.0)) +
         " height=\"5\" fill=\"" + (least ? "#ff6b5b" : "#8fa8d8") + "\"/>" +
         TextElement(
             "standing-text", left + kBarWidth + 6, y + 5, std::string(standing) + (least ? " * least favoured" : ""),
             std::string(" font-size=\"10\"") + (least ? " fill=\"#ffb0a0\" font-weight=\"bold\"" : kTextColour)) +
         "</g>";
}

// With y as the name's baseline, the counts stand at y + 15 and the bar runs from y + 21 to y +
// 26. The step that AppendLegend takes per race, 45 with bars and 37 without, has to leave room
// for this.
void AppendRace(std::string& svg, int player, const RaceEntry& race, double y, const UniverseView& v, bool standing) {
  const std::string counts = Counted(race.Planets, "planet", "planets") + ", " + Counted(race.Bases, "base", "bases") +
                             ", " + Counted(race.Ships, "ship", "ships");
  svg += "<g class=\"legend-race\"" + Attribute("data-player", std::to_string(player)) + ">";
  svg += "<circle" + Attribute("cx", kLegendLeft + 6) + Attribute("cy", y - 4) + " r=\"6\" fill=\"" +
         PlayerColour(player) + "\"/>";
  svg += TextElement("race-name", kLegendLeft + 18, y, std::to_string(player) + " " + race.Adjective,
                     std::string(" font-size=\"13\" font-weight=\"bold\"") + kTextColour);
  svg += TextElement("race-counts", kLegendLeft + 18, y + 15, counts, std::string(" font-size=\"11\"") + kTextColour);
  // The standing flag comes from the caller and a race may still lack a row, so both are tested
  // before the bar is drawn.
  if (const FairnessRow* row = RowOf(v, player); standing && row != nullptr)
    svg += StandingBar(v.Fairness, *row, y + 21);
  svg += "</g>\n";
}

// Samples are drawn around y = 0 but at their final x, because AppendLegend shifts them only
// downwards to their line.
std::string SampleCircle(double r, const std::string& style) {
  return "<circle" + Attribute("cx", kLegendLeft + 8) + " cy=\"0\"" + Attribute("r", r) + style + "/>";
}

std::string SampleLine(const std::string& style) {
  return "<line" + Attribute("x1", kLegendLeft) + " y1=\"0\"" + Attribute("x2", kLegendLeft + 18) + " y2=\"0\"" +
         style + "/>";
}

struct KeyEntry {
  // The defaults let an entry be given as just a symbol and a meaning; only entries that the
  // report's page has to find pass an id.
  KeyEntry(std::string symbol, std::string meaning, std::string id = "", bool hidden = false)
      : Symbol(std::move(symbol)), Meaning(std::move(meaning)), Id(std::move(id)), Hidden(hidden) {}
  std::string Symbol, Meaning;
  std::string Id;  // for the report's page, which changes and hides it
  bool Hidden;
};

// Takes a plain function pointer, so the test cannot capture anything. Tests that need the scene,
// such as those asking Faint, call std::any_of directly.
bool Any(const UniverseView& v, bool (*test)(const PlanetMark&)) {
  return std::any_of(v.Planets.begin(), v.Planets.end(), test);
}

// A wormhole drifts when either end has a target that differs from its present place in at least
// one coordinate.
bool AnyDrift(const UniverseView& v) {
  return std::any_of(v.Wormholes.begin(), v.Wormholes.end(), [](const WormholeRecord& w) {
    return w.StartTargetX != w.StartX || w.StartTargetY != w.StartY || w.EndTargetX != w.EndX || w.EndTargetY != w.EndY;
  });
}

// One line per kind of symbol the picture holds, nothing for the others.
std::vector<KeyEntry> KeyEntries(const Scene& s) {
  const UniverseView& v = s.View;
  const double x = kLegendLeft + 8;
  // The samples for owned things need some player's colour: the reader's own on a handout,
  // otherwise that of race 1 as an example.
  const std::string grey = PlayerColour(0), first = PlayerColour(s.Handout() ? s.Options.Player : 1);
  std::vector<KeyEntry> e;
  // A handout gets both planet lines without a look at the planets; the full picture gets each
  // only if such a planet exists.
  const bool owned = s.Handout() || Any(v, [](const PlanetMark& p) { return p.Owner != 0; });
  if (s.Handout() || Any(v, [](const PlanetMark& p) { return p.Owner == 0; }))
    e.push_back({SampleCircle(2.6, " fill=\"" + grey + "\""), s.Handout() ? "planet, not yours" : "planet, nobody's"});
  if (owned)
    e.push_back(
        {SampleCircle(4.5, " fill=\"" + first + "\""), s.Handout() ? "your planet" : "planet, in its owner's colour"});
  // The same condition under which AppendPlanet draws the natives ring. If one changes, the other
  // has to follow, or the key would explain a ring that is not there.
  const bool natives = std::any_of(v.Planets.begin(), v.Planets.end(),
                                   [&](const PlanetMark& p) { return p.NativeRace != 0 && !s.Faint(p.Owner); });
  if (natives)
    e.push_back({SampleCircle(5, " fill=\"none\" stroke=\"#6fcf87\" stroke-width=\"1\""), "natives on the planet"});
  if (Any(v, [](const PlanetMark& p) { return p.Homeworld; }))
    e.push_back({SampleCircle(8, " fill=\"none\" stroke=\"#e8eaf0\" stroke-width=\"2.5\""), "homeworld"});
  if (s.RingsShown() && Any(v, [](const PlanetMark& p) { return p.Homeworld; }))
    e.push_back({SampleLine(" stroke=\"#e8eaf0\" stroke-width=\"1.1\" stroke-dasharray=\"6 5\""),
                 "HomeworldsRadius " + std::to_string(v.HomeworldsRadius) + " around a homeworld"});
  // The search radii are listed only on a handout, and one radius above 0 is enough for the line.
  if (s.RingsShown() && s.Handout() && (v.NearSearchRadius > 0 || v.FarSearchRadius > 0))
    e.push_back({SampleLine(" stroke=\"#e8eaf0\" stroke-width=\"1.1\" stroke-dasharray=\"2 4\""),
                 "search radii " + std::to_string(v.NearSearchRadius) + " and " + std::to_string(v.FarSearchRadius)});
  // Judged by the base's owner, as the square on the map is.
  if (std::any_of(v.Planets.begin(), v.Planets.end(),
                  [&](const PlanetMark& p) { return p.Starbase && !s.Faint(p.StarbaseOwner); }))
    e.push_back({"<rect x=\"" + FormatNumber(x - 7) +
                     "\" y=\"-7\" width=\"14\" height=\"14\" fill=\"none\" stroke=\"#e8eaf0\" stroke-width=\"1.6\"/>",
                 "starbase"});
  // A handout draws only the race's own ships.
  if (std::any_of(v.Ships.begin(), v.Ships.end(), [&](const ShipMark& ship) { return !s.Faint(ship.Owner); }))
    e.push_back({"<path d=\"M" + FormatNumber(x) + ",-6 l5,10.5 l-10,0 z\" fill=\"#e8eaf0\" stroke=\"#0b1020\"/>",
                 "ship (dashed: its course)"});
  // A negative Mass marks a wormhole as one-way; CountsText counts them by the same test.
  const auto oneWay =
      std::count_if(v.Wormholes.begin(), v.Wormholes.end(), [](const WormholeRecord& w) { return w.Mass < 0; });
  // The two kinds are listed independently: with 2 one-way among 5 wormholes both lines appear,
  // with 5 of 5 only the one-way line. The count is signed, hence the cast before it is compared
  // with the size.
  if (static_cast<std::size_t>(oneWay) < v.Wormholes.size())
    e.push_back({SampleLine(" stroke=\"#c9c2ff\" stroke-width=\"1\"") + "<circle cx=\"" + FormatNumber(x) +
                     "\" cy=\"0\" r=\"3.5\" fill=\"#0b1020\" stroke=\"#c9c2ff\" stroke-width=\"1.3\"/>",
                 "wormhole, both ways: its two ends"});
  // The arrowhead is the marker that Definitions in svg_document.cpp declares, found by its id.
  if (oneWay > 0)
    e.push_back(
        {SampleLine(
             " stroke=\"#ffb347\" stroke-width=\"1\" stroke-dasharray=\"6 4\" marker-end=\"url(#arrow-one-way)\""),
         "wormhole, one way"});
  // Drift is shown only on request, so the option is asked as well as the wormholes.
  if (s.Options.Drift && AnyDrift(v))
    e.push_back(
        {"<path d=\"M" + FormatNumber(x - 3.5) + ",-3.5 l7,7 m0,-7 l-7,7\" stroke=\"#c9c2ff\" stroke-width=\"1.3\"/>",
         "where a wormhole end drifts"});
  if (!v.Storms.empty())
    e.push_back({SampleCircle(7, " fill=\"#7fb2ff\" fill-opacity=\"0.18\" stroke=\"#7fb2ff\" stroke-dasharray=\"4 3\""),
                 "ion storm (line: heading)"});
  if (v.Map.Wraps)
    e.push_back({SampleLine(" stroke=\"#e06a6a\" stroke-width=\"1.6\" stroke-dasharray=\"6 3\""), "wrap-around seam"});
  // This entry, the rival's and the resource's carry ids, by which the report's page can reach
  // them.
  if (TerritoriesShown(s))
    e.push_back({"<rect x=\"" + FormatNumber(x - 8) + "\" y=\"-6\" width=\"16\" height=\"12\" fill=\"" + first +
                     "\" fill-opacity=\"0.25\" stroke=\"#c8d0e8\" stroke-opacity=\"0.6\"/>",
                 "territory: nearer its homeworld than any other", "territory-key"});
  if (RivalsShown(s))
    e.push_back(
        {SampleLine(" stroke=\"" + first + "\" stroke-width=\"0.9\""), "nearest rival, in light years", "rival-key"});
  // The interactive report of the full map gets this entry even when no resource is chosen. It is
  // then built for MineM and hidden, ready for the page to fill in and show.
  if (s.Options.Resources != Resource::None || (s.Options.Interactive && !s.Handout())) {
    // Amounts run from 0 to the map's largest, the temperature 0 to 100.
    const Resource r = s.Options.Resources == Resource::None ? Resource::MineM : s.Options.Resources;
    const double top = ResourceScale(v, r);
    // Two samples show the direction of the scale, a quarter of the top value and the top itself:
    // with a top of 400 they have the colours of 100 and 400.
    e.push_back({"<circle cx=\"" + FormatNumber(x - 5) + "\" cy=\"0\" r=\"5\" fill=\"" +
                     ResourceColour(top / 4, top, r) + "\"/><circle cx=\"" + FormatNumber(x + 6) +
                     "\" cy=\"0\" r=\"5\" fill=\"" + ResourceColour(top, top, r) + "\"/>",
                 std::string("planet colour: ") + ResourceMeaning(r) + ", 0 to " + FormatNumber(top), "resource-key",
                 s.Options.Resources == Resource::None});
  }
  return e;
}

std::string WrapText(const MapFrame& m) {
  const std::string wraps = m.Wraps ? "wraps around at its edges" : "no wrap-around";
  // One source is named once; where the two settings come from different sources, each is given
  // with its own.
  if (m.WrapSource == m.RectangleSource) return wraps + " (" + m.WrapSource + ")";
  return wraps + " (AllowWraparoundMap from " + m.WrapSource + ", WraparoundRectangle from " + m.RectangleSource + ")";
}

std::string MapText(const MapFrame& m) {
  return "Map " + std::to_string(m.X1) + "," + std::to_string(m.Y1) + " to " + std::to_string(m.X2) + "," +
         std::to_string(m.Y2) + ", " + WrapText(m);
}

std::string CountsText(const UniverseView& view) {
  // A view revealed to one race counts only that race's holdings next to the planets on the map.
  // Totals of owned planets or natives would describe just the part it can see. RevealedTo is also
  // the index into Races.
  if (view.RevealedTo != 0) {
    const RaceEntry& race = view.Races[view.RevealedTo];
    return Counted(static_cast<int>(view.Planets.size()), "planet", "planets") +
           " on the star map; yours: " + Counted(race.Planets, "planet", "planets") + ", " +
           Counted(race.Bases, "base", "bases") + ", " + Counted(race.Ships, "ship", "ships");
  }
  // Number 0 means none for the owner and for the native race alike, so both counts are of the
  // planets where the field is set.
  const auto owned =
      std::count_if(view.Planets.begin(), view.Planets.end(), [](const PlanetMark& p) { return p.Owner != 0; });
  const auto natives =
      std::count_if(view.Planets.begin(), view.Planets.end(), [](const PlanetMark& p) { return p.NativeRace != 0; });
  const auto oneWay =
      std::count_if(view.Wormholes.begin(), view.Wormholes.end(), [](const WormholeRecord& w) { return w.Mass < 0; });
  // The brackets give parts of the count before them, and the groups overlap: an owned planet with
  // natives is in both of the first two.
  return Counted(static_cast<int>(view.Planets.size()), "planet", "planets") + " (" + std::to_string(owned) +
         " owned, " + std::to_string(natives) + " with natives), " +
         Counted(static_cast<int>(view.Ships.size()), "ship", "ships") + ", " +
         Counted(static_cast<int>(view.Wormholes.size()), "wormhole", "wormholes") + " (" + std::to_string(oneWay) +
         " one-way), " + Counted(static_cast<int>(view.Storms.size()), "ion storm", "ion storms");
}

// The notes as lines that fit the width of the picture.
std::vector<std::string> WrapNotes(const std::vector<std::string>& notes) {
  constexpr std::size_t kWidth = 150;  // characters of 12-unit text in 1140 units
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& note : notes) {
    // The 2 is for the "; " between notes. With 100 characters on the line a note of 48 still
    // fits, giving 150, and one of 49 starts a new line. Notes are never split, so one longer than
    // the limit gets a line to itself; the semicolon that ends a full line comes on top of the
    // limit.
    if (!line.empty() && line.size() + 2 + note.size() > kWidth) {
      lines.push_back(line + ";");
      line.clear();
    }
    line += (line.empty() ? "" : "; ") + note;
  }
  // The last line gets no semicolon, and with no notes nothing is added.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

double AppendLegend(std::string& svg, const Scene& s) {
  const UniverseView& v = s.View;
  double y = kPanelTop + 4;
  std::vector<int> shown;
  for (int player = 1; player <= 11; ++player) {
    // A handout lists its player whether or not the race is present; otherwise only races that
    // take part are listed.
    const bool wanted = s.Handout() ? player == s.Options.Player : v.Races[player].Present();
    if (wanted) shown.push_back(player);
  }
  // Without races the heading and its space are dropped, and the key moves up to the top.
  if (!shown.empty()) {
    svg += TextElement("legend-heading", kLegendLeft, y, s.Handout() ? "Your race" : "Races",
                       std::string(" font-size=\"15\" font-weight=\"bold\"") + kTextColour);
    y += 25;
    // One decision for the whole list, so the races stay evenly spaced even if one of them has no
    // row in the table and therefore no bar.
    const bool standing = !s.Handout() && v.FairnessKnown;
    for (int player : shown) {
      AppendRace(svg, player, v.Races[player], y, v, standing);
      y += standing ? 45 : 37;
    }
    y += 6;
  }
  svg += TextElement("legend-heading", kLegendLeft, y, "Key",
                     std::string(" font-size=\"15\" font-weight=\"bold\"") + kTextColour);
  // The step is taken before each line, which also sets the first one off from the heading. Hidden
  // entries use up their 22 units too, so the page can show them later without moving the rest.
  for (const KeyEntry& e : KeyEntries(s)) {
    y += 22;
    // Only the symbol sits in the shifted group; the text beside it is placed by the absolute y.
    svg += "<g class=\"key-line\"" + (e.Id.empty() ? "" : Attribute("id", e.Id)) +
           (e.Hidden ? " display=\"none\"" : "") + "><g transform=\"translate(0," + FormatNumber(y) + ")\">" +
           e.Symbol + "</g>" +
           TextElement("key-text", kLegendLeft + 26, y + 4, e.Meaning, std::string(" font-size=\"11\"") + kTextColour) +
           "</g>\n";
  }
  // Leaves 12 units below the last baseline; RenderLegendSvg uses this as the bottom of its
  // picture.
  return y + 12;
}

std::vector<std::string> NoteLines(const UniverseView& v) {
  // The map's frame and the counts always come first, so the result is never empty. The view's own
  // notes follow, joined into longer lines.
  std::vector<std::string> lines = {MapText(v.Map), CountsText(v)};
  // Planets outside the rectangle are reported here because the picture leaves them out.
  if (v.PlanetsOutside > 0)
    lines.push_back("not drawn: " + Counted(v.PlanetsOutside, "planet", "planets") + " outside the map rectangle");
  for (const std::string& line : WrapNotes(v.Notes)) lines.push_back(line);
  return lines;
}

double AppendNotes(std::string& svg, const Scene& s, double y) {
  for (const std::string& line : NoteLines(s.View)) {
    svg += TextElement("note", kPanelLeft - 50, y, line, std::string(" font-size=\"12\"") + kTextColour);
    y += 18;
  }
  // The baseline after the last note, from which the fairness table continues.
  return y;
}

}  // namespace zenomap

// The whole SVG document: header, definitions, the map layers in drawing
// order, the legend, the notes and the fairness table.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/integer_reader.h"
#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// Builds the finished SVG pictures: the map alone, the legend alone, or the whole document with
// title, notes and fairness table. Each Render function first picks the view to draw from through
// ShownScene, fits a projection to that view and joins both with the options in a Scene, which the
// Append functions then read. The body is built before the header is written, because the height
// of the legend picture and of the whole document is known only once their parts have returned
// where they end. PictureHeight reads that height back out of a finished document.
constexpr const char* kColours[12] = {"#8a8f99", "#ff4b4b", "#3cd070", "#ffe135", "#4f8cff", "#ff9a2e",
                                      "#c070ff", "#3fe0f0", "#ff5fd7", "#b8f040", "#ffb8c8", "#c8b090"};

// Both ids are used by name elsewhere: map-panel by the clip path in Map, arrow-one-way by the
// legend's key to one-way wormholes. Renaming one means changing its users.
std::string Definitions() {
  return "<defs>\n"
         "<marker id=\"arrow-one-way\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\" "
         "markerHeight=\"7\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#ffb347\"/></marker>\n"
         "<clipPath id=\"map-panel\"><rect" +
         Attribute("x", kPanelLeft) + Attribute("y", kPanelTop) + Attribute("width", kPanelSize) +
         Attribute("height", kPanelSize) + "/></clipPath>\n</defs>\n";
}

std::string TitleText(const Scene& s) {
  const UniverseView& v = s.View;
  // The handout's title uses the player's number as an index into Races.
  if (!s.Handout()) return "Universe of " + v.GameName;
  return "Race " + std::to_string(s.Options.Player) + " " + v.Races[s.Options.Player].Adjective + ": your start in " +
         v.GameName;
}

// What the report's page needs to label the axes of a zoomed view.
std::string ProjectionData(const Projection& p, const MapFrame& m) {
  // Six decimals keep the page's own arithmetic close to the projection. With the longest names,
  // such as data-offset-x, the buffer leaves 22 characters for the number; a longer one would be
  // cut and lose its closing quote.
  const auto exact = [](const char* name, double value) {
    char text[40];
    std::snprintf(text, sizeof text, " %s=\"%.6f\"", name, value);
    return std::string(text);
  };
  std::string data = exact("data-min-x", p.MinX) + exact("data-max-y", p.MaxY) + exact("data-scale", p.Scale) +
                     exact("data-offset-x", p.OffsetX) + exact("data-offset-y", p.OffsetY);
  // The periods and the low edges are written only for a recentred projection, so their absence
  // tells the page that there is nothing to wrap.
  if (p.Recentred)
    data += exact("data-period-x", p.PeriodX) + exact("data-period-y", p.PeriodY) + exact("data-low-x", m.X1) +
            exact("data-low-y", m.Y1);
  return data;
}

std::string Map(const Scene& s) {
  // The clip sits on the outer group and the page moves the inner one, so the window stays in
  // place while its contents zoom and pan.
  std::string svg = "<g class=\"map\" clip-path=\"url(#map-panel)\">\n";
  svg += "<rect class=\"panel\"" + Attribute("x", kPanelLeft) + Attribute("y", kPanelTop) +
         Attribute("width", kPanelSize) + Attribute("height", kPanelSize) + " fill=\"#0d1426\"/>\n";
  // The page of the HTML report zooms and pans this group.
  svg += "<g id=\"map-view\"" + (s.Options.Interactive ? ProjectionData(s.P, s.View.Map) : std::string()) + ">\n";
  // The order of these calls is the order of drawing: territories lie under the grid, planets over
  // rings and wormholes, and the names come last so that nothing covers them.
  AppendMapFrame(svg, s);
  AppendTerritories(svg, s);
  AppendGrid(svg, s);
  AppendSeam(svg, s);
  AppendIonStorms(svg, s);
  AppendRings(svg, s);
  AppendWormholes(svg, s);
  AppendDrift(svg, s);
  AppendRivals(svg, s);
  AppendResources(svg, s);
  AppendPlanets(svg, s);
  AppendShips(svg, s);
  AppendNames(svg, s);
  svg += "</g>\n</g>\n";
  // The edge is drawn outside the clipped group, since the clip would cut away the outer half of
  // its stroke.
  svg += "<rect class=\"panel-edge\"" + Attribute("x", kPanelLeft) + Attribute("y", kPanelTop) +
         Attribute("width", kPanelSize) + Attribute("height", kPanelSize) +
         " fill=\"none\" stroke=\"#34405e\" stroke-width=\"1\"/>\n";
  return svg;
}

constexpr const char* kSvgStart =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\"";

std::string ViewBox(double x, double y, double width, double height) {
  return " viewBox=\"" + FormatNumber(x) + " " + FormatNumber(y) + " " + FormatNumber(width) + " " +
         FormatNumber(height) + "\"";
}

// A handout at the start reveal is drawn from what the race knows.
struct ShownScene {
  UniverseView Revealed;
  bool Filtered;
  // Both conditions are needed: a handout with another reveal setting is drawn from the full view,
  // and so is a picture for player 0.
  ShownScene(const UniverseView& view, const PictureOptions& options)
      : Filtered(options.Player != 0 && options.Reveals == Reveal::Start) {
    if (Filtered) Revealed = RevealedAtStart(view, options.Player);
  }
  // Returns a reference, to the caller's view or to the member Revealed, so this object has to
  // outlive every use of the result. The Render functions keep it as a local declared before the
  // Scene.
  const UniverseView& Of(const UniverseView& view) const { return Filtered ? Revealed : view; }
};

}  // namespace

std::string RenderMapSvg(const UniverseView& view, const PictureOptions& options) {
  const ShownScene shown(view, options);
  // The projection is fitted to the same view that is drawn, not to the unfiltered one.
  const Scene s{shown.Of(view), options, FitProjection(shown.Of(view), options)};
  std::string body = Map(s);
  AppendGridLabels(body, s);
  AppendScaleBar(body, s);
  // The body keeps the coordinates of the whole document; the view box merely cuts out the panel
  // with 20 units above it and 44 below for what is drawn around it, ending 16 short of the
  // legend.
  constexpr double kTop = kPanelTop - 20, kBottom = kPanelTop + kPanelSize + 44;
  return std::string(kSvgStart) + " class=\"map-picture\"" + ViewBox(0, kTop, kLegendLeft - 16, kBottom - kTop) +
         ">\n" + Definitions() + "<rect class=\"background\"" + Attribute("x", 0.0) + Attribute("y", kTop) +
         Attribute("width", kLegendLeft - 16) + Attribute("height", kBottom - kTop) + " fill=\"#0b1020\"/>\n" + body +
         "</svg>\n";
}

std::string RenderLegendSvg(const UniverseView& view, const PictureOptions& options) {
  const ShownScene shown(view, options);
  const Scene s{shown.Of(view), options, FitProjection(shown.Of(view), options)};
  std::string body;
  // The legend's end sets the picture's height, so it has to be appended before the view box is
  // written.
  const double end = AppendLegend(body, s);
  constexpr double kTop = kPanelTop - 16, kLeft = kLegendLeft - 8;
  return std::string(kSvgStart) + " class=\"legend-picture\"" +
         ViewBox(kLeft, kTop, kPictureWidth - kLeft, end - kTop) + ">\n" + body + "</svg>\n";
}

// Numbers outside 1 to 11 get the grey of index 0, so 0 for nobody and a stray 12 are both
// drawable.
const char* PlayerColour(uint32_t player) { return player >= 1 && player <= 11 ? kColours[player] : kColours[0]; }

std::string RenderUniverseSvg(const UniverseView& view, const PictureOptions& options) {
  const ShownScene shown(view, options);
  const Scene s{shown.Of(view), options, FitProjection(shown.Of(view), options)};
  std::string body = Map(s);
  AppendGridLabels(body, s);
  AppendScaleBar(body, s);
  const double legendEnd = AppendLegend(body, s);
  // Each part returns the y where the next one may begin, so notes and table stack without knowing
  // each other's height.
  double y = AppendNotes(body, s, kPanelTop + kPanelSize + 56);
  // The report shows the table as a table of its own.
  if (!options.Interactive) y = AppendFairness(body, s, y);
  // The legend stands beside the map and the notes below it, so the lower end of the two counts,
  // plus a margin of 16. Ends at 900 and 950.5 give 966.
  const int height = static_cast<int>(std::max(y, legendEnd) + 16);
  const std::string title = TitleText(s);
  // PictureHeight searches for this view box text, "0 0 " and the width included, so the two have
  // to change together.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
         std::to_string(kPictureWidth) + " " + std::to_string(height) +
         "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">\n" + "<title>" + EscapeXml(title) + "</title>\n" +
         Definitions() +
         "<rect class=\"background\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#0b1020\"/>\n" +
         // The report's page carries the title itself.
         (options.Interactive ? ""
                              : TextElement("title", kPanelLeft - 50, 40, title,
                                            " font-size=\"24\" font-weight=\"bold\" fill=\"#f0f2f8\"")) +
         body + "</svg>\n";
}

int PictureHeight(const std::string& svg) {
  const std::string key = "viewBox=\"0 0 " + std::to_string(kPictureWidth) + " ";
  const std::size_t at = svg.find(key);
  // 0 means that the height could not be found, either because the view box is missing or because
  // no number follows the width.
  if (at == std::string::npos) return 0;
  const std::optional<IntegerRead> height = ReadInteger(std::string_view(svg).substr(at + key.size()), kLeadingInt32);
  return height ? static_cast<int>(height->value) : 0;
}

}  // namespace zenomap

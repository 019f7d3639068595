// The whole SVG document: header, marker definitions, the map layers in
// drawing order, the legend and the notes.
#include <algorithm>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/svg_text.h"

namespace {

constexpr const char* kColours[12] = {"#8a8f99", "#ff4b4b", "#3cd070", "#ffe135", "#4f8cff", "#ff9a2e", "#c070ff",
                                      "#3fe0f0", "#ff5fd7", "#b8f040", "#ffb8c8", "#c8b090"};

std::string Header() {
  std::string size = std::to_string(kPictureSize);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
         "\" viewBox=\"0 0 " + size + " " + size +
         "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">\n";
}

// Arrow heads of the two kinds of wormhole.
std::string Definitions() {
  std::string defs = "<defs>\n";
  for (const auto& [id, colour] : {std::pair{"arrow-two-way", "#e0e6ff"}, std::pair{"arrow-one-way", "#ffb347"}}) {
    defs += std::string("<marker id=\"") + id +
            "\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\" "
            "orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"" + colour + "\"/></marker>\n";
  }
  defs += "<clipPath id=\"map-panel\"><rect" + Attribute("x", kPanelLeft) + Attribute("y", kPanelTop) +
          Attribute("width", kPanelSize) + Attribute("height", kPanelSize) + "/></clipPath>\n";
  return defs + "</defs>\n";
}

std::string Title(const UniverseView& view) {
  return "<title>" + EscapeXml("Universe of " + view.GameName) + "</title>\n" +
         "<rect class=\"background\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#0b1020\"/>\n" +
         TextElement("title", kPanelLeft, 36, "Universe of " + view.GameName,
                     " font-size=\"22\" font-weight=\"bold\" fill=\"#f0f2f8\"");
}

}  // namespace

const char* PlayerColour(uint32_t player) { return player >= 1 && player <= 11 ? kColours[player] : kColours[0]; }

std::string RenderUniverseSvg(const UniverseView& view) {
  const Projection p = FitProjection(view);
  std::string svg = Header() + Title(view) + Definitions();
  svg += "<g class=\"map\" clip-path=\"url(#map-panel)\">\n";
  AppendMapFrame(svg, view, p);
  AppendIonStorms(svg, view, p);
  AppendWormholes(svg, view, p);
  AppendPlanets(svg, view, p);
  AppendStarbases(svg, view, p);
  AppendShips(svg, view, p);
  svg += "</g>\n";
  AppendScaleBar(svg, p);
  AppendLegend(svg, view);
  AppendNotes(svg, view);
  return svg + "</svg>\n";
}

// The pieces the SVG picture is assembled from: the projection of map
// coordinates into the map panel and the writers of each layer.
#pragma once

#include <string>

#include "tools/zenoview/universe_view.h"

// The map panel in picture pixels.
constexpr double kPanelLeft = 10, kPanelTop = 60, kPanelSize = 780;

// Map coordinates (Y grows upwards, as in the game) to picture pixels.
struct Projection {
  double MinX = 0, MaxY = 0, Scale = 1;
  double OffsetX = 0, OffsetY = 0;  // centring of a non-square area
  double X(double x) const { return kPanelLeft + OffsetX + (x - MinX) * Scale; }
  double Y(double y) const { return kPanelTop + OffsetY + (MaxY - y) * Scale; }
  double Length(double d) const { return d * Scale; }
};

// The map rectangle and every drawn object, with a margin, fitted into the
// panel.
Projection FitProjection(const UniverseView& view);

// A name="value" attribute, the value escaped; numbers with one decimal.
std::string Attribute(const char* name, const std::string& value);
std::string Attribute(const char* name, double value);
// <title>text</title>, escaped: the tooltip of the enclosing element.
std::string Tooltip(const std::string& text);
// <text ...>text</text> at (x, y), escaped.
std::string TextElement(const char* cssClass, double x, double y, const std::string& text,
                        const std::string& extraAttributes = "");

// The name shown for an owner: the race adjective, or "nobody".
std::string OwnerName(const UniverseView& view, uint32_t owner);

void AppendMapFrame(std::string& svg, const UniverseView& view, const Projection& p);
void AppendScaleBar(std::string& svg, const Projection& p);  // below the panel
void AppendIonStorms(std::string& svg, const UniverseView& view, const Projection& p);
void AppendWormholes(std::string& svg, const UniverseView& view, const Projection& p);
void AppendPlanets(std::string& svg, const UniverseView& view, const Projection& p);
void AppendStarbases(std::string& svg, const UniverseView& view, const Projection& p);
void AppendShips(std::string& svg, const UniverseView& view, const Projection& p);
void AppendLegend(std::string& svg, const UniverseView& view);
void AppendNotes(std::string& svg, const UniverseView& view);

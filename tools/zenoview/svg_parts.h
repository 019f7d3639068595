// The pieces the SVG picture is assembled from: the projection of map
// coordinates into the map panel, the scene every layer reads, and the
// writers of each layer.
#pragma once

#include <string>
#include <vector>

#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/territory_geometry.h"
#include "tools/zenoview/universe_view.h"

namespace zenomap {

// The map panel in picture units, and the legend column right of it.
constexpr double kPanelLeft = 64, kPanelTop = 76, kPanelSize = 800;
constexpr double kLegendLeft = 896;

// Map coordinates (Y grows upwards, as in the game) to picture units.
struct Projection {
  double MinX = 0, MaxY = 0, Scale = 1;
  double OffsetX = 0, OffsetY = 0;  // centring of a non-square area
  // On a handout of a map that wraps around, every position is moved by
  // whole periods to its image nearest the centre.
  bool Recentred = false;
  double CentreX = 0, CentreY = 0, PeriodX = 0, PeriodY = 0;

  double MapX(double x) const;  // the image of x nearest the centre
  double MapY(double y) const;
  double X(double x) const { return kPanelLeft + OffsetX + (MapX(x) - MinX) * Scale; }
  double Y(double y) const { return kPanelTop + OffsetY + (MaxY - MapY(y)) * Scale; }
  double Length(double d) const { return d * Scale; }
  // The map coordinates at the panel's edges.
  double LeftEdge() const { return MinX - OffsetX / Scale; }
  double RightEdge() const { return MinX + (kPanelSize - OffsetX) / Scale; }
  double TopEdge() const { return MaxY + OffsetY / Scale; }
  double BottomEdge() const { return MaxY - (kPanelSize - OffsetY) / Scale; }
};

// What every layer reads: the universe, the options and the projection.
struct Scene {
  const UniverseView& View;
  const PictureOptions& Options;
  Projection P;

  // On a handout only the race's own things are shown as owned.
  bool Handout() const { return Options.Player != 0; }
  uint32_t ShownOwner(uint32_t owner) const { return !Handout() || owner == uint32_t(Options.Player) ? owner : 0; }
  bool Faint(uint32_t owner) const { return Handout() && owner != uint32_t(Options.Player); }
  bool RingsShown() const { return View.SettingsKnown && View.HomeworldsRadius > 0; }
  bool DriftShown() const { return Options.Drift || Options.Interactive; }
};

// The whole map with every drawn object, or on a handout a window around
// the race's homeworld, fitted into the panel with a margin.
Projection FitProjection(const UniverseView& view, const PictureOptions& options);

// A name="value" attribute, the value escaped; numbers with one decimal.
std::string Attribute(const char* name, const std::string& value);
std::string Attribute(const char* name, double value);
// <title>text</title>, escaped: the tooltip of the enclosing element.
std::string Tooltip(const std::string& text);
// <text ...>text</text> at (x, y), escaped.
std::string TextElement(const char* cssClass, double x, double y, const std::string& text,
                        const std::string& extraAttributes = "");
// <g class="layer" id="layer-NAME"> and its end.
std::string LayerStart(const char* name, bool hidden = false);
constexpr const char* kLayerEnd = "</g>\n";

// The name shown for an owner: the race adjective, or "nobody".
std::string OwnerName(const UniverseView& view, uint32_t owner);
// "(x, y)"
std::string PointText(int x, int y);

// The map layers, in drawing order, each in its layer group.
void AppendMapFrame(std::string& svg, const Scene& s);
void AppendTerritories(std::string& svg, const Scene& s);
void AppendGrid(std::string& svg, const Scene& s);
void AppendIonStorms(std::string& svg, const Scene& s);
void AppendRings(std::string& svg, const Scene& s);
void AppendWormholes(std::string& svg, const Scene& s);
void AppendDrift(std::string& svg, const Scene& s);
void AppendRivals(std::string& svg, const Scene& s);
void AppendResources(std::string& svg, const Scene& s);
void AppendPlanets(std::string& svg, const Scene& s);
void AppendShips(std::string& svg, const Scene& s);
void AppendNames(std::string& svg, const Scene& s);
void AppendSeam(std::string& svg, const Scene& s);
// Outside the map panel.
void AppendGridLabels(std::string& svg, const Scene& s);
void AppendScaleBar(std::string& svg, const Scene& s);
// Returns the lowest y used.
double AppendLegend(std::string& svg, const Scene& s);
// The notes below the map: the map frame, the counts and the remarks, each
// line fitting the picture's width.
std::vector<std::string> NoteLines(const UniverseView& view);
// From y down; each returns the y below what it wrote.
double AppendNotes(std::string& svg, const Scene& s, double y);
double AppendFairness(std::string& svg, const Scene& s, double y);

// Whether the picture draws the territories and the nearest-rival lines:
// asked for, on a picture of the whole universe, with the homeworlds known.
bool TerritoriesShown(const Scene& s);
bool RivalsShown(const Scene& s);
// The map rectangle and its wrap-around periods, as the generator measures.
TerritoryMap TerritoryMapOf(const MapFrame& map);
// A planet's value of the resource, the largest value on the map (100 for
// the temperature), and the colour of a value on the scale up to it.
double ResourceValue(const PlanetMark& planet, Resource resource);
double ResourceScale(const UniverseView& view, Resource resource);
std::string ResourceColour(double value, double top, Resource resource);

// The grid step in light years for a span of the map.
int GridStep(double span);

}  // namespace zenomap

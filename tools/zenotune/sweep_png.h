// The plot of a sweep as PNG, drawn by the same renderer as zenoview's
// pictures (librsvg, through the library or its rsvg-convert program).
#pragma once

#include <string>

namespace zenomap {

// The plot document (of RenderSweepSvg, plotWidth by plotHeight units)
// scaled into a document that the viewer's PNG writer takes: a view box as
// wide as the viewer's pictures.
std::string PngSourceOfPlot(const std::string& svg, int plotWidth, int plotHeight);

// Writes the plot pixels wide, its height in proportion. False after an
// error message on the console stream naming the file.
bool WriteSweepPng(const std::string& path, const std::string& svg, int plotWidth, int plotHeight, int pixels);

}  // namespace zenomap

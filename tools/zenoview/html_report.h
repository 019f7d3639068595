// The report for a browser: one self-contained HTML file (no network, no
// external scripts or styles) with the map as inline SVG, switches for its
// layers, zoom and pan, the details of whatever the pointer is on, and the
// fairness table below the map.
#pragma once

#include <string>

#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/universe_view.h"

namespace zenomap {

// The options' Drift decides whether the drift switch starts on; the other
// options as for the picture (Interactive is set).
std::string RenderHtmlReport(const UniverseView& view, PictureOptions options);

}  // namespace zenomap

#include "tools/zenotune/sweep_png.h"

#include <cstdio>

#include "tools/zenoview/picture_png.h"
#include "tools/zenoview/svg_render.h"

namespace zenomap {

std::string PngSourceOfPlot(const std::string& svg, int plotWidth, int plotHeight) {
  // The writer reads the picture's height from a view box kPictureWidth
  // wide, in whole units: the height is rounded down, which cuts less than
  // a unit off the plot's blank bottom margin and leaves no empty strip.
  const double scale = static_cast<double>(kPictureWidth) / plotWidth;
  const int height = static_cast<int>(plotHeight * scale);
  const std::size_t root = svg.find("<svg");
  char head[256];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\">\n<g transform=\"scale(%.9f)\">\n",
                kPictureWidth, height, scale);
  return head + svg.substr(root == std::string::npos ? 0 : root) + "</g>\n</svg>\n";
}

bool WriteSweepPng(const std::string& path, const std::string& svg, int plotWidth, int plotHeight, int pixels) {
  return WritePngFile(path, PngSourceOfPlot(svg, plotWidth, plotHeight), pixels);
}

}  // namespace zenomap

// The picture as PNG, drawn from its SVG by librsvg: through the library
// when zenoview was built with it, otherwise through its rsvg-convert
// program (Debian package librsvg2-bin) when that is installed.
#pragma once

#include <string>

namespace zenomap {

// Draws the SVG (a document of RenderUniverseSvg) into a PNG file width
// pixels wide, its height in proportion, written as WritePictureFile
// writes (tools/zenoview/picture_file.h). False after a message naming the file
// when no renderer is at hand, the renderer failed or the file cannot be
// written; nothing is then left under path.
bool WritePngFile(const std::string& path, const std::string& svg, int width);

// The same through one renderer: the library (false with a message when the
// build has none) or the rsvg-convert program found on PATH.
bool WritePngWithLibrary(const std::string& path, const std::string& svg, int width);
bool WritePngWithConverter(const std::string& path, const std::string& svg, int width);

// True when this build links librsvg.
bool HasLibrsvg();

// The pixel height of a PNG of the picture width pixels wide.
int PngHeight(const std::string& svg, int width);

constexpr int kDefaultPngWidth = 1200;
constexpr int kMinPngWidth = 200, kMaxPngWidth = 6000;  // 6000 pixels: about 160 MB to draw

}  // namespace zenomap

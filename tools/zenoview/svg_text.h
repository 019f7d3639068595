// Text and number forms for the SVG picture.
#pragma once

#include <string>
#include <string_view>

namespace zenomap {

// The text made safe as XML character data or attribute value: & < > " '
// become entities; bytes 0xA0..0xFF (the game's 8-bit names) and the line
// feed become character references; other control and 8-bit bytes become
// "?".
std::string EscapeXml(std::string_view text);

// A coordinate with at most one decimal place ("12.5", "-3", "0").
std::string FormatNumber(double value);

// The room a line of text takes at a font size, as the labels reckon it
// without the font: an average advance per byte (wider in bold), the line's
// height, and how far its baseline lies above the bottom of that height.
double TextWidth(std::string_view text, double size, bool bold);
inline double TextHeight(double size) { return size * 1.1; }
inline double TextDescent(double size) { return size * 0.25; }

}  // namespace zenomap

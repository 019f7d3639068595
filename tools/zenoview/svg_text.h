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

}  // namespace zenomap

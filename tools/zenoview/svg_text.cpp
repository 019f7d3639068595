#include "tools/zenoview/svg_text.h"

#include <cmath>
#include <cstdio>

namespace zenomap {

namespace {

// One byte of a name as XML: entities for the markup characters, a
// character reference for Latin-1 letters and the line feed, "?" for what
// XML or a browser cannot show.
void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '"': out += "&quot;"; return;
    case '\'': out += "&apos;"; return;
    case '\n': out += "&#10;"; return;  // the line breaks of a tooltip
    default: break;
  }
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (c >= 0xA0) {
    char reference[8];
    std::snprintf(reference, sizeof reference, "&#%u;", unsigned{c});
    out += reference;
  } else {
    out += '?';
  }
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendEscaped(out, static_cast<unsigned char>(c));
  return out;
}

std::string FormatNumber(double value) {
  double rounded = std::round(value * 10.0) / 10.0;
  if (rounded == 0) rounded = 0;  // no "-0"
  char text[32];
  if (rounded == std::floor(rounded))
    std::snprintf(text, sizeof text, "%.0f", rounded);
  else
    std::snprintf(text, sizeof text, "%.1f", rounded);
  return text;
}

double TextWidth(std::string_view text, double size, bool bold) {
  return static_cast<double>(text.size()) * size * (bold ? 0.64 : 0.58);
}

}  // namespace zenomap

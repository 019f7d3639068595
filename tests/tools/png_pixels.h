// A PNG file decoded by Python's zlib with its chunks taken apart by hand
// (an implementation separate from the renderer's), and the places of the
// planets in an SVG picture read by Python's XML parser.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/process_runner.h"

namespace zenomap {

struct PngPixels {
  bool Read = false;
  int Width = 0, Height = 0;
  std::vector<std::array<int, 3>> Colours;  // one per asked point, red green blue
};

// The size of the PNG and the colour at each (x, y).
inline PngPixels ReadPngPixels(const std::string& path, const std::vector<std::pair<int, int>>& points) {
  static const char* const kScript = R"PY(
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
points = [tuple(int(v) for v in p.split(",")) for p in sys.argv[2:]]
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG kind %d/%d/%d" % (depth, colour, interlace)
bpp = 3 if colour == 2 else 4
raw, stride = zlib.decompress(idat), width * bpp
rows, prev, at = [], bytearray(stride), 0
last = max([y for _, y in points] + [0])
for y in range(min(height, last + 1)):
    kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = row[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1: row[i] = (row[i] + a) & 255
        elif kind == 2: row[i] = (row[i] + b) & 255
        elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(row)
    prev = row
print(width, height)
for x, y in points:
    print(*rows[y][x * bpp:x * bpp + 3])
)PY";
  std::vector<std::string> arguments = {"/usr/bin/env", "python3", "-c", kScript, path};
  for (const auto& [x, y] : points) arguments.push_back(std::to_string(x) + "," + std::to_string(y));
  PngPixels pixels;
  const ProcessResult run = RunProcess(arguments, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  if (run.status != 0) return pixels;
  std::istringstream values(run.out);
  values >> pixels.Width >> pixels.Height;
  for (std::size_t i = 0; i < points.size(); ++i) {
    std::array<int, 3> c{};
    values >> c[0] >> c[1] >> c[2];
    pixels.Colours.push_back(c);
  }
  pixels.Read = static_cast<bool>(values);
  return pixels;
}

// The centre of planet id's dot in the picture's own units.
inline std::pair<double, double> PlanetPlace(const std::string& svgPath, int id) {
  static const char* const kScript = R"PY(
import sys, xml.etree.ElementTree as ET
ns = {"s": "http://www.w3.org/2000/svg"}
root = ET.parse(sys.argv[1]).getroot()
for g in root.iterfind(".//s:g[@id='layer-planets']/s:g", ns):
    if g.get("data-id") == sys.argv[2]:
        for c in g.iterfind("s:circle", ns):
            if "planet" in c.get("class", "").split():
                print(c.get("cx"), c.get("cy"))
)PY";
  const ProcessResult run = RunProcess({"/usr/bin/env", "python3", "-c", kScript, svgPath, std::to_string(id)}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream values(run.out);
  double x = -1, y = -1;
  values >> x >> y;
  return {x, y};
}

// The colour of "#rrggbb".
inline std::array<int, 3> Rgb(const std::string& hex) {
  const auto part = [&](int at) { return std::stoi(hex.substr(static_cast<std::size_t>(at), 2), nullptr, 16); };
  return {part(1), part(3), part(5)};
}

}  // namespace zenomap

// The grey-level map mask (a PGM image, plain P2 or binary P5) that shapes
// where PlaceInRectangle puts planets: a pixel of value p accepts a position
// under it with probability p / MaskMaxValue, whatever the image's depth.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/status.h"

namespace zenomap {

struct MapMask {
  int32_t MaskWidth = 0;
  int32_t MaskHeight = 0;
  int32_t MaskMaxValue = 0;  // 1..65535
  // MaskWidth x MaskHeight pixels, row by row from the image's top row, left
  // to right, as in the file. A pixel above MaskMaxValue accepts every
  // position, like one at the maximum.
  std::vector<uint16_t> Pixels;
  std::string FileName;  // as given to ReadMapMask, control bytes escaped, for messages
};

// A mask read, or the reason there is none.
struct MaskRead {
  std::optional<MapMask> Mask;  // none when the Status failed
  zenomap::Status Status;
};

constexpr int32_t kMaxMaskSide = 65535;
constexpr int64_t kMaxMaskPixels = 16777216;
constexpr int32_t kMaxMaskValue = 65535;

// Reads the mask from the game directory; the run keeps it and hands it to
// the placement of planets. The file follows the Netpbm grey map format:
// - the first line holds "P2" (plain) or "P5" (binary) anywhere, "P2"
//   winning when it holds both (unless it stands in the binary data behind
//   a complete one-line P5 header);
// - after the magic number, width, height and maximum are the next three
//   decimal numbers, separated by any whitespace over any lines, with "#"
//   comments running to their line end anywhere between them;
// - P5 data starts after the line end (LF or CR LF) directly behind the
//   maximum, otherwise after the single byte behind it (a comment directly
//   behind it runs to its line end first); one byte per pixel up to a
//   maximum of 255, else two, most significant first;
// - P2 values are decimal numbers separated by whitespace and comments.
// The Status fails, and no mask comes back: with the open failure when the
// file is missing; with "It is not PGM file : %s" when the first line holds
// neither "P2" nor "P5" (after a line naming the kind and a conversion for a
// PBM, PPM or PAM file); with "Cannot load PGM file : %s" after an error line naming the
// reason when the header ends early or holds something else than a number,
// width or height is not 1..65535, width x height exceeds 16777216, the
// maximum is not 1..65535, a P2 value is not a number, above 65535 or
// missing, the P5 data is shorter than the header promises, no pixel is
// above 0, or a read fails ("unable to read the file: " and the reason).
MaskRead ReadMapMask(const char* fileName);

// The pixel that steers a position inside the open rectangle: the image is
// stretched over it with its left column at the smallest X and its top row
// at the largest Y. offsetX = X - x1 - 1 in 0..spanX-1, spanX = x2 - x1 - 1
// (likewise for Y). REQUIRES: offsets inside their spans.
uint16_t MaskPixelAt(const MapMask& mask, uint32_t offsetX, uint32_t spanX, uint32_t offsetY, uint32_t spanY);

}  // namespace zenomap

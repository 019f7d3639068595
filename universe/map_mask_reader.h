// The parser behind ReadMapMask: a PGM file, plain or binary, into a
// MapMask.
#pragma once

#include <cstdio>

#include "universe/map_mask.h"

namespace zenomap {

// Reads the open file from its start. Fails as ReadMapMask describes; the
// mask holds everything but the file name.
MaskRead ReadMaskImage(FILE* stream, const char* fileName);

}  // namespace zenomap

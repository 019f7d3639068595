// The parser behind LoadMapMask: a PGM file, plain or binary, into a
// MapMask.
#pragma once

#include <cstdio>

#include "universe/map_mask.h"

namespace zenomap {

// Reads the open file from its start. Stops the run as LoadMapMask
// describes; the result holds everything but the file name.
MapMask ReadMaskImage(FILE* stream, const char* fileName);

}  // namespace zenomap

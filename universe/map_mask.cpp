/*
 * Loads the map mask from the game directory and finds the mask pixel that covers a position in
 * the placement rectangle.
 */
#include "universe/map_mask.h"

#include <cstdint>
#include <string>

#include "core/escape.h"
#include "core/files.h"
#include "core/messages.h"
#include "universe/map_mask_reader.h"

namespace zenomap {

MaskRead ReadMapMask(const char* fileName) {
  ZM_ASSERT(fileName != nullptr);
  MaskRead read;
  FileHandle stream(OpenForRead(fileName, InGameDir, read.Status));
  if (read.Status.Failed()) return read;
  // The name comes from the command line: messages show it escaped.
  const std::string shown = EscapeControlBytes(fileName);
  read = ReadMaskImage(stream.get(), shown.c_str());
  if (read.Mask) read.Mask->FileName = shown;
  return read;
}

uint16_t MaskPixelAt(const MapMask& mask, uint32_t offsetX, uint32_t spanX, uint32_t offsetY, uint32_t spanY) {
  ZM_ASSERT(offsetX < spanX && offsetY < spanY);
  // Widened before multiplying: offset 100000 times width 65535 no longer fits 32 bits.
  uint64_t width = static_cast<uint64_t>(mask.MaskWidth);
  uint64_t height = static_cast<uint64_t>(mask.MaskHeight);
  uint64_t column = offsetX * width / spanX;
  uint64_t row = offsetY * height / spanY;
  // Pixels start with the top row while offsetY counts from the bottom, so the row is flipped:
  // with height 4 and spanY 8, offsetY 1 gives row 0, which is image row 3.
  return mask.Pixels[(height - 1 - row) * width + column];
}

}  // namespace zenomap

#include "universe/map_mask.h"

#include <cstdint>
#include <utility>

#include "core/escape.h"
#include "core/files.h"
#include "core/messages.h"
#include "universe/map_mask_reader.h"

namespace zenomap {

namespace {

MapMask loadedMask;
bool maskLoaded = false;

}  // namespace

void LoadMapMask(const char* fileName) {
  ZM_ASSERT(fileName != nullptr);
  ClearMapMask();
  FileHandle stream(OpenForRead(fileName, InGameDir));
  // The name comes from the command line: messages show it escaped.
  const std::string shown = EscapeControlBytes(fileName);
  MapMask mask = ReadMaskImage(stream.get(), shown.c_str());
  mask.FileName = shown;
  loadedMask = std::move(mask);
  maskLoaded = true;
}

bool MapMaskLoaded() { return maskLoaded; }

const MapMask& GetMapMask() {
  ZM_ASSERT(maskLoaded);
  return loadedMask;
}

void ClearMapMask() {
  loadedMask = MapMask{};
  maskLoaded = false;
}

uint16_t MaskPixelAt(uint32_t offsetX, uint32_t spanX, uint32_t offsetY, uint32_t spanY) {
  ZM_ASSERT(maskLoaded && offsetX < spanX && offsetY < spanY);
  uint64_t width = static_cast<uint64_t>(loadedMask.MaskWidth);
  uint64_t height = static_cast<uint64_t>(loadedMask.MaskHeight);
  uint64_t column = offsetX * width / spanX;
  uint64_t row = offsetY * height / spanY;
  return loadedMask.Pixels[(height - 1 - row) * width + column];
}

}  // namespace zenomap

#include "universe/map_mask.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/escape.h"
#include "core/files.h"
#include "core/messages.h"

namespace {

MapMask loadedMask;
bool maskLoaded = false;

constexpr int kHeaderLineSize = 80;  // a header line holds at most 79 characters

// Names the reason on an error line, then stops with the fixed message. A
// reason may quote the file's text, so its control bytes are escaped.
[[noreturn]] void RefuseMask(const char* fileName, const std::string& reason) {
  PrintError("%s: %s", fileName, EscapeControlBytes(reason).c_str());
  FatalError("Cannot load PGM file : %s", fileName);
}

// Reads one header line of at most 79 characters; the rest of a longer line
// is dropped. An exhausted file gives an empty line.
void ReadHeaderLine(FILE* stream, char (&line)[kHeaderLineSize]) {
  if (std::fgets(line, kHeaderLineSize, stream) == nullptr) {
    line[0] = '\0';
    return;
  }
  if (std::strchr(line, '\n') != nullptr) return;
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != '\n') {
  }
}

// Cuts the line at "#" and reads up to two leading integers separated by
// blanks; the count found. Numbers beyond the range of long saturate (a
// defined result, unlike a scanf conversion) and are refused as too large.
int ScanHeaderNumbers(char (&line)[kHeaderLineSize], long& first, long& second) {
  if (char* comment = std::strchr(line, '#')) *comment = '\0';
  long* targets[2] = {&first, &second};
  const char* position = line;
  int found = 0;
  for (; found < 2; ++found) {
    char* end = nullptr;
    long value = std::strtol(position, &end, 10);
    if (end == position) break;
    *targets[found] = value;
    position = end;
  }
  return found;
}

struct MaskHeader {
  long Width = 0;
  long Height = 0;
  long MaxValue = 0;
};

// Width and height on one line, the maximum alone on the next, with at most
// one comment-only line before the width line or between the two.
MaskHeader ReadMaskHeader(FILE* stream) {
  MaskHeader header;
  char line[kHeaderLineSize];
  long first = 0, second = 0;
  int expected = 2;
  ReadHeaderLine(stream, line);
  if (ScanHeaderNumbers(line, first, second) == 2) {
    header.Width = first, header.Height = second, expected = 1;
  }
  ReadHeaderLine(stream, line);
  int found = ScanHeaderNumbers(line, first, second);
  if (found == 2) {
    header.Width = first, header.Height = second, expected = 1;
  } else if (found == 1 && expected == 1) {
    header.MaxValue = first, expected = 0;
  }
  if (expected == 0) return header;
  ReadHeaderLine(stream, line);
  if (ScanHeaderNumbers(line, first, second) == expected) header.MaxValue = first;
  return header;
}

void CheckMaskHeader(const char* fileName, const MaskHeader& header) {
  if (header.Width < 1 || header.Width > kMaxMaskSide || header.Height < 1 ||
      header.Height > kMaxMaskSide)
    RefuseMask(fileName, "width " + std::to_string(header.Width) + " and height " +
                             std::to_string(header.Height) + " must both be 1 to 65535");
  if (header.Width * header.Height > kMaxMaskPixels)
    RefuseMask(fileName, "image of " + std::to_string(header.Width) + " x " +
                             std::to_string(header.Height) + " pixels is larger than 16777216 pixels");
  if (header.MaxValue < 1 || header.MaxValue > INT32_MAX)
    RefuseMask(fileName, "maximum value " + std::to_string(header.MaxValue) +
                             " must be 1 to 2147483647");
}

bool IsSeparator(int c) { return c == ' ' || c == '\r' || c == '\n'; }

// Reads one P2 value: the characters up to the next separator or the end of
// the file, after skipping separators. False at the end of the file.
bool ReadPlainToken(FILE* stream, std::string& token) {
  token.clear();
  int c = std::fgetc(stream);
  while (IsSeparator(c)) c = std::fgetc(stream);
  while (c != EOF && !IsSeparator(c)) {
    token += static_cast<char>(c);
    c = std::fgetc(stream);
  }
  return !token.empty();
}

void ReadPlainPixels(FILE* stream, const char* fileName, std::vector<uint8_t>& pixels) {
  std::string token;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (!ReadPlainToken(stream, token))
      RefuseMask(fileName, "the image data ends after " + std::to_string(i) + " of " +
                               std::to_string(pixels.size()) + " values");
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(token.c_str(), &end, 10);
    if (errno != 0 || end == token.c_str() || *end != '\0')
      RefuseMask(fileName, "value " + std::to_string(i + 1) + " of the image data is not a number: \"" +
                               token + "\"");
    pixels[i] = static_cast<uint8_t>(value & 0xFF);
  }
}

void ReadBinaryPixels(FILE* stream, const char* fileName, std::vector<uint8_t>& pixels) {
  std::size_t read = std::fread(pixels.data(), 1, pixels.size(), stream);
  if (read < pixels.size())
    RefuseMask(fileName, "the image data holds " + std::to_string(read) + " of " +
                             std::to_string(pixels.size()) + " bytes");
}

bool AnyPixelLit(const std::vector<uint8_t>& pixels) {
  for (uint8_t pixel : pixels)
    if (pixel != 0) return true;
  return false;
}

}  // namespace

void LoadMapMask(const char* fileName) {
  ZM_ASSERT(fileName != nullptr);
  ClearMapMask();
  FileHandle stream(OpenForRead(fileName, InGameDir));
  char line[kHeaderLineSize];
  ReadHeaderLine(stream.get(), line);
  if (std::ferror(stream.get())) RefuseMask(fileName, std::string("unable to read the file: ") + std::strerror(errno));
  bool binary = std::strstr(line, "P5") != nullptr;
  if (std::strstr(line, "P2") != nullptr) binary = false;
  else if (!binary) FatalError("It is not PGM file : %s", fileName);
  MaskHeader header = ReadMaskHeader(stream.get());
  CheckMaskHeader(fileName, header);
  MapMask mask;
  mask.Pixels.resize(static_cast<std::size_t>(header.Width * header.Height));
  if (binary) ReadBinaryPixels(stream.get(), fileName, mask.Pixels);
  else ReadPlainPixels(stream.get(), fileName, mask.Pixels);
  if (!AnyPixelLit(mask.Pixels)) RefuseMask(fileName, "no pixel is above 0, so no planet could be placed");
  mask.MaskWidth = static_cast<int32_t>(header.Width);
  mask.MaskHeight = static_cast<int32_t>(header.Height);
  mask.MaskMaxValue = static_cast<int32_t>(header.MaxValue);
  mask.FileName = fileName;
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

uint8_t MaskPixelAt(uint32_t offsetX, uint32_t spanX, uint32_t offsetY, uint32_t spanY) {
  ZM_ASSERT(maskLoaded && offsetX < spanX && offsetY < spanY);
  uint64_t width = static_cast<uint64_t>(loadedMask.MaskWidth);
  uint64_t height = static_cast<uint64_t>(loadedMask.MaskHeight);
  uint64_t column = offsetX * width / spanX;
  uint64_t row = offsetY * height / spanY;
  return loadedMask.Pixels[(height - 1 - row) * width + column];
}

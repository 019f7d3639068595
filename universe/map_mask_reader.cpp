#include "universe/map_mask_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/integer_reader.h"
#include "core/messages.h"
#include "core/status.h"

namespace zenomap {

namespace {

// The magic number is looked for in this much of the first line.
constexpr std::size_t kFirstLineSize = 79;
// Messages quote at most this much of a token.
constexpr std::size_t kTokenShown = 64;
// Binary data is read in blocks of this many bytes (even: whole samples).
constexpr std::size_t kBlockSize = 65536;

// Names the reason on an error line, then fails the status with the fixed
// message; false, for the caller to return. A reason may quote the file's
// text, so its control bytes are escaped.
bool RefuseMask(Status& status, const char* fileName, const std::string& reason) {
  status.Error("%s: %s", fileName, EscapeControlBytes(reason).c_str());
  status.Fail("Cannot load PGM file : %s", fileName);
  return false;
}

// False after a read that failed (not the end of the file) is refused with
// the system's reason.
bool NoReadError(FILE* stream, const char* fileName, Status& status) {
  if (!std::ferror(stream)) return true;
  return RefuseMask(status, fileName, std::string("unable to read the file: ") + std::strerror(errno));
}

bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The file's bytes: the first line, held once it was read for the magic
// number test, then the rest of the stream.
class MaskBytes {
 public:
  explicit MaskBytes(FILE* stream) : stream_(stream) {}

  // Reads the first line through its line feed, at most kFirstLineSize bytes.
  const std::string& ReadFirstLine() {
    int c;
    while (held_.size() < kFirstLineSize && (c = std::getc(stream_)) != EOF) {
      held_ += static_cast<char>(c);
      if (c == '\n') break;
    }
    return held_;
  }
  // Goes on from this position of the first line.
  void StartAt(std::size_t position) { at_ = position; }
  FILE* Stream() const { return stream_; }

  int Get() {
    if (at_ < held_.size()) return static_cast<unsigned char>(held_[at_++]);
    return std::getc(stream_);
  }
  int Peek() {
    if (at_ < held_.size()) return static_cast<unsigned char>(held_[at_]);
    const int c = std::getc(stream_);
    if (c != EOF) std::ungetc(c, stream_);
    return c;
  }
  // Up to `count` bytes; fewer only at the end of the file.
  std::size_t Read(uint8_t* out, std::size_t count) {
    std::size_t done = 0;
    for (; done < count && at_ < held_.size(); ++done) out[done] = static_cast<uint8_t>(held_[at_++]);
    return done + std::fread(out + done, 1, count - done, stream_);
  }

 private:
  FILE* stream_;
  std::string held_;
  std::size_t at_ = 0;
};

// The rest of a comment whose "#" was read: through its line end (LF, CR
// or CR LF).
void SkipComment(MaskBytes& bytes) {
  for (int c = bytes.Get(); c != EOF; c = bytes.Get()) {
    if (c == '\n') return;
    if (c == '\r') {
      if (bytes.Peek() == '\n') bytes.Get();
      return;
    }
  }
}

// Skips whitespace and comments up to the next token or the end.
void SkipSeparators(MaskBytes& bytes) {
  for (int c = bytes.Peek(); c == '#' || IsWhitespace(c); c = bytes.Peek()) {
    bytes.Get();
    if (c == '#') SkipComment(bytes);
  }
}

// A run of bytes up to whitespace, "#" or the end, which stay unread.
struct Token {
  std::string Text;       // the first kTokenShown bytes
  bool Cut = false;       // longer than that
  bool AllDigits = true;  // every byte after an optional leading sign is a digit
  bool Empty() const { return Text.empty(); }
  std::string Shown() const { return Text + (Cut ? "..." : ""); }
};

Token ReadToken(MaskBytes& bytes) {
  Token token;
  std::size_t length = 0;
  for (int c = bytes.Peek(); c != EOF && c != '#' && !IsWhitespace(c); c = bytes.Peek()) {
    bytes.Get();
    const bool sign = length == 0 && (c == '-' || c == '+');
    if (!sign && !IsDigit(c)) token.AllDigits = false;
    if (length++ < kTokenShown)
      token.Text += static_cast<char>(c);
    else
      token.Cut = true;
  }
  if (length == 1 && !IsDigit(token.Text[0])) token.AllDigits = false;
  return token;
}

// The value of a decimal number, saturated to the range of int64_t (as a
// number reader would give it) so that a huge one is refused by its range.
// A token longer than the part it keeps counts as huge.
// REQUIRES: token.AllDigits.
int64_t SaturatedValue(const Token& token) {
  const bool negative = token.Text[0] == '-';
  if (token.Cut) return negative ? INT64_MIN : INT64_MAX;
  const std::optional<IntegerRead> read = ReadInteger(token.Text, kWholeSaturated);
  ZM_ASSERT(read.has_value());
  return read->value;
}

// None after the status failed.
std::optional<int64_t> ReadHeaderNumber(MaskBytes& bytes, const char* fileName, const char* what, Status& status) {
  SkipSeparators(bytes);
  const Token token = ReadToken(bytes);
  if (token.Empty()) {
    RefuseMask(status, fileName, std::string("the header ends before the ") + what);
    return std::nullopt;
  }
  if (!token.AllDigits) {
    RefuseMask(status, fileName, "the header holds \"" + token.Shown() + "\" where the " + what + " should be");
    return std::nullopt;
  }
  return SaturatedValue(token);
}

// Moves to the first data byte: past the line end (LF or CR LF) directly
// behind the maximum, past a comment directly behind it, or past the single
// byte behind it.
void SkipDataDelimiter(MaskBytes& bytes) {
  const int c = bytes.Get();
  if (c == '#')
    SkipComment(bytes);
  else if (c == '\r' && bytes.Peek() == '\n')
    bytes.Get();
}

// True when three numbers follow `from` on the first line and the header
// they make ends before `limit`: what stands there is then binary data.
bool HeaderEndsBefore(const std::string& line, std::size_t from, std::size_t limit) {
  std::size_t at = from;
  for (int numbers = 0; numbers < 3; ++numbers) {
    while (at < line.size() && IsWhitespace(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && IsDigit(line[at])) ++at;
    if (at == start || at >= line.size() || !IsWhitespace(line[at])) return false;
  }
  return at < limit;
}

struct Magic {
  bool Binary = false;
  std::size_t End = 0;  // where the header numbers start
};

// The other Netpbm kinds, told by their magic number at the start of the
// file, with the commands that make a grey map of them: the tool given the
// file, then what its output is piped through. pamtopnm alone turns a
// colour PAM into a PPM, so ppmtopgm follows it (a grey one passes as is).
struct OtherKind {
  char Digit;
  const char* Name;
  const char* Conversion;
  const char* Pipe;
};
constexpr OtherKind kOtherKinds[] = {
    {'1', "a PBM bitmap", "pbmtopgm 1 1", ""},       {'4', "a PBM bitmap", "pbmtopgm 1 1", ""},
    {'3', "a PPM colour image", "ppmtopgm", ""},     {'6', "a PPM colour image", "ppmtopgm", ""},
    {'7', "a PAM image", "pamtopnm", " | ppmtopgm"},
};

// The name of the converted file: the extension replaced by ".pgm", never
// the name itself.
std::string GreyMapName(const std::string& name) {
  const std::size_t dot = name.rfind('.'), slash = name.rfind('/');
  const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = extension ? name.substr(0, dot) : name;
  return stem + ".pgm" == name ? stem + "-grey.pgm" : stem + ".pgm";
}

void RefuseOtherKind(const std::string& line, const char* fileName, Status& status) {
  for (const OtherKind& kind : kOtherKinds) {
    if (line.size() < 2 || line[0] != 'P' || line[1] != kind.Digit) continue;
    status.Error("%s: %s, not a grey map; convert it first, for example: %s %s%s > %s", fileName, kind.Name,
                 kind.Conversion, fileName, kind.Pipe, GreyMapName(fileName).c_str());
    break;
  }
  status.Fail("It is not PGM file : %s", fileName);
}

// "P5" or "P2" anywhere in the first line (up to a NUL byte), "P2" winning,
// unless it stands behind a complete P5 header on that line. None after the
// status failed.
std::optional<Magic> FindMagic(const std::string& firstLine, const char* fileName, Status& status) {
  const std::string line = firstLine.substr(0, firstLine.find('\0'));
  const std::size_t p5 = line.find("P5"), p2 = line.find("P2");
  if (p5 == std::string::npos && p2 == std::string::npos) {
    RefuseOtherKind(line, fileName, status);
    return std::nullopt;
  }
  if (p2 == std::string::npos || (p5 != std::string::npos && p5 < p2 && HeaderEndsBefore(line, p5 + 2, p2)))
    return Magic{true, p5 + 2};
  return Magic{false, p2 + 2};
}

struct MaskHeader {
  int64_t Width = 0;
  int64_t Height = 0;
  int64_t MaxValue = 0;
};

bool CheckMaskHeader(const char* fileName, const MaskHeader& header, Status& status) {
  if (header.Width < 1 || header.Width > kMaxMaskSide || header.Height < 1 || header.Height > kMaxMaskSide)
    return RefuseMask(status, fileName,
                      "width " + std::to_string(header.Width) + " and height " + std::to_string(header.Height) +
                          " must both be 1 to 65535");
  if (header.Width * header.Height > kMaxMaskPixels)
    return RefuseMask(status, fileName,
                      "image of " + std::to_string(header.Width) + " x " + std::to_string(header.Height) +
                          " pixels is larger than 16777216 pixels");
  if (header.MaxValue < 1 || header.MaxValue > kMaxMaskValue)
    return RefuseMask(status, fileName, "maximum value " + std::to_string(header.MaxValue) + " must be 1 to 65535");
  return true;
}

// None after the status failed.
std::optional<MaskHeader> ReadMaskHeader(MaskBytes& bytes, const char* fileName, Status& status) {
  const std::optional<int64_t> width = ReadHeaderNumber(bytes, fileName, "width", status);
  if (!width) return std::nullopt;
  const std::optional<int64_t> height = ReadHeaderNumber(bytes, fileName, "height", status);
  if (!height) return std::nullopt;
  const std::optional<int64_t> maxValue = ReadHeaderNumber(bytes, fileName, "maximum value", status);
  if (!maxValue) return std::nullopt;
  const MaskHeader header{*width, *height, *maxValue};
  if (!CheckMaskHeader(fileName, header, status)) return std::nullopt;
  return header;
}

// False after the status failed.
bool ReadPlainPixels(MaskBytes& bytes, const char* fileName, std::vector<uint16_t>& pixels, Status& status) {
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    SkipSeparators(bytes);
    const Token token = ReadToken(bytes);
    const std::string position = std::to_string(i + 1);
    if (token.Empty()) {
      if (!NoReadError(bytes.Stream(), fileName, status)) return false;
      return RefuseMask(
          status, fileName,
          "the image data ends after " + std::to_string(i) + " of " + std::to_string(pixels.size()) + " values");
    }
    if (!token.AllDigits || !IsDigit(token.Text[0]))
      return RefuseMask(status, fileName,
                        "value " + position + " of the image data is not a number: \"" + token.Shown() + "\"");
    const int64_t value = SaturatedValue(token);
    if (value > kMaxMaskValue)
      return RefuseMask(status, fileName,
                        "value " + position + " of the image data, " + token.Shown() + ", is above 65535");
    pixels[i] = static_cast<uint16_t>(value);
  }
  return true;
}

// One byte per sample up to a maximum of 255, else two, most significant
// first. False after the status failed.
bool ReadBinaryPixels(MaskBytes& bytes, const char* fileName, int64_t maxValue, std::vector<uint16_t>& pixels,
                      Status& status) {
  const std::size_t sampleSize = maxValue > 255 ? 2 : 1;
  const std::size_t total = pixels.size() * sampleSize;
  std::vector<uint8_t> block(std::min(total, kBlockSize));
  for (std::size_t done = 0; done < total;) {
    const std::size_t wanted = std::min(block.size(), total - done);
    const std::size_t got = bytes.Read(block.data(), wanted);
    if (got < wanted) {
      if (!NoReadError(bytes.Stream(), fileName, status)) return false;
      return RefuseMask(
          status, fileName,
          "the image data holds " + std::to_string(done + got) + " of " + std::to_string(total) + " bytes");
    }
    uint16_t* out = pixels.data() + done / sampleSize;
    for (std::size_t at = 0; at < got; at += sampleSize)
      *out++ = sampleSize == 1 ? block[at] : static_cast<uint16_t>(block[at] << 8 | block[at + 1]);
    done += got;
  }
  return true;
}

bool AnyPixelLit(const std::vector<uint16_t>& pixels) {
  return std::any_of(pixels.begin(), pixels.end(), [](uint16_t pixel) { return pixel != 0; });
}

// The pixels the header promises, as the magic number says they are
// stored. False after the status failed.
bool ReadPixels(MaskBytes& bytes, const char* fileName, const Magic& magic, const MaskHeader& header,
                std::vector<uint16_t>& pixels, Status& status) {
  pixels.resize(static_cast<std::size_t>(header.Width * header.Height));
  if (!magic.Binary) return ReadPlainPixels(bytes, fileName, pixels, status);
  SkipDataDelimiter(bytes);
  return ReadBinaryPixels(bytes, fileName, header.MaxValue, pixels, status);
}

// None after the status failed.
std::optional<MapMask> ReadMask(FILE* stream, const char* fileName, Status& status) {
  MaskBytes bytes(stream);
  const std::string& firstLine = bytes.ReadFirstLine();
  if (!NoReadError(stream, fileName, status)) return std::nullopt;
  const std::optional<Magic> magic = FindMagic(firstLine, fileName, status);
  if (!magic) return std::nullopt;
  bytes.StartAt(magic->End);
  const std::optional<MaskHeader> header = ReadMaskHeader(bytes, fileName, status);
  if (!header) return std::nullopt;
  MapMask mask;
  if (!ReadPixels(bytes, fileName, *magic, *header, mask.Pixels, status)) return std::nullopt;
  if (!AnyPixelLit(mask.Pixels)) {
    RefuseMask(status, fileName, "no pixel is above 0, so no planet could be placed");
    return std::nullopt;
  }
  mask.MaskWidth = static_cast<int32_t>(header->Width);
  mask.MaskHeight = static_cast<int32_t>(header->Height);
  mask.MaskMaxValue = static_cast<int32_t>(header->MaxValue);
  return mask;
}

}  // namespace

MaskRead ReadMaskImage(FILE* stream, const char* fileName) {
  MaskRead read;
  read.Mask = ReadMask(stream, fileName, read.Status);
  return read;
}

}  // namespace zenomap

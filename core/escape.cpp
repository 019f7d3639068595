/*
 * Walks the text once and sorts what stands at each position into control byte, printable ASCII,
 * well-formed UTF-8 sequence or stray byte. SequenceLength decides whether bytes from 0x80 up are
 * handled together or singly.
 */
#include "core/escape.h"

namespace zenomap {

namespace {

void AppendHex(std::string& shown, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  shown += "\\x";
  // High half first: 0x1B gives \x1b.
  shown += kDigits[byte >> 4];
  shown += kDigits[byte & 0xF];
}

void AppendControl(std::string& shown, unsigned char byte) {
  switch (byte) {
    case '\t': shown += "\\t"; return;
    case '\n': shown += "\\n"; return;
    case '\r': shown += "\\r"; return;
    default: AppendHex(shown, byte);
  }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[at] (a lead byte of
// 0xC2 or above), or 0 when the bytes there do not form one.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // 0xC0 and 0xC1 could only begin overlong two-byte forms, so they get 0, as continuation bytes
  // do.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // Tested before the following bytes are read, so a sequence cut off by the end of the text gives
  // 0.
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if (!IsContinuation(static_cast<unsigned char>(text[at + k]))) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  // Overlong forms, surrogates and code points above U+10FFFF.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F))
    return 0;
  return length;
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      AppendControl(shown, byte);
      ++i;
    } else if (byte < 0x80) {
      shown += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = SequenceLength(text, i); length > 0) {
      // U+0080..U+009F are C2 80..C2 9F.
      const bool control = byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      // U+009B arrives as C2 9B and is shown as \xc2\x9b.
      for (std::size_t k = 0; k < length; ++k) {
        if (control)
          AppendHex(shown, static_cast<unsigned char>(text[i + k]));
        else
          shown += text[i + k];
      }
      i += length;
    } else {
      // A stray byte is judged alone and i moves by one, so the byte after it may still begin a
      // valid sequence.
      if (byte < 0xA0)
        AppendHex(shown, byte);
      else
        shown += static_cast<char>(byte);
      ++i;
    }
  }
  return shown;
}

}  // namespace zenomap

/*
 * Keeps the game header in memory with its passwords encoded and moves it to and from gen.hst
 * through one layout table, used for both directions. InitGameHeader and SetPlayerPassword share
 * EncodePassword, and PlayerPasswordOf reverses it. Each encoding advances the header's mask
 * generator, so the order of these calls decides the stored bytes.
 */
#include "gamedata/gameheader.h"

#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

constexpr const char* kGenFileName = "gen.hst";
constexpr int kMaskBase = 65;  // masks are 'A'..'Z'
constexpr int kMaskRange = 26;
constexpr int kCodeOffset = 32;

// A flag is 32 bits wide in memory but takes two bytes in the file, which gives 24 + 11 + 11 + 22
// + 110 + 110 = 288 bytes.
#define HEADER_ACTIVE(p) ZM_FIELD(GameHeaderRecord, PlayerActive[p], FieldEnum16)

// clang-format off
constexpr RecordLayoutEntry kGameHeaderLayout[] = {
    ZM_BYTES(GameHeaderRecord, FirstBlock, 24),
    ZM_BYTES(GameHeaderRecord, SecondBlock, 11),
    ZM_BYTES(GameHeaderRecord, ThirdBlock, 11),
    HEADER_ACTIVE(0), HEADER_ACTIVE(1), HEADER_ACTIVE(2), HEADER_ACTIVE(3),
    HEADER_ACTIVE(4), HEADER_ACTIVE(5), HEADER_ACTIVE(6), HEADER_ACTIVE(7),
    HEADER_ACTIVE(8), HEADER_ACTIVE(9), HEADER_ACTIVE(10),
    ZM_BYTES(GameHeaderRecord, PasswordCode, kPlayerCount * kPasswordLength),
    ZM_BYTES(GameHeaderRecord, PasswordMask, kPlayerCount * kPasswordLength),
};
// clang-format on
constexpr uint16_t kGameHeaderEntries = sizeof kGameHeaderLayout / sizeof kGameHeaderLayout[0];

int PlayerIndex(uint16_t player) {
  ZM_ASSERT(player >= 1 && player <= kPlayerCount);
  return player - 1;
}

// Draws ten fresh masks and stores the text's first ten characters.
void EncodePassword(GameHeader& header, int index, const char* text) {
  GameHeaderRecord& record = header.Record();
  // Stops at ten characters, so longer text is cut.
  std::size_t length = strnlen(text, kPasswordLength);
  for (std::size_t i = 0; i < kPasswordLength; ++i) {
    // A mask is drawn for all ten positions even when the text is shorter, so every password moves
    // the generator on by the same number of draws. For example, 'A' (65) at position 0 with mask
    // 70 is stored as code 65 + 70 - 32 = 103, its mask at index 9.
    int mask = kMaskBase + header.Masks().Below(kMaskRange);
    record.PasswordMask[index][kPasswordLength - 1 - i] = static_cast<uint8_t>(mask);
    int character = i < length ? static_cast<unsigned char>(text[i]) : 0;
    record.PasswordCode[index][i] = i < length ? static_cast<uint8_t>(character + mask - kCodeOffset) : 0;
  }
}

}  // namespace

void InitGameHeader(GameHeader& header, const char* password) {
  ZM_ASSERT(password != nullptr);
  header.Record() = GameHeaderRecord{};
  for (int index = 0; index < kPlayerCount; ++index) EncodePassword(header, index, password);
}

void SetPlayerPassword(GameHeader& header, uint16_t player, const char* text) {
  int index = PlayerIndex(player);
  ZM_ASSERT(text != nullptr);
  // An empty text draws no masks either.
  if (text[0] != '\0') EncodePassword(header, index, text);
}

const char* PlayerPasswordOf(const GameHeader& header, uint16_t player, char (&buffer)[kPasswordLength + 1]) {
  int index = PlayerIndex(player);
  const GameHeaderRecord& record = header.Record();
  if (record.PlayerActive[index] == 0) return nullptr;
  int i = 0;
  for (; i < kPasswordLength && record.PasswordCode[index][i] != 0; ++i) {
    int mask = record.PasswordMask[index][kPasswordLength - 1 - i];
    // The cast to uint8_t wraps a negative result: code 10 with mask 90 gives -48, which becomes
    // character 208.
    buffer[i] = static_cast<char>(static_cast<uint8_t>(record.PasswordCode[index][i] - mask + kCodeOffset));
  }
  buffer[i] = '\0';
  return buffer;
}

Status ReadGameHeader(GameHeader& header) {
  Status status;
  // Asking for the record counts as using the header, so Exists() is true from here on even if the
  // read fails.
  GameHeaderRecord& record = header.Record();
  FileHandle stream(OpenForRead(kGenFileName, InGameDir | Optional, status));
  if (stream == nullptr) {
    // An optional file that is missing leaves the status untouched, so the failure has to be
    // marked here.
    status.MarkFailed();
    return status;
  }
  if (!ReadRecord(kGameHeaderLayout, kGameHeaderEntries, &record, stream.get()))
    status.Fail("Can't read file '%s'", kGenFileName);
  return status;
}

Status WriteGameHeader(const GameHeader& header) {
  Status status;
  if (!header.Exists()) {
    status.Fail("Cannot write gen file without first reading it.\n");
    return status;
  }
  FileHandle stream(OpenForWrite(kGenFileName, InGameDir, status));
  if (!stream) return status;
  bool ok = WriteRecord(kGameHeaderLayout, kGameHeaderEntries, &header.Record(), stream.get());
  // The close stands first in the condition so that it runs even after a failed write.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) status.Fail("Can't write to file '%s'", kGenFileName);
  return status;
}

}  // namespace zenomap

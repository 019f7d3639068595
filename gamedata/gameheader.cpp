/*
 * Keeps the one game header in a lazily created table and moves it between password text, encoded
 * bytes and gen.hst. The accessors go through Header(), which creates the record when needed, so
 * no set-up call has to come first; WriteGameHeader instead checks that a record exists. Reading
 * and writing share one layout table, which keeps the two directions in step.
 */
#include "gamedata/gameheader.h"

#include <cstring>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/lazy_table.h"
#include "gamedata/record_encoding.h"
#include "gamedata/store_random.h"

namespace zenomap {

namespace {

constexpr const char* kGenFileName = "gen.hst";
constexpr int kMaskBase = 65;  // masks are 'A'..'Z'
constexpr int kMaskRange = 26;
constexpr int kCodeOffset = 32;

using GameHeaderStore = LazyTable<GameHeaderRecord, 1>;
// Not part of the store's tables, so it outlives DataStoreExit and applies to later calls of
// InitGameHeader.
std::string initialPassword = "NOPASSWORD";

// A 32-bit value in memory but 16 bits in the file. The file size depends on it: 24 + 11 + 11 + 11
// * 2 + 110 + 110 = 288 bytes.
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

GameHeaderRecord& Header() { return *GameHeaderStore::Ensure(); }

int PlayerIndex(uint16_t player) {
  ZM_ASSERT(player >= 1 && player <= kPlayerCount);
  return player - 1;
}

// Draws ten fresh masks and stores the text's first ten characters.
void EncodePassword(int index, const char* text) {
  GameHeaderRecord& record = Header();
  std::size_t length = strnlen(text, kPasswordLength);
  for (std::size_t i = 0; i < kPasswordLength; ++i) {
    // Drawn even past the end of the text, so a password of any length uses ten random numbers and
    // later draws do not shift.
    int mask = kMaskBase + StoreRandomBelow(kMaskRange);
    record.PasswordMask[index][kPasswordLength - 1 - i] = static_cast<uint8_t>(mask);
    int character = i < length ? static_cast<unsigned char>(text[i]) : 0;
    // 'N' is 78; with mask 70 the code is 78 + 70 - 32 = 116, and decoding gives 116 - 70 + 32 =
    // 78. Printable ASCII yields codes from 65 to 184, which leaves 0 free to mark the end.
    record.PasswordCode[index][i] = i < length ? static_cast<uint8_t>(character + mask - kCodeOffset) : 0;
  }
}

}  // namespace

void SetInitialPassword(const char* text) {
  ZM_ASSERT(text != nullptr);
  initialPassword.assign(text, strnlen(text, kPasswordLength));
}

void InitGameHeader() {
  std::memset(&Header(), 0, sizeof(GameHeaderRecord));
  for (int index = 0; index < kPlayerCount; ++index) EncodePassword(index, initialPassword.c_str());
}

void SetPlayerActive(uint16_t player, uint32_t active) { Header().PlayerActive[PlayerIndex(player)] = active; }

uint32_t GetPlayerActive(uint16_t player) { return Header().PlayerActive[PlayerIndex(player)]; }

void SetPlayerPassword(uint16_t player, const char* text) {
  int index = PlayerIndex(player);
  ZM_ASSERT(text != nullptr);
  if (text[0] != '\0') EncodePassword(index, text);
}

const char* GetPlayerPassword(uint16_t player) {
  static char decoded[kPasswordLength + 1];
  int index = PlayerIndex(player);
  const GameHeaderRecord& record = Header();
  if (record.PlayerActive[index] == 0) return nullptr;
  int i = 0;
  // The bound is tested first, so a full ten-character password, which has no 0 code, stops at 10
  // and its terminator goes into the extra element.
  for (; i < kPasswordLength && record.PasswordCode[index][i] != 0; ++i) {
    int mask = record.PasswordMask[index][kPasswordLength - 1 - i];
    decoded[i] = static_cast<char>(static_cast<uint8_t>(record.PasswordCode[index][i] - mask + kCodeOffset));
  }
  decoded[i] = '\0';
  return decoded;
}

const GameHeaderRecord& GetGameHeader() { return Header(); }

bool ReadGameHeader() {
  // Fetched before the file is opened, so even a missing gen.hst leaves a header in place.
  GameHeaderRecord& record = Header();
  FileHandle stream(OpenForRead(kGenFileName, InGameDir | Optional));
  if (stream == nullptr) return false;
  if (!ReadRecord(kGameHeaderLayout, kGameHeaderEntries, &record, stream.get())) {
    PrintError("Can't read file '%s'", kGenFileName);
    return false;
  }
  return true;
}

bool WriteGameHeader() {
  if (!GameHeaderStore::Exists()) {
    PrintError("Cannot write gen file without first reading it.\n");
    return false;
  }
  FileHandle stream(OpenForWrite(kGenFileName, InGameDir));
  bool ok = WriteRecord(kGameHeaderLayout, kGameHeaderEntries, &Header(), stream.get());
  // The close stands first in the condition so that it runs even when the record write failed.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Can't write to file '%s'", kGenFileName);
  return ok;
}

}  // namespace zenomap

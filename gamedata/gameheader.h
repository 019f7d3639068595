// The game header: which players take part and each player's password, and
// the host file gen.hst (288 bytes) that holds it.
//
// The header (GameData::Header) is created zero-filled on its first use.
//
// Passwords are kept encoded, one code and one mask byte per character
// position 0..9: mask = 65 + Masks().Below(26) (drawn for positions 0..9 in
// order), code = (character + mask - 32) mod 256, or 0 past the end of the
// text; decoding is (code - mask + 32) mod 256, up to the first code 0. The
// masks are kept in reverse position order (position 9 first). The mask
// generator belongs to the header and lives as long as it: every header the
// run starts continues its sequence. Passwords are never printed or logged.
#pragma once

#include <cstdint>

#include "core/status.h"
#include "gamedata/store_random.h"
#include "gamedata/table.h"

namespace zenomap {

constexpr int kPlayerCount = 11;
constexpr int kPasswordLength = 10;
constexpr long kGameHeaderFileSize = 288;

// The header, fields in file order.
struct GameHeaderRecord {
  uint8_t FirstBlock[24];                               // carried unchanged, never interpreted
  uint8_t SecondBlock[11];                              // likewise
  uint8_t ThirdBlock[11];                               // likewise
  uint32_t PlayerActive[kPlayerCount];                  // element p-1: not 0 when player p plays
  uint8_t PasswordCode[kPlayerCount][kPasswordLength];  // [p-1][position]
  uint8_t PasswordMask[kPlayerCount][kPasswordLength];  // [p-1][9 - position]
};

class GameHeader {
 public:
  GameHeaderRecord& Record() { return record_.Slot(1); }
  const GameHeaderRecord& Record() const { return record_.Slot(1); }
  // The header was used (read, started or changed).
  bool Exists() const { return record_.Exists(); }
  StoreRandom& Masks() { return masks_; }

 private:
  Table<GameHeaderRecord, 1> record_;
  StoreRandom masks_;
};

// Sets all of the header to zero; then encodes the first 10 characters of
// the password for players 1..11 in that order, each with fresh masks.
// PlayerActive stays 0 for everyone. REQUIRES: a password.
void InitGameHeader(GameHeader& header, const char* password);

// An empty text changes nothing (the player keeps the stored password);
// otherwise its first 10 characters are encoded with fresh masks.
// REQUIRES: player 1..11, a text.
void SetPlayerPassword(GameHeader& header, uint16_t player, const char* text);

// The decoded password (at most 10 characters and a terminator) in the
// caller's buffer, which is returned; null when the player's PlayerActive
// is 0. REQUIRES: player 1..11.
const char* PlayerPasswordOf(const GameHeader& header, uint16_t player, char (&buffer)[kPasswordLength + 1]);

// Reads gen.hst from the game directory into the header. A missing file
// fails without a message, one that cannot be opened stops the status
// (core/files.h); a short read adds "Can't read file '%s'" and fails.
Status ReadGameHeader(GameHeader& header);

// Writes gen.hst (288 bytes) to the game directory. Fails with "Cannot write
// gen file without first reading it.\n" when the header was never used, and
// with "Can't write to file '%s'" when a write or the close failed. A file
// that cannot be opened stops the status (OpenForWrite).
Status WriteGameHeader(const GameHeader& header);

}  // namespace zenomap

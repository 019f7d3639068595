// The game header: which players take part and each player's password, and
// the host file gen.hst (288 bytes) that holds it.
//
// The header is created zero-filled on the first use of any operation below
// and freed by the data store's clean-up registry (DataStoreExit).
//
// Passwords are kept encoded, one code and one mask byte per character
// position 0..9: mask = 65 + StoreRandomBelow(26) (drawn for positions 0..9
// in order), code = (character + mask - 32) mod 256, or 0 past the end of
// the text; decoding is (code - mask + 32) mod 256, up to the first code 0.
// The masks are kept in reverse position order (position 9 first).
// Passwords are never printed or logged.
#pragma once

#include <cstdint>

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

// The password every player gets from InitGameHeader: the first 10
// characters of the text (default "NOPASSWORD"). Kept for the whole process;
// the run hands it over from its InitialPassword setting before the
// construction. REQUIRES: text given.
void SetInitialPassword(const char* text);

// Creates the header if absent and sets all of it to zero; then encodes the
// initial password for players 1..11 in that order, each with fresh masks.
// PlayerActive stays 0 for everyone.
void InitGameHeader();

// REQUIRES for the player operations: player 1..11 (else AssertionFailed).
void SetPlayerActive(uint16_t player, uint32_t active);
uint32_t GetPlayerActive(uint16_t player);

// An empty text changes nothing (the player keeps the stored password);
// otherwise its first 10 characters are encoded with fresh masks.
// REQUIRES: text given.
void SetPlayerPassword(uint16_t player, const char* text);

// The decoded password (at most 10 characters and a terminator) in a buffer
// of the store that the next call overwrites; null when the player's
// PlayerActive is 0.
const char* GetPlayerPassword(uint16_t player);

// The raw header (for the whole-game reader and the tests).
const GameHeaderRecord& GetGameHeader();

// Reads gen.hst from the game directory into the header (created if
// absent). Returns false without a message when the file is missing, and
// after "Can't read file '%s'" on a short read.
bool ReadGameHeader();

// Writes gen.hst (288 bytes) to the game directory. Returns false after
// "Cannot write gen file without first reading it.\n" when the header was
// never created, and after "Can't write to file '%s'" when a write or the
// close failed. A failed open stops the run (OpenForWrite).
bool WriteGameHeader();

}  // namespace zenomap

// The race names of race.nm: for each player 1..11 a long name (30
// characters), a short name (20) and an adjective (12).
//
// race.nm is 682 bytes of space-padded names without terminators: the 11 long
// names, then the 11 short names, then the 11 adjectives. In memory each name
// is a terminated text without the trailing spaces; a field that is all
// spaces reads as "NoName".
//
// The table is created empty on the first use of any operation here and
// registers one release function in the clean-up registry (the data store
// must be started, DataStoreInit); the release frees every text and leaves
// the table empty again, so that a later use starts afresh.
#pragma once

namespace zenomap {

constexpr int kRaceNamePlayers = 11;
constexpr int kRaceLongNameLength = 30;   // buffer of 31 bytes
constexpr int kRaceShortNameLength = 20;  // buffer of 21 bytes
constexpr int kRaceAdjectiveLength = 12;  // buffer of 13 bytes

// Reads race.nm from the game directory, else from the root directory.
// False without a message when it is found nowhere; false after
// "Can't read file '%s'" (naming the path) when it holds fewer than 682
// bytes, leaving the names as they were. Bytes after the 682nd are ignored.
bool ReadRaceNames();

// Writes race.nm into the game directory. False after
// "Cannot write race names file without first reading it.\n" when the names
// were neither read nor started (StartRaceNames); false after
// "Can't write to file '%s'" when a write or the close fails.
bool WriteRaceNames();

// Gives every player three empty names, as if a race.nm of spaces had been
// read but without the "NoName" replacement, so that a table can be built
// from nothing (the data tool) and written. Not used by the generator.
void StartRaceNames();

// The player's text; copied into the buffer (31, 21 or 13 bytes) when one is
// given, and returned (the buffer, or the store's own text, which stays valid
// until the names are read again or released). An empty text when the names
// were never read. REQUIRES: player 1..11.
const char* GetRaceLongName(int player, char* buffer = nullptr);
const char* GetRaceShortName(int player, char* buffer = nullptr);
const char* GetRaceAdjective(int player, char* buffer = nullptr);

// Stores at most 30, 20 or 12 characters of the text.
// REQUIRES: player 1..11, a text, and the names read (or started) before.
void SetRaceLongName(int player, const char* text);
void SetRaceShortName(int player, const char* text);
void SetRaceAdjective(int player, const char* text);

}  // namespace zenomap

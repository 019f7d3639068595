// The race names of race.nm: for each player 1..11 a long name (30
// characters), a short name (20) and an adjective (12).
//
// race.nm is 682 bytes of space-padded names without terminators: the 11 long
// names, then the 11 short names, then the 11 adjectives. In memory each name
// is a terminated text without the trailing spaces; a field that is all
// spaces reads as "NoName". Before a read (or StartRaceNames) every text is
// empty.
#pragma once

#include "core/status.h"

namespace zenomap {

struct GameData;

constexpr int kRaceNamePlayers = 11;
constexpr int kRaceLongNameLength = 30;   // buffer of 31 bytes
constexpr int kRaceShortNameLength = 20;  // buffer of 21 bytes
constexpr int kRaceAdjectiveLength = 12;  // buffer of 13 bytes

// The three names of a player, each a terminated text.
struct RaceName {
  char Long[kRaceLongNameLength + 1];
  char Short[kRaceShortNameLength + 1];
  char Adjective[kRaceAdjectiveLength + 1];
};

// GameData::RaceNames.
struct RaceNameTable {
  RaceName Names[kRaceNamePlayers]{};  // player p at p - 1
  bool Read = false;                   // names were read or started: only then may they be set or written

  // REQUIRES: player 1..11 (else AssertionFailed).
  const RaceName& Of(int player) const;
};

// Reads race.nm into data.RaceNames from the game directory, else the root
// directory, else the installed data directory (OpenGlobalFile). Fails
// without a message when it is found nowhere, stops the status when it is
// there but cannot be opened; fails after "Can't read file '%s'" (naming
// the path) when it holds fewer than 682 bytes, leaving the names as they
// were. Bytes after the 682nd are ignored.
Status ReadRaceNames(GameData& data);

// Writes race.nm into the game directory. Fails with "Cannot write race
// names file without first reading it.\n" when the names were neither read
// nor started, and with "Can't write to file '%s'" when a write or the close
// fails. A file that cannot be opened stops the status (OpenForWrite).
Status WriteRaceNames(const RaceNameTable& names);

// Gives every player three empty names, as if a race.nm of spaces had been
// read but without the "NoName" replacement, so that a table can be built
// from nothing (the data tool) and written. Not used by the generator.
void StartRaceNames(RaceNameTable& names);

// Store at most 30, 20 or 12 characters of the text.
// REQUIRES: player 1..11, a text, and the names read (or started) before.
void SetRaceLongName(RaceNameTable& names, int player, const char* text);
void SetRaceShortName(RaceNameTable& names, int player, const char* text);
void SetRaceAdjective(RaceNameTable& names, int player, const char* text);

}  // namespace zenomap

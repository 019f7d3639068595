// The host's auxiliary per-game state (auxdata.hst) and the ships' cloak and
// shield words (cloakc.hst).
//
// The data is set up on the first use of any operation below: its version
// comes from the environment variable ZORAX_VERSION when that holds the
// number 3 or 4 (a valid value is remembered for later set-ups), else 4; the
// minor version is 0. All arrays start zero and the release is entered once
// in the clean-up registry (so the data store must be started,
// DataStoreInit).
//
// The set-up also hands ResetShipAux to CreateShip and RemoveFromBuildQueue
// to CancelStarbaseBuildOrder (gamedata/ships.h, gamedata/starbases.h).
// The generator links none of this: it neither reads nor writes the host's
// auxiliary data, turn files or whole games.
#pragma once

#include <cstdint>
#include <cstdio>

namespace zenomap {

constexpr int kAuxShipSlots = 1000;   // index = ship id, 0 belongs to no ship
constexpr int kAuxPlanetSlots = 501;  // index = planet id
constexpr int kAuxPlayerSlots = 13;   // players (races) 0..12
constexpr int kBuildQueueSize = 500;
constexpr uint16_t kBuildQueueEntryFileSize = 26;
constexpr uint16_t kShipLockedBit = 32768;  // ShipControl: may not be handed over

struct AuxVersion {
  uint8_t Major;  // 3 or 4
  uint8_t Minor;
};

// One entry of the starbase build queue (26 bytes in the file).
struct BuildQueueEntry {
  uint16_t BaseId;     // planet id; 0 ends the queue
  uint16_t Order[6];   // as the starbase's BuildOrder
  uint16_t MatchWord;  // 0xFFFF matches anything; 0 or 1 in version 3 files
  uint32_t Owner;
  uint32_t Points;     // accumulated queue points
  uint8_t Carried[4];  // carried unchanged
};

AuxVersion GetAuxVersion();

// Sets up if needed, empties the build queue and marks a new game.
void InitAuxData();

// Reads auxdata.hst from the game directory. A missing file is not an error:
// the data is set up as by InitAuxData (not loaded) and the result is true.
// Refuses a major version other than 3 or 4 ("Game data files are
// incompatible -- they are version %u.%u.\n") and a file whose turn record
// differs from ReferenceTurn after LoadTurnState ("AUXDATA.HST file is from
// turn %u. It is stale and must be deleted.\n"); these and every short read
// print "Unable to read from file 'auxdata.hst'" and give false, leaving the
// data as far as it was read.
bool ReadAuxData();

// True without writing unless auxdata.hst was read successfully (or when a
// new game was marked since). Otherwise writes it in the layout of its
// version; false after "Cannot write auxdata file without first reading
// it.\n" when the read did not reach the file's end, and after "Unable to
// write to file 'auxdata.hst'" when a write or the close failed.
bool WriteAuxData();

// True once auxdata.hst was read successfully; true while marked a new game.
bool IsAuxDataLoaded();
bool IsAuxDataNewGame();

// ShipControl and ShipFormerOwner of the ship become 0; then the ship is
// locked (ShipControl 32768) when bit (owner mod 32) of ShipFormerOwner
// element 0 is set. The owner is read from the ship table (0 for a free
// slot). REQUIRES: ship id 1..999.
void ResetShipAux(uint16_t shipId);

// Per-ship words by index 0..999 (REQUIRES: index below 1000).
uint16_t GetShipStatusWord(uint16_t index);  // bit 15 = cloaked
void SetShipStatusWord(uint16_t index, uint16_t value);
uint16_t GetShipShieldWord(uint16_t index);
void SetShipShieldWord(uint16_t index, uint16_t value);
uint16_t GetShipControl(uint16_t index);
void SetShipControl(uint16_t index, uint16_t value);
uint16_t GetShipFormerOwner(uint16_t index);  // element 0: player bit mask
void SetShipFormerOwner(uint16_t index, uint16_t value);

// Relation bits of player p towards q. REQUIRES: p, q 0..12.
uint16_t GetPlayerRelation(uint16_t p, uint16_t q);
void SetPlayerRelation(uint16_t p, uint16_t q, uint16_t bits);

// REQUIRES: race 1..12 (else AssertionFailed).
uint32_t GetActivityLevel(uint16_t race);
void SetActivityLevel(uint16_t race, uint32_t value);

// The build queue: the entries before the first with base id 0.
uint16_t GetBuildQueueCount();
// REQUIRES: index below GetBuildQueueCount().
const BuildQueueEntry& GetBuildQueueEntry(uint16_t index);
// Removes the base's entry: later entries move up one place, the count drops
// by one and the place freed behind the last entry gets base id 0. Returns
// false, changing nothing, when the base has no entry. Used when a
// starbase's build order is cancelled.
bool RemoveFromBuildQueue(uint16_t baseId);

// Reads cloakc.hst from the game directory (N = file size / 4): N cloak
// words for ship ids 1..N, then N shield words; only ships that exist take
// them (a non-zero cloak word sets bit 15 of the status word, zero clears
// it). A missing file prints the warning "CLOAKC.HST file does not exist!"
// and gives false; a short read prints "Unable to read info for ship %u in
// CLOAKC.HST file" or "Unable to read shield info for ship %u in CLOAKC.HST
// file" and gives false.
bool ReadCloakControl();
// The reading part of ReadCloakControl on a stream open at its start; N
// comes from the stream's length. A stream that ends before its length
// promised (a file cut while it is read) gives the short-read messages.
bool ReadCloakControlFrom(FILE* stream);

// Writes cloakc.hst: for version 4, N = the N of the last read (at most 999)
// or 999 when none was read; for version 3, N = 500. N cloak words (1 for a
// ship in use whose status word has bit 15, else 0), then N shield words (0
// for ids not in use). False after "Unable to write to file 'cloakc.hst'"
// when a write or the close failed.
bool WriteCloakControl();

// Tests only: forget the version remembered from ZORAX_VERSION.
void ForgetAuxVersionSetting();

}  // namespace zenomap

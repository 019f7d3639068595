// The host's auxiliary per-game state (auxdata.hst) and the ships' cloak and
// shield words (cloakc.hst): an AuxState, part of the HostGame its caller
// owns (hostfiles/gamefiles.h).
//
// A fresh AuxState has the version it is made with (AuxVersionFromEnvironment
// for a program's own games), every array zero, no build queue, and is
// neither loaded nor a new game. The generator links none of this: it
// neither reads nor writes the host's auxiliary data, turn files or whole
// games.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/status.h"
#include "gamedata/ships.h"

namespace zenomap {

struct TurnState;

constexpr int kAuxShipSlots = 1000;   // index = ship id, 0 belongs to no ship
constexpr int kAuxPlanetSlots = 501;  // index = planet id
constexpr int kAuxPlayerSlots = 13;   // players (races) 0..12
constexpr int kBuildQueueSize = 500;
constexpr uint16_t kBuildQueueEntryFileSize = 26;
constexpr uint16_t kShipLockedBit = 32768;    // ShipControl: may not be handed over
constexpr uint16_t kShipCloakedBit = 0x8000;  // ShipStatusWords
constexpr int kCarriedBlockSize = 16;

struct AuxVersion {
  uint8_t Major;  // 3 or 4
  uint8_t Minor;
};

// Major version 3 or 4 when ZORAX_VERSION holds exactly that number (blanks
// may stand before it), else 4; minor version 0.
AuxVersion AuxVersionFromEnvironment();

// One entry of the starbase build queue (26 bytes in the file).
struct BuildQueueEntry {
  uint16_t BaseId;     // planet id; 0 ends the queue
  uint16_t Order[6];   // as the starbase's BuildOrder
  uint16_t MatchWord;  // 0xFFFF matches anything; 0 or 1 in version 3 files
  uint32_t Owner;
  uint32_t Points;     // accumulated queue points
  uint8_t Carried[4];  // carried unchanged
};

// A block of auxdata.hst with an id other than 1..6, kept whole.
struct AuxExtensionBlock {
  uint16_t Id;
  std::vector<uint8_t> Data;
};

struct AuxState {
  explicit AuxState(AuxVersion version) : Version(version) {}

  AuxVersion Version;
  std::array<uint8_t, kAuxPlanetSlots> PlanetAuxBytes{};
  uint16_t PlayerRelations[kAuxPlayerSlots][kAuxPlayerSlots]{};  // bits of p towards q
  std::array<uint16_t, kAuxShipSlots> ShipStatusWords{};         // bit 15 = cloaked
  std::array<uint16_t, kAuxShipSlots> ShipShieldWords{};
  std::array<uint16_t, kAuxShipSlots> ShipControl{};
  std::array<uint16_t, kAuxShipSlots> ShipFormerOwner{};  // element 0: player bit mask
  // The queue: the entries before the first with base id 0 (BuildQueueCount).
  std::array<BuildQueueEntry, kBuildQueueSize> BuildQueue{};
  uint16_t BuildQueueCount = 0;
  std::array<uint32_t, kAuxPlayerSlots> ActivityLevels{};  // races 1..12
  std::array<uint8_t, kCarriedBlockSize> CarriedBlock{};
  std::vector<AuxExtensionBlock> ExtensionBlocks;
  bool Loaded = false;      // auxdata.hst was read successfully
  bool NewGame = false;     // no auxdata.hst existed, or InitAuxData ran
  bool Complete = false;    // a read of auxdata.hst reached its end
  int CloakShipCount = -1;  // N of the last cloakc.hst read; -1 = none
};

// Empties the build queue and marks a new game.
void InitAuxData(AuxState& aux);

// Reads auxdata.hst from the game directory. A missing file is not an error:
// the data is set up as by InitAuxData (not loaded). Refuses a major version
// other than 3 or 4 ("Game data files are incompatible -- they are version
// %u.%u.\n") and a file whose turn record differs from the Reference turn
// after LoadTurnState ("AUXDATA.HST file is from turn %u. It is stale and
// must be deleted.\n"); these and every short read add "Unable to read from
// file 'auxdata.hst'" and fail, leaving the data as far as it was read. A
// file (auxdata.hst or a turn file) that is there but cannot be opened
// stops the status with the open's message alone (core/files.h).
Status ReadAuxData(AuxState& aux, TurnState& turns);

// Ok without writing unless auxdata.hst was read successfully (or when a new
// game was marked since). Otherwise writes it in the layout of its version,
// stamped with the Reference turn; fails with "Cannot write auxdata file
// without first reading it.\n" when the read did not reach the file's end,
// and with "Unable to write to file 'auxdata.hst'" when a write or the close
// failed. A file that cannot be opened stops the status (OpenForWrite).
Status WriteAuxData(const AuxState& aux, const TurnState& turns);

// ShipControl and ShipFormerOwner of the ship become 0; then the ship is
// locked (ShipControl 32768) when bit (owner mod 32) of ShipFormerOwner
// element 0 is set. The owner is read from the ship table (0 for a free
// slot). REQUIRES: ship id 1..999.
void ResetShipAux(AuxState& aux, const ShipTable& ships, uint16_t shipId);

// Removes the base's entry from the build queue: later entries move up one
// place, the count drops by one and the place freed behind the last entry
// gets base id 0. Returns false, changing nothing, when the base has no
// entry. Used when a starbase's build order is cancelled.
bool RemoveFromBuildQueue(AuxState& aux, uint16_t baseId);

// Reads cloakc.hst from the game directory (N = file size / 4): N cloak
// words for ship ids 1..N, then N shield words; only ships that exist take
// them (a non-zero cloak word sets bit 15 of the status word, zero clears
// it). A missing file gives the warning "CLOAKC.HST file does not exist!"
// and fails; a short read fails with "Unable to read info for ship %u in
// CLOAKC.HST file" or "Unable to read shield info for ship %u in CLOAKC.HST
// file". A file that is there but cannot be opened stops the status.
Status ReadCloakControl(AuxState& aux, const ShipTable& ships);
// The reading part of ReadCloakControl on a stream open at its start; N
// comes from the stream's length. A stream that ends before its length
// promised (a file cut while it is read) gives the short-read messages.
Status ReadCloakControlFrom(AuxState& aux, const ShipTable& ships, FILE* stream);

// Writes cloakc.hst: for version 4, N = the N of the last read (at most 999)
// or 999 when none was read; for version 3, N = 500. N cloak words (1 for a
// ship in use whose status word has bit 15, else 0), then N shield words (0
// for ids not in use). Fails with "Unable to write to file 'cloakc.hst'"
// when a write or the close failed; a file that cannot be opened stops the
// status (OpenForWrite).
Status WriteCloakControl(const AuxState& aux, const ShipTable& ships);

}  // namespace zenomap

// The in-memory auxiliary data shared by the operations of hostfiles/auxdata
// (set-up and accessors), hostfiles/auxdata_file (auxdata.hst) and
// hostfiles/auxdata_cloak (cloakc.hst). Not for use outside them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hostfiles/auxdata.h"

namespace zenomap {

constexpr int kCarriedBlockSize = 16;

// A block of auxdata.hst with an id other than 1..6, kept whole.
struct AuxExtensionBlock {
  uint16_t Id;
  std::vector<uint8_t> Data;
};

struct AuxState {
  AuxVersion Version{};
  std::array<uint8_t, kAuxPlanetSlots> PlanetAuxBytes{};
  uint16_t PlayerRelations[kAuxPlayerSlots][kAuxPlayerSlots]{};
  std::array<uint16_t, kAuxShipSlots> ShipStatusWords{};
  std::array<uint16_t, kAuxShipSlots> ShipShieldWords{};
  std::array<uint16_t, kAuxShipSlots> ShipControl{};
  std::array<uint16_t, kAuxShipSlots> ShipFormerOwner{};
  std::array<BuildQueueEntry, kBuildQueueSize> BuildQueue{};
  uint16_t BuildQueueCount = 0;
  std::array<uint32_t, kAuxPlayerSlots> ActivityLevels{};
  std::array<uint8_t, kCarriedBlockSize> CarriedBlock{};
  std::vector<AuxExtensionBlock> ExtensionBlocks;
  bool Loaded = false;      // auxdata.hst was read successfully
  bool NewGame = false;     // no auxdata.hst existed, or InitAuxData ran
  bool Complete = false;    // a read of auxdata.hst reached its end
  int CloakShipCount = -1;  // N of the last cloakc.hst read; -1 = none
};

// The data, set up on first use.
AuxState& Aux();
// True when the data is set up (without setting it up).
bool AuxIsSetUp();
// Recounts the build queue: the entries before the first with base id 0.
void CountBuildQueue(AuxState& state);

}  // namespace zenomap

/*
 * Picks the auxiliary data version and edits an AuxState in memory: marking a new game, resetting
 * one ship's words, dropping a base from the build queue. The queue's count and the zero base id
 * behind its last entry change together, so both mark the same end.
 */
#include "hostfiles/auxdata.h"

#include <cstdlib>
#include <optional>

#include "core/integer_reader.h"
#include "core/messages.h"

namespace zenomap {

AuxVersion AuxVersionFromEnvironment() {
  const char* text = std::getenv("ZORAX_VERSION");
  uint8_t major = 4;
  if (text != nullptr && *text != '\0') {
    const std::optional<IntegerRead> number = ReadInteger(text, kPaddedInt64);
    if (number && (number->value == 3 || number->value == 4)) major = static_cast<uint8_t>(number->value);
  }
  return AuxVersion{major, 0};
}

void InitAuxData(AuxState& aux) {
  aux.BuildQueue.fill(BuildQueueEntry{});
  aux.BuildQueueCount = 0;
  aux.NewGame = true;
}

void ResetShipAux(AuxState& aux, const ShipTable& ships, uint16_t shipId) {
  // Id 0 must not pass: element 0 of ShipFormerOwner is the player mask tested below, and the
  // reset would wipe it.
  ZM_ASSERT(shipId >= 1 && shipId <= kShipCount);
  aux.ShipControl[shipId] = 0;
  aux.ShipFormerOwner[shipId] = 0;
  uint32_t owner = ships.Has(shipId) ? ships.At(shipId).Owner : 0;
  if ((static_cast<uint32_t>(aux.ShipFormerOwner[0]) >> (owner % 32)) & 1u) aux.ShipControl[shipId] = kShipLockedBit;
}

bool RemoveFromBuildQueue(AuxState& aux, uint16_t baseId) {
  uint16_t place = 0;
  while (place < aux.BuildQueueCount && aux.BuildQueue[place].BaseId != baseId) ++place;
  if (baseId == 0 || place == aux.BuildQueueCount) return false;
  // Removing 7 from 5, 7, 9 finds place 1: 9 moves to index 1, the count becomes 2 and index 2
  // gets base id 0.
  for (uint16_t i = place; i + 1 < aux.BuildQueueCount; ++i) aux.BuildQueue[i] = aux.BuildQueue[i + 1];
  --aux.BuildQueueCount;
  aux.BuildQueue[aux.BuildQueueCount].BaseId = 0;
  return true;
}

}  // namespace zenomap

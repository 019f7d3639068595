/*
 * Keeps the auxiliary game state in one block that Aux creates on first access and the clean-up
 * registry releases. The accessors go through Aux, so even a read can trigger the set-up, while
 * AuxIsSetUp and the two flag queries only look. Once set up, the hooks let ship creation and
 * cancelled build orders change the same block. The build queue is kept packed, with its count
 * cached beside it.
 */
#include "hostfiles/auxdata.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "core/cleanup.h"
#include "core/integer_reader.h"
#include "core/messages.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "hostfiles/auxdata_state.h"

namespace zenomap {

namespace {

std::unique_ptr<AuxState> aux;
uint8_t rememberedMajor = 0;  // a valid ZORAX_VERSION seen before, else 0

void ReleaseAux() { aux.reset(); }

// 3 or 4 when the variable holds exactly that number (blanks may stand
// before it), else 0.
uint8_t VersionFromEnvironment() {
  const char* text = std::getenv("ZORAX_VERSION");
  if (text == nullptr || *text == '\0') return 0;
  const std::optional<IntegerRead> number = ReadInteger(text, kPaddedInt64);
  if (!number || (number->value != 3 && number->value != 4)) return 0;
  return static_cast<uint8_t>(number->value);
}

uint8_t SetUpMajorVersion() {
  // An unset or invalid variable leaves the remembered version alone: once 3 was seen, a later
  // set-up without the variable still gives 3.
  if (uint8_t major = VersionFromEnvironment()) rememberedMajor = major;
  return rememberedMajor != 0 ? rememberedMajor : 4;
}

}  // namespace

AuxState& Aux() {
  if (aux == nullptr) {
    // The block is in place before the hooks are handed over, because both hook functions call Aux
    // and must find it there.
    aux = std::make_unique<AuxState>();
    aux->Version = AuxVersion{SetUpMajorVersion(), 0};
    RegisterCleanup(ReleaseAux);
    // From here on new ships and cancelled build orders reach the data.
    SetShipCreatedHook(ResetShipAux);
    SetBuildOrderCancelledHook([](uint16_t planetId) { RemoveFromBuildQueue(planetId); });
  }
  return *aux;
}

bool AuxIsSetUp() { return aux != nullptr; }

void CountBuildQueue(AuxState& state) {
  // The bound is tested first, so a full queue of 500 entries without an end mark stops at 500 and
  // is not read past its end.
  uint16_t count = 0;
  while (count < kBuildQueueSize && state.BuildQueue[count].BaseId != 0) ++count;
  state.BuildQueueCount = count;
}

void ForgetAuxVersionSetting() { rememberedMajor = 0; }

AuxVersion GetAuxVersion() { return Aux().Version; }

void InitAuxData() {
  AuxState& state = Aux();
  // Only the queue is emptied; relations, activity levels and the ships' words keep their values.
  state.BuildQueue.fill(BuildQueueEntry{});
  state.BuildQueueCount = 0;
  state.NewGame = true;
}

bool IsAuxDataLoaded() { return AuxIsSetUp() && aux->Loaded; }
bool IsAuxDataNewGame() { return AuxIsSetUp() && aux->NewGame; }

void ResetShipAux(uint16_t shipId) {
  ZM_ASSERT(shipId >= 1 && shipId <= kShipCount);
  AuxState& state = Aux();
  state.ShipControl[shipId] = 0;
  state.ShipFormerOwner[shipId] = 0;
  // The shift stays below 32 because a wider one is undefined for a 32-bit value. With mask 8,
  // owner 3 gives 8 >> 3 = 1 and the ship is locked, while owner 2 gives 2, whose lowest bit is
  // clear.
  uint32_t owner = ShipExists(shipId) ? GetShipOwner(shipId) : 0;
  if ((static_cast<uint32_t>(state.ShipFormerOwner[0]) >> (owner % 32)) & 1u)
    state.ShipControl[shipId] = kShipLockedBit;
}

namespace {
// Returns a reference so that getters and setters share one range check; index 0 is allowed, since
// ShipFormerOwner keeps its player mask there.
uint16_t& ShipWord(std::array<uint16_t, kAuxShipSlots>& words, uint16_t index) {
  ZM_ASSERT(index < kAuxShipSlots);
  return words[index];
}
}  // namespace

uint16_t GetShipStatusWord(uint16_t index) { return ShipWord(Aux().ShipStatusWords, index); }
void SetShipStatusWord(uint16_t index, uint16_t value) { ShipWord(Aux().ShipStatusWords, index) = value; }
uint16_t GetShipShieldWord(uint16_t index) { return ShipWord(Aux().ShipShieldWords, index); }
void SetShipShieldWord(uint16_t index, uint16_t value) { ShipWord(Aux().ShipShieldWords, index) = value; }
uint16_t GetShipControl(uint16_t index) { return ShipWord(Aux().ShipControl, index); }
void SetShipControl(uint16_t index, uint16_t value) { ShipWord(Aux().ShipControl, index) = value; }
uint16_t GetShipFormerOwner(uint16_t index) { return ShipWord(Aux().ShipFormerOwner, index); }
void SetShipFormerOwner(uint16_t index, uint16_t value) { ShipWord(Aux().ShipFormerOwner, index) = value; }

uint16_t GetPlayerRelation(uint16_t p, uint16_t q) {
  ZM_ASSERT(p < kAuxPlayerSlots && q < kAuxPlayerSlots);
  return Aux().PlayerRelations[p][q];
}

void SetPlayerRelation(uint16_t p, uint16_t q, uint16_t bits) {
  ZM_ASSERT(p < kAuxPlayerSlots && q < kAuxPlayerSlots);
  Aux().PlayerRelations[p][q] = bits;
}

uint32_t GetActivityLevel(uint16_t race) {
  // Slot 0 exists in the array and is stored in the file, but cannot be reached through these two
  // functions.
  ZM_ASSERT(race >= 1 && race <= 12);
  return Aux().ActivityLevels[race];
}

void SetActivityLevel(uint16_t race, uint32_t value) {
  ZM_ASSERT(race >= 1 && race <= 12);
  Aux().ActivityLevels[race] = value;
}

uint16_t GetBuildQueueCount() { return Aux().BuildQueueCount; }

const BuildQueueEntry& GetBuildQueueEntry(uint16_t index) {
  AuxState& state = Aux();
  // Checked against the count, not the array size. The returned reference names a place in the
  // queue, so after a removal it may show a different entry.
  ZM_ASSERT(index < state.BuildQueueCount);
  return state.BuildQueue[index];
}

bool RemoveFromBuildQueue(uint16_t baseId) {
  AuxState& state = Aux();
  uint16_t place = 0;
  while (place < state.BuildQueueCount && state.BuildQueue[place].BaseId != baseId) ++place;
  if (baseId == 0 || place == state.BuildQueueCount) return false;
  // Removing 7 from 7, 9, 12 moves the others up to 9, 12, 12; the last place then gets base id 0.
  for (uint16_t i = place; i + 1 < state.BuildQueueCount; ++i) state.BuildQueue[i] = state.BuildQueue[i + 1];
  --state.BuildQueueCount;
  // The count was lowered first, so it is now the index of the freed place. The 0 there matters
  // because the file stores no count and CountBuildQueue stops at it.
  state.BuildQueue[state.BuildQueueCount].BaseId = 0;
  return true;
}

}  // namespace zenomap

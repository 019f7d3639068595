// Ion storms (grey.hst) and the reference file of homeworlds (refdata.hst),
// two small host files that complete a new game.
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

constexpr int kIonStormSlots = 50;
constexpr long kGreyFileSize = 2869;
constexpr long kReferenceFileSize = 166;

struct IonStorm {
  uint16_t X = 0, Y = 0;
  uint16_t Radius = 0;
  uint16_t Voltage = 0;
  uint16_t Heading = 0;  // 0..359
  bool Taken = false;
};
using IonStormTable = std::array<IonStorm, kIonStormSlots + 1>;  // slots 1..50

// With CreateIonStorms on, draws IonStormsNumber storms into random slots;
// always writes grey.hst (only zeros without storms).
// REQUIRES: the star map and ChosenHomeworld of the current universe. The
// status fails when no centre far enough from the homeworlds is found within
// a bound of draws, and with "Can't write file '%s'" (or the open's message)
// when grey.hst cannot be written.
Status GenerateIonStorms(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings);

// Writes refdata.hst: 0, 2, 0, then each player's homeworld id (0 for a race
// that does not play or owns no planets), then 69 zero words. The status
// fails as GenerateIonStorms's does when the file cannot be written.
Status WriteReferenceFile(const HomeworldIds& homeworlds, const GeneratorSettings& settings);

// Readers of the two files in the game directory. The status fails when the
// file is missing, cannot be read or is shorter than its fixed size.
Status ReadIonStormFile(IonStormTable& storms);
Status ReadReferenceFile(HomeworldIds& homeworlds);

}  // namespace zenomap

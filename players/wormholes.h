// Wormholes: pairs of points joined by a passage, drawn under spacing rules
// and written as the text file wormhole.txt that the host reads at its start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

struct WormholeRecord {
  int32_t StartX = 0, StartY = 0;
  int32_t EndX = 0, EndY = 0;
  int32_t Mass = 0;  // negative for a one-way wormhole
  int32_t Instability = 0;
  int32_t StartTargetX = 0, StartTargetY = 0;  // the start itself when it does not move
  int32_t EndTargetX = 0, EndTargetY = 0;      // the end itself when it does not move
};

// The points drawn for wormholes, counted against MaxWormholesCounter. The
// count is 64-bit, so that it passes even the largest limit (2147483647)
// and the draws end.
struct WormholePointCounter {
  int64_t drawn = 0;
  // Counts one more point; false once more than limit points were drawn.
  bool CountPoint(int32_t limit) { return ++drawn <= limit; }
};

// Draws WormholeNumber wormholes and writes wormhole.txt in the game
// directory (four header lines, then one line per wormhole).
// REQUIRES: the star map, Present and ChosenHomeworld of the current
// universe. The status fails with "Cannot create wormholes. Too many
// iterations." once more than MaxWormholesCounter points were drawn, and
// with "Can't write file '%s'" (or the open's message) when the file cannot
// be written.
Status GenerateWormholes(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings);

// One record line of wormhole.txt, line feed included.
std::string FormatWormholeLine(const WormholeRecord& wormhole);

// Reads the record lines of wormhole.txt from the game directory (lines
// starting with "#" are skipped). The status fails when the file is missing
// or cannot be read, and with an error naming the file and line when a line
// does not hold the ten columns.
Status ReadWormholeFile(std::vector<WormholeRecord>& wormholes);

}  // namespace zenomap

// Building a new star map: which planets take part, where each lies, the
// repairs that keep present planets strictly inside the map rectangle and
// PlanetsMinDistance apart, the optional coordinate-sum step, and the map
// files xyplan.dat and xyplan.hst in the game directory. Every draw is a
// Below of the generator passed in, in the order given below; one seed and
// one set of settings give one map.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/status.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/construction_options.h"
#include "universe/map_mask.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// The sums of all 500 X and all 500 Y coordinates of a finished map when the
// coordinate-sum step runs (FixMapChecksums Yes, no -u, not in test mode).
constexpr int32_t ExpectedSumX = 1000000;
constexpr int32_t ExpectedSumY = 1000000;

// The generator's map rectangle (WraparoundRectangle), in this order and
// never reordered. A present planet lies at x1 < X < x2 and y1 < Y < y2.
struct MapRectangle {
  uint16_t x1, y1, x2, y2;
};
MapRectangle GeneratorRectangle(const GeneratorSettings& settings);

struct MapPosition {
  uint16_t X, Y;
};

// One record of the working map and of xyplan.dat: X, Y and a word that is
// always written as 0.
struct MapRecord {
  uint16_t X, Y, Unused;
};

// Sets the universe's Present for ids 1..500 from its PlanetsNumber n: 500
// makes all present without a draw; 250..499 removes 500 - n drawn planets;
// 1..249 adds n drawn planets to an empty map. Then (not for 500), with
// ProvideHomeworlds Yes, each playing race's provided homeworld that is
// missing is made present in exchange for a drawn present planet that is
// nobody's provided homeworld. Fails naming PlanetsNumber when there are
// more provided homeworlds than planets to hold them.
Status ChoosePresentPlanets(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings);

// The id is the Homeworlds setting of a playing race.
bool IsProvidedHomeworld(const GeneratorSettings& settings, uint16_t id);

// A position strictly inside the rectangle: X = x1 + 1 + Below(x2 - x1
// - 1), then Y likewise; with a mask (null for none), then r = Below(max)
// and the position is kept when r is below the pixel under it, else all
// three are drawn again. After kMaxMaskPlacements refused positions the
// status fails naming the mask, and there is none. Without a mask there is
// always one. REQUIRES: x2 - x1 >= 2 and y2 - y1 >= 2.
std::optional<MapPosition> PlaceInRectangle(Random& random, const MapRectangle& rectangle, const MapMask* mask,
                                            Status& status);
constexpr int32_t kMaxMaskPlacements = 1000000;

// x1 / 2 when Below(100) > 50, else x1 / 2 + x2 (left or right of the
// rectangle); OffMapY likewise with y1 and y2.
uint16_t OffMapX(Random& random, const MapRectangle& rectangle);
uint16_t OffMapY(Random& random, const MapRectangle& rectangle);

// Builds a map and writes it as xyplan.dat and xyplan.hst (500 records of
// three 16-bit words, 3000 bytes each) in the game directory, in test mode
// to memory; planets are placed through the mask (null for none). The
// coordinate-sum step runs with FixMapChecksums, unless the options hold -u
// or the test mode. Fails (a stop of the run): for a rectangle with no
// position strictly inside it (naming WraparoundRectangle); when the repairs
// or the mask reach their bounds (naming the settings to change); when a map
// file cannot be written completely. Nothing is drawn or written after the
// failure.
Status CreateStarMap(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings,
                     const ConstructionOptions& options, const MapMask* mask);

// The working map, indexed by planet id 1..500 (slot 0 unused).
using WorkingMap = std::array<MapRecord, kPlanetCount + 1>;

// The steps of CreateStarMap, each usable on its own (tests, tools). All
// REQUIRE the present planets chosen and a rectangle with room inside.
// Present planets through PlaceInRectangle, the others at OffMapX, OffMapY;
// fails naming the mask when it refused a planet every position.
Status PlaceInitialPositions(WorkingMap& map, Random& random, const PlanetFlags& present, const MapRectangle& rectangle,
                             const MapMask* mask);
// Moves planets on the wrong side of the rectangle, one coordinate per
// change, restarting at id 1 after each; true when anything changed.
bool ScanRectangle(WorkingMap& map, Random& random, const PlanetFlags& present, const MapRectangle& rectangle);
// One spacing pass (PlanetsMinDistance, measured by the universe's wrap
// periods), a moved planet placed again through PlaceInRectangle with the
// mask; true when a planet was moved. When the mask refuses a planet every
// position the status fails, the pass ends there, and the result is false.
bool RunSpacingPass(WorkingMap& map, Random& random, const UniverseUnderConstruction& universe,
                    const GeneratorSettings& settings, const MapRectangle& rectangle, const MapMask* mask,
                    Status& status);
// Spacing passes until one moves nothing or passes (counted on from its
// value, one per pass that moved a planet) reaches limit; true when a
// planet was moved. The same passes as RunSpacingPass, with the close pairs
// kept up to date between them; a failed status ends them as it ends one.
bool RunSpacingPasses(WorkingMap& map, Random& random, const UniverseUnderConstruction& universe,
                      const GeneratorSettings& settings, const MapRectangle& rectangle, const MapMask* mask,
                      int32_t& passes, int32_t limit, Status& status);
// Shifts coordinates until both sums equal ExpectedSumX and ExpectedSumY;
// true when anything changed. After kMaxSumIterations iterations the status
// fails naming the settings to change, and the result is false.
bool FixCoordinateSums(WorkingMap& map, Random& random, const PlanetFlags& present, const MapRectangle& rectangle,
                       Status& status);
// CreateStarMap without the files: the present planets chosen, their
// positions placed and repaired until nothing changes; fails as
// CreateStarMap does.
Status BuildStarMap(WorkingMap& map, UniverseUnderConstruction& universe, Random& random,
                    const GeneratorSettings& settings, const ConstructionOptions& options, const MapMask* mask);
// Where the map files go: the game directory (staged like every game
// file), or memory (core/kept_files.h), where the test mode keeps the maps of
// its tests and reads them back from.
enum class MapFilePlace { GameDirectory, Memory };
// Writes the map as xyplan.dat and xyplan.hst to the place; fails at the
// first file that cannot be written completely.
Status WriteMapFiles(const WorkingMap& map, MapFilePlace place);

// Bounds of the repair loops (never reached with the default settings).
constexpr int32_t kMaxSpacingPasses = 100000;
constexpr int32_t kMaxRepairCycles = 10000;
constexpr int32_t kMaxSumIterations = 10000;

}  // namespace zenomap

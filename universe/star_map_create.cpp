// CreateStarMap: initial placement, the repair cycles and the map files.
#include "universe/star_map_create.h"

#include "core/files.h"
#include "core/kept_files.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

// Planets lie strictly inside the borders, so a side of 2 is the smallest with room: x1 = 10 and
// x2 = 12 leave only column 11.
Status CheckRectangle(const MapRectangle& r) {
  Status status;
  if (r.x2 - r.x1 >= 2 && r.y2 - r.y1 >= 2) return status;
  status.Fail(
      "WraparoundRectangle %u,%u,%u,%u leaves no room for planets: the third value must exceed "
      "the first, and the fourth the second, by at least 2.",
      r.x1, r.y1, r.x2, r.y2);
  return status;
}

// Spacing passes until one changes nothing; true when any moved a planet,
// false after the status failed.
bool SpaceOutPlanets(WorkingMap& map, Random& random, const UniverseUnderConstruction& universe,
                     const GeneratorSettings& settings, const MapRectangle& rectangle, const MapMask* mask,
                     int32_t& passes, Status& status) {
  const bool changed =
      RunSpacingPasses(map, random, universe, settings, rectangle, mask, passes, kMaxSpacingPasses, status);
  if (status.Failed()) return false;
  // Reaching the limit counts as failure, whatever changed says.
  if (passes < kMaxSpacingPasses) return changed;
  status.Fail(
      "Planets cannot be placed PlanetsMinDistance (%d) apart: %d spacing passes still had "
      "to move planets. Lower PlanetsNumber or PlanetsMinDistance, or enlarge "
      "WraparoundRectangle.",
      settings.PlanetsMinDistance, passes);
  return false;
}

bool CoordinateSumsWanted(const GeneratorSettings& settings, const ConstructionOptions& options) {
  return settings.FixMapChecksums && options.ChecksumFixEnabled && !options.TestMode;
}

Status WriteMapFile(const char* name, const uint16_t* words, uint16_t count, MapFilePlace place) {
  Status status;
  // Only the open in the game directory reports through status; the memory branch leaves it
  // untouched.
  FileHandle stream(place == MapFilePlace::Memory ? OpenKeptFileForWrite(name) : OpenForWrite(name, InGameDir, status));
  if (status.Failed()) return status;
  bool written = WriteWords16(words, count, stream.get());
  // The file is closed even after a failed write, and either failure gives the same message.
  bool closed = CloseWrittenFile(stream);
  if (!written || !closed) status.Fail("Can't write to file '%s'", ShownPath(gGameDirectory, name).c_str());
  return status;
}

// The repair cycles after the initial placement: the rectangle scan, the
// spacing passes and the coordinate-sum step until nothing changes.
Status RepairStarMap(WorkingMap& map, UniverseUnderConstruction& universe, Random& random,
                     const GeneratorSettings& settings, bool fixSums, const MapRectangle& rectangle,
                     const MapMask* mask) {
  Status status;
  // Kept outside the loop and handed on by reference, so the count is not reset here between
  // cycles.
  int32_t passes = 0;
  // The last spacing pass moved nothing and the map has not changed since:
  // another pass would find nothing either, and draws nothing.
  bool spaced = false;
  for (int32_t cycle = 1;; ++cycle) {
    // A planet moved back by the scan may now be too close to another, so the spacing has to run
    // again.
    if (ScanRectangle(map, random, universe.Present, rectangle)) spaced = false;
    bool changed = !spaced && SpaceOutPlanets(map, random, universe, settings, rectangle, mask, passes, status);
    if (status.Failed()) return status;
    spaced = true;
    // Changing the sums moves planets, which can break both the spacing and the rectangle rule;
    // another cycle checks both.
    if (fixSums && FixCoordinateSums(map, random, universe.Present, rectangle, status)) changed = true, spaced = false;
    // A move by the scan alone asks for no further cycle, since the spacing of this cycle already
    // ran after it. If spacing moves planets in cycle 1 and the sums then change nothing, cycle 2
    // scans again, skips the spacing when the scan moves nothing, and ends once the sums are also
    // unchanged.
    if (status.Failed() || !changed) return status;
    if (cycle >= kMaxRepairCycles) {
      status.Fail(
          "The star map is still changing after %d repair cycles: spacing and coordinate sums "
          "undo each other. Set FixMapChecksums to No (or run with -u), or lower "
          "PlanetsMinDistance or PlanetsNumber.",
          cycle);
      return status;
    }
  }
}

}  // namespace

// Gives every slot a position, absent planets included: those go off the map on both axes. An
// empty position ends the loop at once and leaves the records of later ids as they were.
Status PlaceInitialPositions(WorkingMap& map, Random& random, const PlanetFlags& present, const MapRectangle& rectangle,
                             const MapMask* mask) {
  Status status;
  for (int id = 1; id <= kPlanetCount; ++id) {
    MapRecord& record = map[id];
    if (present[id]) {
      const std::optional<MapPosition> position = PlaceInRectangle(random, rectangle, mask, status);
      if (!position) return status;
      record.X = position->X;
      record.Y = position->Y;
    } else {
      record.X = OffMapX(random, rectangle);
      record.Y = OffMapY(random, rectangle);
    }
    record.Unused = 0;
  }
  return status;
}

// Moves at most one coordinate of one planet; true when it did.
static bool RepairOnePlanet(MapRecord& record, Random& random, bool present, const MapRectangle& r) {
  // The comparisons are strict, so a coordinate on the border counts as outside.
  bool xInside = r.x1 < record.X && record.X < r.x2;
  bool yInside = r.y1 < record.Y && record.Y < r.y2;
  if (present) {
    // The draw covers just the columns between the borders: with x1 = 1000 and x2 = 3000 it is
    // 1001 + Below(1999), which gives 1001 to 2999. When both coordinates are wrong, Y waits for
    // the next call.
    if (!xInside)
      record.X = static_cast<uint16_t>(r.x1 + 1 + random.Below(r.x2 - r.x1 - 1));
    else if (!yInside)
      record.Y = static_cast<uint16_t>(r.y1 + 1 + random.Below(r.y2 - r.y1 - 1));
    return !xInside || !yInside;
  }
  // An absent planet must be outside on both axes, so one coordinate inside is enough for a move.
  if (xInside)
    record.X = OffMapX(random, r);
  else if (yInside)
    record.Y = OffMapY(random, r);
  // Both flags date from before the move, so the result says that a repair was made, not that the
  // planet is now right.
  return xInside || yInside;
}

bool ScanRectangle(WorkingMap& map, Random& random, const PlanetFlags& present, const MapRectangle& rectangle) {
  bool changed = false;
  for (int id = 1; id <= kPlanetCount; ++id) {
    if (RepairOnePlanet(map[id], random, present[id], rectangle)) {
      changed = true;
      // The restart also brings the second repair of a planet that was wrong on both axes; going
      // straight on to the next id would leave its Y unrepaired.
      id = 0;  // start again at id 1
    }
  }
  return changed;
}

Status BuildStarMap(WorkingMap& map, UniverseUnderConstruction& universe, Random& random,
                    const GeneratorSettings& settings, const ConstructionOptions& options, const MapMask* mask) {
  const MapRectangle rectangle = GeneratorRectangle(settings);
  // The rectangle is checked before anything is drawn or changed. The present planets must be
  // chosen next, because placement and repair both read universe.Present.
  if (Status checked = CheckRectangle(rectangle); checked.Failed()) return checked;
  if (Status chosen = ChoosePresentPlanets(universe, random, settings); chosen.Failed()) return chosen;
  if (Status placed = PlaceInitialPositions(map, random, universe.Present, rectangle, mask); placed.Failed())
    return placed;
  return RepairStarMap(map, universe, random, settings, CoordinateSumsWanted(settings, options), rectangle, mask);
}

Status WriteMapFiles(const WorkingMap& map, MapFilePlace place) {
  constexpr uint16_t kWords = 3 * kPlanetCount;
  uint16_t words[kWords];
  for (int id = 1; id <= kPlanetCount; ++id) {
    // The table is packed from id 1, without slot 0: id 1 fills words 0 to 2, id 2 words 3 to 5,
    // and id 500 words 1497 to 1499.
    const std::size_t at = 3 * static_cast<std::size_t>(id - 1);
    words[at] = map[id].X;
    words[at + 1] = map[id].Y;
    words[at + 2] = map[id].Unused;
  }
  // Both files get the same words. When the second write fails, the first file has already been
  // written.
  if (Status written = WriteMapFile("xyplan.dat", words, kWords, place); written.Failed()) return written;
  return WriteMapFile("xyplan.hst", words, kWords, place);
}

Status CreateStarMap(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings,
                     const ConstructionOptions& options, const MapMask* mask) {
  WorkingMap map{};
  // Files are written only from a finished map, so a failed build writes neither, though
  // universe.Present may have changed by then.
  if (Status built = BuildStarMap(map, universe, random, settings, options, mask); built.Failed()) return built;
  return WriteMapFiles(map, options.TestMode ? MapFilePlace::Memory : MapFilePlace::GameDirectory);
}

}  // namespace zenomap

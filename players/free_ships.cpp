/*
 * Gives each playing race its free ships, with hull, equipment, position, name and friendly code.
 * Placeholder ships are created first, ships then take random unused ids among them, and the
 * placeholders left over lose their owner at the end. For each race all designs are chosen and
 * checked before its first id is drawn. Designs and ships are numbered alike, row by row, so ship
 * s uses design s - 1. All draws come from one random generator, so their order affects every
 * later result.
 */
#include "players/free_ships.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "players/starbases_setup.h"
#include "random/ranmar.h"
#include "settings/templates.h"

namespace zenomap {

namespace {

// Id draws after the first one before a ship is given up.
constexpr int kMaxExtraIdDraws = 10000;

struct Position {
  int16_t X = 0, Y = 0;
};

// A non-empty slot of a hull list.
struct HullSlot {
  uint16_t slot, hull;
};

// The non-empty slots of each hull list 1..11, in slot order.
using HullLists = std::array<std::vector<HullSlot>, kPlayerCount + 1>;

// Lists are indexed by player number, so list 0 stays empty. Each entry keeps its slot number
// because empty slots are dropped and an error message must still name the right one.
HullLists CollectHullLists(const TrueHullTable& trueHulls) {
  HullLists lists;
  for (uint16_t player = 1; player <= kPlayerCount; ++player)
    for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot)
      if (uint16_t hull = TrueHullOf(trueHulls, player, slot); hull != 0) lists[player].push_back({slot, hull});
  return lists;
}

// One row stands at each base when ships are spread over the bases, but there is at least one row.
// With 3 free ships and 2 owned bases this gives 2 rows and 6 ships.
int RowCount(const GeneratorSettings& settings, int p) {
  return settings.FreeShipsOnBases[p] ? std::max(settings.OwnedBases[p], 1) : 1;
}

bool HasHomeworld(const GeneratorSettings& settings, int p) { return settings.OwnedPlanets[p] != 0; }

int HullListOf(const GeneratorSettings& settings, int p) {
  return settings.MapTruehullByPlayerRace ? settings.PlayerRace[p] : p;
}

// A hull list number outside 1..11 counts as an empty list.
const std::vector<HullSlot>* HullListFor(const GeneratorSettings& settings, int p, const HullLists& lists) {
  // Static, so that the returned pointer stays valid after the call.
  static const std::vector<HullSlot> kEmpty;
  const int list = HullListOf(settings, p);
  return list >= 1 && list <= kPlayerCount ? &lists[list] : &kEmpty;
}

void FailForEmptyHullList(const GeneratorSettings& settings, int p, Status& status) {
  const int list = HullListOf(settings, p);
  if (list < 1 || list > kPlayerCount)
    return status.Fail(
        "Race %d gets free ships from hull list %d (its PlayerRace), but only hull lists 1 to 11 exist. "
        "Set PlayerRace to 1..11 or FreeShipsAllTheSame to Yes.",
        p, list);
  status.Fail(
      "Race %d gets free ships from hull list %d of truehull.dat, which holds no hull. Fill that list or "
      "set FreeShipsAllTheSame to Yes.",
      p, list);
}

// Only -1 means "not given"; a 0 does replace the value, which is how an entry can take the beams
// away.
void OverrideValues(ShipValues& design, const ShipValues& given) {
  for (int v = 0; v < ShipValueCount; ++v)
    if (given[v] != -1) design[v] = given[v];
}

// The first race entry for race p and ship number s, or none.
const RaceShip* FindRaceShip(const std::vector<RaceShip>& raceShips, int p, int s) {
  for (const RaceShip& entry : raceShips)
    if (entry.Race == p && entry.Ship == s) return &entry;
  return nullptr;
}

void ApplyRaceShip(const Templates& templates, ShipValues& design, int p, int s) {
  const RaceShip* entry = FindRaceShip(templates.RaceShips, p, s);
  if (entry == nullptr) return;
  // Template -1 means that the entry carries its own values. Any other number outside
  // 1..kMaxShipTemplates, or a template that is not defined, leaves the default design as it is.
  if (entry->Template == -1) return OverrideValues(design, entry->Values);
  if (entry->Template < 1 || entry->Template > kMaxShipTemplates) return;
  const ShipTemplate& ship = templates.Ships[static_cast<std::size_t>(entry->Template)];
  if (ship.Defined) OverrideValues(design, ship.Values);
}

// The default hull of a ship, and the true-hull slot it comes from (none
// with FreeShipsAllTheSame).
struct HullChoice {
  int32_t hull = 0;
  // Points into the caller's hull lists, so those must outlive the choice.
  const HullSlot* from = nullptr;
};

// None after the status failed: the race's hull source holds no hull.
std::optional<HullChoice> DefaultHull(const GeneratorSettings& settings, int p, int index, int shipIndex,
                                      const HullLists& lists, Status& status) {
  if (settings.FreeShipsAllTheSame) {
    if (settings.FreeShipsHullCount <= 0) {
      status.Fail("FreeShipsHull lists no hull; free ships need at least one.");
      return std::nullopt;
    }
    // Repeats the list of hulls when there are more ships than hulls: with 3 hulls, index 4 takes
    // the second one. The index runs on from row to row.
    return HullChoice{settings.FreeShipsHull[index % settings.FreeShipsHullCount], nullptr};
  }
  const std::vector<HullSlot>& list = *HullListFor(settings, p, lists);
  if (list.empty()) {
    FailForEmptyHullList(settings, p, status);
    return std::nullopt;
  }
  // Uses the ship's index within its row, so every row starts again at the first hull of the list
  // and all bases get the same default hulls.
  const HullSlot& slot = list[shipIndex % list.size()];
  return HullChoice{slot.hull, &slot};
}

// The settings keep their hulls within the hull table; truehull.dat may
// name any number. False after the status failed.
bool CheckHullInTable(const GeneratorSettings& settings, const ShipValues& design, const HullChoice& choice, int p,
                      int s, Status& status) {
  if (design[ShipHullType] >= 1 && design[ShipHullType] <= kHullCount) return true;
  status.Fail(
      "truehull.dat: slot %u of hull list %d holds hull %d, but hull ids run from 1 to %d (free ship #%d "
      "of race %d).",
      unsigned{choice.from != nullptr ? choice.from->slot : 0u}, HullListOf(settings, p), design[ShipHullType],
      kHullCount, s, p);
  return false;
}

uint16_t CappedCount(int32_t given, uint16_t hullMax) {
  // A count of -1 means as many as the hull holds. With a hull maximum of 8, -1 gives 8, 12 gives
  // 8 and 5 gives 5.
  return given == -1 ? hullMax : static_cast<uint16_t>(std::min<int32_t>(given, hullMax));
}

// What a ship of the design carries: beams only with a beam type (0 from a
// template or race entry means none), each count capped by the hull.
struct Equipment {
  bool beams = false, launchers = false;
  uint16_t beamCount = 0, launcherCount = 0, bays = 0;
};

// Shared by the check and by EquipShip, so the counts that were checked are the counts the ship
// gets. The hull id must already be known to lie within the table.
Equipment EquipmentOf(const HullTable& hulls, const ShipValues& design) {
  const HullSpec& hull = hulls.At(design[ShipHullType]);
  Equipment e;
  e.beams = hull.MaxBeams != 0 && design[ShipBeamType] != 0;
  if (e.beams) e.beamCount = CappedCount(design[ShipBeamCount], hull.MaxBeams);
  // Unlike beams, launchers depend on the hull alone and not on the torpedo type.
  e.launchers = hull.MaxLaunchers != 0;
  if (e.launchers) e.launcherCount = CappedCount(design[ShipLauncherCount], hull.MaxLaunchers);
  e.bays = hull.FighterBays;
  return e;
}

bool CheckArmsCount(const HullTable& hulls, uint16_t count, const char* what, const ShipValues& design, int p, int s,
                    Status& status) {
  // The count is the one after capping, so a hull with too many beams or launchers still passes if
  // the design asks for few enough.
  if (count <= kMaxShipArms) return true;
  const auto hull = static_cast<uint16_t>(design[ShipHullType]);
  char buffer[kHullNameLength + 1];
  std::string name = CopyTextField(hulls.At(hull).Name, buffer);
  // Cuts the trailing blanks. For a name of nothing but blanks the search gives npos, which plus 1
  // is 0, so the whole name is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  status.Fail("hullspec.dat: hull %u (%s) has %u %s, but a ship holds at most %u (free ship #%d of race %d).",
              unsigned{hull}, EscapeControlBytes(name).c_str(), unsigned{count}, what, unsigned{kMaxShipArms}, s, p);
  return false;
}

// A design the ship record cannot hold fails the status, naming the file
// whose figure caused it, before any of the race's ships is drawn.
bool CheckShipDesign(const HullTable& hulls, const GeneratorSettings& settings, const ShipValues& design,
                     const HullChoice& choice, int p, int s, Status& status) {
  // Must come first, because EquipmentOf looks the hull up in the table.
  if (!CheckHullInTable(settings, design, choice, p, s, status)) return false;
  const Equipment e = EquipmentOf(hulls, design);
  return CheckArmsCount(hulls, e.beamCount, "beams", design, p, s, status) &&
         CheckArmsCount(hulls, e.launcherCount, "torpedo launchers", design, p, s, status) &&
         CheckArmsCount(hulls, e.bays, "fighter bays", design, p, s, status);
}

// The designs of race p's ships, indexed by ship number - 1; false after
// the status failed.
bool ChooseShipDesigns(const HullTable& hulls, const GeneratorSettings& settings, const Templates& templates, int p,
                       const HullLists& lists, std::vector<ShipValues>& designs, Status& status) {
  const int n = settings.FreeShipsNumber[p];
  designs.clear();
  for (int row = 0; row < RowCount(settings, p); ++row) {
    for (int i = 0; i < n; ++i) {
      // Numbers the ships through all rows from 0. With n = 3, the third ship of row 1 has k = 5;
      // it is ship 6 in the race entries and lands in designs[5].
      const int k = n * row + i;
      const std::optional<HullChoice> hull = DefaultHull(settings, p, k, i, lists, status);
      if (!hull) return false;
      // The two -1 at the end leave the beam and launcher counts to the hull's maximum unless a
      // race entry or template sets them.
      ShipValues design = {hull->hull, settings.FreeShipsEngines, settings.FreeShipsBeams, settings.FreeShipsTubes, -1,
                           -1};
      ApplyRaceShip(templates, design, p, k + 1);
      // Checked after the overrides, since they can change the hull as well as the counts.
      if (!CheckShipDesign(hulls, settings, design, *hull, p, k + 1, status)) return false;
      designs.push_back(design);
    }
  }
  return true;
}

// Gives up after 10001 draws and returns 0, so a nearly full table can yield no id although one is
// still free. A returned id is marked at once and cannot be drawn again by a later ship or race.
uint16_t DrawFreeId(Random& random, std::vector<bool>& used, int32_t limit) {
  int32_t id = 1 + random.Below(limit);
  for (int extra = 0; used[id] && extra < kMaxExtraIdDraws; ++extra) id = 1 + random.Below(limit);
  if (used[id]) return 0;
  used[id] = true;
  return static_cast<uint16_t>(id);
}

void EquipShip(const HullTable& hulls, const GeneratorSettings& settings, ShipRecord& ship, const ShipValues& design) {
  const auto hull = static_cast<uint16_t>(design[ShipHullType]);
  SetHull(ship, hull);
  SetEngine(ship, static_cast<uint16_t>(design[ShipEngineType]));
  const Equipment e = EquipmentOf(hulls, design);
  if (e.beams) {
    SetBeamType(ship, static_cast<uint16_t>(design[ShipBeamType]));
    SetBeams(ship, e.beamCount);
  }
  if (e.launchers) {
    SetTorpType(ship, static_cast<uint16_t>(design[ShipTorpedoType]));
    SetLaunchers(ship, e.launcherCount);
  }
  if (e.bays != 0) SetFighterBays(ship, e.bays);
  // Ammunition is loaded only if the ship has fighter bays or launchers, and never more than the
  // cargo room: a setting of 50 on a hull with room for 30 gives 30.
  if (settings.FreeShipsAmmo != 0 && (e.bays != 0 || e.launchers)) {
    const uint16_t room = hulls.At(hull).Cargo;
    ship.Ammo = settings.FreeShipsAmmo < room ? static_cast<uint16_t>(settings.FreeShipsAmmo) : room;
  }
}

void FinishShip(const GameData& data, Random& random, ShipRecord& ship, uint16_t hull, Position at) {
  // Warp 0 and a waypoint offset of 0 leave the new ship standing where it is placed.
  SetWarp(ship, 0);
  SetShipX(ship, data.Wrap, at.X);
  SetShipY(ship, data.Wrap, at.Y);
  SetWaypointDX(ship, data.Wrap, 0);
  SetWaypointDY(ship, data.Wrap, 0);
  const HullSpec& spec = data.Hulls.At(hull);
  ship.Crew = spec.Crew;
  char name[kHullNameLength + 1];
  SetShipName(ship, CopyTextField(spec.Name, name));  // its first 20 characters
  char code[8];
  // Pads the number to three digits, so a draw of 7 gives the code 007.
  std::snprintf(code, sizeof code, "%03lu", static_cast<unsigned long>(random.Below(1000)));
  SetFriendlyCode(ship, code);
}

Position PlanetPosition(const StarMapTable& map, uint16_t planet) {
  const StarMapEntry& place = map.At(planet);
  return {static_cast<int16_t>(place.X), static_cast<int16_t>(place.Y)};
}

// Row 0 stands at the homeworld, row j at the j-th further base; a row whose
// base could not be placed (home planets ran out) stands at the homeworld.
Position RowPosition(const UniverseUnderConstruction& universe, const StarMapTable& map, const PlayerPlanets& players,
                     const GeneratorSettings& settings, int p, int row,
                     const std::array<Position, kPlayerCount + 1>& fallback) {
  if (!HasHomeworld(settings, p)) return fallback[p];
  // The range test keeps a large row number from reading past the base list; such a row falls back
  // to the homeworld.
  const uint16_t base = row >= 1 && row <= kMaxHomePlanets ? players.Bases[p][row] : 0;
  return PlanetPosition(map, base != 0 ? base : universe.ChosenHomeworld[p]);
}

std::array<Position, kPlayerCount + 1> DrawFallbackPositions(Random& random, const GeneratorSettings& settings) {
  std::array<Position, kPlayerCount + 1> positions{};
  const SettingsRectangle& r = settings.WraparoundRectangle;
  for (int p = 1; p <= kPlayerCount; ++p) {
    // Races that do not play or have a homeworld use up no random numbers here.
    if (!settings.RaceIsPlaying[p] || HasHomeworld(settings, p)) continue;
    // Keeps the position strictly inside the rectangle. With edges 1000 and 3000, Below(1999)
    // gives 0 to 1998 and X runs from 1001 to 2999.
    positions[p].X = static_cast<int16_t>(r[0] + 1 + random.Below(r[2] - r[0] - 1));
    positions[p].Y = static_cast<int16_t>(r[1] + 1 + random.Below(r[3] - r[1] - 1));
  }
  return positions;
}

void CreateRaceShips(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     Random& random, const GeneratorSettings& settings, int p, const std::vector<ShipValues>& designs,
                     const std::array<Position, kPlayerCount + 1>& fallback, std::vector<bool>& used, int32_t limit,
                     MessageSink& out) {
  const int n = settings.FreeShipsNumber[p];
  for (int row = 0; row < RowCount(settings, p); ++row) {
    // Ship numbers start at 1 and run on through the rows: with n = 3, row 1 covers ships 4 to 6.
    // The loop must count as ChooseShipDesigns does, or ships would get the wrong designs.
    for (int s = n * row + 1; s <= n * row + n; ++s) {
      const uint16_t id = DrawFreeId(random, used, limit);
      if (id == 0) {
        out.Warning("Cannot create ship ! No ship slots free.");
        out.Warning("Race %d, ship #%d will not be created.", p, s);
        // Only this ship is left out; the remaining ones still get their own draws.
        continue;
      }
      ShipRecord& ship = data.Ships.At(id);
      // Takes the placeholder over by replacing its owner; the steps below then fill in its
      // equipment and position.
      ship.Owner = static_cast<uint32_t>(p);
      EquipShip(data.Hulls, settings, ship, designs[s - 1]);
      FinishShip(data, random, ship, static_cast<uint16_t>(designs[s - 1][ShipHullType]),
                 RowPosition(universe, data.StarMap, players, settings, p, row, fallback));
    }
  }
}

}  // namespace

int32_t FreeShipIdLimit(const HostConfig& host, int32_t shipLimit) {
  return std::min<int32_t>(shipLimit, host.NumShips);
}

Status CreateFreeShips(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                       Random& random, const GeneratorSettings& settings, const Templates& templates, int32_t shipLimit,
                       MessageSink& out) {
  Status status;
  const int32_t limit = FreeShipIdLimit(data.Host, shipLimit);
  // Ids start at 1, so one more place is needed than there are ids. The max keeps a negative limit
  // from turning into a huge size.
  std::vector<bool> used(static_cast<std::size_t>(std::max(limit, 0)) + 1, false);
  // The placeholders make every id up to the limit an existing ship, so that ids can be taken in
  // random order later. Race 1 is only a temporary owner.
  for (int32_t id = 1; id <= limit; ++id) CreateShip(data, 1);
  const HullLists lists = CollectHullLists(data.TrueHulls);
  // Drawn for all races before the first ship, so these positions do not depend on how many id
  // draws the ships need.
  const auto fallback = DrawFallbackPositions(random, settings);
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!settings.RaceIsPlaying[p]) continue;
    std::vector<ShipValues> designs;
    // On a failure the function returns before the placeholders are cleared and after earlier
    // races got their ships, so the caller must not go on with the data.
    if (!ChooseShipDesigns(data.Hulls, settings, templates, p, lists, designs, status)) return status;
    CreateRaceShips(universe, data, players, random, settings, p, designs, fallback, used, limit, out);
  }
  for (int32_t id = 1; id <= limit; ++id)
    if (!used[id]) data.Ships.At(id).Owner = 0;  // the placeholder goes
  return status;
}

}  // namespace zenomap

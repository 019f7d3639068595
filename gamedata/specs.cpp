// The component tables and their files: one record layout per table, and
// one reader and one writer for all of them.
#include "gamedata/specs.h"

#include <array>

#include "core/messages.h"
#include "gamedata/game_data.h"
#include "gamedata/record_encoding.h"
#include "gamedata/table_files.h"

namespace zenomap {

namespace {

// Shorthand for a 16-bit field that has the same name in the record and in the layout; it is
// undefined again after the last table that uses it.
#define ZM_WORD(Type, member) ZM_FIELD(Type, member, FieldWord16)

// The entries stand in file order, so moving, adding or dropping one shifts every field behind it.
// The 30 name bytes and 15 words add up to the 60 bytes of a hullspec.dat record.
constexpr std::array<RecordLayoutEntry, 16> kHullLayout = {
    ZM_BYTES(HullSpec, Name, kHullNameLength),
    ZM_WORD(HullSpec, Picture),
    ZM_WORD(HullSpec, Unused),
    ZM_WORD(HullSpec, CostT),
    ZM_WORD(HullSpec, CostD),
    ZM_WORD(HullSpec, CostM),
    ZM_WORD(HullSpec, FuelTank),
    ZM_WORD(HullSpec, Crew),
    ZM_WORD(HullSpec, EngineCount),
    ZM_WORD(HullSpec, Mass),
    ZM_WORD(HullSpec, TechLevel),
    ZM_WORD(HullSpec, Cargo),
    ZM_WORD(HullSpec, FighterBays),
    ZM_WORD(HullSpec, MaxLaunchers),
    ZM_WORD(HullSpec, MaxBeams),
    ZM_WORD(HullSpec, CostMc),
};

// Fuel figures are 32-bit and numbered from warp 1, so warp 1 lies at the start of FuelUse and
// warp 9 at 4 * 8 = 32 bytes into it.
#define ZM_FUEL(warp) \
  RecordLayoutEntry { static_cast<uint32_t>(offsetof(EngineSpec, FuelUse) + 4 * ((warp)-1)), 0, FieldWord32 }
// In the file a record takes 20 + 5 * 2 + 9 * 4 = 66 bytes. In memory the compiler normally aligns
// FuelUse to 4 bytes, which puts two padding bytes after TechLevel, so the struct can't be read or
// written as one raw block.
constexpr std::array<RecordLayoutEntry, 15> kEngineLayout = {
    ZM_BYTES(EngineSpec, Name, kComponentNameLength),
    ZM_WORD(EngineSpec, CostMc),
    ZM_WORD(EngineSpec, CostT),
    ZM_WORD(EngineSpec, CostD),
    ZM_WORD(EngineSpec, CostM),
    ZM_WORD(EngineSpec, TechLevel),
    ZM_FUEL(1),
    ZM_FUEL(2),
    ZM_FUEL(3),
    ZM_FUEL(4),
    ZM_FUEL(5),
    ZM_FUEL(6),
    ZM_FUEL(7),
    ZM_FUEL(8),
    ZM_FUEL(9),
};
#undef ZM_FUEL

// 20 name bytes and 8 words make the 36 bytes of a file record.
constexpr std::array<RecordLayoutEntry, 9> kBeamLayout = {
    ZM_BYTES(BeamSpec, Name, kComponentNameLength),
    ZM_WORD(BeamSpec, CostMc),
    ZM_WORD(BeamSpec, CostT),
    ZM_WORD(BeamSpec, CostD),
    ZM_WORD(BeamSpec, CostM),
    ZM_WORD(BeamSpec, Mass),
    ZM_WORD(BeamSpec, TechLevel),
    ZM_WORD(BeamSpec, Kill),
    ZM_WORD(BeamSpec, Damage),
};

// 20 name bytes and 9 words make the 38 bytes of a file record.
constexpr std::array<RecordLayoutEntry, 10> kTorpLayout = {
    ZM_BYTES(TorpSpec, Name, kComponentNameLength),
    ZM_WORD(TorpSpec, TorpCost),
    ZM_WORD(TorpSpec, LauncherCost),
    ZM_WORD(TorpSpec, CostT),
    ZM_WORD(TorpSpec, CostD),
    ZM_WORD(TorpSpec, CostM),
    ZM_WORD(TorpSpec, Mass),
    ZM_WORD(TorpSpec, TechLevel),
    ZM_WORD(TorpSpec, Kill),
    ZM_WORD(TorpSpec, Damage),
};

#undef ZM_WORD

// A hull list is a run of 16-bit words.
constexpr std::array<RecordLayoutEntry, kTrueHullSlots> MakeTrueHullLayout() {
  // The array has to be initialised before the loop fills it, because a constexpr function here
  // may not leave variables uninitialised.
  std::array<RecordLayoutEntry, kTrueHullSlots> layout{};
  // Slot counts from 0 here, unlike the 1-based slots of TrueHullOf: index 0 gives offset 0, index
  // 19 gives offset 38.
  for (int slot = 0; slot < kTrueHullSlots; ++slot)
    layout[slot] = RecordLayoutEntry{static_cast<uint32_t>(offsetof(TrueHullRow, Hulls) + 2 * slot), 0, FieldWord16};
  return layout;
}
constexpr std::array<RecordLayoutEntry, kTrueHullSlots> kTrueHullLayout = MakeTrueHullLayout();

// Hulls carry a message of their own for a short file; the other four tables name no message and
// get the general one with the path.
constexpr TableFile kHullFile = FileOf("hullspec.dat", kHullLayout, "Can't read HULLSPEC.DAT file");
constexpr TableFile kEngineFile = FileOf("engspec.dat", kEngineLayout);
constexpr TableFile kBeamFile = FileOf("beamspec.dat", kBeamLayout);
constexpr TableFile kTorpFile = FileOf("torpspec.dat", kTorpLayout);
constexpr TableFile kTrueHullFile = FileOf("truehull.dat", kTrueHullLayout);

// Holds a row to exactly 40 bytes, so that the offsets 2 * slot in the layout cover the whole
// record without padding.
static_assert(sizeof(TrueHullRow) == 2 * kTrueHullSlots);

}  // namespace

uint32_t FuelUseOf(const EngineSpec& engine, uint16_t warp) {
  // Warp is unsigned, so the upper bound is the only one to check.
  ZM_ASSERT(warp <= kWarpFactors);
  // Warp 0 has no element; without this case the index would be -1. Warp 9 reads FuelUse[8].
  return warp == 0 ? 0 : engine.FuelUse[warp - 1];
}

void SetFuelUse(EngineSpec& engine, uint16_t warp, uint32_t value) {
  ZM_ASSERT(warp <= kWarpFactors);
  if (warp != 0) engine.FuelUse[warp - 1] = value;
}

uint16_t TrueHullOf(const TrueHullTable& lists, uint16_t player, uint16_t slot) {
  ZM_ASSERT(slot >= 1 && slot <= kTrueHullSlots);
  // The player is checked by At, which stops for an id outside 1..11; the slot is a plain array
  // index and needs the assertion above.
  return lists.At(player).Hulls[slot - 1];
}

void SetTrueHull(TrueHullTable& lists, uint16_t player, uint16_t slot, uint16_t hull) {
  ZM_ASSERT(slot >= 1 && slot <= kTrueHullSlots);
  // Hull 0 passes on purpose of the format: it marks the slot as empty.
  ZM_ASSERT(hull <= kHullCount);
  lists.At(player).Hulls[slot - 1] = hull;
}

// Each reader pairs a table with the file description built from the same record type. The offsets
// in a layout mean nothing for another type, so the two must be changed together.
Status ReadHullSpecs(GameData& data) { return ReadTableFile(data, data.Hulls, kHullFile); }
Status ReadEngineSpecs(GameData& data) { return ReadTableFile(data, data.Engines, kEngineFile); }
Status ReadBeamSpecs(GameData& data) { return ReadTableFile(data, data.Beams, kBeamFile); }
Status ReadTorpSpecs(GameData& data) { return ReadTableFile(data, data.Torps, kTorpFile); }
Status ReadTrueHull(GameData& data) { return ReadTableFile(data, data.TrueHulls, kTrueHullFile); }

Status WriteHullSpecs(const HullTable& hulls) { return WriteTableFile(hulls, kHullFile); }
Status WriteEngineSpecs(const EngineTable& engines) { return WriteTableFile(engines, kEngineFile); }
Status WriteBeamSpecs(const BeamTable& beams) { return WriteTableFile(beams, kBeamFile); }
Status WriteTorpSpecs(const TorpTable& torps) { return WriteTableFile(torps, kTorpFile); }
Status WriteTrueHull(const TrueHullTable& lists) { return WriteTableFile(lists, kTrueHullFile); }

}  // namespace zenomap

// The component tables and the hull lists as text.
#include <iterator>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// A record that is all blank name and zeros is left out.
bool IsBlank(const std::string& name, std::initializer_list<long long> values) {
  // An empty name passes as blank too, since the search finds nothing in it. Any character other
  // than a space settles the matter without looking at the values.
  if (name.find_first_not_of(' ') != std::string::npos) return false;
  for (long long v : values) {
    if (v != 0) return false;
  }
  return true;
}

// Has to run after the records have been added, because it counts those in the dump. Blank entries
// that were skipped are not part of the number.
void Finish(FileDump& dump, const char* file) {
  dump.Summary = std::string("# ") + file + ": " + std::to_string(dump.Records.size()) + " records";
}

// The record's name and its 16-bit fields, in the order named, unless all
// of it is blank.
template <typename Spec, std::size_t N>
void AddRecord(FileDump& dump, const char* kind, uint16_t id, const Spec& spec, const char* const (&names)[N],
               uint16_t Spec::*const (&fields)[N]) {
  // Sized from the Name field of the type at hand, with one byte more for a terminating zero, so
  // the template fits specs whose names differ in width.
  char buffer[sizeof spec.Name + 1];
  const std::string name = CopyTextField(spec.Name, buffer);  // up to a zero byte
  bool blank = name.find_first_not_of(' ') == std::string::npos;
  // One non-zero field is enough to keep the record: a nameless entry with a cost of 5 is printed,
  // while one with a blank name and zeros throughout is dropped.
  for (uint16_t Spec::*field : fields) blank = blank && spec.*field == 0;
  if (blank) return;
  RecordLine line(kind, id);
  line.Text("Name", name);
  // N is deduced from both arrays, so lists of different length do not compile. Their order is not
  // checked: names[i] must describe fields[i].
  for (std::size_t i = 0; i < N; ++i) line.Number(names[i], spec.*fields[i]);
  dump.Records.push_back(line);
}

}  // namespace

bool DumpHullSpecs(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadHullSpecs(data))) return false;
  // Sets the order in which the fields appear in the text. A field added here needs its pointer at
  // the same place in kFields.
  static const char* const kNames[] = {"Picture",     "CostT",        "CostD",    "CostM",     "FuelTank",
                                       "Crew",        "EngineCount",  "Mass",     "TechLevel", "Cargo",
                                       "FighterBays", "MaxLaunchers", "MaxBeams", "CostMc"};
  static uint16_t HullSpec::*const kFields[] = {
      &HullSpec::Picture,     &HullSpec::CostT,        &HullSpec::CostD,    &HullSpec::CostM,     &HullSpec::FuelTank,
      &HullSpec::Crew,        &HullSpec::EngineCount,  &HullSpec::Mass,     &HullSpec::TechLevel, &HullSpec::Cargo,
      &HullSpec::FighterBays, &HullSpec::MaxLaunchers, &HullSpec::MaxBeams, &HullSpec::CostMc};
  // The index is also the printed id, so hulls after a skipped blank one keep their table number.
  for (uint16_t h = 1; h <= kHullCount; ++h) AddRecord(dump, "hull", h, data.Hulls.At(h), kNames, kFields);
  Finish(dump, "hullspec.dat");
  return true;
}

// Does not go through AddRecord, which takes plain 16-bit members, because the fuel use is a list
// of nine values fetched with FuelUseOf.
bool DumpEngineSpecs(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadEngineSpecs(data))) return false;
  for (uint16_t e = 1; e <= kEngineCount; ++e) {
    const EngineSpec& engine = data.Engines.At(e);
    uint32_t fuel[9];
    long long fuelSum = 0;
    // Stores the value and adds it to the sum in one step, with warp 1 at index 0 and warp 9 at
    // index 8. The sum is 64 bits wide because nine 32-bit values can exceed 32 bits; as they are
    // unsigned, it is zero only if all nine are.
    for (uint16_t warp = 1; warp <= 9; ++warp) fuelSum += fuel[warp - 1] = FuelUseOf(engine, warp);
    char buffer[kComponentNameLength + 1];
    const std::string name = CopyTextField(engine.Name, buffer);  // up to a zero byte
    // fuelSum stands in for the nine fuel values, so an engine with no name and no costs is still
    // printed if it uses fuel at any warp.
    if (IsBlank(name, {engine.CostMc, engine.CostT, engine.CostD, engine.CostM, engine.TechLevel, fuelSum})) continue;
    RecordLine line("engine", e);
    line.Text("Name", name).Number("CostMc", engine.CostMc).Number("CostT", engine.CostT);
    line.Number("CostD", engine.CostD).Number("CostM", engine.CostM);
    dump.Records.push_back(line.Number("TechLevel", engine.TechLevel).List("FuelUse", fuel, 9));
  }
  Finish(dump, "engspec.dat");
  return true;
}

bool DumpBeamSpecs(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadBeamSpecs(data))) return false;
  // Matched by position with kFields below, and printed in this order after the name.
  static const char* const kNames[] = {"CostMc", "CostT", "CostD", "CostM", "Mass", "TechLevel", "Kill", "Damage"};
  static uint16_t BeamSpec::*const kFields[] = {&BeamSpec::CostMc, &BeamSpec::CostT, &BeamSpec::CostD,
                                                &BeamSpec::CostM,  &BeamSpec::Mass,  &BeamSpec::TechLevel,
                                                &BeamSpec::Kill,   &BeamSpec::Damage};
  for (uint16_t b = 1; b <= kBeamCount; ++b) AddRecord(dump, "beam", b, data.Beams.At(b), kNames, kFields);
  Finish(dump, "beamspec.dat");
  return true;
}

bool DumpTorpSpecs(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadTorpSpecs(data))) return false;
  static const char* const kNames[] = {"TorpCost", "LauncherCost", "CostT", "CostD", "CostM",
                                       "Mass",     "TechLevel",    "Kill",  "Damage"};
  // Nine pointers for nine names; keep both lists in step when changing either.
  static uint16_t TorpSpec::*const kFields[] = {&TorpSpec::TorpCost,  &TorpSpec::LauncherCost, &TorpSpec::CostT,
                                                &TorpSpec::CostD,     &TorpSpec::CostM,        &TorpSpec::Mass,
                                                &TorpSpec::TechLevel, &TorpSpec::Kill,         &TorpSpec::Damage};
  for (uint16_t t = 1; t <= kTorpCount; ++t) AddRecord(dump, "torpedo", t, data.Torps.At(t), kNames, kFields);
  Finish(dump, "torpspec.dat");
  return true;
}

bool DumpTrueHull(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadTrueHull(data))) return false;
  for (uint16_t player = 1; player <= kTrueHullPlayers; ++player) {
    const TrueHullRow& row = data.TrueHulls.At(player);
    bool any = false;
    // A row is dropped when every slot is zero. If one slot is filled the whole row is printed,
    // zeros included, so a hull's place in the list is still its slot: 0, 15, 0 keeps 15 in the
    // second place.
    for (uint16_t hull : row.Hulls) any = any || hull != 0;
    if (any) dump.Records.push_back(RecordLine("player", player).List("Hulls", row.Hulls, kTrueHullSlots));
  }
  Finish(dump, "truehull.dat");
  return true;
}

}  // namespace zenomap

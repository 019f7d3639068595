// The component tables and the hull lists as text.
#include "gamedata/specs.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// A record that is all blank name and zeros is left out.
bool IsBlank(const std::string& name, std::initializer_list<long long> values) {
  // find_first_not_of gives npos for an empty name as well as for one made up of spaces, so both
  // go on to the check of the values. One other character in the name is enough to keep the
  // record.
  if (name.find_first_not_of(' ') != std::string::npos) return false;
  for (long long v : values) {
    if (v != 0) return false;
  }
  return true;
}

// Sets the summary from the number of records gathered so far, so each dumper calls it after its
// loop.
void Finish(FileDump& dump, const char* file) {
  dump.Summary = std::string("# ") + file + ": " + std::to_string(dump.Records.size()) + " records";
}

}  // namespace

// Gathers the numbers of each hull in one list, which serves first for the blank test and then for
// the output. Skipped hulls do not shift the others, because every record carries its own number
// h.
bool DumpHullSpecs(FileDump& dump) {
  if (!ReadHullSpecs()) return false;
  for (uint16_t h = 1; h <= kHullCount; ++h) {
    const std::string name = GetHullName(h);
    // The values must stand in the same order as kFields below, with one label for each of the 14
    // values. The array behind the list lives as long as v, so it can still be read after the
    // blank test.
    const std::initializer_list<long long> v = {
        GetHullPicture(h),     GetHullCostT(h),        GetHullCostD(h),    GetHullCostM(h),     GetHullFuelTank(h),
        GetHullCrew(h),        GetHullEngineCount(h),  GetHullMass(h),     GetHullTechLevel(h), GetHullCargo(h),
        GetHullFighterBays(h), GetHullMaxLaunchers(h), GetHullMaxBeams(h), GetHullCostMc(h)};
    if (IsBlank(name, v)) continue;
    RecordLine line("hull", h);
    line.Text("Name", name);
    static const char* const kFields[] = {"Picture",     "CostT",        "CostD",    "CostM",     "FuelTank",
                                          "Crew",        "EngineCount",  "Mass",     "TechLevel", "Cargo",
                                          "FighterBays", "MaxLaunchers", "MaxBeams", "CostMc"};
    int i = 0;
    // Value and label advance together: the first value gets "Picture" and the last "CostMc". A
    // value added without its label would make i run past the end of kFields.
    for (long long value : v) line.Number(kFields[i++], value);
    dump.Records.push_back(line);
  }
  Finish(dump, "hullspec.dat");
  return true;
}

// Differs from the other component dumpers in that the fuel use is a list of nine figures, written
// as one List field. The blank test therefore gets their sum in place of the single figures.
bool DumpEngineSpecs(FileDump& dump) {
  if (!ReadEngineSpecs()) return false;
  for (uint16_t e = 1; e <= kEngineCount; ++e) {
    uint32_t fuel[9];
    long long fuelSum = 0;
    // The inner assignment stores the figure for this warp, warp 1 at index 0, and its value is
    // then added to the sum. The figures are unsigned and the sum is a long long, so it cannot
    // wrap, and it is 0 exactly when all nine are 0.
    for (uint16_t warp = 1; warp <= 9; ++warp) fuelSum += fuel[warp - 1] = GetEngineFuelUse(e, warp);
    const std::string name = GetEngineName(e);
    if (IsBlank(name, {GetEngineCostMc(e), GetEngineCostT(e), GetEngineCostD(e), GetEngineCostM(e),
                       GetEngineTechLevel(e), fuelSum}))
      continue;
    RecordLine line("engine", e);
    line.Text("Name", name).Number("CostMc", GetEngineCostMc(e)).Number("CostT", GetEngineCostT(e));
    line.Number("CostD", GetEngineCostD(e)).Number("CostM", GetEngineCostM(e));
    dump.Records.push_back(line.Number("TechLevel", GetEngineTechLevel(e)).List("FuelUse", fuel, 9));
  }
  Finish(dump, "engspec.dat");
  return true;
}

// Works as DumpHullSpecs does: one list feeds both IsBlank and the fields, and its order has to
// match kFields.
bool DumpBeamSpecs(FileDump& dump) {
  if (!ReadBeamSpecs()) return false;
  for (uint16_t b = 1; b <= kBeamCount; ++b) {
    const std::string name = GetBeamName(b);
    const std::initializer_list<long long> v = {GetBeamCostMc(b), GetBeamCostT(b), GetBeamCostD(b),
                                                GetBeamCostM(b),  GetBeamMass(b),  GetBeamTechLevel(b),
                                                GetBeamKill(b),   GetBeamDamage(b)};
    if (IsBlank(name, v)) continue;
    RecordLine line("beam", b);
    line.Text("Name", name);
    static const char* const kFields[] = {"CostMc", "CostT", "CostD", "CostM", "Mass", "TechLevel", "Kill", "Damage"};
    int i = 0;
    for (long long value : v) line.Number(kFields[i++], value);
    dump.Records.push_back(line);
  }
  Finish(dump, "beamspec.dat");
  return true;
}

// The same scheme for torpedoes, with nine values. The cost of a torpedo and that of its launcher
// are separate fields and come first.
bool DumpTorpSpecs(FileDump& dump) {
  if (!ReadTorpSpecs()) return false;
  for (uint16_t t = 1; t <= kTorpCount; ++t) {
    const std::string name = GetTorpName(t);
    const std::initializer_list<long long> v = {GetTorpTorpCost(t),  GetTorpLauncherCost(t), GetTorpCostT(t),
                                                GetTorpCostD(t),     GetTorpCostM(t),        GetTorpMass(t),
                                                GetTorpTechLevel(t), GetTorpKill(t),         GetTorpDamage(t)};
    if (IsBlank(name, v)) continue;
    RecordLine line("torpedo", t);
    line.Text("Name", name);
    static const char* const kFields[] = {"TorpCost", "LauncherCost", "CostT", "CostD", "CostM",
                                          "Mass",     "TechLevel",    "Kill",  "Damage"};
    int i = 0;
    for (long long value : v) line.Number(kFields[i++], value);
    dump.Records.push_back(line);
  }
  Finish(dump, "torpspec.dat");
  return true;
}

// These records have no name, so IsBlank does not apply; a player is left out when all of the
// slots are 0.
bool DumpTrueHull(FileDump& dump) {
  if (!ReadTrueHull()) return false;
  for (uint16_t player = 1; player <= kTrueHullPlayers; ++player) {
    uint16_t hulls[kTrueHullSlots];
    bool any = false;
    // Stores the hull of the slot and notes whether it is nonzero. The |= operator does not
    // short-circuit, so the array is filled completely even after any has become true.
    for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot) any |= (hulls[slot - 1] = GetTrueHull(player, slot)) != 0;
    // The whole list is written, zeros included, so that a hull's place in it still tells its
    // slot.
    if (any) dump.Records.push_back(RecordLine("player", player).List("Hulls", hulls, kTrueHullSlots));
  }
  Finish(dump, "truehull.dat");
  return true;
}

}  // namespace zenomap

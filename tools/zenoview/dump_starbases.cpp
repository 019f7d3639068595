// bdata.hst as text.
#include "gamedata/starbases.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Writes one storage list as a single field. The getter counts its slots from 1, so slot 1 lands
// in values[0]. The buffer holds 20 entries, which is the largest count passed below
// (HullStorage); a longer list needs a larger buffer.
void AddStorage(RecordLine& line, const char* field, uint16_t (*get)(uint16_t, uint32_t), uint16_t id, int count) {
  uint16_t values[20] = {};
  for (int i = 0; i < count; ++i) values[i] = get(id, static_cast<uint32_t>(i + 1));
  line.List(field, values, count);
}

RecordLine StarbaseLine(uint16_t id) {
  RecordLine line("starbase", id);
  line.Number("BaseId", GetStarbaseBaseId(id)).Number("Owner", GetStarbaseOwner(id));
  line.Number("Defence", GetStarbaseDefence(id)).Number("Damage", GetStarbaseDamage(id));
  static const char* const kTech[] = {"EngineTech", "HullTech", "BeamTech", "TorpTech"};
  // The labels in kTech follow the area numbers 0 to 3 that GetStarbaseTech takes, so neither can
  // be reordered alone.
  for (uint32_t area = 0; area < 4; ++area) line.Number(kTech[area], GetStarbaseTech(id, area));
  AddStorage(line, "EngineStorage", GetStarbaseEngines, id, 9);
  AddStorage(line, "HullStorage", GetStarbaseHulls, id, 20);
  AddStorage(line, "BeamStorage", GetStarbaseBeams, id, 10);
  AddStorage(line, "LauncherStorage", GetStarbaseLaunchers, id, 10);
  AddStorage(line, "TorpStorage", GetStarbaseTorps, id, 10);
  line.Number("Fighters", GetStarbaseFighters(id)).Number("TargetShip", GetStarbaseTargetShip(id));
  line.Number("ShipAction", GetStarbaseShipAction(id)).Number("Mission", GetStarbaseMission(id));
  // Sized by kBuildOrderSize and zeroed before GetStarbaseBuildOrder writes into it, so every
  // entry handed to List has a defined value.
  uint16_t order[kBuildOrderSize] = {};
  GetStarbaseBuildOrder(id, order);
  line.List("BuildOrder", order, kBuildOrderSize);
  return line;
}

}  // namespace

bool DumpStarbases(FileDump& dump) {
  uint16_t count = 0, trailer = 0;
  if (!ReadStarbases(&count, &trailer)) return false;
  for (uint16_t id = 1; id <= kStarbaseCount; ++id) {
    if (HasStarbase(id)) dump.Records.push_back(StarbaseLine(id));
  }
  // Both words come from ReadStarbases and are shown as they were read; the last figure is the
  // number of records the loop has added.
  dump.Summary = "# bdata.hst: count word " + std::to_string(count) + ", trailer word " + std::to_string(trailer) +
                 ", " + std::to_string(dump.Records.size()) + " starbases";
  return true;
}

}  // namespace zenomap

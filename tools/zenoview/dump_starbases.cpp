// bdata.hst as text.
#include "core/status.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Prints the starbase table as one text record per base present. DumpStarbases loads
// data.Starbases together with the file's count and trailer words, and StarbaseLine lays out the
// fields of each base. AddStorage takes the length of a storage list from the array's type, so the
// number of values printed follows the record without a separate constant.
template <std::size_t N>
void AddStorage(RecordLine& line, const char* field, const uint16_t (&storage)[N]) {
  line.List(field, storage, static_cast<int>(N));
}

RecordLine StarbaseLine(uint16_t id, const StarbaseRecord& base) {
  RecordLine line("starbase", id);
  line.Number("BaseId", base.BaseId).Number("Owner", base.Owner);
  line.Number("Defence", base.Defence).Number("Damage", base.Damage);
  static const char* const kTech[] = {"EngineTech", "HullTech", "BeamTech", "TorpTech"};
  // The index goes to TechOf as the area, so the labels must stay in the order engine, hull, beam,
  // torpedo.
  for (uint32_t area = 0; area < 4; ++area) line.Number(kTech[area], TechOf(base, area));
  AddStorage(line, "EngineStorage", base.EngineStorage);
  AddStorage(line, "HullStorage", base.HullStorage);
  AddStorage(line, "BeamStorage", base.BeamStorage);
  AddStorage(line, "LauncherStorage", base.LauncherStorage);
  AddStorage(line, "TorpStorage", base.TorpStorage);
  line.Number("Fighters", base.Fighters).Number("TargetShip", base.TargetShip);
  line.Number("ShipAction", base.ShipAction).Number("Mission", base.Mission);
  // Here the length is a constant passed by hand and has to match the size of BuildOrder.
  line.List("BuildOrder", base.BuildOrder, kBuildOrderSize);
  return line;
}

}  // namespace

bool DumpStarbases(GameData& data, FileDump& dump) {
  uint16_t count = 0, trailer = 0;
  if (!PrintedOk(ReadStarbases(data.Starbases, count, trailer))) return false;
  for (uint16_t id = 1; id <= kStarbaseCount; ++id) {
    // Bases are looked up by id, and the BaseId printed in the line is the stored field, which is
    // not compared with that id.
    if (data.Starbases.Has(id)) dump.Records.push_back(StarbaseLine(id, data.Starbases.At(id)));
  }
  dump.Summary = "# bdata.hst: count word " + std::to_string(count) + ", trailer word " + std::to_string(trailer) +
                 ", " + std::to_string(dump.Records.size()) + " starbases";
  return true;
}

}  // namespace zenomap

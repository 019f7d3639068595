// ship.hst as text.
#include <string>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Prints the ship table as one text record per ship present. DumpShips loads data.Ships and passes
// each id that the table has to ShipLine, which fixes the order of the fields. ShipLine calls
// AddAmounts twice, for the unload and the transfer orders, since both hold the same six kinds of
// goods.
void AddAmounts(RecordLine& line, const char* prefix, const ShipRecord& ship,
                uint16_t ShipRecord::*const (&fields)[6]) {
  static const char* const kKinds[] = {"N", "T", "D", "M", "Clans", "Supplies"};
  // The label is the prefix joined to the kind, so "Unload" gives UnloadN, UnloadT and so on to
  // UnloadSupplies. The entries of fields must follow the order of kKinds, as nothing but the
  // index ties them together.
  for (uint32_t kind = 0; kind < 6; ++kind) line.Number(std::string(prefix) + kKinds[kind], ship.*fields[kind]);
}

RecordLine ShipLine(uint16_t id, const ShipRecord& ship) {
  RecordLine line("ship", id);
  line.Number("ShipId", ship.ShipId).Number("Owner", ship.Owner);
  // Fixed-width fields are shown byte for byte, zero bytes included.
  line.Text("FriendlyCode", std::string(ship.FriendlyCode, 3), false).Number("Warp", ship.Warp);
  line.Number("WaypointDX", ship.WaypointDX).Number("WaypointDY", ship.WaypointDY);
  line.Number("X", ship.X).Number("Y", ship.Y);
  line.Number("Engine", ship.Engine).Number("Hull", ship.Hull);
  // The beam count comes from BeamsOf, as the launcher count below comes from LaunchersOf, while
  // BeamType and TorpType are printed as stored.
  line.Number("BeamType", ship.BeamType).Number("Beams", BeamsOf(ship));
  line.Number("FighterBays", ship.FighterBays).Number("TorpType", ship.TorpType);
  line.Number("Ammo", ship.Ammo).Number("Launchers", LaunchersOf(ship));
  line.Number("Mission", ship.Mission).Number("Enemy", ship.Enemy);
  line.Number("TowTarget", ship.TowTarget).Number("Damage", ship.Damage);
  line.Number("Crew", ship.Crew).Number("Clans", ship.Clans);
  // The explicit length takes all 20 bytes without looking for a terminating zero. Unlike the
  // friendly code, the name is passed without the false argument, so Text handles it in its
  // default way.
  line.Text("Name", std::string(ship.Name, 20));
  static const char* const kCargo[] = {"CargoN", "CargoT", "CargoD", "CargoM"};
  // Paired by index: kCargo has to list the minerals in the order of kShipCargoFields.
  for (uint32_t m = 0; m < 4; ++m) line.Number(kCargo[m], ship.*kShipCargoFields[m]);
  line.Number("Supplies", ship.Supplies);
  AddAmounts(line, "Unload", ship, kShipUnloadFields);
  line.Number("UnloadTarget", ship.UnloadTarget);
  AddAmounts(line, "Transfer", ship, kShipTransferFields);
  line.Number("TransferTarget", ship.TransferTarget);
  line.Number("InterceptTarget", ship.InterceptTarget).Number("Cash", ship.Cash);
  return line;
}

}  // namespace

bool DumpShips(GameData& data, FileDump& dump) {
  uint16_t count = 0;
  if (!PrintedOk(ReadShips(data.Ships, count))) return false;
  for (uint16_t id = 1; id <= kShipCount; ++id) {
    // Has is asked before At, so ids without a ship produce no record and the others keep their
    // own number.
    if (data.Ships.Has(id)) dump.Records.push_back(ShipLine(id, data.Ships.At(id)));
  }
  dump.Summary =
      "# ship.hst: count word " + std::to_string(count) + ", " + std::to_string(dump.Records.size()) + " ships";
  return true;
}

}  // namespace zenomap

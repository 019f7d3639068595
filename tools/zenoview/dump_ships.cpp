// ship.hst as text.
#include <string>

#include "gamedata/ships.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Writes six fields whose names are the prefix joined to each kind, from "UnloadN" to
// "UnloadSupplies" for the prefix "Unload". The getter comes in as a function pointer so that
// unload and transfer amounts share this loop; it must accept kinds 0 to 5 in the order of kKinds.
void AddAmounts(RecordLine& line, const char* prefix, uint16_t (*get)(uint16_t, uint32_t), uint16_t id) {
  static const char* const kKinds[] = {"N", "T", "D", "M", "Clans", "Supplies"};
  for (uint32_t kind = 0; kind < 6; ++kind) line.Number(std::string(prefix) + kKinds[kind], get(id, kind));
}

// Builds the text record of one ship, which DumpShips asks for only after ShipExists has accepted
// the id.
RecordLine ShipLine(uint16_t id) {
  RecordLine line("ship", id);
  line.Number("ShipId", GetShipId(id)).Number("Owner", GetShipOwner(id));
  // Fixed-width fields are shown byte for byte, zero bytes included.
  line.Text("FriendlyCode", std::string(GetShipFriendlyCode(id), 3), false).Number("Warp", GetShipWarp(id));
  line.Number("WaypointDX", GetShipWaypointDX(id)).Number("WaypointDY", GetShipWaypointDY(id));
  line.Number("X", GetShipX(id)).Number("Y", GetShipY(id));
  line.Number("Engine", GetShipEngine(id)).Number("Hull", GetShipHull(id));
  line.Number("BeamType", GetShipBeamType(id)).Number("Beams", GetShipBeams(id));
  line.Number("FighterBays", GetShipFighterBays(id)).Number("TorpType", GetShipTorpType(id));
  line.Number("Ammo", GetShipAmmo(id)).Number("Launchers", GetShipLaunchers(id));
  line.Number("Mission", GetShipMission(id)).Number("Enemy", GetShipEnemy(id));
  line.Number("TowTarget", GetShipTowTarget(id)).Number("Damage", GetShipDamage(id));
  // The colonist figure is written undivided here, whereas PlanetLine divides the planet's figure
  // by 100 for its field of the same name.
  line.Number("Crew", GetShipCrew(id)).Number("Clans", GetShipCargo(id, CargoColonists));
  // The name is taken by length, 20 characters, and not up to a zero byte, because the field has a
  // fixed width.
  line.Text("Name", std::string(GetShipName(id), 20));
  static const char* const kCargo[] = {"CargoN", "CargoT", "CargoD", "CargoM"};
  for (uint32_t m = 0; m < 4; ++m) line.Number(kCargo[m], GetShipCargo(id, m));
  line.Number("Supplies", GetShipCargo(id, CargoSupplies));
  AddAmounts(line, "Unload", GetShipUnload, id);
  line.Number("UnloadTarget", GetShipUnloadTarget(id));
  AddAmounts(line, "Transfer", GetShipTransfer, id);
  line.Number("TransferTarget", GetShipTransferTarget(id));
  line.Number("InterceptTarget", GetShipInterceptTarget(id)).Number("Cash", GetShipCargo(id, CargoMegacredits));
  return line;
}

}  // namespace

bool DumpShips(FileDump& dump) {
  uint16_t count = 0;
  if (!ReadShips(&count)) return false;
  // Ids start at 1, and an id without a ship leaves no record, so the position in Records is not
  // the ship id.
  for (uint16_t id = 1; id <= kShipCount; ++id) {
    if (ShipExists(id)) dump.Records.push_back(ShipLine(id));
  }
  // Has to follow the loop, since it takes the number of ships from Records. The count word is
  // what ReadShips handed back and is not used to limit the loop.
  dump.Summary =
      "# ship.hst: count word " + std::to_string(count) + ", " + std::to_string(dump.Records.size()) + " ships";
  return true;
}

}  // namespace zenomap

// pdata.hst as text.
#include <string>

#include "gamedata/planets.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Builds the one text record of a planet that DumpPlanets has found to exist. The chained Number
// and Text calls all work on the same line object, so splitting them over several statements makes
// no difference to the record.
RecordLine PlanetLine(uint16_t id) {
  RecordLine line("planet", id);
  // Fixed-width fields are shown byte for byte, zero bytes included.
  line.Number("Owner", GetPlanetOwner(id)).Text("FriendlyCode", std::string(GetPlanetFriendlyCode(id), 3), false);
  line.Number("Mines", GetPlanetMines(id)).Number("Factories", GetPlanetFactories(id));
  line.Number("Defence", GetPlanetDefence(id));
  // The index m selects both the label and the value, so the labels must stay in the order in
  // which GetPlanetCargo numbers its first four kinds. kCore and kDensity below are tied to their
  // getters in the same way.
  static const char* const kSurface[] = {"SurfaceN", "SurfaceT", "SurfaceD", "SurfaceM"};
  for (uint32_t m = 0; m < 4; ++m) line.Number(kSurface[m], GetPlanetCargo(id, m));
  // The getter's figure is a hundred times what the field shows: 25000 is written as Clans 250.
  // NativeClans further down is scaled likewise.
  line.Number("Clans", GetPlanetCargo(id, CargoColonists) / 100);
  line.Number("Supplies", GetPlanetCargo(id, CargoSupplies)).Number("Cash", GetPlanetCargo(id, CargoMegacredits));
  static const char* const kCore[] = {"CoreN", "CoreT", "CoreD", "CoreM"};
  for (uint32_t m = 0; m < 4; ++m) line.Number(kCore[m], GetPlanetCore(id, m));
  static const char* const kDensity[] = {"DensityN", "DensityT", "DensityD", "DensityM"};
  for (uint32_t m = 0; m < 4; ++m) line.Number(kDensity[m], GetPlanetDensity(id, m));
  line.Number("ColonistTax", GetPlanetColonistTax(id)).Number("NativeTax", GetPlanetNativeTax(id));
  line.Number("ColonistHappy", GetPlanetColonistHappy(id)).Number("NativeHappy", GetPlanetNativeHappy(id));
  line.Number("NativeGovernment", GetPlanetNativeGovernment(id));
  line.Number("NativeClans", GetPlanetNatives(id) / 100).Number("NativeRace", GetPlanetNativeRace(id));
  line.Number("Temperature", GetPlanetTemperature(id)).Number("BuildBase", GetPlanetBuildBase(id));
  return line;
}

}  // namespace

bool DumpPlanets(FileDump& dump) {
  uint16_t count = 0;
  if (!ReadPlanets(&count)) return false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (PlanetExists(id)) dump.Records.push_back(PlanetLine(id));
  }
  // Built after the loop because it reports Records.size(). The count word comes from ReadPlanets
  // and is shown beside the number of records without being compared with it, so the two may
  // differ.
  dump.Summary = "# pdata.hst: count word " + std::to_string(count) + ", " + std::to_string(dump.Records.size()) +
                 " planets (Temperature is the temperature itself, not its stored form)";
  return true;
}

}  // namespace zenomap

// pdata.hst as text.
#include <string>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Prints the planet table as one text record per existing planet. DumpPlanets has the reader fill
// data.Planets, asks PlanetExists about each id, and hands the records that pass to PlanetLine,
// which fixes the order of the fields in the text. Some values are converted on the way, so the
// text is not a plain copy of the stored numbers.
RecordLine PlanetLine(uint16_t id, const PlanetRecord& planet) {
  RecordLine line("planet", id);
  // Fixed-width fields are shown byte for byte, zero bytes included.
  line.Number("Owner", planet.Owner).Text("FriendlyCode", std::string(planet.FriendlyCode, 3), false);
  line.Number("Mines", planet.Mines).Number("Factories", planet.Factories);
  line.Number("Defence", planet.Defence);
  static const char* const kSurface[] = {"SurfaceN", "SurfaceT", "SurfaceD", "SurfaceM"};
  // The label and the member pointer are matched by index alone, here and in the two loops for
  // core and density. Reordering one array without the other would print amounts under the wrong
  // mineral.
  for (uint32_t m = 0; m < 4; ++m) line.Number(kSurface[m], planet.*kPlanetSurfaceFields[m]);
  // Clans as the people they stand for, cut as their count in people is.
  line.Number("Clans", PeopleOfClans(planet.Clans) / 100);
  line.Number("Supplies", planet.Supplies).Number("Cash", planet.Cash);
  static const char* const kCore[] = {"CoreN", "CoreT", "CoreD", "CoreM"};
  for (uint32_t m = 0; m < 4; ++m) line.Number(kCore[m], planet.*kPlanetCoreFields[m]);
  static const char* const kDensity[] = {"DensityN", "DensityT", "DensityD", "DensityM"};
  for (uint32_t m = 0; m < 4; ++m) line.Number(kDensity[m], planet.*kPlanetDensityFields[m]);
  line.Number("ColonistTax", planet.ColonistTax).Number("NativeTax", planet.NativeTax);
  line.Number("ColonistHappy", planet.ColonistHappy).Number("NativeHappy", planet.NativeHappy);
  line.Number("NativeGovernment", planet.NativeGovernment);
  // NativesOf counts people and a clan stands for 100 of them, so 45000 natives are printed as 450
  // clans, the same unit as the colonists above.
  line.Number("NativeClans", NativesOf(planet) / 100).Number("NativeRace", planet.NativeRace);
  line.Number("Temperature", TemperatureOf(planet)).Number("BuildBase", planet.BuildBase);
  return line;
}

}  // namespace

bool DumpPlanets(GameData& data, FileDump& dump) {
  uint16_t count = 0;
  if (!PrintedOk(ReadPlanets(data.Planets, count))) return false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    // Must come after ReadPlanets, which fills the table this looks into. An id that fails the
    // test leaves a gap in the numbering.
    if (PlanetExists(data, id)) dump.Records.push_back(PlanetLine(id, data.Planets.At(id)));
  }
  // The count word comes from the reader and the second number from the records printed. Neither
  // is derived from the other, so a difference between them shows in the summary.
  dump.Summary = "# pdata.hst: count word " + std::to_string(count) + ", " + std::to_string(dump.Records.size()) +
                 " planets (Temperature is the temperature itself, not its stored form)";
  return true;
}

}  // namespace zenomap

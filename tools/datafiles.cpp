/*
 * Describes seven game data files as tables, so that code walking them needs to know nothing of
 * hulls, engines or races. Small templates wrap the typed accessors from gamedata into columns
 * with one common form, and one function per file lists its columns together with the functions
 * that read and write it. The columns hold no data themselves: their getters and setters work on
 * the records that the gamedata functions keep. GameDataFiles hands out the finished tables, and
 * DataFileHeader derives the heading of the text form from them.
 */
#include "tools/datafiles.h"

#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"

namespace zenomap {

namespace {

// The largest values of 16 and 32 unsigned bits, used as upper limits for number columns.
constexpr uint32_t kWord = 65535;
constexpr uint32_t kDoubleWord = 4294967295u;

// Get and Set are template arguments, so the lambdas need no capture. Max is the limit given to
// the number parser; it keeps the cast to 16 bits from cutting off a checked value. The text
// accessors stay unset, which is how callers recognise a number column.
template <uint16_t (*Get)(uint16_t), void (*Set)(uint16_t, uint16_t)>
DataColumn Word(const char* name) {
  DataColumn column{name};
  column.Max = kWord;
  column.GetNumber = [](uint16_t id) -> uint32_t { return Get(id); };
  column.SetNumber = [](uint16_t id, uint32_t value) { Set(id, static_cast<uint16_t>(value)); };
  return column;
}

// Makes a text column; W becomes the width that the name parser gets. Get is called without a
// buffer and must still return a terminated string, because a std::string is built from the result
// at once.
template <const char* (*Get)(uint16_t, char*), void (*Set)(uint16_t, const char*), std::size_t W>
DataColumn Name(const char* name) {
  DataColumn column{name};
  column.Width = W;
  column.GetText = [](uint16_t id) { return std::string(Get(id, nullptr)); };
  column.SetText = [](uint16_t id, const std::string& text) { Set(id, text.c_str()); };
  return column;
}

// Separate from Name because the race accessors take an int, and a function passed as a template
// argument must match the parameter type exactly. The 16-bit id widens without loss in the call.
template <const char* (*Get)(int, char*), void (*Set)(int, const char*), std::size_t W>
DataColumn RaceName(const char* name) {
  DataColumn column{name};
  column.Width = W;
  column.GetText = [](uint16_t id) { return std::string(Get(id, nullptr)); };
  column.SetText = [](uint16_t id, const std::string& text) { Set(id, text.c_str()); };
  return column;
}

// A column accessor receives only the id, so the warp factor is fixed at compile time: FuelUse<9>
// always reads and sets warp 9. The value uses the full 32 bits and needs no cast.
template <uint16_t Warp>
DataColumn FuelUse(const char* name) {
  DataColumn column{name};
  column.Max = kDoubleWord;
  column.GetNumber = [](uint16_t id) { return GetEngineFuelUse(id, Warp); };
  column.SetNumber = [](uint16_t id, uint32_t value) { SetEngineFuelUse(id, Warp, value); };
  return column;
}

// The record id is a player here and the value is a hull number. Its limit is kHullCount instead
// of kWord, so a number beyond the last hull is refused while parsing.
template <uint16_t Slot>
DataColumn TrueHullSlot(const char* name) {
  DataColumn column{name};
  column.Max = kHullCount;
  column.GetNumber = [](uint16_t player) -> uint32_t { return GetTrueHull(player, Slot); };
  column.SetNumber = [](uint16_t player, uint32_t hull) { SetTrueHull(player, Slot, static_cast<uint16_t>(hull)); };
  return column;
}

// clang-format off
DataFile HullFile() {
  // The entries go by position: binary file, text file, id heading, record count, columns, then
  // the read, write and start functions. The order of the columns is the order of the fields in
  // the text table, so moving one changes the text format. A null start function means that
  // StoreRecords goes straight to the setters.
  return {"hullspec.dat", "hullspec.txt", "Id", kHullCount,
          {Name<GetHullName, SetHullName, kHullNameLength>("Name"),
           Word<GetHullPicture, SetHullPicture>("Picture"),
           Word<GetHullCostT, SetHullCostT>("CostT"),
           Word<GetHullCostD, SetHullCostD>("CostD"),
           Word<GetHullCostM, SetHullCostM>("CostM"),
           Word<GetHullFuelTank, SetHullFuelTank>("FuelTank"),
           Word<GetHullCrew, SetHullCrew>("Crew"),
           Word<GetHullEngineCount, SetHullEngineCount>("EngineCount"),
           Word<GetHullMass, SetHullMass>("Mass"),
           Word<GetHullTechLevel, SetHullTechLevel>("TechLevel"),
           Word<GetHullCargo, SetHullCargo>("Cargo"),
           Word<GetHullFighterBays, SetHullFighterBays>("FighterBays"),
           Word<GetHullMaxLaunchers, SetHullMaxLaunchers>("MaxLaunchers"),
           Word<GetHullMaxBeams, SetHullMaxBeams>("MaxBeams"),
           Word<GetHullCostMc, SetHullCostMc>("CostMc")},
          ReadHullSpecs, WriteHullSpecs, nullptr};
}

// Six general columns and nine for the warp factors make 15, so a text record has 16 fields with
// its id.
DataFile EngineFile() {
  return {"engspec.dat", "engspec.txt", "Id", kEngineCount,
          {Name<GetEngineName, SetEngineName, kComponentNameLength>("Name"),
           Word<GetEngineCostMc, SetEngineCostMc>("CostMc"),
           Word<GetEngineCostT, SetEngineCostT>("CostT"),
           Word<GetEngineCostD, SetEngineCostD>("CostD"),
           Word<GetEngineCostM, SetEngineCostM>("CostM"),
           Word<GetEngineTechLevel, SetEngineTechLevel>("TechLevel"),
           FuelUse<1>("Warp1"), FuelUse<2>("Warp2"), FuelUse<3>("Warp3"), FuelUse<4>("Warp4"),
           FuelUse<5>("Warp5"), FuelUse<6>("Warp6"), FuelUse<7>("Warp7"), FuelUse<8>("Warp8"),
           FuelUse<9>("Warp9")},
          ReadEngineSpecs, WriteEngineSpecs, nullptr};
}

DataFile BeamFile() {
  return {"beamspec.dat", "beamspec.txt", "Id", kBeamCount,
          {Name<GetBeamName, SetBeamName, kComponentNameLength>("Name"),
           Word<GetBeamCostMc, SetBeamCostMc>("CostMc"),
           Word<GetBeamCostT, SetBeamCostT>("CostT"),
           Word<GetBeamCostD, SetBeamCostD>("CostD"),
           Word<GetBeamCostM, SetBeamCostM>("CostM"),
           Word<GetBeamMass, SetBeamMass>("Mass"),
           Word<GetBeamTechLevel, SetBeamTechLevel>("TechLevel"),
           Word<GetBeamKill, SetBeamKill>("Kill"),
           Word<GetBeamDamage, SetBeamDamage>("Damage")},
          ReadBeamSpecs, WriteBeamSpecs, nullptr};
}

// TorpCost and LauncherCost stand where the beam table has its single CostMc column.
DataFile TorpFile() {
  return {"torpspec.dat", "torpspec.txt", "Id", kTorpCount,
          {Name<GetTorpName, SetTorpName, kComponentNameLength>("Name"),
           Word<GetTorpTorpCost, SetTorpTorpCost>("TorpCost"),
           Word<GetTorpLauncherCost, SetTorpLauncherCost>("LauncherCost"),
           Word<GetTorpCostT, SetTorpCostT>("CostT"),
           Word<GetTorpCostD, SetTorpCostD>("CostD"),
           Word<GetTorpCostM, SetTorpCostM>("CostM"),
           Word<GetTorpMass, SetTorpMass>("Mass"),
           Word<GetTorpTechLevel, SetTorpTechLevel>("TechLevel"),
           Word<GetTorpKill, SetTorpKill>("Kill"),
           Word<GetTorpDamage, SetTorpDamage>("Damage")},
          ReadTorpSpecs, WriteTorpSpecs, nullptr};
}

// One record per player and one column per slot: in the record of player 2, the field after the id
// is the hull in slot 1. Each slot needs its own instantiation, because the slot number is a
// template argument.
DataFile TrueHullFile() {
  return {"truehull.dat", "truehull.txt", "Player", kTrueHullPlayers,
          {TrueHullSlot<1>("Slot1"),   TrueHullSlot<2>("Slot2"),   TrueHullSlot<3>("Slot3"),
           TrueHullSlot<4>("Slot4"),   TrueHullSlot<5>("Slot5"),   TrueHullSlot<6>("Slot6"),
           TrueHullSlot<7>("Slot7"),   TrueHullSlot<8>("Slot8"),   TrueHullSlot<9>("Slot9"),
           TrueHullSlot<10>("Slot10"), TrueHullSlot<11>("Slot11"), TrueHullSlot<12>("Slot12"),
           TrueHullSlot<13>("Slot13"), TrueHullSlot<14>("Slot14"), TrueHullSlot<15>("Slot15"),
           TrueHullSlot<16>("Slot16"), TrueHullSlot<17>("Slot17"), TrueHullSlot<18>("Slot18"),
           TrueHullSlot<19>("Slot19"), TrueHullSlot<20>("Slot20")},
          ReadTrueHull, WriteTrueHull, nullptr};
}

// Unlike the spec tables, this one has a start function, which StoreRecords runs before the first
// name is set.
DataFile RaceFile() {
  return {"race.nm", "racenames.txt", "Player", kRaceNamePlayers,
          {RaceName<GetRaceLongName, SetRaceLongName, kRaceLongNameLength>("LongName"),
           RaceName<GetRaceShortName, SetRaceShortName, kRaceShortNameLength>("ShortName"),
           RaceName<GetRaceAdjective, SetRaceAdjective, kRaceAdjectiveLength>("Adjective")},
          ReadRaceNames, WriteRaceNames, StartRaceNames};
}

// A single text column, so each record is just an id and a name. It also has a start function that
// runs before the names are stored.
DataFile PlanetFile() {
  return {"planet.nm", "planetnames.txt", "Id", kPlanetNameCount,
          {Name<GetStoredPlanetName, SetStoredPlanetName, kPlanetNameLength>("Name")},
          ReadPlanetNames, WritePlanetNames, StartPlanetNames};
}
// clang-format on

}  // namespace

const std::vector<DataFile>& GameDataFiles() {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference. The order here is the order in which sources are checked and files are written.
  static const std::vector<DataFile> files = {HullFile(),     EngineFile(), BeamFile(),  TorpFile(),
                                              TrueHullFile(), RaceFile(),   PlanetFile()};
  return files;
}

std::vector<std::string> DataFileHeader(const DataFile& file) {
  // The id heading comes first, which is why column 0 of a table is field 1 of a text record.
  // Reading and writing the text both use this header, so a renamed column changes both.
  std::vector<std::string> header{file.IdColumn};
  for (const DataColumn& column : file.Columns) header.push_back(column.Name);
  return header;
}

}  // namespace zenomap

/*
 * Describes the binary files and their text columns as tables of function pointers, so that the
 * converter needs no code of its own for a particular file. The column templates build the
 * accessors: their parameters pick the table and the member, warp or slot, and the result works
 * for any id passed in. The file functions combine these columns with the read, write and start
 * operations, and GameDataFiles gathers them in one list that is built once. DataFileHeader
 * derives the header line from the same descriptions, so reading and writing the text agree on the
 * columns.
 */
#include "tools/datafiles.h"

#include <type_traits>
#include <utility>

#include "gamedata/game_data.h"

namespace zenomap {

namespace {

// These limits go into Max, which the text parser checks before a setter runs; this keeps the
// casts to 16 bits below from cutting off a value.
constexpr uint32_t kWord = 65535;
constexpr uint32_t kDoubleWord = 4294967295u;

// A 16-bit field of a component record: Table is the table's member of
// GameData, Field the record's member.
template <auto Table, auto Field>
DataColumn Word(const char* name) {
  // The accessors are plain function pointers, and only a lambda without captures converts to one.
  // Table and Field are therefore template parameters, known at compile time, instead of arguments
  // of this function.
  DataColumn column{name};
  column.Max = kWord;
  column.GetNumber = [](const GameData& data, uint16_t id) -> uint32_t { return (data.*Table).At(id).*Field; };
  column.SetNumber = [](GameData& data, uint16_t id, uint32_t value) {
    (data.*Table).At(id).*Field = static_cast<uint16_t>(value);
  };
  return column;
}

// The name field of a component record.
template <auto Table>
DataColumn Name(const char* name) {
  using Spec = std::remove_cvref_t<decltype((std::declval<GameData&>().*Table).At(1))>;
  // Setting SetText is what marks a column as a name: the converter picks the text parser when it
  // is not null and the number parser otherwise.
  DataColumn column{name};
  // The whole field may be used, without a byte kept back for a terminator, unlike in the race
  // names.
  column.Width = sizeof(Spec::Name);
  column.GetText = [](const GameData& data, uint16_t id) {
    // One byte more than the field, so that a name filling it completely still has room for a
    // terminator. The returned string is a copy, as the buffer ends with the call.
    char buffer[sizeof(Spec::Name) + 1];
    return std::string(CopyTextField((data.*Table).At(id).Name, buffer));
  };
  column.SetText = [](GameData& data, uint16_t id, const std::string& text) {
    StoreTextField((data.*Table).At(id).Name, text.c_str());
  };
  return column;
}

// Not built with the Name template because planet names are reached through functions that take
// the table and the id, not through a record with a Name member.
DataColumn PlanetName(const char* name) {
  DataColumn column{name};
  column.Width = kPlanetNameLength;
  column.GetText = [](const GameData& data, uint16_t id) {
    char buffer[kPlanetNameLength + 1];
    return std::string(StoredPlanetNameOf(data.PlanetNames, id, buffer));
  };
  column.SetText = [](GameData& data, uint16_t id, const std::string& text) {
    SetStoredPlanetName(data.PlanetNames, id, text.c_str());
  };
  return column;
}

// Text serves for the width and for reading, while Set does the storing. The two have to name the
// same part of the race name, or a column would read one text and write another.
template <auto Text, void (*Set)(RaceNameTable&, int, const char*)>
DataColumn RaceNameColumn(const char* name) {
  DataColumn column{name};
  column.Width = sizeof(std::declval<RaceName&>().*Text) - 1;  // without the terminator
  column.GetText = [](const GameData& data, uint16_t id) { return std::string(data.RaceNames.Of(id).*Text); };
  column.SetText = [](GameData& data, uint16_t id, const std::string& text) { Set(data.RaceNames, id, text.c_str()); };
  return column;
}

// One instance per warp factor turns a single fuel figure into a column of its own.
template <uint16_t Warp>
DataColumn FuelUse(const char* name) {
  DataColumn column{name};
  // Fuel use takes the full 32 bits, so the value passes through without a cast.
  column.Max = kDoubleWord;
  column.GetNumber = [](const GameData& data, uint16_t id) { return FuelUseOf(data.Engines.At(id), Warp); };
  column.SetNumber = [](GameData& data, uint16_t id, uint32_t value) { SetFuelUse(data.Engines.At(id), Warp, value); };
  return column;
}

// The id of this table is a player and the column a slot, so a record lists the hulls of one
// player.
template <uint16_t Slot>
DataColumn TrueHullSlot(const char* name) {
  DataColumn column{name};
  // The limit is the highest hull id, not the width of the field, so a number beyond the hull
  // table is refused while parsing. 0 passes, as the parser accepts numbers from 0.
  column.Max = kHullCount;
  column.GetNumber = [](const GameData& data, uint16_t player) -> uint32_t {
    return TrueHullOf(data.TrueHulls, player, Slot);
  };
  column.SetNumber = [](GameData& data, uint16_t player, uint32_t hull) {
    SetTrueHull(data.TrueHulls, player, Slot, static_cast<uint16_t>(hull));
  };
  return column;
}

// clang-format off
DataFile HullFile() {
  // The values are matched to the members of DataFile by position: binary name, source name, id
  // column, count, columns, Read, Write, Start. The order of the columns is that of the text file,
  // so swapping two of them changes the header that existing sources must match. Write is wrapped
  // in a lambda because WriteHullSpecs takes only its table, while the pointer expects the whole
  // GameData. The last value is a null Start, which StoreRecords skips.
  return {"hullspec.dat", "hullspec.txt", "Id", kHullCount,
          {Name<&GameData::Hulls>("Name"),
           Word<&GameData::Hulls, &HullSpec::Picture>("Picture"),
           Word<&GameData::Hulls, &HullSpec::CostT>("CostT"),
           Word<&GameData::Hulls, &HullSpec::CostD>("CostD"),
           Word<&GameData::Hulls, &HullSpec::CostM>("CostM"),
           Word<&GameData::Hulls, &HullSpec::FuelTank>("FuelTank"),
           Word<&GameData::Hulls, &HullSpec::Crew>("Crew"),
           Word<&GameData::Hulls, &HullSpec::EngineCount>("EngineCount"),
           Word<&GameData::Hulls, &HullSpec::Mass>("Mass"),
           Word<&GameData::Hulls, &HullSpec::TechLevel>("TechLevel"),
           Word<&GameData::Hulls, &HullSpec::Cargo>("Cargo"),
           Word<&GameData::Hulls, &HullSpec::FighterBays>("FighterBays"),
           Word<&GameData::Hulls, &HullSpec::MaxLaunchers>("MaxLaunchers"),
           Word<&GameData::Hulls, &HullSpec::MaxBeams>("MaxBeams"),
           Word<&GameData::Hulls, &HullSpec::CostMc>("CostMc")},
          ReadHullSpecs, [](const GameData& data) { return WriteHullSpecs(data.Hulls); }, nullptr};
}

DataFile EngineFile() {
  // Six columns and nine for the warps make 15, so with the id a line of engspec.txt has 16
  // fields.
  return {"engspec.dat", "engspec.txt", "Id", kEngineCount,
          {Name<&GameData::Engines>("Name"),
           Word<&GameData::Engines, &EngineSpec::CostMc>("CostMc"),
           Word<&GameData::Engines, &EngineSpec::CostT>("CostT"),
           Word<&GameData::Engines, &EngineSpec::CostD>("CostD"),
           Word<&GameData::Engines, &EngineSpec::CostM>("CostM"),
           Word<&GameData::Engines, &EngineSpec::TechLevel>("TechLevel"),
           FuelUse<1>("Warp1"), FuelUse<2>("Warp2"), FuelUse<3>("Warp3"), FuelUse<4>("Warp4"),
           FuelUse<5>("Warp5"), FuelUse<6>("Warp6"), FuelUse<7>("Warp7"), FuelUse<8>("Warp8"),
           FuelUse<9>("Warp9")},
          ReadEngineSpecs, [](const GameData& data) { return WriteEngineSpecs(data.Engines); }, nullptr};
}

DataFile BeamFile() {
  // The string in a column is what appears in the header and in error messages; the member pointer
  // alone decides which field is accessed, so the two have to be kept in step by hand.
  return {"beamspec.dat", "beamspec.txt", "Id", kBeamCount,
          {Name<&GameData::Beams>("Name"),
           Word<&GameData::Beams, &BeamSpec::CostMc>("CostMc"),
           Word<&GameData::Beams, &BeamSpec::CostT>("CostT"),
           Word<&GameData::Beams, &BeamSpec::CostD>("CostD"),
           Word<&GameData::Beams, &BeamSpec::CostM>("CostM"),
           Word<&GameData::Beams, &BeamSpec::Mass>("Mass"),
           Word<&GameData::Beams, &BeamSpec::TechLevel>("TechLevel"),
           Word<&GameData::Beams, &BeamSpec::Kill>("Kill"),
           Word<&GameData::Beams, &BeamSpec::Damage>("Damage")},
          ReadBeamSpecs, [](const GameData& data) { return WriteBeamSpecs(data.Beams); }, nullptr};
}

DataFile TorpFile() {
  return {"torpspec.dat", "torpspec.txt", "Id", kTorpCount,
          {Name<&GameData::Torps>("Name"),
           Word<&GameData::Torps, &TorpSpec::TorpCost>("TorpCost"),
           Word<&GameData::Torps, &TorpSpec::LauncherCost>("LauncherCost"),
           Word<&GameData::Torps, &TorpSpec::CostT>("CostT"),
           Word<&GameData::Torps, &TorpSpec::CostD>("CostD"),
           Word<&GameData::Torps, &TorpSpec::CostM>("CostM"),
           Word<&GameData::Torps, &TorpSpec::Mass>("Mass"),
           Word<&GameData::Torps, &TorpSpec::TechLevel>("TechLevel"),
           Word<&GameData::Torps, &TorpSpec::Kill>("Kill"),
           Word<&GameData::Torps, &TorpSpec::Damage>("Damage")},
          ReadTorpSpecs, [](const GameData& data) { return WriteTorpSpecs(data.Torps); }, nullptr};
}

DataFile TrueHullFile() {
  // The id column is called Player here, and the header line of the text must say so too. Slot
  // numbers start at 1, and the template argument has to agree with the number in the name.
  return {"truehull.dat", "truehull.txt", "Player", kTrueHullPlayers,
          {TrueHullSlot<1>("Slot1"),   TrueHullSlot<2>("Slot2"),   TrueHullSlot<3>("Slot3"),
           TrueHullSlot<4>("Slot4"),   TrueHullSlot<5>("Slot5"),   TrueHullSlot<6>("Slot6"),
           TrueHullSlot<7>("Slot7"),   TrueHullSlot<8>("Slot8"),   TrueHullSlot<9>("Slot9"),
           TrueHullSlot<10>("Slot10"), TrueHullSlot<11>("Slot11"), TrueHullSlot<12>("Slot12"),
           TrueHullSlot<13>("Slot13"), TrueHullSlot<14>("Slot14"), TrueHullSlot<15>("Slot15"),
           TrueHullSlot<16>("Slot16"), TrueHullSlot<17>("Slot17"), TrueHullSlot<18>("Slot18"),
           TrueHullSlot<19>("Slot19"), TrueHullSlot<20>("Slot20")},
          ReadTrueHull, [](const GameData& data) { return WriteTrueHull(data.TrueHulls); }, nullptr};
}

DataFile RaceFile() {
  // Unlike the component tables, this one has a Start, which StoreRecords calls before the first
  // name is set when there was no read.
  return {"race.nm", "racenames.txt", "Player", kRaceNamePlayers,
          {RaceNameColumn<&RaceName::Long, SetRaceLongName>("LongName"),
           RaceNameColumn<&RaceName::Short, SetRaceShortName>("ShortName"),
           RaceNameColumn<&RaceName::Adjective, SetRaceAdjective>("Adjective")},
          ReadRaceNames, [](const GameData& data) { return WriteRaceNames(data.RaceNames); },
          [](GameData& data) { StartRaceNames(data.RaceNames); }};
}

DataFile PlanetFile() {
  // A single column, so a line of the text is just the id and the name. Start is needed for the
  // same reason as with the race names.
  return {"planet.nm", "planetnames.txt", "Id", kPlanetNameCount,
          {PlanetName("Name")},
          ReadPlanetNames, [](const GameData& data) { return WritePlanetNames(data.PlanetNames); },
          [](GameData& data) { StartPlanetNames(data.PlanetNames); }};
}
// clang-format on

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. The
// order of the list is the order in which files are parsed, written and read.
const std::vector<DataFile>& GameDataFiles() {
  static const std::vector<DataFile> files = {HullFile(),     EngineFile(), BeamFile(),  TorpFile(),
                                              TrueHullFile(), RaceFile(),   PlanetFile()};
  return files;
}

// ReadTextTable compares this list exactly, including order and case, so renaming a column makes
// existing text sources fail.
std::vector<std::string> DataFileHeader(const DataFile& file) {
  std::vector<std::string> header{file.IdColumn};
  for (const DataColumn& column : file.Columns) header.push_back(column.Name);
  return header;
}

}  // namespace zenomap

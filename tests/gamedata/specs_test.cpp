/*
 * Checks the tables of hulls, engines, beams, torpedoes and true hulls, and the five .dat files
 * that hold them. The word fields are reached through lists of member pointers, so one pair of
 * templates can fill and verify four of the tables; names, fuel use and true hulls are handled by
 * hand in FillAll and ExpectAll. Writers put files under the root directory, while readers prefer
 * a copy in the game directory. RestartStore stands between writing and reading wherever values
 * must come from the file and not from memory.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/specs.h"
#include "global_files_fixture.h"
#include "run_stops.h"

namespace zenomap {

namespace {

// clang-format off
const std::vector<uint16_t HullSpec::*> kHullFields = {
    &HullSpec::Picture, &HullSpec::CostT, &HullSpec::CostD, &HullSpec::CostM, &HullSpec::FuelTank,
    &HullSpec::Crew, &HullSpec::EngineCount, &HullSpec::Mass, &HullSpec::TechLevel, &HullSpec::Cargo,
    &HullSpec::FighterBays, &HullSpec::MaxLaunchers, &HullSpec::MaxBeams, &HullSpec::CostMc,
};
// Holds the 16-bit words alone. The name and the wider fuel numbers don't fit this pointer type
// and are covered in FillAll and ExpectAll.
const std::vector<uint16_t EngineSpec::*> kEngineFields = {
    &EngineSpec::CostMc, &EngineSpec::CostT, &EngineSpec::CostD, &EngineSpec::CostM, &EngineSpec::TechLevel,
};
// A field missing from one of these lists is neither filled nor compared by the round trip, so a
// new word in a spec has to be added here too.
const std::vector<uint16_t BeamSpec::*> kBeamFields = {
    &BeamSpec::CostMc, &BeamSpec::CostT, &BeamSpec::CostD, &BeamSpec::CostM,
    &BeamSpec::Mass, &BeamSpec::TechLevel, &BeamSpec::Kill, &BeamSpec::Damage,
};
// The position in the list selects the test value and says nothing about the place in the file;
// FirstRecordOfEachFileHasTheHostLayout checks that.
const std::vector<uint16_t TorpSpec::*> kTorpFields = {
    &TorpSpec::TorpCost, &TorpSpec::LauncherCost, &TorpSpec::CostT, &TorpSpec::CostD, &TorpSpec::CostM,
    &TorpSpec::Mass, &TorpSpec::TechLevel, &TorpSpec::Kill, &TorpSpec::Damage,
};
// clang-format on

// A value for field f of record id that differs between fields and records
// and uses both bytes of the word.
uint16_t Value(int id, std::size_t field) {
  // The sum is cut to 16 bits. Record 2, field 1 gives 514 + 4099 + 1 = 4614, or 0x1206.
  // Multiplying by 257 adds the id to both bytes, so swapped or lost bytes change the value.
  return static_cast<uint16_t>(id * 257 + static_cast<int>(field) * 4099 + 1);
}

// Count is deduced from the table's type, so the loop covers ids 1 to the last one whatever the
// size of the table.
template <typename Spec, int Count>
void FillFields(Table<Spec, Count>& table, const std::vector<uint16_t Spec::*>& fields) {
  for (int id = 1; id <= Count; ++id)
    for (std::size_t f = 0; f < fields.size(); ++f) table.At(id).*fields[f] = Value(id, f);
}

// Must be given the same list as FillFields, since the index in the list is part of the expected
// value. The message names table, id and index, which is enough to find the field.
template <typename Spec, int Count>
void ExpectFields(const Table<Spec, Count>& table, const std::vector<uint16_t Spec::*>& fields, const char* name) {
  for (int id = 1; id <= Count; ++id)
    for (std::size_t f = 0; f < fields.size(); ++f)
      EXPECT_EQ(table.At(id).*fields[f], Value(id, f)) << name << " " << id << " field " << f;
}

std::string NameOf(const char* prefix, int id) { return prefix + std::to_string(id); }

// Holds the shared filling and checking, and lists the file operations so that a test can loop
// over all five files.
class SpecsTest : public GlobalFilesTest {
 protected:
  // Fills the five tables with values that ExpectAll works out again from the same formulas; a
  // change here needs the same change there.
  void FillAll() {
    FillFields(data->Hulls, kHullFields);
    FillFields(data->Engines, kEngineFields);
    FillFields(data->Beams, kBeamFields);
    FillFields(data->Torps, kTorpFields);
    for (uint16_t id = 1; id <= kHullCount; ++id) StoreTextField(data->Hulls.At(id).Name, NameOf("Hull ", id).c_str());
    for (uint16_t id = 1; id <= kEngineCount; ++id) {
      StoreTextField(data->Engines.At(id).Name, NameOf("Engine ", id).c_str());
      // 70000 * id is beyond 16 bits from the first engine on, so fuel use cut to one word would
      // be noticed.
      for (uint16_t warp = 1; warp <= 9; ++warp) SetFuelUse(data->Engines.At(id), warp, 70000u * id + warp);
    }
    for (uint16_t id = 1; id <= kBeamCount; ++id) StoreTextField(data->Beams.At(id).Name, NameOf("Beam ", id).c_str());
    for (uint16_t id = 1; id <= kTorpCount; ++id) StoreTextField(data->Torps.At(id).Name, NameOf("Torp ", id).c_str());
    // The remainder keeps hull numbers within 0 to 105, the range SetTrueHull accepts. Player 5,
    // slot 6 gives 106 % 106 = 0, so the empty entry is covered as well.
    for (uint16_t player = 1; player <= kTrueHullPlayers; ++player)
      for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot)
        SetTrueHull(data->TrueHulls, player, slot, static_cast<uint16_t>((player * 20 + slot) % 106));
  }

  // Names come back padded to the full field, 30 characters for hulls and 20 for the others, so
  // the expected text is padded too.
  void ExpectAll() {
    ExpectFields(data->Hulls, kHullFields, "hull");
    ExpectFields(data->Engines, kEngineFields, "engine");
    ExpectFields(data->Beams, kBeamFields, "beam");
    ExpectFields(data->Torps, kTorpFields, "torp");
    for (uint16_t id = 1; id <= kHullCount; ++id)
      EXPECT_EQ(FieldText(data->Hulls.At(id).Name), Padded(NameOf("Hull ", id), 30));
    for (uint16_t id = 1; id <= kEngineCount; ++id) {
      EXPECT_EQ(FieldText(data->Engines.At(id).Name), Padded(NameOf("Engine ", id), 20));
      for (uint16_t warp = 1; warp <= 9; ++warp) EXPECT_EQ(FuelUseOf(data->Engines.At(id), warp), 70000u * id + warp);
    }
    for (uint16_t id = 1; id <= kBeamCount; ++id)
      EXPECT_EQ(FieldText(data->Beams.At(id).Name), Padded(NameOf("Beam ", id), 20));
    for (uint16_t id = 1; id <= kTorpCount; ++id)
      EXPECT_EQ(FieldText(data->Torps.At(id).Name), Padded(NameOf("Torp ", id), 20));
    for (uint16_t player = 1; player <= kTrueHullPlayers; ++player)
      for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot)
        EXPECT_EQ(TrueHullOf(data->TrueHulls, player, slot), (player * 20 + slot) % 106);
  }

  // The readers and writers of the five files, by file name.
  std::vector<std::pair<const char*, std::function<Status()>>> Readers() {
    // Readers take the whole game data, whereas the writers below take just their table. The
    // lambdas give both one signature and look data up when called, not when the list is built.
    return {{"hullspec.dat", [this] { return ReadHullSpecs(*data); }},
            {"engspec.dat", [this] { return ReadEngineSpecs(*data); }},
            {"beamspec.dat", [this] { return ReadBeamSpecs(*data); }},
            {"torpspec.dat", [this] { return ReadTorpSpecs(*data); }},
            {"truehull.dat", [this] { return ReadTrueHull(*data); }}};
  }
  std::vector<std::pair<const char*, std::function<Status()>>> Writers() {
    return {{"hullspec.dat", [this] { return WriteHullSpecs(data->Hulls); }},
            {"engspec.dat", [this] { return WriteEngineSpecs(data->Engines); }},
            {"beamspec.dat", [this] { return WriteBeamSpecs(data->Beams); }},
            {"torpspec.dat", [this] { return WriteTorpSpecs(data->Torps); }},
            {"truehull.dat", [this] { return WriteTrueHull(data->TrueHulls); }}};
  }
};

// The fresh store between the two loops means that whatever ExpectAll finds must have come from
// the files.
TEST_F(SpecsTest, EveryFileRoundTripsThroughWriterAndReader) {
  FillAll();
  // A failed write ends the test at once, because the reads after it would have nothing valid to
  // load.
  for (const auto& [file, write] : Writers()) ASSERT_TRUE(Succeeds(write())) << file;
  RestartStore();
  for (const auto& [file, read] : Readers()) EXPECT_TRUE(Succeeds(read())) << file;
  ExpectAll();
  EXPECT_EQ(TakeConsole(), "");
}

// One record of each file, every field distinct, against bytes written out
// by hand; the file has all its records.
struct LayoutCase {
  // fill sets up record 1 of one table, write saves that table, and firstRecord is what the file
  // must then begin with.
  const char* file;
  std::size_t fileSize;
  std::function<void()> fill;
  std::function<Status()> write;
  std::string firstRecord;
};

TEST_F(SpecsTest, FirstRecordOfEachFileHasTheHostLayout) {
  // The sizes are records times record length: 105 * 60 = 6300, 9 * 66 = 594, 10 * 36 = 360, 10 *
  // 38 = 380, and 11 players * 20 slots * 2 = 440.
  const std::vector<LayoutCase> cases = {
      {"hullspec.dat", 6300,
       [&] {
         StoreTextField(data->Hulls.At(1).Name, "Lantern Scout");
         // Values with two different bytes prove the byte order: 0x0102 must appear as 02 01. The
         // two zero bytes after it in the expected record belong to no field set here; the next
         // test deals with them.
         data->Hulls.At(1).Picture = 0x0102;
         data->Hulls.At(1).CostT = 3;
         data->Hulls.At(1).CostD = 0x0405;
         data->Hulls.At(1).CostM = 6;
         data->Hulls.At(1).FuelTank = 0x0708;
         data->Hulls.At(1).Crew = 9;
         data->Hulls.At(1).EngineCount = 2;
         data->Hulls.At(1).Mass = 0x0A0B;
         data->Hulls.At(1).TechLevel = 7;
         data->Hulls.At(1).Cargo = 0x0C0D;
         data->Hulls.At(1).FighterBays = 14;
         data->Hulls.At(1).MaxLaunchers = 1;
         data->Hulls.At(1).MaxBeams = 4;
         // CostMc comes last in a hull record, while the engine and beam records have it right
         // after the name.
         data->Hulls.At(1).CostMc = 0x1234;
       },
       [&] { return WriteHullSpecs(data->Hulls); },
       Padded("Lantern Scout", 30) + "\x02\x01" + std::string(2, '\0') + Le16(3) + "\x05\x04" + Le16(6) + "\x08\x07" +
           Le16(9) + Le16(2) + "\x0B\x0A" + Le16(7) + "\x0D\x0C" + Le16(14) + Le16(1) + Le16(4) + "\x34\x12"},
      {"engspec.dat", 594,
       [&] {
         StoreTextField(data->Engines.At(1).Name, "Ember Drive");
         data->Engines.At(1).CostMc = 0x0102;
         data->Engines.At(1).CostT = 3;
         data->Engines.At(1).CostD = 4;
         data->Engines.At(1).CostM = 5;
         data->Engines.At(1).TechLevel = 6;
         // Fuel use takes four bytes, low byte first, so warp 1 is written as 01 03 02 01. Nine of
         // them bring the record to 20 + 10 + 36 = 66 bytes.
         for (uint16_t warp = 1; warp <= 9; ++warp) SetFuelUse(data->Engines.At(1), warp, 0x01020300u + warp);
       },
       [&] { return WriteEngineSpecs(data->Engines); },
       Padded("Ember Drive", 20) + "\x02\x01" + Le16(3) + Le16(4) + Le16(5) + Le16(6) +
           "\x01\x03\x02\x01"
           "\x02\x03\x02\x01"
           "\x03\x03\x02\x01"
           "\x04\x03\x02\x01"
           "\x05\x03\x02\x01"
           "\x06\x03\x02\x01"
           "\x07\x03\x02\x01"
           "\x08\x03\x02\x01"
           "\x09\x03\x02\x01"},
      {"beamspec.dat", 360,
       [&] {
         StoreTextField(data->Beams.At(1).Name, "Glow Lance");
         data->Beams.At(1).CostMc = 0x0102;
         data->Beams.At(1).CostT = 3;
         data->Beams.At(1).CostD = 4;
         data->Beams.At(1).CostM = 5;
         data->Beams.At(1).Mass = 6;
         data->Beams.At(1).TechLevel = 7;
         data->Beams.At(1).Kill = 8;
         // Written as 00 09. The zero byte is added as a std::string of length 1, because a
         // literal would end at it and lose what follows.
         data->Beams.At(1).Damage = 0x0900;
       },
       [&] { return WriteBeamSpecs(data->Beams); },
       Padded("Glow Lance", 20) + "\x02\x01" + Le16(3) + Le16(4) + Le16(5) + Le16(6) + Le16(7) + Le16(8) +
           std::string(1, '\0') + "\x09"},
      {"torpspec.dat", 380,
       [&] {
         StoreTextField(data->Torps.At(1).Name, "Spark Dart");
         data->Torps.At(1).TorpCost = 0x0102;
         // The launcher's cost differs from the torpedo's in both bytes, so exchanging these two
         // neighbours can't go unnoticed.
         data->Torps.At(1).LauncherCost = 0x0304;
         data->Torps.At(1).CostT = 5;
         data->Torps.At(1).CostD = 6;
         data->Torps.At(1).CostM = 7;
         data->Torps.At(1).Mass = 8;
         data->Torps.At(1).TechLevel = 9;
         data->Torps.At(1).Kill = 10;
         data->Torps.At(1).Damage = 11;
       },
       [&] { return WriteTorpSpecs(data->Torps); },
       Padded("Spark Dart", 20) + "\x02\x01" + "\x04\x03" + Le16(5) + Le16(6) + Le16(7) + Le16(8) + Le16(9) + Le16(10) +
           Le16(11)},
      {"truehull.dat", 440,
       [&] {
         // A record here is one player's row of 20 words. The last slot is then overwritten with
         // 105, the highest hull, which is the byte 69 in hex.
         for (uint16_t slot = 1; slot <= 20; ++slot) SetTrueHull(data->TrueHulls, 1, slot, slot);
         SetTrueHull(data->TrueHulls, 1, 20, 105);
       },
       [&] { return WriteTrueHull(data->TrueHulls); },
       Le16(1) + Le16(2) + Le16(3) + Le16(4) + Le16(5) + Le16(6) + Le16(7) + Le16(8) + Le16(9) + Le16(10) + Le16(11) +
           Le16(12) + Le16(13) + Le16(14) + Le16(15) + Le16(16) + Le16(17) + Le16(18) + Le16(19) + "\x69" +
           std::string(1, '\0')},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case fills its own table, so no case can disturb the bytes another one expects.
    c.fill();
    ASSERT_TRUE(Succeeds(c.write()));
    // Writers save under the root directory, so the file is looked for there.
    std::string bytes = ReadFileBytes(RootPath(c.file));
    ASSERT_EQ(bytes.size(), c.fileSize);
    EXPECT_EQ(bytes.substr(0, c.firstRecord.size()), c.firstRecord);
    // Records never touched are written as zeros.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string(8, '\0'));
  }
}

// Bytes 32 and 33 of a hull record lie between Picture and CostT. They have to survive a read and
// a write unchanged, or saving a hull file would silently lose data.
TEST_F(SpecsTest, WordThatNoOperationReadsIsCarriedFromReadToWrite) {
  std::string hulls(6300, '\0');
  hulls[32] = '\x5A';
  hulls[33] = '\xA5';
  // Record 105, the last one, starts at 60 * 104; marking it as well shows that the word is kept
  // per hull.
  hulls[60 * 104 + 32] = '\x01';
  // Read from the game directory but written to the root, so the comparison looks at a file the
  // writer made and not at the input.
  WriteFileBytes(GamePath("hullspec.dat"), hulls);
  ASSERT_TRUE(Succeeds(ReadHullSpecs(*data)));
  ASSERT_TRUE(Succeeds(WriteHullSpecs(data->Hulls)));
  EXPECT_EQ(ReadFileBytes(RootPath("hullspec.dat")), hulls);
}

struct ShortFileCase {
  const char* file;
  std::size_t size;
  // A plain function pointer is enough, since the five readers share this signature.
  Status (*read)(GameData&);
  bool namedByPath;  // else the hull file's own message
};

TEST_F(SpecsTest, FileEndingBeforeItsLastRecordIsReportedAndRefused) {
  // The sizes cover different ways to end early: a whole record missing (104 of 105 hulls), an
  // empty file, one byte short (593, 379, 439), the middle of the last record (9 * 36 + 21) and a
  // single byte.
  const std::vector<ShortFileCase> cases = {
      {"hullspec.dat", 104 * 60, ReadHullSpecs, false}, {"hullspec.dat", 0, ReadHullSpecs, false},
      {"engspec.dat", 593, ReadEngineSpecs, true},      {"beamspec.dat", 9 * 36 + 21, ReadBeamSpecs, true},
      {"torpspec.dat", 379, ReadTorpSpecs, true},       {"truehull.dat", 439, ReadTrueHull, true},
      {"truehull.dat", 1, ReadTrueHull, true},
  };
  for (const ShortFileCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.size) + " bytes");
    WriteFileBytes(RootPath(c.file), std::string(c.size, 'A'));
    EXPECT_FALSE(Succeeds(c.read(*data)));
    // Hull files have a fixed message without a path; the other four name the file with its full
    // path.
    std::string expected =
        c.namedByPath ? "Error: Can't read file '" + RootPath(c.file) + "'\n" : "Error: Can't read HULLSPEC.DAT file\n";
    EXPECT_EQ(TakeConsole(), expected);
  }
}

// A failed read can leave the table partly changed: records are stored as they are read, and those
// before the torn one stay.
TEST_F(SpecsTest, RecordsBeforeTheShortOneKeepTheirNewValues) {
  std::string hulls = Padded("Wick", 30) + std::string(30, '\0');
  // Adds 59 of the 60 bytes of a second record, so hull 1 is complete and hull 2 lacks one byte.
  hulls += hulls.substr(0, 59);
  WriteFileBytes(RootPath("hullspec.dat"), hulls);
  EXPECT_FALSE(Succeeds(ReadHullSpecs(*data)));
  EXPECT_EQ(FieldText(data->Hulls.At(1).Name), Padded("Wick", 30));
}

// A missing file fails silently, unlike a short one, which leaves it to the caller to decide
// whether to report it.
TEST_F(SpecsTest, MissingFileIsRefusedWithoutMessage) {
  for (const auto& [file, read] : Readers()) EXPECT_FALSE(Succeeds(read())) << file;
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(SpecsTest, GameDirectoryFileWinsOverRootAndTrailingBytesAreIgnored) {
  // Both files are long enough to be read, so the game directory's copy is chosen by its place and
  // not because the other one fails.
  WriteFileBytes(RootPath("beamspec.dat"), Padded("Root Beam", 20) + std::string(340, '\0'));
  // 20 + 340 bytes fill the ten records; the 77 after them must be neither an error nor part of a
  // record.
  WriteFileBytes(GamePath("beamspec.dat"), Padded("Game Beam", 20) + std::string(340 + 77, '\x01'));
  EXPECT_TRUE(Succeeds(ReadBeamSpecs(*data)));
  EXPECT_EQ(FieldText(data->Beams.At(1).Name), Padded("Game Beam", 20));
  // The last record also comes from the game copy: its bytes are 01, where the root copy would
  // give 0.
  EXPECT_EQ(data->Beams.At(10).Damage, 0x0101);
}

TEST_F(SpecsTest, WriterToFullDeviceFailsNamingTheFile) {
  for (const auto& [file, write] : Writers()) {
    SCOPED_TRACE(file);
    // Old content is put in place first, so that the end of the loop can check that a failed write
    // leaves it whole.
    WriteFileBytes(RootPath(file), std::string("old ") + file);
    {
      // The block lifts the full-disk condition before the file is examined and before the next
      // writer's turn.
      const FullDisk full(file);
      EXPECT_FALSE(Succeeds(write()));
    }
    EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + RootPath(file) + "'\n");
    ExpectWholeFile(root_, file, std::string("old ") + file);
  }
}

// Too long a name is cut without a stop, at 30 characters for hulls and 20 for the other tables.
// An empty name is stored as spaces, not as zero bytes.
TEST_F(SpecsTest, NamesArePaddedWithSpacesAndCut) {
  StoreTextField(data->Hulls.At(3).Name, "Twelve Chars");
  EXPECT_EQ(FieldText(data->Hulls.At(3).Name), "Twelve Chars" + std::string(18, ' '));
  StoreTextField(data->Hulls.At(3).Name, "A hull name far longer than thirty characters");
  EXPECT_EQ(FieldText(data->Hulls.At(3).Name), "A hull name far longer than th");
  StoreTextField(data->Engines.At(9).Name, "An engine name of more than twenty");
  EXPECT_EQ(FieldText(data->Engines.At(9).Name), "An engine name of mo");
  StoreTextField(data->Torps.At(2).Name, "");
  EXPECT_EQ(FieldText(data->Torps.At(2).Name), std::string(20, ' '));
  // Into a caller's buffer, terminated after the 20 characters.
  StoreTextField(data->Beams.At(4).Name, "Glow");
  // 20 characters and the terminator, which the stored field itself doesn't have.
  char buffer[21];
  EXPECT_EQ(CopyTextField(data->Beams.At(4).Name, buffer), buffer);
  EXPECT_STREQ(buffer, "Glow                ");
}

TEST_F(SpecsTest, FuelUseAtWarpZeroIsZero) {
  // With no zero byte in the file, a fuel use of 0 at warp 0 can't have been read from it; it is a
  // fixed answer.
  WriteFileBytes(RootPath("engspec.dat"), std::string(594, '\x7F'));
  ASSERT_TRUE(Succeeds(ReadEngineSpecs(*data)));
  EXPECT_EQ(FuelUseOf(data->Engines.At(1), 0), 0u);
  EXPECT_EQ(FuelUseOf(data->Engines.At(1), 9), 0x7F7F7F7Fu);
  // Ignoring warp 0 matters because the record has no place for it. The file written below must
  // equal the input, which shows that no neighbouring field was hit.
  SetFuelUse(data->Engines.At(1), 0, 5);  // ignored
  EXPECT_EQ(FuelUseOf(data->Engines.At(1), 0), 0u);
  ASSERT_TRUE(Succeeds(WriteEngineSpecs(data->Engines)));
  EXPECT_EQ(ReadFileBytes(RootPath("engspec.dat")), std::string(594, '\x7F'));
}

// Ids are checked by At, which names the calling file, here the test itself. Warps, true-hull
// players, slots and hull numbers are checked in specs.cpp, and a null name in table.h.
TEST_F(SpecsTest, BrokenPreconditionsStopTheRun) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* stopsIn;  // the file the assertion names
  };
  // The calls are wrapped in lambdas so that building the list runs none of them; each is made in
  // the child process of its own EXPECT_STOP.
  const Case cases[] = {
      {"hull 0", [&] { (void)data->Hulls.At(0); }, "specs_test.cpp"},
      {"hull 106", [&] { data->Hulls.At(106).Mass = 1; }, "specs_test.cpp"},
      {"missing hull name", [&] { StoreTextField(data->Hulls.At(1).Name, nullptr); }, "table.h"},
      {"engine 10", [&] { (void)data->Engines.At(10); }, "specs_test.cpp"},
      {"warp 10", [&] { FuelUseOf(data->Engines.At(1), 10); }, "specs.cpp"},
      {"set warp 10", [&] { SetFuelUse(data->Engines.At(1), 10, 1); }, "specs.cpp"},
      {"beam 0", [&] { (void)data->Beams.At(0); }, "specs_test.cpp"},
      {"beam 11", [&] { StoreTextField(data->Beams.At(11).Name, "x"); }, "specs_test.cpp"},
      {"torp 11", [&] { (void)data->Torps.At(11); }, "specs_test.cpp"},
      {"true-hull slot 0", [&] { TrueHullOf(data->TrueHulls, 1, 0); }, "specs.cpp"},
      {"true-hull slot 21", [&] { SetTrueHull(data->TrueHulls, 1, 21, 1); }, "specs.cpp"},
      {"true-hull hull 106", [&] { SetTrueHull(data->TrueHulls, 1, 1, 106); }, "specs.cpp"},
      {"true-hull player 12", [&] { TrueHullOf(data->TrueHulls, 12, 1); }, "specs.cpp"},
  };
  for (const Case& c : cases) EXPECT_STOP(c.call(), AssertionIn(c.stopsIn)) << c.what;
  // The counterpart to the refused 106: hull 105 is still valid, and 0 is accepted as well.
  SetTrueHull(data->TrueHulls, 1, 1, 105);
  SetTrueHull(data->TrueHulls, 1, 2, 0);
  EXPECT_EQ(TrueHullOf(data->TrueHulls, 1, 1), 105);
  EXPECT_EQ(TrueHullOf(data->TrueHulls, 1, 2), 0);
}

// One value is changed in each of the five tables, so a table kept outside the game data, and so
// outliving a restart, would be found.
TEST_F(SpecsTest, FreshGameDataHasEmptyTables) {
  data->Hulls.At(1).Crew = 5;
  SetTrueHull(data->TrueHulls, 2, 3, 4);
  data->Engines.At(1).CostMc = 5;
  data->Beams.At(1).Kill = 5;
  data->Torps.At(1).Kill = 5;
  RestartStore();
  EXPECT_EQ(data->Hulls.At(1).Crew, 0);
  EXPECT_EQ(TrueHullOf(data->TrueHulls, 2, 3), 0);
  EXPECT_EQ(data->Engines.At(1).CostMc, 0);
  EXPECT_EQ(data->Beams.At(1).Kill, 0);
  EXPECT_EQ(data->Torps.At(1).Kill, 0);
}

}  // namespace

}  // namespace zenomap

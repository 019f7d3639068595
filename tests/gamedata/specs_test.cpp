#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/cleanup.h"
#include "gamedata/specs.h"
#include "global_files_fixture.h"

namespace zenomap {

namespace {

using SpecsTest = GlobalFilesTest;

using Setter = void (*)(uint16_t, uint16_t);
using Getter = uint16_t (*)(uint16_t);
using FieldAccess = std::pair<Setter, Getter>;

// clang-format off
const std::vector<FieldAccess> kHullFields = {
    {SetHullPicture, GetHullPicture},         {SetHullCostT, GetHullCostT},
    {SetHullCostD, GetHullCostD},             {SetHullCostM, GetHullCostM},
    {SetHullFuelTank, GetHullFuelTank},       {SetHullCrew, GetHullCrew},
    {SetHullEngineCount, GetHullEngineCount}, {SetHullMass, GetHullMass},
    {SetHullTechLevel, GetHullTechLevel},     {SetHullCargo, GetHullCargo},
    {SetHullFighterBays, GetHullFighterBays}, {SetHullMaxLaunchers, GetHullMaxLaunchers},
    {SetHullMaxBeams, GetHullMaxBeams},       {SetHullCostMc, GetHullCostMc},
};
const std::vector<FieldAccess> kEngineFields = {
    {SetEngineCostMc, GetEngineCostMc}, {SetEngineCostT, GetEngineCostT},
    {SetEngineCostD, GetEngineCostD},   {SetEngineCostM, GetEngineCostM},
    {SetEngineTechLevel, GetEngineTechLevel},
};
const std::vector<FieldAccess> kBeamFields = {
    {SetBeamCostMc, GetBeamCostMc}, {SetBeamCostT, GetBeamCostT},
    {SetBeamCostD, GetBeamCostD},   {SetBeamCostM, GetBeamCostM},
    {SetBeamMass, GetBeamMass},     {SetBeamTechLevel, GetBeamTechLevel},
    {SetBeamKill, GetBeamKill},     {SetBeamDamage, GetBeamDamage},
};
const std::vector<FieldAccess> kTorpFields = {
    {SetTorpTorpCost, GetTorpTorpCost}, {SetTorpLauncherCost, GetTorpLauncherCost},
    {SetTorpCostT, GetTorpCostT},       {SetTorpCostD, GetTorpCostD},
    {SetTorpCostM, GetTorpCostM},       {SetTorpMass, GetTorpMass},
    {SetTorpTechLevel, GetTorpTechLevel}, {SetTorpKill, GetTorpKill},
    {SetTorpDamage, GetTorpDamage},
};
// clang-format on

// A value for field f of record id that differs between fields and records
// and uses both bytes of the word.
uint16_t Value(int id, std::size_t field) {
  return static_cast<uint16_t>(id * 257 + static_cast<int>(field) * 4099 + 1);
}

void FillFields(const std::vector<FieldAccess>& fields, int count) {
  for (int id = 1; id <= count; ++id)
    for (std::size_t f = 0; f < fields.size(); ++f) fields[f].first(static_cast<uint16_t>(id), Value(id, f));
}

void ExpectFields(const std::vector<FieldAccess>& fields, int count, const char* table) {
  for (int id = 1; id <= count; ++id)
    for (std::size_t f = 0; f < fields.size(); ++f)
      EXPECT_EQ(fields[f].second(static_cast<uint16_t>(id)), Value(id, f)) << table << " " << id << " field " << f;
}

std::string NameOf(const char* prefix, int id) { return prefix + std::to_string(id); }

void FillAll() {
  FillFields(kHullFields, kHullCount);
  FillFields(kEngineFields, kEngineCount);
  FillFields(kBeamFields, kBeamCount);
  FillFields(kTorpFields, kTorpCount);
  for (uint16_t id = 1; id <= kHullCount; ++id) SetHullName(id, NameOf("Hull ", id).c_str());
  for (uint16_t id = 1; id <= kEngineCount; ++id) {
    SetEngineName(id, NameOf("Engine ", id).c_str());
    for (uint16_t warp = 1; warp <= 9; ++warp) SetEngineFuelUse(id, warp, 70000u * id + warp);
  }
  for (uint16_t id = 1; id <= kBeamCount; ++id) SetBeamName(id, NameOf("Beam ", id).c_str());
  for (uint16_t id = 1; id <= kTorpCount; ++id) SetTorpName(id, NameOf("Torp ", id).c_str());
  for (uint16_t player = 1; player <= kTrueHullPlayers; ++player)
    for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot)
      SetTrueHull(player, slot, static_cast<uint16_t>((player * 20 + slot) % 106));
}

void ExpectAll() {
  ExpectFields(kHullFields, kHullCount, "hull");
  ExpectFields(kEngineFields, kEngineCount, "engine");
  ExpectFields(kBeamFields, kBeamCount, "beam");
  ExpectFields(kTorpFields, kTorpCount, "torp");
  for (uint16_t id = 1; id <= kHullCount; ++id) EXPECT_EQ(GetHullName(id), Padded(NameOf("Hull ", id), 30));
  for (uint16_t id = 1; id <= kEngineCount; ++id) {
    EXPECT_EQ(GetEngineName(id), Padded(NameOf("Engine ", id), 20));
    for (uint16_t warp = 1; warp <= 9; ++warp) EXPECT_EQ(GetEngineFuelUse(id, warp), 70000u * id + warp);
  }
  for (uint16_t id = 1; id <= kBeamCount; ++id) EXPECT_EQ(GetBeamName(id), Padded(NameOf("Beam ", id), 20));
  for (uint16_t id = 1; id <= kTorpCount; ++id) EXPECT_EQ(GetTorpName(id), Padded(NameOf("Torp ", id), 20));
  for (uint16_t player = 1; player <= kTrueHullPlayers; ++player)
    for (uint16_t slot = 1; slot <= kTrueHullSlots; ++slot)
      EXPECT_EQ(GetTrueHull(player, slot), (player * 20 + slot) % 106);
}

TEST_F(SpecsTest, EveryFileRoundTripsThroughWriterAndReader) {
  FillAll();
  ASSERT_TRUE(WriteHullSpecs());
  ASSERT_TRUE(WriteEngineSpecs());
  ASSERT_TRUE(WriteBeamSpecs());
  ASSERT_TRUE(WriteTorpSpecs());
  ASSERT_TRUE(WriteTrueHull());
  RestartStore();
  EXPECT_TRUE(ReadHullSpecs());
  EXPECT_TRUE(ReadEngineSpecs());
  EXPECT_TRUE(ReadBeamSpecs());
  EXPECT_TRUE(ReadTorpSpecs());
  EXPECT_TRUE(ReadTrueHull());
  ExpectAll();
  EXPECT_EQ(TakeConsole(), "");
}

// One record of each file, every field distinct, against bytes written out
// by hand; the file has all its records.
struct LayoutCase {
  const char* file;
  std::size_t fileSize;
  std::function<void()> fill;
  bool (*write)();
  std::string firstRecord;
};

TEST_F(SpecsTest, FirstRecordOfEachFileHasTheHostLayout) {
  const std::vector<LayoutCase> cases = {
      {"hullspec.dat", 6300,
       [] {
         SetHullName(1, "Lantern Scout");
         SetHullPicture(1, 0x0102);
         SetHullCostT(1, 3);
         SetHullCostD(1, 0x0405);
         SetHullCostM(1, 6);
         SetHullFuelTank(1, 0x0708);
         SetHullCrew(1, 9);
         SetHullEngineCount(1, 2);
         SetHullMass(1, 0x0A0B);
         SetHullTechLevel(1, 7);
         SetHullCargo(1, 0x0C0D);
         SetHullFighterBays(1, 14);
         SetHullMaxLaunchers(1, 1);
         SetHullMaxBeams(1, 4);
         SetHullCostMc(1, 0x1234);
       },
       WriteHullSpecs,
       Padded("Lantern Scout", 30) + "\x02\x01" + std::string(2, '\0') + Le16(3) + "\x05\x04" + Le16(6) + "\x08\x07" +
           Le16(9) + Le16(2) + "\x0B\x0A" + Le16(7) + "\x0D\x0C" + Le16(14) + Le16(1) + Le16(4) + "\x34\x12"},
      {"engspec.dat", 594,
       [] {
         SetEngineName(1, "Ember Drive");
         SetEngineCostMc(1, 0x0102);
         SetEngineCostT(1, 3);
         SetEngineCostD(1, 4);
         SetEngineCostM(1, 5);
         SetEngineTechLevel(1, 6);
         for (uint16_t warp = 1; warp <= 9; ++warp) SetEngineFuelUse(1, warp, 0x01020300u + warp);
       },
       WriteEngineSpecs,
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
       [] {
         SetBeamName(1, "Glow Lance");
         SetBeamCostMc(1, 0x0102);
         SetBeamCostT(1, 3);
         SetBeamCostD(1, 4);
         SetBeamCostM(1, 5);
         SetBeamMass(1, 6);
         SetBeamTechLevel(1, 7);
         SetBeamKill(1, 8);
         SetBeamDamage(1, 0x0900);
       },
       WriteBeamSpecs,
       Padded("Glow Lance", 20) + "\x02\x01" + Le16(3) + Le16(4) + Le16(5) + Le16(6) + Le16(7) + Le16(8) +
           std::string(1, '\0') + "\x09"},
      {"torpspec.dat", 380,
       [] {
         SetTorpName(1, "Spark Dart");
         SetTorpTorpCost(1, 0x0102);
         SetTorpLauncherCost(1, 0x0304);
         SetTorpCostT(1, 5);
         SetTorpCostD(1, 6);
         SetTorpCostM(1, 7);
         SetTorpMass(1, 8);
         SetTorpTechLevel(1, 9);
         SetTorpKill(1, 10);
         SetTorpDamage(1, 11);
       },
       WriteTorpSpecs,
       Padded("Spark Dart", 20) + "\x02\x01" + "\x04\x03" + Le16(5) + Le16(6) + Le16(7) + Le16(8) + Le16(9) + Le16(10) +
           Le16(11)},
      {"truehull.dat", 440,
       [] {
         for (uint16_t slot = 1; slot <= 20; ++slot) SetTrueHull(1, slot, slot);
         SetTrueHull(1, 20, 105);
       },
       WriteTrueHull,
       Le16(1) + Le16(2) + Le16(3) + Le16(4) + Le16(5) + Le16(6) + Le16(7) + Le16(8) + Le16(9) + Le16(10) + Le16(11) +
           Le16(12) + Le16(13) + Le16(14) + Le16(15) + Le16(16) + Le16(17) + Le16(18) + Le16(19) + "\x69" +
           std::string(1, '\0')},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.file);
    c.fill();
    ASSERT_TRUE(c.write());
    std::string bytes = ReadFileBytes(RootPath(c.file));
    ASSERT_EQ(bytes.size(), c.fileSize);
    EXPECT_EQ(bytes.substr(0, c.firstRecord.size()), c.firstRecord);
    // Records never touched are written as zeros.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string(8, '\0'));
  }
}

TEST_F(SpecsTest, WordThatNoOperationReadsIsCarriedFromReadToWrite) {
  std::string hulls(6300, '\0');
  hulls[32] = '\x5A';
  hulls[33] = '\xA5';
  hulls[60 * 104 + 32] = '\x01';
  WriteFileBytes(GamePath("hullspec.dat"), hulls);
  ASSERT_TRUE(ReadHullSpecs());
  ASSERT_TRUE(WriteHullSpecs());
  EXPECT_EQ(ReadFileBytes(RootPath("hullspec.dat")), hulls);
}

struct ShortFileCase {
  const char* file;
  std::size_t size;
  bool (*read)();
  bool namedByPath;  // else the hull file's own message
};

TEST_F(SpecsTest, FileEndingBeforeItsLastRecordIsReportedAndRefused) {
  const std::vector<ShortFileCase> cases = {
      {"hullspec.dat", 104 * 60, ReadHullSpecs, false}, {"hullspec.dat", 0, ReadHullSpecs, false},
      {"engspec.dat", 593, ReadEngineSpecs, true},      {"beamspec.dat", 9 * 36 + 21, ReadBeamSpecs, true},
      {"torpspec.dat", 379, ReadTorpSpecs, true},       {"truehull.dat", 439, ReadTrueHull, true},
      {"truehull.dat", 1, ReadTrueHull, true},
  };
  for (const ShortFileCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.size) + " bytes");
    WriteFileBytes(RootPath(c.file), std::string(c.size, 'A'));
    EXPECT_FALSE(c.read());
    std::string expected =
        c.namedByPath ? "Error: Can't read file '" + RootPath(c.file) + "'\n" : "Error: Can't read HULLSPEC.DAT file\n";
    EXPECT_EQ(TakeConsole(), expected);
  }
}

TEST_F(SpecsTest, RecordsBeforeTheShortOneKeepTheirNewValues) {
  std::string hulls = Padded("Wick", 30) + std::string(30, '\0');
  hulls += hulls.substr(0, 59);
  WriteFileBytes(RootPath("hullspec.dat"), hulls);
  EXPECT_FALSE(ReadHullSpecs());
  EXPECT_EQ(GetHullName(1), Padded("Wick", 30));
}

TEST_F(SpecsTest, MissingFileIsRefusedWithoutMessage) {
  for (bool (*read)() : {ReadHullSpecs, ReadEngineSpecs, ReadBeamSpecs, ReadTorpSpecs, ReadTrueHull})
    EXPECT_FALSE(read());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(SpecsTest, GameDirectoryFileWinsOverRootAndTrailingBytesAreIgnored) {
  WriteFileBytes(RootPath("beamspec.dat"), Padded("Root Beam", 20) + std::string(340, '\0'));
  WriteFileBytes(GamePath("beamspec.dat"), Padded("Game Beam", 20) + std::string(340 + 77, '\x01'));
  EXPECT_TRUE(ReadBeamSpecs());
  EXPECT_EQ(GetBeamName(1), Padded("Game Beam", 20));
  EXPECT_EQ(GetBeamDamage(10), 0x0101);
}

TEST_F(SpecsTest, WriterToFullDeviceFailsNamingTheFile) {
  const std::vector<std::pair<const char*, bool (*)()>> cases = {
      {"hullspec.dat", WriteHullSpecs}, {"engspec.dat", WriteEngineSpecs}, {"beamspec.dat", WriteBeamSpecs},
      {"torpspec.dat", WriteTorpSpecs}, {"truehull.dat", WriteTrueHull},
  };
  for (const auto& [file, write] : cases) {
    SCOPED_TRACE(file);
    WriteFileBytes(RootPath(file), std::string("old ") + file);
    {
      const FullDisk full(file);
      EXPECT_FALSE(write());
    }
    EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + RootPath(file) + "'\n");
    ExpectWholeFile(root_, file, std::string("old ") + file);
  }
}

TEST_F(SpecsTest, NamesArePaddedWithSpacesAndCut) {
  SetHullName(3, "Twelve Chars");
  EXPECT_EQ(GetHullName(3), "Twelve Chars" + std::string(18, ' '));
  SetHullName(3, "A hull name far longer than thirty characters");
  EXPECT_EQ(std::string(GetHullName(3)), "A hull name far longer than th");
  SetEngineName(9, "An engine name of more than twenty");
  EXPECT_EQ(std::string(GetEngineName(9)), "An engine name of mo");
  SetTorpName(2, "");
  EXPECT_EQ(GetTorpName(2), std::string(20, ' '));
  char buffer[21];
  EXPECT_EQ(GetBeamName(4, buffer), buffer);
}

TEST_F(SpecsTest, FuelUseAtWarpZeroIsZero) {
  WriteFileBytes(RootPath("engspec.dat"), std::string(594, '\x7F'));
  ASSERT_TRUE(ReadEngineSpecs());
  EXPECT_EQ(GetEngineFuelUse(1, 0), 0u);
  EXPECT_EQ(GetEngineFuelUse(1, 9), 0x7F7F7F7Fu);
  SetEngineFuelUse(1, 0, 5);  // ignored
  EXPECT_EQ(GetEngineFuelUse(1, 0), 0u);
  ASSERT_TRUE(WriteEngineSpecs());
  EXPECT_EQ(ReadFileBytes(RootPath("engspec.dat")), std::string(594, '\x7F'));
}

TEST_F(SpecsTest, BrokenPreconditionsStopTheRun) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"hull 0", [] { GetHullCrew(0); }},
      {"hull 106", [] { SetHullMass(106, 1); }},
      {"hull name of hull 106", [] { GetHullName(106); }},
      {"missing hull name", [] { SetHullName(1, nullptr); }},
      {"engine 10", [] { GetEngineCostMc(10); }},
      {"warp 10", [] { GetEngineFuelUse(1, 10); }},
      {"set warp 10", [] { SetEngineFuelUse(1, 10, 1); }},
      {"beam 0", [] { GetBeamKill(0); }},
      {"beam 11", [] { SetBeamName(11, "x"); }},
      {"torp 11", [] { GetTorpDamage(11); }},
      {"true-hull slot 0", [] { GetTrueHull(1, 0); }},
      {"true-hull slot 21", [] { SetTrueHull(1, 21, 1); }},
      {"true-hull hull 106", [] { SetTrueHull(1, 1, 106); }},
      {"true-hull player 12", [] { GetTrueHull(12, 1); }},
  };
  for (const auto& [what, call] : cases) {
    EXPECT_THROW(call(), FatalStop) << what;
    EXPECT_NE(TakeConsole().find("Assertion failed!"), std::string::npos) << what;
  }
  SetTrueHull(1, 1, 105);
  SetTrueHull(1, 2, 0);
  EXPECT_EQ(GetTrueHull(1, 1), 105);
  EXPECT_EQ(GetTrueHull(1, 2), 0);
}

TEST_F(SpecsTest, EachTableRegistersOneReleaseAndStartsEmptyAfterIt) {
  int before = CleanupCount();
  SetHullCrew(1, 5);
  SetTrueHull(2, 3, 4);
  EXPECT_FALSE(ReadHullSpecs());
  SetEngineCostMc(1, 5);
  GetEngineFuelUse(2, 3);
  SetBeamKill(1, 5);
  SetTorpKill(1, 5);
  GetTorpName(3);
  EXPECT_EQ(CleanupCount(), before + 4);
  RestartStore();
  EXPECT_EQ(GetHullCrew(1), 0);
  EXPECT_EQ(GetTrueHull(2, 3), 0);
  EXPECT_EQ(GetEngineCostMc(1), 0);
  EXPECT_EQ(GetBeamKill(1), 0);
  EXPECT_EQ(GetTorpKill(1), 0);
}

}  // namespace

}  // namespace zenomap

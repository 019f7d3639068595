/*
 * Checks the text that zenoview gives for game files, from the dump function up to the finished
 * program. Table-driven cases load one file at a time into fresh tables and compare the header and
 * record lines with literal text. Other tests run the viewer and look at its exit status and
 * output, including the order of several files and what happens when one cannot be read. The
 * parameterized suite at the end damages one thing in the fixture's directories per case, then
 * expects status 1, a clear error and no dump header.
 */
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "gamedata/hostconfig.h"
#include "tools/zenoview/text_dump.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Text for blocks of ten and twenty zero entries in the expected lines. The order of these
// definitions matters: kZeros20 and the case table below are built from kZeros10 when the program
// starts, so it must come first.
const std::string kZeros10 = "0,0,0,0,0,0,0,0,0,0";
const std::string kZeros20 = kZeros10 + "," + kZeros10;
// Expected text of a friendly code made of three zero bytes. The doubled backslashes put the
// visible characters \x00 into the string, since the dump writes such bytes as escapes and not
// raw.
const std::string kNoCode = "\"\\x00\\x00\\x00\"";

struct DumpCase {
  const char* file;
  // Chooses the directory the file is taken from: RootPath when true, GamePath when false.
  bool inRoot;
  std::string header;
  std::vector<std::string> records;  // expected record lines, in order
  std::size_t recordCount;           // all record lines; records holds all of them when equal
};

// clang-format off
const std::vector<DumpCase> kDumpCases = {
    {"pdata.hst", false,
     "# pdata.hst: count word 500, 5 planets (Temperature is the temperature itself, not its stored form)",
     {"planet 1: Owner=1 FriendlyCode=\"abc\" Mines=12 Factories=0 Defence=0 SurfaceN=0 SurfaceT=0 SurfaceD=0 "
      "SurfaceM=0 Clans=25000 Supplies=0 Cash=15000 CoreN=0 CoreT=0 CoreD=777 CoreM=0 DensityN=0 DensityT=0 "
      "DensityD=0 DensityM=45 ColonistTax=7 NativeTax=0 ColonistHappy=-20 NativeHappy=0 NativeGovernment=0 "
      "NativeClans=0 NativeRace=0 Temperature=50 BuildBase=0",
      "planet 2: Owner=0 FriendlyCode=" + kNoCode + " Mines=0 Factories=0 Defence=0 SurfaceN=0 SurfaceT=0 "
      "SurfaceD=0 SurfaceM=0 Clans=0 Supplies=0 Cash=0 CoreN=0 CoreT=0 CoreD=0 CoreM=0 DensityN=0 DensityT=0 "
      "DensityD=0 DensityM=0 ColonistTax=0 NativeTax=0 ColonistHappy=0 NativeHappy=0 NativeGovernment=5 "
      "NativeClans=50 NativeRace=3 Temperature=10 BuildBase=0"},
     5},
    {"ship.hst", false, "# ship.hst: count word 500, 3 ships",
     {"ship 1: ShipId=1 Owner=1 FriendlyCode=" + kNoCode + " Warp=0 WaypointDX=200 WaypointDY=0 X=1200 Y=1300 "
      "Engine=2 Hull=1 BeamType=3 Beams=2 FighterBays=0 TorpType=0 Ammo=0 Launchers=0 Mission=0 Enemy=0 "
      "TowTarget=0 Damage=0 Crew=0 Clans=0 Name=\"Scout <1>\" CargoN=40 CargoT=0 CargoD=0 CargoM=0 Supplies=0 "
      "UnloadN=0 UnloadT=0 UnloadD=0 UnloadM=0 UnloadClans=0 UnloadSupplies=9 UnloadTarget=0 TransferN=0 "
      "TransferT=0 TransferD=0 TransferM=0 TransferClans=0 TransferSupplies=0 TransferTarget=0 InterceptTarget=0 "
      "Cash=0"},
     3},
    {"bdata.hst", false, "# bdata.hst: count word 500, trailer word 0, 2 starbases",
     {"starbase 1: BaseId=1 Owner=1 Defence=20 Damage=0 EngineTech=1 HullTech=1 BeamTech=1 TorpTech=1 "
      "EngineStorage=0,0,0,0,0,0,0,0,3 HullStorage=" + kZeros20 + " BeamStorage=" + kZeros10 +
      " LauncherStorage=" + kZeros10 + " TorpStorage=" + kZeros10 +
      " Fighters=0 TargetShip=0 ShipAction=0 Mission=0 BuildOrder=0,0,0,0,0,0"},
     2},
    {"gen.hst", false,
     "# gen.hst: players taking part and the three uninterpreted blocks; passwords are not shown",
     {"blocks 0: FirstBlock=" + std::string(48, '0') + " SecondBlock=" + std::string(22, '0') +
          " ThirdBlock=" + std::string(22, '0'),
      "player 1: PlayerActive=1", "player 2: PlayerActive=1"},
     3},
    {"xyplan.dat", true, "# xyplan.dat: 5 positions",
     {"position 1: X=1200 Y=1300", "position 2: X=1500 Y=1500", "position 3: X=2500 Y=2600",
      "position 4: X=2800 Y=1200", "position 5: X=500 Y=500"},
     5},
    {"xyplan.hst", false, "# xyplan.hst: 5 positions",
     {"position 1: X=1200 Y=1300", "position 2: X=1500 Y=1500", "position 3: X=2500 Y=2600",
      "position 4: X=2800 Y=1200", "position 5: X=500 Y=500"},
     5},
    {"mines.hst", false, "# mines.hst: 1 minefields", {"minefield 1: X=1500 Y=1600 Owner=1 Units=2500 IsWeb=0"}, 1},
    {"extmines.hst", false, "# extmines.hst: 1 minefields",
     {"minefield 600: X=2000 Y=2100 Owner=2 Units=100 IsWeb=1"}, 1},
    {"grey.hst", false, "# grey.hst: 2 ion storms",
     {"storm 7: X=1800 Y=1800 Radius=80 Voltage=40 Heading=90", "storm 30: X=2600 Y=1500 Radius=30 Voltage=5 Heading=200"},
     2},
    {"refdata.hst", false, "# refdata.hst: 2 homeworlds", {"player 1: Homeworld=1", "player 2: Homeworld=3"}, 2},
    {"messpnt.ext", false,
     "# messpnt.ext with mess.ext: 2 messages (a carriage return, the end of a line, shows as \\x0D)",
     {"message 1: Player=1 Position=1 Length=12 Text=\"Hello\\x0DWorld\\x0D\"",
      "message 2: Player=2 Position=13 Length=3 Text=\"Hi\\x0D\""},
     2},
    {"wormhole.txt", false, "# wormhole.txt: 2 wormholes (negative mass: one-way)",
     {"wormhole 1: StartX=1300 StartY=2000 EndX=2000 EndY=1300 Mass=500 Instability=3 StartTargetX=1300 "
      "StartTargetY=2000 EndTargetX=2100 EndTargetY=1400",
      "wormhole 2: StartX=2200 StartY=2200 EndX=1600 EndY=2700 Mass=-800 Instability=0 StartTargetX=2200 "
      "StartTargetY=2200 EndTargetX=1600 EndTargetY=2700"},
     2},
    {"hullspec.dat", true, "# hullspec.dat: 1 records",
     {"hull 1: Name=\"Tiny <Hull>\" Picture=0 CostT=0 CostD=0 CostM=0 FuelTank=0 Crew=10 EngineCount=0 Mass=0 "
      "TechLevel=0 Cargo=50 FighterBays=0 MaxLaunchers=0 MaxBeams=0 CostMc=0"},
     1},
    {"engspec.dat", true, "# engspec.dat: 1 records",
     {"engine 2: Name=\"Drive & Co\" CostMc=0 CostT=0 CostD=0 CostM=0 TechLevel=3 FuelUse=0,0,0,0,0,0,0,0,1234"}, 1},
    {"beamspec.dat", true, "# beamspec.dat: 1 records",
     {"beam 3: Name=\"Laser\" CostMc=0 CostT=0 CostD=0 CostM=0 Mass=0 TechLevel=0 Kill=10 Damage=0"}, 1},
    {"torpspec.dat", true, "# torpspec.dat: 1 records",
     {"torpedo 4: Name=\"Spark\" TorpCost=0 LauncherCost=0 CostT=0 CostD=0 CostM=0 Mass=2 TechLevel=0 Kill=0 "
      "Damage=0"},
     1},
    {"truehull.dat", true, "# truehull.dat: 1 records", {"player 1: Hulls=1," + kZeros10 + ",0,0,0,0,0,0,0,0,0"}, 1},
    {"race.nm", false, "# race.nm: 11 players (a blank name reads as NoName)",
     {"player 1: LongName=\"The <Quarrel> & Co\" ShortName=\"Quarrel\" Adjective=\"Q<&>\\x22's\"",
      "player 2: LongName=\"Vesper Union\" ShortName=\"Vesper\" Adjective=\"Vesperian\"",
      "player 3: LongName=\"NoName\" ShortName=\"NoName\" Adjective=\"NoName\""},
     11},
    {"planet.nm", true, "# planet.nm: 2 names",
     {"planet 1: Name=\"Alpha <One>\"", "planet 3: Name=\"Gamma & Sons\""}, 2},
};
// clang-format on

TEST_F(ZenoviewGameTest, EveryFileListsItsNonEmptyRecordsWithTheirValues) {
  // All files share one test body, so the trace names the file in each failure message. A failed
  // ASSERT leaves the whole test, and the files after it in the table are then not checked.
  for (const DumpCase& c : kDumpCases) {
    SCOPED_TRACE(c.file);
    // Restart and defaults come before every dump, so a case does not depend on what an earlier
    // file put into the tables.
    RestartStore();
    SetAllDefaults(*data);
    std::vector<std::string> lines;
    // The console text is fetched only when the dump fails, because the streamed part of an
    // assertion is evaluated on failure alone.
    ASSERT_TRUE(DumpGameFile(*data, c.inRoot ? RootPath(c.file) : GamePath(c.file), lines)) << TakeConsole();
    // Must stay fatal: the lines below read lines[0] and start a range at begin() + 1, which an
    // empty vector does not allow.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.header);
    const std::vector<std::string> records(lines.begin() + 1, lines.end());
    EXPECT_EQ(records.size(), c.recordCount);
    // With a full list the comparison is exact, order included. With a partial list each expected
    // line only has to occur somewhere: for race.nm three lines are looked for among eleven, and
    // their order is not checked.
    if (c.records.size() == c.recordCount) {
      EXPECT_EQ(records, c.records);
    } else {
      for (const std::string& expected : c.records)
        EXPECT_TRUE(std::find(records.begin(), records.end(), expected) != records.end())
            << expected << "\nnot among:\n"
            << testing::PrintToString(records);
    }
  }
}

TEST_F(ZenoviewGameTest, TextFormNeverShowsPasswords) {
  ASSERT_EQ(RunViewer({"--text", GamePath("gen.hst")}), 0);
  const std::string out = TakeConsole();
  // Shows that the dump was really written; without this, empty output would pass the three
  // absence checks below.
  EXPECT_NE(out.find("player 1: PlayerActive=1"), std::string::npos);
  EXPECT_EQ(out.find("topsecret"), std::string::npos);
  EXPECT_EQ(out.find("NOPASSWORD"), std::string::npos);
  // The first letter is left out so that both Password= and password= are caught. The equals sign
  // keeps the header's own words, "passwords are not shown", from matching.
  EXPECT_EQ(out.find("assword="), std::string::npos);
}

TEST_F(ZenoviewGameTest, SeveralFilesAreShownInTurnFromFreshTables) {
  ASSERT_EQ(RunViewer({"--text", GamePath("refdata.hst"), GamePath("mines.hst")}), 0);
  const std::string out = TakeConsole();
  const std::size_t reference = out.find("# refdata.hst: 2 homeworlds"), mines = out.find("# mines.hst: 1 minefields");
  // Both headers must be found before their positions are compared. npos is the largest size_t, so
  // a missing mines.hst header would otherwise satisfy the "less than" check.
  ASSERT_NE(reference, std::string::npos) << out;
  ASSERT_NE(mines, std::string::npos) << out;
  EXPECT_LT(reference, mines);
}

// A file that is there but cannot be read ends its own dump with the
// reason; the files after it are still shown. Root reads every file, so as
// root the viewer runs as the user nobody.
TEST_F(ZenoviewGameTest, AnUnreadableFileEndsOnlyItsOwnDump) {
  // The command prefix for a separate process. A change of user has to apply to the viewer alone,
  // not to the test program, which still needs its rights to alter and restore the files.
  std::vector<std::string> viewer = {ZENOVIEW_EXE};
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    // getpwnam gives null when there is no such user, so this test has to come before pw_uid and
    // pw_gid are read below. The skip also leaves the test body at once.
    if (nobody == nullptr || access("/usr/bin/setpriv", X_OK) != 0)
      GTEST_SKIP() << "running as root without the user nobody or setpriv to read as";
    // User, group and supplementary groups are all replaced; groups kept from root could still
    // grant access to a file.
    viewer = {"/usr/bin/setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
              "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", ZENOVIEW_EXE};
  }
  // Mode 0755. The user nobody needs the execute bit on both directories to reach the files in
  // them; without it refdata.hst could not be opened either, and the expected errors would differ.
  const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                         fs::perms::others_exec;
  fs::permissions(base_, open);
  fs::permissions(game_, open);
  for (const char* name : {"xyplan.hst", "pdata.hst", "ship.hst", "bdata.hst", "gen.hst", "mines.hst"}) {
    SCOPED_TRACE(name);
    const std::string unreadable = GamePath(name);
    // The old permissions are kept so that the file can be put back as it was after the run.
    const fs::perms before = fs::status(unreadable).permissions();
    fs::permissions(unreadable, fs::perms::none);
    // Works on a copy because the arguments are appended to it; viewer stays a clean prefix for
    // the next file name.
    std::vector<std::string> command = viewer;
    command.insert(command.end(), {"--text", unreadable, GamePath("refdata.hst")});
    const ProcessResult run = RunProcess(command, "/");
    // Restored before the expectations, so the file is readable again whatever they find.
    fs::permissions(unreadable, before);
    // One failed file is enough for status 1, even though the second file is shown in full.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error: unable to open '" + unreadable +
                           "' for reading: Permission denied\nError: Nothing shown for '" + unreadable + "'.\n");
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with": standard output holds nothing from the unreadable file ahead of the next header.
    EXPECT_EQ(run.out.rfind("# refdata.hst: 2 homeworlds\n", 0), 0u) << run.out;
  }
}

TEST_F(ZenoviewGameTest, UpperCaseNamesAreReadWhereTheGameWouldReadThem) {
  // Renaming leaves only the upper-case name in the directory. The fault case further down covers
  // the other situation, where both spellings exist and the viewer refuses.
  fs::rename(GamePath("grey.hst"), GamePath("GREY.HST"));
  ASSERT_EQ(RunViewer({"--text", GamePath("GREY.HST")}), 0) << TakeConsole();
  EXPECT_NE(TakeConsole().find("storm 7: X=1800"), std::string::npos);
}

// One way for the viewer to fail. The preparation runs inside the test, once the fixture's files
// exist, and returns the path to pass to the viewer.
struct TextFaultCase {
  const char* what;
  std::function<std::string(ZenoviewGameTest&)> prepare;  // gives the argument
  std::string message;                                    // PATH stands for the argument
};

// A case shows as its label in test names and messages.
void PrintTo(const TextFaultCase& c, std::ostream* os) { *os << c.what; }

// The using-declarations make these two members public. The preparation lambdas are not members of
// the fixture, so they could not reach them otherwise.
class ZenoviewTextFaultTest : public ZenoviewGameTest, public testing::WithParamInterface<TextFaultCase> {
 public:
  using ZenoviewGameTest::base_;
  using ZenoviewGameTest::GamePath;
};

TEST_P(ZenoviewTextFaultTest, ClearErrorAndStatusOne) {
  const std::string argument = GetParam().prepare(*this);
  // Drops anything printed during preparation, so the later checks see only the viewer's output.
  TakeConsole();
  EXPECT_EQ(RunViewer({"--text", argument}), 1);
  std::string expected = GetParam().message;
  const std::size_t at = expected.find("PATH");
  // Not every message contains PATH, hence the check: replace with npos as its position would
  // throw. The 4 is the length of the placeholder, and only its first occurrence is filled in.
  if (at != std::string::npos) expected.replace(at, 4, argument);
  const std::string console = TakeConsole();
  EXPECT_NE(console.find(expected), std::string::npos) << console;
  EXPECT_NE(console.find("Error: Nothing shown for '" + argument + "'."), std::string::npos) << console;
  // Dump headers start with "# ", so this makes sure that a failing file leaves no partial dump
  // behind.
  EXPECT_EQ(console.find("# "), std::string::npos) << console;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZenoviewTextFaultTest,
    testing::Values(
        TextFaultCase{"unknown name", [](ZenoviewGameTest&) { return std::string("/tmp/notes.txt"); },
                      "Error: '/tmp/notes.txt' is not a game file zenoview knows; known names: pdata.hst, ship.hst"},
        TextFaultCase{
            "missing file",
            [](ZenoviewGameTest& t) { return static_cast<ZenoviewTextFaultTest&>(t).GamePath("torpspec.dat"); },
            "Error: Can't read file 'PATH': it does not exist or is not a regular file."},
        TextFaultCase{"directory",
                      [](ZenoviewGameTest& t) {
                        // The cast holds because the test passes itself, an object derived from
                        // ZenoviewTextFaultTest, as the base reference.
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        // Made in base_ because the game directory already has a regular file
                        // called pdata.hst.
                        fs::create_directory(f.base_ + "/pdata.hst");
                        return f.base_ + "/pdata.hst";
                      },
                      "Error: Can't read file 'PATH': it does not exist or is not a regular file."},
        TextFaultCase{"short file",
                      [](ZenoviewGameTest& t) {
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        WriteFileBytes(f.GamePath("refdata.hst"), "abc");
                        return f.GamePath("refdata.hst");
                      },
                      "refdata.hst"},
        TextFaultCase{"short planets",
                      [](ZenoviewGameTest& t) {
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        WriteFileBytes(f.GamePath("pdata.hst"), std::string(500, '\0'));
                        return f.GamePath("pdata.hst");
                      },
                      "Error: Can't read file"},
        TextFaultCase{"index without texts",
                      [](ZenoviewGameTest& t) {
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        // The index file named in the argument is intact; the dump fails because
                        // the message texts are read from this second file.
                        fs::remove(f.GamePath("mess.ext"));
                        return f.GamePath("messpnt.ext");
                      },
                      "mess.ext"},
        TextFaultCase{"another file is read under that name",
                      [](ZenoviewGameTest& t) {
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        // grey.hst stays in place beside the new file. The reader would take that
                        // one, so showing it under the name GREY.HST would mislead, and the viewer
                        // reports an error instead.
                        WriteFileBytes(f.GamePath("GREY.HST"), std::string(2869, '\0'));
                        return f.GamePath("GREY.HST");
                      },
                      "Error: Can't read file 'PATH': the game reads"},
        TextFaultCase{"short map copy",
                      [](ZenoviewGameTest& t) {
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        WriteFileBytes(f.GamePath("xyplan.hst"), std::string(2999, '\0'));
                        return f.GamePath("xyplan.hst");
                      },
                      "Error: Can't read file 'PATH'"},
        TextFaultCase{"extra minefields without the first file",
                      [](ZenoviewGameTest& t) {
                        auto& f = static_cast<ZenoviewTextFaultTest&>(t);
                        // extmines.hst itself is left untouched, and the error names the missing
                        // mines.hst, not the argument.
                        fs::remove(f.GamePath("mines.hst"));
                        return f.GamePath("extmines.hst");
                      },
                      "mines.hst': it does not exist"}),
    [](const testing::TestParamInfo<TextFaultCase>& info) {
      // Test names may hold only letters, digits and underscores, so "short map copy" becomes
      // short_map_copy. Labels must still differ after this replacement, since names in a suite
      // have to be unique.
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace

}  // namespace zenomap

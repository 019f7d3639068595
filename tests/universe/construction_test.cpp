// The construction driver over a temporary game directory holding stand-in
// global data files (the load checks only their sizes) and, where the map is
// not created, a hand-written xyplan.dat.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files.h"
#include "gamedata/hostconfig.h"
#include "gamedata/record_encoding.h"
#include "gamedata/wrap_geometry.h"
#include "random/ranmar.h"
#include "stand_in_game.h"
#include "universe/construction.h"
#include "universe/construction_failures.h"
#include "universe/map_analysis.h"
#include "universe/map_mask.h"

namespace zenomap {

namespace {

// Shared ground for the construction tests. A test changes settings, options, mask or host data
// first, then calls Construct, and afterwards compares the printed text and the universe's
// counters. Changes made after Construct affect only the next call.
class Construction : public StandInGame {
 protected:
  // ConstructUniverse as the run calls it, on a universe started from the
  // settings as they are now: what it said, then what it returned.
  Printed Construct() {
    // A new universe for each call, so counters and chosen homeworlds of an earlier case in the
    // same test do not carry over.
    universe = UniverseUnderConstruction(settings);
    return RunStage([this](MessageSink& out) {
      return ConstructUniverse(universe, *data, random, settings, options, mask, {}, out);
    });
  }
  // Turns off the checks that can reject a map's or a generation's candidates, so that a test
  // reaches the homeworld search without depending on the random planets.
  void NoPlanetChecks() {
    settings.NearFarPlanetCheck = false;
    settings.NativeCashCheck = false;
    settings.MineCheck = false;
  }
  // Expected attempts at the three nested levels: each map can have several planet generations,
  // and a generation that passes its checks leads to a homeworld search.
  struct Counts {
    uint32_t maps, generations, searches;
  };
  void ExpectCounts(Counts c) {
    EXPECT_EQ(universe.Counters.MapCreations, c.maps);
    EXPECT_EQ(universe.Counters.PlanetGenerations, c.generations);
    EXPECT_EQ(universe.Counters.HomeworldSearches, c.searches);
  }
  // Handed to every Construct call and not owned, so a mask set by a test must live until its last
  // call.
  const MapMask* mask = nullptr;
};

constexpr const char* kFailure =
    "Error: Homeworlds cannot be found !\n"
    "Error: Change parameters in config file or run again.\n";

// The account of the failed attempts printed before the error, for 11
// homeworlds needed.
std::string FailureSummary(const ConstructionFailures& f) {
  // The clause appears only when the host's map was the reason at least once. With a count of 2
  // the line reads "Maps tried: 2; 2 had fewer than 11 planets inside the host's map ...", and
  // with 0 it goes straight on to the candidates.
  const std::string onHostMap =
      f.MapsWithTooFewOnHostMap == 0
          ? ""
          : std::to_string(f.MapsWithTooFewOnHostMap) +
                " had fewer than 11 planets inside the host's map (WraparoundRectangle and AllowWraparoundMap in "
                "zconfig.src); ";
  // For the search case below, {1, 0, 2, 0, 2, 2}, this gives 1 map tried with 0 rejected, 2
  // generations with 0 rejected, and 2 searches of which 2 ran out of draws.
  return "Maps tried: " + std::to_string(f.MapsTried) + "; " + onHostMap + std::to_string(f.MapsWithTooFewCandidates) +
         " had fewer than 11 candidates after the map checks (HomeworldsRange, NearPlanetsNo, FarPlanetsNo, "
         "NearSearchRadius, FarSearchRadius).\n"
         "Planet generations: " +
         std::to_string(f.Generations) + "; " + std::to_string(f.GenerationsWithTooFewCandidates) +
         " had fewer than 11 candidates after the planet checks (NativeCash, MineTritanium, MineDuranium, "
         "MineMolybdenium and their search radii).\n"
         "Homeworld searches: " +
         std::to_string(f.Searches) + "; " + std::to_string(f.SearchesOutOfDraws) +
         " ran out of draws (HomeworldsRadius, MaxHWCounter).\n";
}

TEST_F(Construction, FirstTrySuccessSetsUpEveryHomeworld) {
  NoPlanetChecks();
  options.ShowHomeworldInfo = true;  // nothing to show without a check
  Printed printed = Construct();
  ASSERT_FALSE(printed.Stopped) << printed.Text;
  EXPECT_EQ(printed.Text, "Initializing Map...\nInitializing Planets...\nInitializing Homeworlds...\n");
  ExpectCounts({1, 1, 1});
  for (int r = 1; r <= 11; ++r) {
    uint16_t home = universe.ChosenHomeworld[r];
    // Fatal, because the lines below use the same planet number to look up the owner and the
    // distances.
    ASSERT_TRUE(universe.Present[home]) << r;
    EXPECT_EQ(data->Planets.At(home).Owner, static_cast<uint32_t>(r));
    EXPECT_EQ(data->Planets.At(home).Mines, 100);
    // Distances holds squares, so the limit of 400 is squared too: 160000. Comparing only with
    // lower races covers each pair once, 55 pairs for 11 homeworlds.
    for (int q = 1; q < r; ++q) EXPECT_GE(universe.Distances[home][universe.ChosenHomeworld[q]], 400u * 400u);
  }
}

TEST_F(Construction, FailuresAtEachLevelEndWithTheError) {
  struct Case {
    const char* what;
    std::function<void()> configure;
    Counts counts;
    const char* progress;
    ConstructionFailures failures;
  };
  // Each case makes a deeper level fail and states how often every level was tried. Progress lines
  // are printed once and not per attempt, so six generations still give a single "Please wait...".
  const Case cases[] = {
      {"no map attempt", [this] { settings.MaxMapCounter = 0; }, {0, 0, 0}, "", {0, 0, 0, 0, 0, 0}},
      {"no planet attempt",
       [this] {
         settings.MaxMapCounter = 2;
         // Maps are still created, but with no generation allowed each one is given up at once,
         // which leaves the counts at {2, 0, 0}.
         settings.MaxPlanetCounter = 0;
       },
       {2, 0, 0},
       "Initializing Map...\n",
       {2, 0, 0, 0, 0, 0}},
      {"planet-level checks never pass",
       [this] {
         settings.MaxMapCounter = 2;
         settings.MaxPlanetCounter = 3;
         // No planet meets this range, so all 3 generations on each of the 2 maps are rejected: 2
         // * 3 = 6 tried, 6 failed, and no search begins.
         settings.MineTritanium = {32767, 32767};
       },
       {2, 6, 0},
       "Initializing Map...\nInitializing Planets...\nPlease wait...\n",
       {2, 0, 6, 6, 0, 0}},
      {"search never succeeds",
       [this] {
         // Without the planet checks both generations pass, so the failure can come only from the
         // search.
         NoPlanetChecks();
         settings.MaxMapCounter = 1;
         settings.MaxPlanetCounter = 2;
         // At this distance every search uses up its 100 draws. One search per generation gives 2
         // searches, both out of draws.
         settings.HomeworldsRadius = 1000;
         settings.MaxHWCounter = 100;
       },
       {1, 2, 2},
       "Initializing Map...\nInitializing Planets...\nInitializing Homeworlds...\nPlease wait...\n",
       {1, 0, 2, 0, 2, 2}},
      {"the host's map holds too few of the generator's planets",
       [this] {
         settings.MaxMapCounter = 2;
         data->Host.AllowWraparoundMap = 1;
         // A square only 200 wide holds fewer than 11 planets, so both maps are counted under the
         // host's map and no candidate check is blamed.
         data->Host.WraparoundRectangle = {1000, 1000, 1200, 1200};
         // The wrap geometry is derived from the host settings and has to be loaded again after
         // they change; the same holds for the reset at the top of the loop.
         PrintMessagesAndStopOnFailure(LoadWrapGeometry(data->Wrap, data->Host));
       },
       {2, 0, 0},
       "Initializing Map...\n",
       {2, 0, 0, 0, 0, 0, 2}},
      {"the host's map holds them, the near/far check takes them",
       [this] {
         settings.MaxMapCounter = 2;
         // This asks for exactly 90 near planets. The larger rectangle below keeps enough planets
         // on the host's map, so the rejection is counted under the candidates and not under the
         // map.
         settings.NearPlanetsNo = {90, 90};
         data->Host.AllowWraparoundMap = 1;
         data->Host.WraparoundRectangle = {1000, 1000, 3000, 3000};
         PrintMessagesAndStopOnFailure(LoadWrapGeometry(data->Wrap, data->Host));
       },
       {2, 0, 0},
       "Initializing Map...\n",
       {2, 2, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The settings, the host's wrap switch and the loaded geometry all outlive a case, so all
    // three are put back before the next one is configured.
    settings = GeneratorSettings{};
    data->Host.AllowWraparoundMap = 0;
    PrintMessagesAndStopOnFailure(LoadWrapGeometry(data->Wrap, data->Host));
    c.configure();
    Printed printed = Construct();
    EXPECT_TRUE(printed.Stopped) << c.what;
    EXPECT_EQ(printed.Text, c.progress + FailureSummary(c.failures) + kFailure) << c.what;
    ExpectCounts(c.counts);
  }
}

// A stop of a stage ends the construction where it happens, however many
// attempts are left: its message comes right after the progress lines, with
// no account of failed attempts and no retry.
TEST_F(Construction, StopsEndTheConstructionAtOnce) {
  // 2048 columns over the 1999 positions of the default rectangle: the last
  // one, the only lit pixel, is never sampled.
  MapMask dark{2048, 1, 9, std::vector<uint16_t>(2048, 0), "dark.pgm"};
  dark.Pixels.back() = 9;
  struct Case {
    const char* what;
    std::function<void()> configure;
    Counts counts;
    const char* printed;
  };
  // The counts show where each stop happened: none before the first map, then during the map, the
  // planets and the search. The level that stops is itself counted, as its attempt had begun.
  const Case cases[] = {
      {"homeworld values the planet table cannot hold",
       [this] { settings.HomeworldColonistTax[1] = 101; },
       {0, 0, 0},
       "Error: HomeworldColonistTax of race 1 is 101; a tax rate must lie in 0..100.\n"},
      {"a mask that refuses a planet every position",
       [&] { mask = &dark; },
       {1, 0, 0},
       "Initializing Map...\n"
       "Error: The map mask dark.pgm refused 1000000 positions in a row for one planet. Use a mask with more "
       "bright area, or run without -k.\n"},
      {"no planet temperature accepted",
       [this] {
         settings.BioSupport = true;
         settings.BioSupportLevel = 1000;  // beyond what the settings reader takes
         settings.PlanetsTempRange = {0, 1};
       },
       {1, 1, 0},
       "Initializing Map...\nInitializing Planets...\n"
       "Error: No planet temperature was accepted in 1000000 draws. Lower BioSupportLevel or widen "
       "PlanetsTempRange.\n"},
      {"bad provided homeworlds",
       [this] {
         settings.ProvideHomeworlds = true;
         // Races 1 and 2 now share one planet number, which is refused only when the search stage
         // looks at the provided list.
         settings.Homeworlds[2] = settings.Homeworlds[1];
       },
       {1, 1, 1},
       "Initializing Map...\nInitializing Planets...\nInitializing Homeworlds...\n"
       "Error: Check provided homeworlds. Two IDs are equal.\n"},
  };
  for (const Case& c : cases) {
    settings = GeneratorSettings{};
    // Three attempts on both levels leave room for a retry, so an unwanted one would show up as a
    // higher count or as extra text.
    settings.MaxMapCounter = 3;
    settings.MaxPlanetCounter = 3;
    // Cleared before configure runs, because the dark mask of one case would otherwise stop the
    // following ones at their map.
    mask = nullptr;
    c.configure();
    const Printed printed = Construct();
    EXPECT_TRUE(printed.Stopped) << c.what;
    EXPECT_EQ(printed.Text, c.printed) << c.what;
    ExpectCounts(c.counts);
  }
}

TEST_F(Construction, ExistingMapWithTooFewCandidatesNeverGeneratesPlanets) {
  WriteGridMap();
  settings.CreateMap = false;
  settings.MaxMapCounter = 3;
  settings.NearPlanetsNo = {9, 9};  // a grid planet has at most 8 neighbours within 165
  Printed printed = Construct();
  EXPECT_TRUE(printed.Stopped);
  // All three attempts count as tried and rejected, yet MapCreations stays 0 below: an existing
  // map is examined and not created.
  EXPECT_EQ(printed.Text, FailureSummary({3, 3, 0, 0, 0, 0}) + kFailure);
  ExpectCounts({0, 0, 0});
  // The planets of the map file were loaded even though the construction failed.
  EXPECT_EQ(universe.PlanetsNumber, 500);
}

TEST_F(Construction, OptionMAnalysesTheExistingMap) {
  WriteGridMap();
  // The option alone is enough to use the existing map; settings.CreateMap is left at its default
  // here.
  options.MapEnabled = false;
  NoPlanetChecks();
  Printed printed = Construct();
  ASSERT_FALSE(printed.Stopped) << printed.Text;
  EXPECT_EQ(printed.Text, "Initializing Planets...\nInitializing Homeworlds...\n");
  ExpectCounts({0, 1, 1});
  // Coordinates taken from the grid file, which shows that the map was read and not generated.
  EXPECT_EQ(data->StarMap.At(23).X, 1045);
  EXPECT_EQ(data->StarMap.At(23).Y, 1130);
}

TEST_F(Construction, ProvidedHomeworldsEndAfterOneGenerationWhateverTheChecks) {
  settings.ProvideHomeworlds = true;
  // This range and the next would reject every candidate if homeworlds had to be searched for.
  // With a provided list the construction succeeds on the first attempt at each level.
  settings.NearPlanetsNo = {100, 100};
  settings.MineTritanium = {32767, 32767};
  Printed printed = Construct();
  ASSERT_FALSE(printed.Stopped) << printed.Text;
  ExpectCounts({1, 1, 1});
  for (int r = 1; r <= 11; ++r) {
    // The default list gives race r the planet with the same number.
    EXPECT_EQ(universe.ChosenHomeworld[r], r);
    EXPECT_EQ(data->Planets.At(static_cast<uint16_t>(r)).Owner, static_cast<uint32_t>(r));
  }
}

TEST_F(Construction, UnreadableGlobalDataStopsAtOnce) {
  std::filesystem::remove(directory_ + "/race.nm");
  Printed printed = Construct();
  EXPECT_TRUE(printed.Stopped);
  EXPECT_NE(printed.Text.find("Error: Cannot read global data.\n"), std::string::npos) << printed.Text;
  // One map is counted because the global data is read after the map stage and before any planet
  // generation.
  ExpectCounts({1, 0, 0});
}

}  // namespace

namespace {

// Whatever the seed, the progress lines follow the counters: "Please
// wait..." comes once, at the second planet generation, and so before
// "Initializing Homeworlds..." when the first generation failed its checks.
TEST_F(Construction, ProgressLinesFollowTheCounters) {
  // Tally of the two courses a run can take, checked after the loop.
  int retried = 0, firstTry = 0;
  for (int32_t seed = 1; seed <= 24; ++seed) {
    settings = GeneratorSettings{};
    for (int r = 2; r <= 11; ++r) settings.RaceIsPlaying[r] = false;
    settings.NearFarPlanetCheck = false;
    settings.MineCheck = false;
    // Only planets without any native cash in reach pass, while the wide radius below puts a
    // paying planet near most of them. Some seeds therefore need several generations and others
    // pass at the first.
    settings.NativeCash = {0, 0};           // so a generation often fails its check
    settings.NativeCashSearchRadius = 200;  // most planets see a paying one
    settings.MaxMapCounter = 1;
    // Seeded right before the run, so each pass depends on its own seed and not on the draws of
    // the one before.
    random.Seed(seed);
    Printed printed = Construct();
    ASSERT_FALSE(printed.Stopped) << seed << printed.Text;
    // The expected text relies on a single search: after a failed one, a second generation would
    // print "Please wait..." behind the homeworlds line.
    ASSERT_EQ(universe.Counters.HomeworldSearches, 1u);
    std::string expected = "Initializing Map...\nInitializing Planets...\n";
    if (universe.Counters.PlanetGenerations >= 2) expected += "Please wait...\n";
    expected += "Initializing Homeworlds...\n";
    EXPECT_EQ(printed.Text, expected) << seed;
    (universe.Counters.PlanetGenerations >= 2 ? retried : firstTry) += 1;
  }
  // Both courses must have occurred among the 24 seeds; otherwise only one of the two line orders
  // would have been tested.
  EXPECT_GT(retried, 0);
  EXPECT_GT(firstTry, 0);
}

}  // namespace

}  // namespace zenomap

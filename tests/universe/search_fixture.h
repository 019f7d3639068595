// A universe placed by hand for the homeworld check and search tests, with
// a GameData of its own: every planet sits at (0, 0) (not in use, not
// present) until Place puts it somewhere, and Analyse runs the map analysis
// steps that follow a map load on the test's own universe.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "support/console_capture.h"
#include "universe/construction_options.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_generation.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// What a stage said through its sink, then the Status it returned, as the
// run prints them one after the other. The console is redirected meanwhile:
// a stage that prints past its sink fails the test.
struct Printed {
  std::string Text;
  bool Stopped = false;  // the returned Status failed: the run stops on it
};
template <typename Stage>
Printed RunStage(Stage&& stage) {
  Printed printed;
  Status returned;
  printed.Text = SaidBy([&](MessageSink& out) { returned = stage(out); });
  printed.Text += PrintedText(returned);
  printed.Stopped = returned.Failed();
  return printed;
}

class HandUniverse : public testing::Test {
 public:
  void Place(int planet, int x, int y) {
    StarMapEntry& place = data->StarMap.At(static_cast<uint16_t>(planet));
    place.X = static_cast<uint16_t>(x);
    place.Y = static_cast<uint16_t>(y);
  }

 protected:
  void SetUp() override { universe = UniverseUnderConstruction(settings); }

  // The analysis of AnalyseMap without the load of the global data, with the
  // wrap periods the run derives from the settings.
  void Analyse() {
    universe.Wrap = WrapPeriodsOf(settings);
    InitPlanets(*data);
    MarkPresentPlanets(universe, data->StarMap, settings);
    FillDistanceTable(universe, *data);
    universe.Neighbours.Build(universe.Distances, SearchReachSquared(settings), settings);
    CountNearFarPlanets(universe, settings);
  }

  // Both check stages as the driver runs them for one planet generation.
  int32_t RunChecks(int32_t homeworldsNeeded) {
    SetAllMapCandidates(universe);
    CheckMapCandidates(universe, *data, settings);
    return CheckPlanetCandidates(universe, settings, homeworldsNeeded);
  }

  // The run's values: the settings and options a test sets before the step
  // it drives, and the tables.
  GeneratorSettings settings;
  ConstructionOptions options;
  UniverseUnderConstruction universe;
  Random random;
  std::unique_ptr<GameData> data = std::make_unique<GameData>();
};

}  // namespace zenomap

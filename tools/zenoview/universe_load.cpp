// Gathers the picture's content from the game files through the store's
// readers.
#include <filesystem>
#include <memory>
#include <string>

#include "core/data_directory.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"
#include "tools/zenoview/fairness/game_files.h"
#include "tools/zenoview/universe_loaders.h"
#include "tools/zenoview/universe_view.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Builds the whole view of one game directory. LoadGameDirectory sets the global directories and
// makes a fresh GameData; LoadUniverseView then reads the settings and map frame, the two required
// files, the names, the planets and the optional files, and ends with the fairness table. Later
// steps use what earlier ones left in data and view, so their order matters. A missing required
// file, or a file that is found but not read, ends the loading with false.
bool ReadRequiredMap(GameData& data) {
  if (!GlobalFileFound(data, "xyplan.dat")) {
    PrintError("No xyplan.dat in the game directory '%s' or the root directory '%s'.", gGameDirectory.c_str(),
               gRootDirectory.c_str());
    return false;
  }
  return PrintedOk(ReadStarMap(data));
}

bool ReadRequiredPlanets(GameData& data) {
  if (!GameFileFound("pdata.hst")) {
    PrintError("No pdata.hst in the game directory '%s'.", gGameDirectory.c_str());
    return false;
  }
  uint16_t count = 0;
  return PrintedOk(ReadPlanets(data.Planets, count));
}

// All four edges belong to the map: with X2 = 3000 a planet at x = 3000 is inside, one at 3001 is
// not.
bool Inside(const MapFrame& map, int x, int y) { return x >= map.X1 && x <= map.X2 && y >= map.Y1 && y <= map.Y2; }

// The caller must have checked that the planet exists. Name, Homeworld and the starbase fields
// keep their defaults here; NamePlanets and the optional loaders fill them later.
PlanetMark MarkPlanet(const GameData& data, uint16_t id, int32_t maxMineTurns) {
  const PlanetRecord& planet = data.Planets.At(id);
  PlanetMark mark;
  mark.Id = id;
  mark.X = data.StarMap.At(id).X;
  mark.Y = data.StarMap.At(id).Y;
  mark.Owner = planet.Owner;
  mark.NativeRace = planet.NativeRace;
  mark.Natives = NativesOf(planet);
  if (mark.NativeRace != 0) {
    mark.NativeRaceName = NativeRaceNameOf(planet.NativeRace);
    mark.NativeGovernment = planet.NativeGovernment;
    mark.NativeCash = PlanetNativeCash(planet);
  }
  mark.Temperature = TemperatureOf(planet);
  // One index serves the cargo and both tables of member pointers, so all of them must keep the
  // order N, T, D, M.
  for (uint32_t m = 0; m < 4; ++m) {
    mark.Surface[m] = CargoOf(planet, m);
    mark.Core[m] = planet.*kPlanetCoreFields[m];
    mark.Density[m] = planet.*kPlanetDensityFields[m];
  }
  // Starts at 1, so Minable[0] stays 0.
  for (int m = 1; m <= 3; ++m) mark.Minable[m] = PlanetMinable(planet, m, static_cast<uint16_t>(maxMineTurns));
  // A clan is 100 colonists and the rest is dropped: 12345 colonists give 123 clans.
  mark.Clans = CargoOf(planet, CargoColonists) / 100;
  mark.Megacredits = CargoOf(planet, CargoMegacredits);
  mark.Supplies = CargoOf(planet, CargoSupplies);
  return mark;
}

void CollectPlanets(const GameData& data, UniverseView& view, const GeneratorSettings& settings) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!PlanetExists(data, id)) continue;
    const PlanetMark mark = MarkPlanet(data, id, settings.MaxMineTurns);
    // Counted before the rectangle test, so a race's total includes planets that are not drawn.
    // The range check also keeps the index inside the array of 12.
    if (mark.Owner >= 1 && mark.Owner <= 11) ++view.Races[mark.Owner].Planets;
    if (Inside(view.Map, mark.X, mark.Y))
      view.Planets.push_back(mark);
    else
      ++view.PlanetsOutside;
  }
}

// The fallback covers a missing file as well as a blank entry: race 3 becomes "Player 3".
void NameRaces(const GameData& data, UniverseView& view, bool namesRead) {
  for (int player = 1; player <= 11; ++player) {
    std::string adjective = namesRead ? data.RaceNames.Of(player).Adjective : "";
    view.Races[player].Adjective = adjective.empty() ? "Player " + std::to_string(player) : adjective;
  }
}

// race.nm, planet.nm and hullspec.dat only add names; each is read when
// found and must then be readable.
bool ReadNames(GameData& data, UniverseView& view, bool& planetNames, bool& hullNames) {
  const bool raceNames = GlobalFileFound(data, "race.nm");
  if (raceNames && !PrintedOk(ReadRaceNames(data))) return false;
  if (!raceNames) view.Notes.push_back("no race.nm: races are shown by number");
  // Runs without race.nm too, so that every race has an adjective for the fairness input.
  NameRaces(data, view, raceNames);
  planetNames = GlobalFileFound(data, "planet.nm");
  if (planetNames && !PrintedOk(ReadPlanetNames(data))) return false;
  hullNames = GlobalFileFound(data, "hullspec.dat");
  // A missing hullspec.dat counts as success; hullNames tells LoadShips not to look up hull names.
  return !hullNames || PrintedOk(ReadHullSpecs(data));
}

void NamePlanets(const GameData& data, UniverseView& view) {
  for (PlanetMark& planet : view.Planets) {
    char buffer[kPlanetNameLength + 1];
    std::string name = StoredPlanetNameOf(data.PlanetNames, planet.Id, buffer);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    planet.Name = name;
  }
}

GameSettings ReadSettings(GameData& data, UniverseView& view) {
  GameSettings game;
  // A reference into game, so it shows what ReadGameSettings fills in below.
  const GameSettingsOrigin& origin = game.Origin;
  if (!ReadGameSettings(data, game)) {
    // A non-empty SettingsProblem is the sign of failure that later code tests, so an empty reason
    // is replaced by a text.
    view.SettingsProblem = origin.Problem.empty() ? "no reason given" : origin.Problem;
    view.Notes.push_back("the settings cannot be processed (" + view.SettingsProblem +
                         "): no HomeworldsRadius rings and no fairness table");
  } else if (!origin.GeneratorFile) {
    view.Notes.push_back("no zenomap.src: no HomeworldsRadius rings, fairness with the generator's defaults");
  }
  view.SettingsKnown = origin.GeneratorFile;
  view.HomeworldsRadius = game.Settings.HomeworldsRadius;
  view.NearSearchRadius = game.Settings.NearSearchRadius;
  view.FarSearchRadius = game.Settings.FarSearchRadius;
  view.Map = MapFrameOfGame(data.Host, game);
  view.Fairness.Origin = origin;
  return game;
}

// Takes its input from the view, so homeworlds and planet names must be loaded before. A homeworld
// outside the map rectangle is not in view.Planets and gets no name here.
void MeasureFairness(const GameData& data, UniverseView& view, const GeneratorSettings& settings) {
  FairnessInput input;
  for (int race = 1; race <= 11; ++race) {
    input.Homeworlds[race] = view.Races[race].Homeworld;
    input.Adjectives[race] = view.Races[race].Adjective;
  }
  for (int race = 1; race <= 11; ++race) {
    for (const PlanetMark& planet : view.Planets) {
      if (planet.Id == input.Homeworlds[race]) input.HomeworldNames[race] = planet.Name;
    }
  }
  // A copy, not a reference: the next line replaces the whole table, its Origin included.
  const GameSettingsOrigin origin = view.Fairness.Origin;
  view.Fairness = ComputeFairness(data, input, settings);
  view.Fairness.Origin = origin;
}

// The directory's own name, also for "." and paths ending in a slash.
std::string DirectoryName(const std::string& directory) {
  std::error_code error;
  fs::path path = fs::weakly_canonical(fs::absolute(directory, error), error);
  // A path such as "games/demo/" can end in an empty file name; its parent then gives "demo". If
  // resolving fails or no name is left, as for "/", the text given is returned.
  if (path.filename().empty()) path = path.parent_path();
  const std::string name = path.filename().string();
  return name.empty() ? directory : name;
}

}  // namespace

std::unique_ptr<GameData> StartGameData(const std::string& notedDataDirectory) {
  auto data = std::make_unique<GameData>();
  data->DataDirectoryNoted = notedDataDirectory;
  SetAllDefaults(*data);
  return data;
}

bool LoadGameDirectory(const std::string& gameDirectory, const std::string& rootDirectory, UniverseView& view,
                       std::string& notedDataDirectory) {
  gGameDirectory = gameDirectory;
  gRootDirectory = rootDirectory.empty() ? "." : rootDirectory;
  // Only searched for when no root directory is given; otherwise emptied, so that a value from an
  // earlier game does not linger.
  gDataDirectory = rootDirectory.empty() ? FindInstalledDataDirectory() : "";
  const std::unique_ptr<GameData> data = StartGameData(notedDataDirectory);
  view.GameName = DirectoryName(gameDirectory);
  const bool loaded = LoadUniverseView(*data, view);
  // Carried back even when loading failed, because the directory may have been named by then.
  notedDataDirectory = data->DataDirectoryNoted;
  return loaded;
}

bool LoadUniverseView(GameData& data, UniverseView& view) {
  // Read first: CollectPlanets needs the map frame and MaxMineTurns.
  const GameSettings game = ReadSettings(data, view);
  if (!view.Map.Remark.empty()) view.Notes.push_back(view.Map.Remark);
  if (!ReadRequiredMap(data) || !ReadRequiredPlanets(data)) return false;
  bool planetNames = false, hullNames = false;
  if (!ReadNames(data, view, planetNames, hullNames)) return false;
  // Must come before the starbase and homeworld loaders, which mark entries of view.Planets.
  CollectPlanets(data, view, game.Settings);
  if (planetNames) NamePlanets(data, view);
  if (!LoadPlayersFile(data, view) || !LoadStarbases(data, view) || !LoadShips(data, view, hullNames) ||
      !LoadWormholes(view) || !LoadIonStorms(view) || !LoadHomeworlds(view))
    return false;
  // Needs both halves: settings that could be processed and a refdata.hst that was read.
  view.FairnessKnown = view.SettingsProblem.empty() && view.HomeworldsKnown;
  if (view.FairnessKnown) MeasureFairness(data, view, game.Settings);
  return true;
}

}  // namespace zenomap

// The settings a game was made with, read from its directory the way the
// generator reads them: zconfig.src first (its shared options become the
// generator's starting values), then the %ZENOMAP section of zenomap.src.
#pragma once

#include <string>

#include "gamedata/game_data.h"
#include "settings/generator_settings.h"

namespace zenomap {

struct GameSettingsOrigin {
  bool HostFile = false;       // zconfig.src was read
  bool GeneratorFile = false;  // zenomap.src was read; the settings hold its values
  // Where AllowWraparoundMap and WraparoundRectangle came from as the
  // generator applied them: "zenomap.src", "zconfig.src" or "defaults".
  std::string WrapSource = "defaults";
  std::string RectangleSource = "defaults";
  // Set when zenomap.src is there but the generator would refuse it: the
  // readers' error lines, joined by "; ". The settings then hold the
  // defaults (with the shared options of zconfig.src).
  std::string Problem;
};

// The generator's settings of a game and where they came from.
struct GameSettings {
  GeneratorSettings Settings;
  GameSettingsOrigin Origin;
};

// Reads zconfig.src into data (its host options, wrap geometry and ship
// limit) and zenomap.src from gGameDirectory, as the run sequence of the
// generator does, and prints nothing. Without zenomap.src the settings are
// the generator's defaults (with the shared options of zconfig.src). Returns false when either file is there but cannot
// be processed, the reason in game.Origin.Problem: the first line of each error the readers gave, joined by "; ".
// REQUIRES: data's host options at their defaults (SetAllDefaults).
bool ReadGameSettings(GameData& data, GameSettings& game);

}  // namespace zenomap

// The settings a game was made with, read from its directory the way the
// generator reads them: zconfig.src first (its shared options become the
// generator's starting values), then the %ZENOMAP section of zenomap.src.
#pragma once

#include <string>

namespace zenomap {

struct GameSettingsOrigin {
  bool HostFile = false;       // zconfig.src was read
  bool GeneratorFile = false;  // zenomap.src was read; gSettings holds its values
  // Where AllowWraparoundMap and WraparoundRectangle came from as the
  // generator applied them: "zenomap.src", "zconfig.src" or "defaults".
  std::string WrapSource = "defaults";
  std::string RectangleSource = "defaults";
  // Set when zenomap.src is there but the generator would refuse it: the
  // readers' error lines, joined by "; ". gSettings then holds the defaults
  // (with the shared options of zconfig.src).
  std::string Problem;
};

// Reads zconfig.src (ReadHostConfig) and zenomap.src from gGameDirectory into
// HostConfig and gSettings, as the run sequence of the generator does. Without zenomap.src the settings
// are the generator's defaults. What the readers print (the list of keys not
// read, warnings, errors) goes into a scratch stream, not to the console.
// Returns false when either file is there but cannot be processed (the
// reason in origin.Problem). A fatal stop of a reader is caught, so the fatal
// stops must throw (SetFatalStopsThrow(true)); otherwise it ends the process
// as in the generator.
// REQUIRES: the data store started with the host defaults (SetAllDefaults).
bool ReadGameSettings(GameSettingsOrigin& origin);

}  // namespace zenomap

// Consistency checks of the settings, run once after all settings are in
// (zconfig.src and zenomap.src).
#pragma once

#include <string>

#include "core/status.h"
#include "settings/shared_options.h"

namespace zenomap {

struct GeneratorSettings;
struct HostConfig;
struct Templates;

// What the checks need to know of the run besides the settings.
struct SettingsCheckOptions {
  std::string SettingsFileName = "zenomap.src";  // as the warnings name it
  bool MaskRequested = false;
  bool ChecksumFixEnabled = true;
  bool MapEnabled = true;
};

// Warning pairs for combinations of settings and run switches that cannot
// work together or are advised against, and for options that zconfig.src
// (host, with the options setByHost says it set) and zenomap.src set to
// different values (settings/shared_options.h). Corrects two values of
// settings: OwnedBases[p] above OwnedPlanets[p] for a playing race becomes
// OwnedPlanets[p]; an empty FreeShipsHull with FreeShips and
// FreeShipsAllTheSame on becomes the single hull 17.
// Fails when the WraparoundRectangle, or with CreateIonStorms the
// IonStormsCenterRange, leaves no position strictly inside it (x2 - x1 < 2
// or y2 - y1 < 2).
Status CheckSettings(GeneratorSettings& settings, const Templates& templates, const HostConfig& host,
                     const HostSharedOptions& setByHost, const SettingsCheckOptions& options);

}  // namespace zenomap

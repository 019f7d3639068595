/*
 * Runs the settings through separate checks that share one Status, which gathers their warnings
 * and failures and goes back to the caller. Two of the checks also repair the settings in place,
 * so CheckSettings has to run before the starbase counts or the free ship hulls are used. Among
 * the checks defined here, only a rectangle without room inside is reported with Fail.
 */
#include "settings/check_settings.h"

#include "settings/generator_settings.h"
#include "settings/templates.h"

namespace zenomap {

namespace {

// The warning in CheckFreeShipHulls spells this number out, so the two must change together.
constexpr int32_t kDefaultFreeShipHull = 17;

void CheckMaskWithChecksums(const GeneratorSettings& settings, const SettingsCheckOptions& options, Status& status) {
  if (options.MaskRequested && settings.CreateMap && options.ChecksumFixEnabled && options.MapEnabled) {
    status.Warning("Using map mask file and fixing map checksums is not recomended.");
    status.Warning("Consider invoking ZENOMAP with -u option.");
  }
}

void CheckProvidedHomeworlds(const GeneratorSettings& settings, const SettingsCheckOptions& options, Status& status) {
  if (!settings.ProvideHomeworlds) return;
  if (settings.CreateMap && options.MapEnabled) {
    status.Warning("Setting ProvideHomewords=Yes and CreateMap=Yes is not recomended.");
    status.Warning("Consider changing one of these options to No.");
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (settings.RaceIsPlaying[p] && settings.OwnedPlanets[p] == 0) {
      status.Warning("Setting ProvideHomewords=Yes and OwnedPlanets=0 is not recomended.");
      status.Warning("Consider changing one of these options.");
      // Stops at the first such race, so this pair of warnings appears once however many races own
      // no planets.
      return;
    }
  }
}

void CheckBasesPerPlayer(GeneratorSettings& settings, Status& status) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    // A playing race with OwnedPlanets 1 and OwnedBases 3 ends with 1 base and its own pair of
    // warnings; a race not playing keeps its counts.
    if (!settings.RaceIsPlaying[p] || settings.OwnedBases[p] <= settings.OwnedPlanets[p]) continue;
    settings.OwnedBases[p] = settings.OwnedPlanets[p];
    status.Warning("Number of OwnedBases cannot be bigger than number of OwnedPlanets.");
    status.Warning("Number of OwnedBases adjusted for race : %d", p);
  }
}

void CheckFreeShipHulls(GeneratorSettings& settings, Status& status) {
  if (!settings.FreeShips || !settings.FreeShipsAllTheSame || settings.FreeShipsHullCount != 0) return;
  status.Warning("FreeShipsAllTheSame=Yes but no hulls in FreeShipsHull defined.");
  status.Warning("Putting default to FreeShipsHull (Hull Id =17 - large freighter).");
  settings.FreeShipsHull.fill(0);
  settings.FreeShipsHull[0] = kDefaultFreeShipHull;
  settings.FreeShipsHullCount = 1;
}

void CheckRaceShipReferences(const Templates& templates, Status& status) {
  for (const RaceShip& entry : templates.RaceShips) {
    // -1 marks an entry without a template and is tested first, because cast to size_t it would
    // index far outside Ships.
    if (entry.Template == -1 || templates.Ships[static_cast<std::size_t>(entry.Template)].Defined) continue;
    status.Warning("Ship template : 'Ship%d' used but not defined.", entry.Template);
    status.Warning("Check parameter  : 'Race%dShip%d'.", entry.Race, entry.Ship);
  }
}

// Positions are drawn strictly inside a rectangle, so it needs a width and
// a height of at least 2.
void RequireRoomInside(const char* key, const SettingsRectangle& r, Status& status) {
  // Edges 1000 and 1002 leave just 1001 between them, 1000 and 1001 leave nothing. Swapped corners
  // give a negative difference and fail too.
  if (r[2] - r[0] >= 2 && r[3] - r[1] >= 2) return;
  status.Fail("%s = %d,%d,%d,%d leaves no position strictly inside it: x2 - x1 and y2 - y1 must be at least 2.", key,
              r[0], r[1], r[2], r[3]);
}

}  // namespace

Status CheckSettings(GeneratorSettings& settings, const Templates& templates, const HostConfig& host,
                     const HostSharedOptions& setByHost, const SettingsCheckOptions& options) {
  Status status;
  CheckMaskWithChecksums(settings, options, status);
  CheckProvidedHomeworlds(settings, options, status);
  CheckBasesPerPlayer(settings, status);
  CheckFreeShipHulls(settings, status);
  CheckRaceShipReferences(templates, status);
  CheckSharedOptions(settings, host, setByHost, options.SettingsFileName.c_str(), status);
  RequireRoomInside("WraparoundRectangle", settings.WraparoundRectangle, status);
  // Skipped once a check has failed, so a bad WraparoundRectangle is reported without a second
  // rectangle failure.
  if (status.Ok() && settings.CreateIonStorms)
    RequireRoomInside("IonStormsCenterRange", settings.IonStormsCenterRange, status);
  return status;
}

}  // namespace zenomap

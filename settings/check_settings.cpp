/*
 * Cross-checks settings and run options against each other, working directly on the globals
 * gSettings and gRunOptions. Questionable combinations draw warnings; surplus bases and an empty
 * hull list are also corrected in place. Rectangles without an inner position lead to a fatal
 * error. CheckSettings is the entry point and runs these rectangle checks last, after the warnings
 * and corrections.
 */
#include "settings/check_settings.h"

#include "core/messages.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "settings/shared_options.h"
#include "settings/templates.h"

namespace zenomap {

namespace {

constexpr int32_t kDefaultFreeShipHull = 17;

void CheckMaskWithChecksums() {
  if (gRunOptions.MaskRequested && gSettings.CreateMap && gRunOptions.ChecksumFixEnabled && gRunOptions.MapEnabled) {
    PrintWarning("Using map mask file and fixing map checksums is not recomended.");
    PrintWarning("Consider invoking ZENOMAP with -u option.");
  }
}

void CheckProvidedHomeworlds() {
  if (!gSettings.ProvideHomeworlds) return;
  if (gSettings.CreateMap && gRunOptions.MapEnabled) {
    PrintWarning("Setting ProvideHomewords=Yes and CreateMap=Yes is not recomended.");
    PrintWarning("Consider changing one of these options to No.");
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (gSettings.RaceIsPlaying[p] && gSettings.OwnedPlanets[p] == 0) {
      PrintWarning("Setting ProvideHomewords=Yes and OwnedPlanets=0 is not recomended.");
      PrintWarning("Consider changing one of these options.");
      // The warning names no race, so it is given once, at the first playing race without planets.
      return;
    }
  }
}

void CheckBasesPerPlayer() {
  for (int p = 1; p <= kPlayerCount; ++p) {
    // Equal numbers are allowed; 5 bases with 3 planets are reduced to 3. Races that are not
    // playing keep their values.
    if (!gSettings.RaceIsPlaying[p] || gSettings.OwnedBases[p] <= gSettings.OwnedPlanets[p]) continue;
    gSettings.OwnedBases[p] = gSettings.OwnedPlanets[p];
    PrintWarning("Number of OwnedBases cannot be bigger than number of OwnedPlanets.");
    PrintWarning("Number of OwnedBases adjusted for race : %d", p);
  }
}

void CheckFreeShipHulls() {
  if (!gSettings.FreeShips || !gSettings.FreeShipsAllTheSame || gSettings.FreeShipsHullCount != 0) return;
  PrintWarning("FreeShipsAllTheSame=Yes but no hulls in FreeShipsHull defined.");
  PrintWarning("Putting default to FreeShipsHull (Hull Id =17 - large freighter).");
  // Clears the whole list so that the default is its only entry and agrees with the count of 1.
  gSettings.FreeShipsHull.fill(0);
  gSettings.FreeShipsHull[0] = kDefaultFreeShipHull;
  gSettings.FreeShipsHullCount = 1;
}

void CheckRaceShipReferences() {
  for (const RaceShip& entry : RaceShips) {
    // The value -1 marks an entry without a template and must be tested first, since it is no
    // valid index into ShipTemplates.
    if (entry.Template == -1 || ShipTemplates[entry.Template].Defined) continue;
    PrintWarning("Ship template : 'Ship%d' used but not defined.", entry.Template);
    PrintWarning("Check parameter  : 'Race%dShip%d'.", entry.Race, entry.Ship);
  }
}

// Positions are drawn strictly inside a rectangle, so it needs a width and
// a height of at least 2.
void RequireRoomInside(const char* key, const SettingsRectangle& r) {
  // Sides at 10 and 12 leave the position 11 between them, while 10 and 11 leave none.
  if (r[2] - r[0] >= 2 && r[3] - r[1] >= 2) return;
  FatalError("%s = %d,%d,%d,%d leaves no position strictly inside it: x2 - x1 and y2 - y1 must be at least 2.", key,
             r[0], r[1], r[2], r[3]);
}

}  // namespace

void CheckSettings() {
  CheckMaskWithChecksums();
  CheckProvidedHomeworlds();
  CheckBasesPerPlayer();
  CheckFreeShipHulls();
  CheckRaceShipReferences();
  CheckSharedOptions();
  RequireRoomInside("WraparoundRectangle", gSettings.WraparoundRectangle);
  // The storm rectangle is checked only when storms are to be created, so an unused one cannot
  // stop the run.
  if (gSettings.CreateIonStorms) RequireRoomInside("IonStormsCenterRange", gSettings.IonStormsCenterRange);
}

}  // namespace zenomap

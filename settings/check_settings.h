// Consistency checks of the settings, run once after all settings are in
// (zconfig.src and zenomap.src).
#pragma once

namespace zenomap {

// Prints warning pairs for combinations of settings and run switches that
// cannot work together or are advised against, and for options that
// zconfig.src and zenomap.src both set to different values
// (settings/shared_options.h). Corrects two values:
// OwnedBases[p] above OwnedPlanets[p] for a playing race becomes
// OwnedPlanets[p]; an empty FreeShipsHull with FreeShips and
// FreeShipsAllTheSame on becomes the single hull 17.
// Stops the run (FatalError) when the WraparoundRectangle, or with
// CreateIonStorms the IonStormsCenterRange, leaves no position strictly
// inside it (x2 - x1 < 2 or y2 - y1 < 2).
void CheckSettings();

}  // namespace zenomap

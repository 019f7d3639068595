// The options that the host's zconfig.src shares with the generator's own
// settings (PlayerRace, MapTruehullByPlayerRace, AllowWraparoundMap,
// WraparoundRectangle, CrystalsPreferDeserts, CrystalSinTempBehavior,
// ClimateLimitsPopulation, MaxColTempSlope), and the warning when both
// files set one of them to different values: the universe is then built for
// one value while the host runs the game with the other.
#pragma once

namespace zenomap {

// Notes which shared options zconfig.src (or shiplist.txt) assigned in the
// pass just read. REQUIRES: the host configuration exists, its assigned
// flags not yet completed by the defaults.
void NoteHostSharedOptions();

// Forgets the noted options (no host file read, or a new run).
void ClearHostSharedOptions();

// For each noted option whose generator value now differs from the host's:
// "%s is %s in %s but %s in zconfig.src; the universe is built with %s."
// (option, generator value, settings file, host value, generator value) and
// "Set the same value in both files, or leave it out of %s." (settings
// file), through PrintWarning. Values are shown as the generator takes them:
// Yes or No, numbers, lists joined by commas.
void CheckSharedOptions();

}  // namespace zenomap

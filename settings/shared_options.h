// The options that the host's zconfig.src shares with the generator's own
// settings (PlayerRace, MapTruehullByPlayerRace, AllowWraparoundMap,
// WraparoundRectangle, CrystalsPreferDeserts, CrystalSinTempBehavior,
// ClimateLimitsPopulation, MaxColTempSlope), and the warning when both
// files set one of them to different values: the universe is then built for
// one value while the host runs the game with the other.
#pragma once

#include <array>

namespace zenomap {

class HostOptionPass;
class MessageSink;
struct GeneratorSettings;
struct HostConfig;

constexpr int kSharedOptionCount = 8;
// Which of the shared options, in the order above, the host files set.
using HostSharedOptions = std::array<bool, kSharedOptionCount>;

// The shared options that zconfig.src (or shiplist.txt) assigned in the
// pass, before its defaults complete the rest.
HostSharedOptions NoteHostSharedOptions(const HostOptionPass& pass);

// For each option the host files set whose generator value now differs from
// the host's: "%s is %s in %s but %s in zconfig.src; the universe is built
// with %s." (option, generator value, settings file, host value, generator
// value) and "Set the same value in both files, or leave it out of %s."
// (settings file), as warnings to out. Values are shown as the generator
// takes them: Yes or No, numbers, lists joined by commas.
void CheckSharedOptions(const GeneratorSettings& settings, const HostConfig& host, const HostSharedOptions& setByHost,
                        const char* settingsFile, MessageSink& out);

}  // namespace zenomap

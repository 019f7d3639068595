/*
 * Finds options that the host files and the generator settings both set, but to different values,
 * and warns about them. It works in two steps: NoteHostSharedOptions records which options the
 * host files assigned, while the pass can still tell them from defaults, and CheckSharedOptions
 * later compares just those. Both walk kSharedOptions by position, so a flag and its row belong
 * together. Values are compared as the text shown to the user.
 */
#include "settings/shared_options.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/messages.h"
#include "core/status.h"
#include "gamedata/hostconfig.h"
#include "settings/generator_settings.h"
#include "settings/host_options.h"
#include "settings/zconfig.h"

namespace zenomap {

namespace {

std::string YesNo(bool value) { return value ? "Yes" : "No"; }
// A host switch as the generator copies it: the low 16 bits of the element.
std::string HostSwitch(int32_t value) { return YesNo(static_cast<uint16_t>(value) != 0); }

// Takes the elements from first to first + count - 1; values 4, 5, 6 with first 1 and count 2 give
// "5,6".
template <typename Values>
std::string Joined(const Values& values, std::size_t first, std::size_t count) {
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) text += (i > first ? "," : "") + std::to_string(values[i]);
  return text;
}

// Two readers for one option, one for each structure. They must format equal settings identically,
// or the comparison reports a difference that does not exist.
struct SharedOption {
  const char* Name;
  std::string (*HostValue)(const HostConfig&);
  std::string (*GeneratorValue)(const GeneratorSettings&);
};

// The order must follow the list in the header, since HostSharedOptions is indexed by row.
// PlayerRace starts at element 0 in HostConfig but at element 1 in GeneratorSettings, hence the
// different first arguments.
const SharedOption kSharedOptions[] = {
    {"PlayerRace", [](const HostConfig& h) { return Joined(h.PlayerRace, 0, kPlayerCount); },
     [](const GeneratorSettings& s) { return Joined(s.PlayerRace, 1, kPlayerCount); }},
    {"MapTruehullByPlayerRace", [](const HostConfig& h) { return HostSwitch(h.MapTruehullByPlayerRace); },
     [](const GeneratorSettings& s) { return YesNo(s.MapTruehullByPlayerRace); }},
    {"AllowWraparoundMap", [](const HostConfig& h) { return HostSwitch(h.AllowWraparoundMap); },
     [](const GeneratorSettings& s) { return YesNo(s.AllowWraparoundMap); }},
    {"WraparoundRectangle", [](const HostConfig& h) { return Joined(h.WraparoundRectangle, 0, 4); },
     [](const GeneratorSettings& s) { return Joined(s.WraparoundRectangle, 0, 4); }},
    {"CrystalsPreferDeserts", [](const HostConfig& h) { return HostSwitch(h.CrystalsPreferDeserts); },
     [](const GeneratorSettings& s) { return YesNo(s.CrystalsPreferDeserts); }},
    {"CrystalSinTempBehavior", [](const HostConfig& h) { return HostSwitch(h.CrystalSinTempBehavior); },
     [](const GeneratorSettings& s) { return YesNo(s.CrystalSinTempBehavior); }},
    {"ClimateLimitsPopulation", [](const HostConfig& h) { return HostSwitch(h.ClimateLimitsPopulation); },
     [](const GeneratorSettings& s) { return YesNo(s.ClimateLimitsPopulation); }},
    {"MaxColTempSlope", [](const HostConfig& h) { return std::to_string(h.MaxColTempSlope); },
     [](const GeneratorSettings& s) { return std::to_string(s.MaxColTempSlope); }},
};
static_assert(std::size(kSharedOptions) == kSharedOptionCount);

}  // namespace

HostSharedOptions NoteHostSharedOptions(const HostOptionPass& pass) {
  HostSharedOptions setByHost{};
  for (std::size_t k = 0; k < setByHost.size(); ++k) {
    const int option = FindHostOption(kSharedOptions[k].Name);
    // The names here are plain strings, so a spelling unknown to the option table shows up only at
    // run time, as -1.
    ZM_ASSERT(option >= 0);
    setByHost[k] = pass.IsAssigned(option);
  }
  return setByHost;
}

void CheckSharedOptions(const GeneratorSettings& settings, const HostConfig& host, const HostSharedOptions& setByHost,
                        const char* settingsFile, MessageSink& out) {
  for (std::size_t k = 0; k < setByHost.size(); ++k) {
    // An option the host files left out cannot conflict, whatever value the host structure holds
    // by now.
    if (!setByHost[k]) continue;
    const SharedOption& option = kSharedOptions[k];
    const std::string hostValue = option.HostValue(host);
    const std::string generator = option.GeneratorValue(settings);
    if (hostValue == generator) continue;
    out.Warning("%s is %s in %s but %s in zconfig.src; the universe is built with %s.", option.Name, generator.c_str(),
                settingsFile, hostValue.c_str(), generator.c_str());
    out.Warning("Set the same value in both files, or leave it out of %s.", settingsFile);
  }
}

}  // namespace zenomap

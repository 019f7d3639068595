// Storage of the host configuration options (GameData::Host): one field per
// row of gamedata/host_option_list.h. The option
// table, the defaults and the zconfig.src reader live in settings/zconfig
// and settings/host_options; the store only holds the values.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace zenomap {

enum class HostOptionType : int32_t {
  Unsigned16 = 0,
  Signed16 = 1,
  Unsigned32 = 2,
  Boolean = 3,
  Language = 4,
  ScoringMethod = 5,
  String = 6,
  BuildQueue = 7,
  Tristate = 8,
};

// The element of an option of this type: 16-bit numbers and the scoring
// method as 16-bit fields; 32-bit numbers, yes/no switches, language, build
// queue and tristate values as 32-bit fields; texts as characters.
template <HostOptionType type>
using HostElement = std::conditional_t<
    type == HostOptionType::Unsigned16 || type == HostOptionType::ScoringMethod, uint16_t,
    std::conditional_t<type == HostOptionType::Signed16, int16_t,
                       std::conditional_t<type == HostOptionType::Unsigned32, uint32_t,
                                          std::conditional_t<type == HostOptionType::String, char, int32_t>>>>;

// The field of an option: one element, an array of count elements, or a
// zero-terminated text buffer of count characters.
template <HostOptionType type, int count>
using HostField =
    std::conditional_t<type == HostOptionType::String, char[count],
                       std::conditional_t<count == 1, HostElement<type>, std::array<HostElement<type>, count>>>;

// One field per host option, named by the option, in the option table's
// order. Per-player options hold element p-1 for player p (Language holds
// 12 elements). The generator uses PlayerRace, MapTruehullByPlayerRace,
// AllowWraparoundMap, WraparoundRectangle (x1, y1, x2, y2),
// CrystalsPreferDeserts, CrystalSinTempBehavior, ClimateLimitsPopulation,
// MaxColTempSlope and NumShips.
struct HostConfig {
#define ZM_HOST_OPTION(name, count, type, ...) HostField<HostOptionType::type, count> name;
#include "gamedata/host_option_list.h"
#undef ZM_HOST_OPTION
};

}  // namespace zenomap

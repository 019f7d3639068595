/*
 * Maps a player number to that player's password field through a table of pointers, so the caller
 * gets a reference into the settings, not a copy.
 */
#include "settings/generator_settings.h"

#include "core/messages.h"

namespace zenomap {

// The reference is valid only as long as the settings object passed in, so don't call this on a
// temporary and keep the result.
const std::string& GetPlayerPassword(const GeneratorSettings& settings, int player) {
  // The null at index 0 keeps index and player number equal: player 3 gives passwords[3], which is
  // Password3.
  const std::array<const std::string*, kPlayerCount + 1> passwords = {nullptr,
                                                                      &settings.Password1,
                                                                      &settings.Password2,
                                                                      &settings.Password3,
                                                                      &settings.Password4,
                                                                      &settings.Password5,
                                                                      &settings.Password6,
                                                                      &settings.Password7,
                                                                      &settings.Password8,
                                                                      &settings.Password9,
                                                                      &settings.Password10,
                                                                      &settings.Password11};
  // Must come before the lookup, as player 0 would dereference the null entry.
  ZM_ASSERT(player >= 1 && player <= kPlayerCount);
  return *passwords[player];
}

}  // namespace zenomap

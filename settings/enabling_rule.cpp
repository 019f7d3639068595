/*
 * Marks dependent keys as required once their switch enables them, comparing the switch's current
 * value in the settings with the value the key's row asks for. Assignments are handled as they
 * come; the pass over unread switches belongs after the last one, when a switch still missing
 * keeps its start value.
 */
#include "settings/enabling_rule.h"

#include <variant>

#include "core/messages.h"
#include "settings/generator_fields.h"
#include "settings/generator_settings.h"

namespace zenomap {

namespace {

// True when the key's enabling switch holds the value that enables it.
bool IsEnabled(const GeneratorSettings& settings, const GeneratorKey& key) {
  const SettingsField* field = FindSettingsField(key.enabler);
  ZM_ASSERT(field != nullptr);
  return settings.*std::get<bool GeneratorSettings::*>(*field) == key.enablerOn;
}

// A key already read keeps its state, and nothing here turns KeyMissing back if the switch changes
// later.
void Require(KeyState& state) {
  if (state == KeyWhenEnabled) state = KeyMissing;
}

}  // namespace

void ApplySwitchAssignment(KeyStates& states, const GeneratorSettings& settings, const char* key) {
  const int row = FindGeneratorKeyRow(key);
  if (row < 0) return;
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (const int16_t i : DependentRows(row)) {
    if (IsEnabled(settings, table[i])) Require(states[static_cast<std::size_t>(i)]);
  }
}

void ApplyUnreadSwitches(KeyStates& states, const GeneratorSettings& settings) {
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    const GeneratorKey& dependent = table[i];
    if (dependent.enabler == nullptr) continue;
    const int enabler = FindGeneratorKeyRow(dependent.enabler);
    ZM_ASSERT(enabler >= 0);
    // With MineCheck unread and starting as Yes, an unread MineTritanium becomes missing.
    if (states[static_cast<std::size_t>(enabler)] == KeyMissing && IsEnabled(settings, dependent))
      Require(states[static_cast<std::size_t>(i)]);
  }
}

}  // namespace zenomap

#include "settings/enabling_rule.h"

#include <variant>

#include "core/messages.h"
#include "settings/generator_fields.h"
#include "settings/generator_keys.h"
#include "settings/generator_settings.h"

namespace zenomap {

namespace {

// True when the key's enabling switch holds the value that enables it.
bool IsEnabled(const GeneratorKey& key) {
  const SettingsField* field = FindSettingsField(key.enabler);
  ZM_ASSERT(field != nullptr);
  return gSettings.*std::get<bool GeneratorSettings::*>(*field) == key.enablerOn;
}

void Require(GeneratorKey& key) {
  if (key.state == KeyWhenEnabled) key.state = KeyMissing;
}

}  // namespace

void ApplySwitchAssignment(const char* key) {
  const int row = FindGeneratorKeyRow(key);
  if (row < 0) return;
  GeneratorKey* table = GetGeneratorKeyTable();
  for (const int16_t i : DependentRows(row)) {
    GeneratorKey& dependent = table[i];
    if (IsEnabled(dependent)) Require(dependent);
  }
}

void ApplyUnreadSwitches() {
  GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    GeneratorKey& dependent = table[i];
    if (dependent.enabler == nullptr) continue;
    const GeneratorKey* enabler = FindGeneratorKey(dependent.enabler);
    ZM_ASSERT(enabler != nullptr);
    if (enabler->state == KeyMissing && IsEnabled(dependent)) Require(dependent);
  }
}

}  // namespace zenomap

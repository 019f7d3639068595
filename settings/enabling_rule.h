// The enabling rule: a key whose row names an enabling yes/no key (If or
// IfNot in settings/generator_key_list.h) becomes required (state 2 -> 0)
// when that switch holds its "on" value.
#pragma once

#include "settings/generator_keys.h"

namespace zenomap {

struct GeneratorSettings;

// Called after an accepted assignment of a table key: when the key is a
// switch and now holds its "on" value in settings, every dependent still in
// state 2 gets state 0.
void ApplySwitchAssignment(KeyStates& states, const GeneratorSettings& settings, const char* key);

// After the whole file: each switch that was not read (state 0) and whose
// current (start) value turns it on has the same effect.
void ApplyUnreadSwitches(KeyStates& states, const GeneratorSettings& settings);

}  // namespace zenomap

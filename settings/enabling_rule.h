// The enabling rule: a key whose row names an enabling yes/no key (If or
// IfNot in settings/generator_key_list.h) becomes required (state 2 -> 0)
// when that switch holds its "on" value.
#pragma once

namespace zenomap {

// Called after an accepted assignment of a table key: when the key is a
// switch and now holds its "on" value, every dependent still in state 2
// gets state 0.
void ApplySwitchAssignment(const char* key);

// After the whole file: each switch that was not read (state 0) and whose
// current (start) value turns it on has the same effect.
void ApplyUnreadSwitches();

}  // namespace zenomap

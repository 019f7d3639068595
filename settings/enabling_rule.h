// The enabling rule: nine yes/no switches whose "on" value makes a group of
// dependent keys required (state 2 -> 0).
#pragma once

// Called after an accepted assignment of a table key: when the key is a
// switch and now holds its "on" value, every dependent still in state 2
// gets state 0.
void ApplySwitchAssignment(const char* key);

// After the whole file: each switch that was not read (state 0) and whose
// current (start) value turns it on has the same effect.
void ApplyUnreadSwitches();

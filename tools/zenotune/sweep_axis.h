// One swept key of a tuning run: "Key=From:To:Step" on the command line,
// checked against the generator's own key table before anything runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenomap {

// At most this many values per key, so that a typo in a range cannot start
// a run of days.
constexpr std::size_t kMaxAxisValues = 1000;

struct SweepAxis {
  std::string Key;    // as the key table spells it
  int Component = 0;  // 1-based number of a list value; 0: the whole value
  std::string Label;  // "HomeworldsRadius" or "NativeCash.1"
  std::vector<int64_t> Values;
  std::vector<std::string> SettingValues;  // what zenomap.src gets for each value
};

// Reads one argument: Key=From:To:Step, Key=From:To (step 1) or Key=Value;
// Key.N sweeps the N-th number of a list key (the other numbers as the
// settings text sets them, else the key's default). Every value must be one
// that the generator accepts for the key. Returns an empty text and fills
// axis, or the reason for refusing the argument.
std::string ReadSweepAxis(const std::string& argument, const std::string& settingsText, SweepAxis& axis);

// Every sweep a command line can name, as "Key=Min:Max:Step": a key with one
// number as Key, a list key as Key.N for each of its numbers, a per-player
// key both ways; Min and Max are the range zenomap accepts for the numbers,
// Step a tenth of it (at least 1). In the order of the key table, so that a
// new key of the generator is listed without an edit here.
std::vector<std::string> ListSweepableKeys();

}  // namespace zenomap

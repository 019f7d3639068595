// The key table of the %ZENOMAP section: one row per fixed key, made from
// the key list (settings/generator_key_list.h) in its order, which is the
// order of the report of keys not read. The table is constant; which keys a
// read has seen is a value of its own (KeyStates).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zenomap {

enum KeyType : int32_t {
  KeyYesNo = 0,
  KeyInteger = 1,
  KeyPlayers = 2,
  KeyPlayersYesNo = 4,
  KeyFourIntegers = 5,
  KeyEightIntegers = 6,
  KeyNineIntegers = 7,
  KeyTwoIntegers = 8,
  KeyElevenIntegers = 9,
  KeyText = 10,
  KeyHullList = 11,
};

enum KeyState : int32_t {
  KeyMissing = 0,     // must be set and has not been read yet
  KeyRead = 1,        // read, or never reported
  KeyWhenEnabled = 2  // only needed when its enabling switch is on
};

// Which way a key's numbers make the homeworld search harder, so that a
// sweep can tell whether a success rate found is the best or the worst one.
enum class KeyTune : int32_t {
  None,     // the effect depends on other settings
  Larger,   // the whole value: a larger one never helps the search
  Smaller,  // the whole value: a smaller one never helps the search
  Band,     // a pair lower, upper: a larger lower or a smaller upper bound never helps
  Inward,   // a rectangle x1, y1, x2, y2: a larger x1, y1 or a smaller x2, y2 never helps
};

struct GeneratorKey {
  int32_t min;
  int32_t max;
  const char* name;         // as shown in reports; matched without case
  const char* defaultText;  // as shown in the report of keys not read
  KeyType type;
  KeyState start;  // the key's state before anything is read
  // The yes/no key whose value enablerOn makes this key required (state
  // 2 -> 0); null for a key without one.
  const char* enabler;
  bool enablerOn;
  KeyTune tune;
  // The comment above the key in examples/zenomap.src, lines separated by
  // "\n"; empty for none.
  const char* help;
};

constexpr int kGeneratorKeyCount = 0
#define ZM_KEY(...) +1  // NOLINT(bugprone-macro-parentheses): adds one per row
#include "settings/generator_key_list.h"
#undef ZM_KEY
    ;

// The table, rows 0..kGeneratorKeyCount-1.
const GeneratorKey* GetGeneratorKeyTable();

// The row of a key (letter case ignored), or null.
const GeneratorKey* FindGeneratorKey(const char* name);
// The same as a row number 0..kGeneratorKeyCount-1, or -1.
int FindGeneratorKeyRow(std::string_view name);

// REQUIRES: row 0..kGeneratorKeyCount-1. The rows whose enabling key is
// this row's key, in table order.
std::span<const int16_t> DependentRows(int row);

// The state of every row, by row number: what a read of the settings has
// seen so far.
using KeyStates = std::array<KeyState, kGeneratorKeyCount>;

// Every row at its start state.
KeyStates StartKeyStates();

// Marks a key as read (state 1), so that it is neither reported nor enabled
// by its switch's start value; the host configuration does this for the keys
// it copies. REQUIRES: a key of the table (else AssertionFailed).
void MarkGeneratorKeyRead(KeyStates& states, const char* name);

}  // namespace zenomap

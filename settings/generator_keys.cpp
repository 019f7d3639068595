#include "settings/generator_keys.h"

#include <strings.h>

#include <array>

#include "core/messages.h"

namespace zenomap {

namespace {

// What a row's Need column makes of it: the start state, the enabling key
// and the value that enables.
#define ZM_KEY_NEED_Required KeyMissing, nullptr, false
#define ZM_KEY_NEED_Unreported KeyRead, nullptr, false
#define ZM_KEY_NEED_If(key) KeyWhenEnabled, #key, true
#define ZM_KEY_NEED_IfNot(key) KeyWhenEnabled, #key, false
#define ZM_KEY(name, field, type, min, max, text, need) GeneratorKey{min, max, #name, text, type, ZM_KEY_NEED_##need},

constexpr std::array<GeneratorKey, kGeneratorKeyCount> kStartTable = {{
#include "settings/generator_key_list.h"
}};

#undef ZM_KEY
#undef ZM_KEY_NEED_Required
#undef ZM_KEY_NEED_Unreported
#undef ZM_KEY_NEED_If
#undef ZM_KEY_NEED_IfNot

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool SameName(const char* a, const char* b) {
  for (; *a != '\0' && UpperCase(*a) == UpperCase(*b); ++a, ++b) {
  }
  return UpperCase(*a) == UpperCase(*b);
}

// The row a name finds ignoring case, or -1.
constexpr int RowOf(const char* name) {
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (SameName(kStartTable[i].name, name)) return i;
  }
  return -1;
}

// Every name finds its own row, and every enabling key is a yes/no key.
constexpr bool RowsAreConsistent() {
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (RowOf(kStartTable[i].name) != i) return false;
    const char* enabler = kStartTable[i].enabler;
    if (enabler != nullptr && (RowOf(enabler) < 0 || kStartTable[RowOf(enabler)].type != KeyYesNo)) return false;
  }
  return true;
}
static_assert(RowsAreConsistent(), "two keys differ only in letter case, or an enabling key is no yes/no key");

std::array<GeneratorKey, kGeneratorKeyCount> keyTable = kStartTable;

}  // namespace

GeneratorKey* GetGeneratorKeyTable() { return keyTable.data(); }

GeneratorKey* FindGeneratorKey(const char* name) {
  for (GeneratorKey& key : keyTable) {
    if (strcasecmp(key.name, name) == 0) return &key;
  }
  return nullptr;
}

void MarkGeneratorKeyRead(const char* name) {
  GeneratorKey* key = FindGeneratorKey(name);
  ZM_ASSERT(key != nullptr);
  key->state = KeyRead;
}

void ResetGeneratorKeyStates() { keyTable = kStartTable; }

}  // namespace zenomap

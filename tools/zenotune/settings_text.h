// Single keys of a zenomap.src text, found and changed the way the
// generator's reader sees the file: only assignments inside a %ZENOMAP
// section count, keys match without regard to letter case, and a later
// assignment of a key replaces an earlier one.
#pragma once

#include <optional>
#include <string>

namespace zenomap {

// The value of the key's last assignment in the %ZENOMAP section, without
// the blanks around it; empty when the key is not assigned there.
std::optional<std::string> FindSettingValue(const std::string& text, const std::string& key);

// The text with every assignment of the key in the %ZENOMAP section made
// "key = value" (each keeping its line end); when there is none, the line is
// added after the last line of the section, or a section holding it is added
// at the end. Every other line stays as it is.
std::string SetSettingValue(const std::string& text, const std::string& key, const std::string& value);

// A yes/no key as the reader would take it: the assigned word, else the
// given default (also for a word the reader would refuse).
bool ReadYesNoSetting(const std::string& text, const std::string& key, bool byDefault);

}  // namespace zenomap

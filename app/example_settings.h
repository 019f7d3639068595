// The way out of a first run in a directory without settings: the annotated
// example settings that come with the program.
#pragma once

#include <string>

namespace zenomap {

// True when the settings file of the name (-f) is in the game directory,
// under its name or in upper case, as the settings reader looks for it. A
// file there that cannot be read stops the run as the reader would.
bool SettingsFilePresent(const std::string& settingsFileName);

// The line that follows the error of a missing settings file: where the
// example settings are and the command that copies them into place, such as
// "The example settings are in /usr/share/doc/zenomap/examples: cp
// /usr/share/doc/zenomap/examples/zenomap.src games/g1/". Paths are quoted
// for the shell where needed and control bytes escaped. Empty when the
// examples are not where this program expects them.
std::string ExampleSettingsHint(const std::string& gameDirectory, const std::string& settingsFileName);

}  // namespace zenomap

// The host configuration: the host options (settings/host_options.h)
// parsed from their default texts and from the host's zconfig.src and
// shiplist.txt into HostConfig (gamedata/hostconfig.h), and the few options
// the generator shares with its own settings. Every message names the file as
// "zconfig.src".
#pragma once

#include <cstdint>

namespace zenomap {

// The ship count word at the head of ship.hst: 500, or the host's NumShips
// once zconfig.src was read for a ZORAX4 universe.
extern int32_t gShipLimit;

// Clears all assigned flags, gives every option its default in table order
// and recomputes the data store's wrap-around geometry.
// REQUIRES: the host configuration block exists (DataStoreInit).
void SetAllDefaults();

// Parses the default text of option number index in a defaults pass and
// marks it assigned.
// REQUIRES: 0 <= index < kHostOptionCount.
void SetOptionDefault(int index);

// Assignment handler for the section reader: 0 (refused, no message of its
// own) for a name that is neither an option nor an old name, for an option
// already assigned in this pass, and for a value ParseOptionValue refuses;
// otherwise the value is stored, the option marked assigned and 1 returned.
int AssignOption(const char* name, const char* value);

// Parses one value text (a "$Name" reference, a list or a string) into the
// elements of option number index. In a defaults pass a referenced option without a value
// first gets its own default. Returns false after printing the reason; some
// elements may have been filled already. A number outside the option's range
// stops the run (FatalError).
// REQUIRES: 0 <= index < kHostOptionCount.
bool ParseOptionValue(int index, const char* text, bool defaultsPass);

bool IsHostOptionAssigned(int index);
void ClearHostOptionsAssigned();

// Reads zconfig.src (then the %zorax section of shiplist.txt) from the game
// directory if zconfig.src is there, completes the defaults, sets gShipLimit
// and copies the shared options into the generator settings. Without
// zconfig.src nothing changes. With AllowWraparoundMap on, a
// WraparoundRectangle without width or height stops the run.
void ReadHostConfig();

}  // namespace zenomap

// Messages to players: mess.ext holds the encoded texts back to back,
// messpnt.ext an index of who gets which text. Both are appended to, so the
// messages of an earlier run stay and the new ones follow.
#pragma once

#include <cstdint>
#include <string>

namespace zenomap {

// Every byte of a stored text is increased by this amount, modulo 256.
constexpr uint8_t kMessageEncodingShift = 13;

// Appends one message for the player (1..11). A carriage return ends each
// line of the text; one is appended when the text does not end with it.
// An empty text writes nothing and succeeds.
// REQUIRES: text given, the data store started (the files are finished by
// its clean-up). Returns false after a reported failure that leaves the
// files as they were ("External message file is corrupt"; "'%s' already
// holds %u messages, the most it can count" when the index counts 65535).
// A message file that cannot be opened or written stops the run
// ("unable to open '%s' for update: %s", "Can't write file '%s'").
bool SendPlayerMessage(int player, const char* text);

// Writes the final count into messpnt.ext and closes both files; false
// after "Can't write file '%s'". A second call finds nothing to do.
bool CloseMessageFiles();

// The greeting every playing race receives in a new game (86 characters).
std::string GreetingText();

}  // namespace zenomap

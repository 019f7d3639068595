// Messages to players: mess.ext holds the encoded texts back to back,
// messpnt.ext an index of who gets which text. Both are appended to, so the
// messages of an earlier run stay and the new ones follow.
#pragma once

#include <cstdint>
#include <string>

#include "core/files.h"
#include "core/status.h"

namespace zenomap {

// Every byte of a stored text is increased by this amount, modulo 256.
constexpr uint8_t kMessageEncodingShift = 13;

// The two message files while a run appends to them: what SendPlayerMessage
// and CloseMessageFiles keep between calls, and nothing else touches. The
// first message opens the files; their owner finishes them with
// CloseMessageFiles. Files still open when the value goes are closed without
// their final count (the staged copies of a run that stopped, which are
// never put in place).
struct MessageFiles {
  MessageFiles() = default;
  MessageFiles(const MessageFiles&) = delete;
  MessageFiles& operator=(const MessageFiles&) = delete;

  FileHandle Index;
  FileHandle Texts;
  uint16_t Count = 0;    // messages in the index
  uint32_t TextEnd = 0;  // bytes in mess.ext
  bool Started = false;  // the first message has looked at the files
  bool Anew = false;     // both files start empty (one was a symbolic link)
};

// Appends one message for the player (1..11). A carriage return ends each
// line of the text; one is appended when the text does not end with it.
// An empty text writes nothing and succeeds.
// REQUIRES: text given. The first message warns about a message file that
// is a symbolic link (both then start anew). The status stays Ok with a
// reported error when the message is not sent and the files are left as
// they were ("External message file is corrupt"; "'%s' already holds %u
// messages, the most it can count" when the index counts 65535); it fails
// when a message file cannot be opened or written ("unable to open '%s' for
// update: %s", "Can't write file '%s'"), after which the run must stop, so
// that no game is put in place with its greeting cut short.
Status SendPlayerMessage(MessageFiles& files, int player, const char* text);

// Writes the final count into messpnt.ext and closes both files; the status
// fails with "Can't write file '%s'" for each file that could not be
// finished. A second call finds nothing to do.
Status CloseMessageFiles(MessageFiles& files);

// The greeting every playing race receives in a new game (86 characters).
std::string GreetingText();

}  // namespace zenomap

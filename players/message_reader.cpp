/*
 * Loads the stored messages in two passes: the whole index first, then the text that each index
 * record points at, decoded in place. Both files are opened before anything is read, and the first
 * failure ends the work with a failed status, which can leave the caller's list partly filled.
 */
#include "players/message_reader.h"

#include <cstdio>

#include "core/files.h"
#include "gamedata/record_encoding.h"
#include "players/player_messages.h"

namespace zenomap {

namespace {

bool ReadIndex(FILE* stream, std::vector<StoredMessage>& messages) {
  uint16_t count = 0;
  if (!ReadWords16(&count, 1, stream)) return false;
  for (uint16_t i = 0; i < count; ++i) {
    // A record takes 8 bytes: player at offset 0, position at 2, length at 6.
    unsigned char bytes[8];
    if (std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes) return false;
    StoredMessage message;
    message.Player = GetWord16(bytes);
    message.Position = GetWord32(bytes + 2);
    message.Length = GetWord16(bytes + 6);
    messages.push_back(message);
  }
  return true;
}

bool ReadText(FILE* stream, StoredMessage& message) {
  // Positions count from 1, so 1 seeks to offset 0 and 0 is invalid. A seek past the end can
  // succeed; the short read below then catches it.
  if (message.Position == 0 || std::fseek(stream, static_cast<long>(message.Position - 1), SEEK_SET) != 0) return false;
  message.Text.assign(message.Length, '\0');
  if (std::fread(message.Text.data(), 1, message.Length, stream) != message.Length) return false;
  // Undoes the shift modulo 256: a stored 26 becomes 13, the carriage return.
  for (char& c : message.Text) c = static_cast<char>(static_cast<uint8_t>(c) - kMessageEncodingShift);
  return true;
}

}  // namespace

Status ReadPlayerMessages(std::vector<StoredMessage>& messages) {
  messages.clear();
  Status status;
  FileHandle index(OpenForRead("messpnt.ext", InGameDir | Optional, status));
  if (status.Failed()) return status;
  FileHandle text(OpenForRead("mess.ext", InGameDir | Optional, status));
  if (status.Failed()) return status;
  if (!index || !text) {
    status.Fail("Can't read file '%s'", !index ? "messpnt.ext" : "mess.ext");
    return status;
  }
  if (!ReadIndex(index.get(), messages)) {
    status.Fail("External message file is corrupt");
    return status;
  }
  for (StoredMessage& message : messages) {
    if (!ReadText(text.get(), message)) {
      status.Fail("Can't read file '%s'", "mess.ext");
      return status;
    }
  }
  return status;
}

}  // namespace zenomap

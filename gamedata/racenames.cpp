// The race name table (race.nm).
#include "gamedata/racenames.h"

#include <cstring>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"

namespace zenomap {

namespace {

constexpr char kRaceFile[] = "race.nm";
// 682 is 11 players times the 62 characters of their three widths (30 + 20 + 12), so a changed
// width must change this number too.
constexpr std::size_t kRaceFileSize = 682;
constexpr int kGroups = 3;  // long names, short names, adjectives, in file order
constexpr std::size_t kWidths[kGroups] = {kRaceLongNameLength, kRaceShortNameLength, kRaceAdjectiveLength};

// The text of a group (0 long, 1 short, 2 adjective) of a player's names.
template <typename Name>
auto* Text(Name& name, int group) {
  // All three arrays decay to one pointer type here, const char* for a const name and char*
  // otherwise, which lets the reader, the setters and the writer share this lookup. The order must
  // match kWidths.
  decltype(&name.Long[0]) const texts[kGroups] = {name.Long, name.Short, name.Adjective};
  return texts[group];
}

// The field's offset in race.nm.
std::size_t FieldOffset(int group, int index) {
  // Skips the whole groups before this one, then the earlier players within it: group 1, index 3
  // gives 30 * 11 + 20 * 3 = 390.
  std::size_t offset = 0;
  for (int g = 0; g < group; ++g) offset += kWidths[g] * kRaceNamePlayers;
  return offset + kWidths[group] * static_cast<std::size_t>(index);
}

// Replaces a text by the field without its trailing spaces, or by
// replacement when the field is all spaces.
void StoreText(char* text, std::size_t width, const char* field, const char* replacement) {
  std::size_t length = width;
  while (length > 0 && field[length - 1] == ' ') --length;
  // Clearing width + 1 bytes supplies the terminator for both branches, since neither copy stores
  // one when it fills the whole width.
  std::memset(text, 0, width + 1);
  if (length == 0)
    std::strncpy(text, replacement, width);
  else
    std::memcpy(text, field, length);
}

void LoadNames(RaceNameTable& names, const unsigned char* bytes, const char* blankName) {
  for (int group = 0; group < kGroups; ++group)
    for (int index = 0; index < kRaceNamePlayers; ++index)
      StoreText(Text(names.Names[index], group), kWidths[group],
                reinterpret_cast<const char*>(bytes) + FieldOffset(group, index), blankName);
  names.Read = true;
}

void SetText(RaceNameTable& names, int group, int player, const char* text) {
  ZM_ASSERT(player >= 1 && player <= kRaceNamePlayers);
  ZM_ASSERT(text != nullptr);
  ZM_ASSERT(names.Read);
  char* stored = Text(names.Names[player - 1], group);
  // Longer text is cut at the field's width, so the terminator lands at index width at the latest,
  // the buffer's last byte.
  std::size_t length = strnlen(text, kWidths[group]);
  std::memcpy(stored, text, length);
  stored[length] = '\0';
}

}  // namespace

const RaceName& RaceNameTable::Of(int player) const {
  ZM_ASSERT(player >= 1 && player <= kRaceNamePlayers);
  return Names[player - 1];
}

Status ReadRaceNames(GameData& data) {
  Status status;
  std::string path;
  FileHandle stream(OpenGlobalFile(data, kRaceFile, path, status));
  if (!stream) {
    status.MarkFailed();
    return status;
  }
  unsigned char bytes[kRaceFileSize];
  // The whole file goes into a local buffer first, so a short one never leaves the table half
  // replaced.
  if (std::fread(bytes, 1, kRaceFileSize, stream.get()) != kRaceFileSize) {
    ReportShortGlobalFile(stream.get(), path, status);
    return status;
  }
  LoadNames(data.RaceNames, bytes, "NoName");
  return status;
}

void StartRaceNames(RaceNameTable& names) {
  unsigned char spaces[kRaceFileSize];
  std::memset(spaces, ' ', sizeof spaces);
  LoadNames(names, spaces, "");
}

Status WriteRaceNames(const RaceNameTable& names) {
  Status status;
  if (!names.Read) {
    status.Fail("Cannot write race names file without first reading it.\n");
    return status;
  }
  char bytes[kRaceFileSize];
  // The spaces laid down first become the padding, as only the characters before each terminator
  // are copied over them. An empty name therefore goes out as all spaces and comes back from
  // ReadRaceNames as "NoName".
  std::memset(bytes, ' ', sizeof bytes);
  for (int group = 0; group < kGroups; ++group)
    for (int index = 0; index < kRaceNamePlayers; ++index) {
      const char* text = Text(names.Names[index], group);
      std::memcpy(bytes + FieldOffset(group, index), text, strnlen(text, kWidths[group]));
    }
  FileHandle stream(OpenForWrite(kRaceFile, InGameDir, status));
  if (!stream) return status;
  bool ok = std::fwrite(bytes, 1, kRaceFileSize, stream.get()) == kRaceFileSize;
  // The close stands left of && so that it runs even after a short write.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) status.Fail("Can't write to file '%s'", ShownPath(gGameDirectory, kRaceFile).c_str());
  return status;
}

void SetRaceLongName(RaceNameTable& names, int player, const char* text) { SetText(names, 0, player, text); }
void SetRaceShortName(RaceNameTable& names, int player, const char* text) { SetText(names, 1, player, text); }
void SetRaceAdjective(RaceNameTable& names, int player, const char* text) { SetText(names, 2, player, text); }

}  // namespace zenomap

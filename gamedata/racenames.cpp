// The race name table (race.nm).
#include "gamedata/racenames.h"

#include <cstring>
#include <string>

#include "core/cleanup.h"
#include "core/files.h"
#include "core/memory.h"
#include "core/messages.h"
#include "gamedata/globaldata.h"

namespace zenomap {

namespace {

constexpr char kRaceFile[] = "race.nm";
constexpr std::size_t kRaceFileSize = 682;
constexpr int kGroups = 3;  // long names, short names, adjectives, in file order
constexpr std::size_t kWidths[kGroups] = {kRaceLongNameLength, kRaceShortNameLength, kRaceAdjectiveLength};

struct RaceNames {
  char* Text[kGroups][kRaceNamePlayers];  // null while the names were never read
};

RaceNames raceNames{};
bool registered = false;

void FreeRaceNames() {
  for (auto& group : raceNames.Text)
    for (char*& text : group) {
      MemFree(text);
      text = nullptr;
    }
  registered = false;
}

void EnsureRaceNames() {
  if (registered) return;
  RegisterCleanup(FreeRaceNames);
  registered = true;
}

bool NamesRead() { return raceNames.Text[0][0] != nullptr; }

// The field's offset in race.nm.
std::size_t FieldOffset(int group, int index) {
  std::size_t offset = 0;
  for (int g = 0; g < group; ++g) offset += kWidths[g] * kRaceNamePlayers;
  return offset + kWidths[group] * static_cast<std::size_t>(index);
}

// Replaces a text by the field without its trailing spaces, or by
// replacement when the field is all spaces.
void StoreText(int group, int index, const char* field, const char* replacement) {
  std::size_t width = kWidths[group];
  std::size_t length = width;
  while (length > 0 && field[length - 1] == ' ') --length;
  char* text = static_cast<char*>(MemCalloc(width + 1, 1));
  if (length == 0)
    std::strncpy(text, replacement, width);
  else
    std::memcpy(text, field, length);
  MemFree(raceNames.Text[group][index]);
  raceNames.Text[group][index] = text;
}

void LoadNames(const unsigned char* bytes, const char* blankName) {
  for (int group = 0; group < kGroups; ++group)
    for (int index = 0; index < kRaceNamePlayers; ++index)
      StoreText(group, index, reinterpret_cast<const char*>(bytes) + FieldOffset(group, index), blankName);
}

int PlayerIndex(int player) {
  ZM_ASSERT(player >= 1 && player <= kRaceNamePlayers);
  return player - 1;
}

const char* GetText(int group, int player, char* buffer) {
  EnsureRaceNames();
  const char* text = raceNames.Text[group][PlayerIndex(player)];
  if (text == nullptr) text = "";
  if (buffer == nullptr) return text;
  std::strcpy(buffer, text);
  return buffer;
}

void SetText(int group, int player, const char* text) {
  EnsureRaceNames();
  ZM_ASSERT(text != nullptr);
  char* stored = raceNames.Text[group][PlayerIndex(player)];
  ZM_ASSERT(stored != nullptr);
  std::size_t length = strnlen(text, kWidths[group]);
  std::memcpy(stored, text, length);
  stored[length] = '\0';
}

}  // namespace

bool ReadRaceNames() {
  EnsureRaceNames();
  std::string path;
  FileHandle stream(OpenGlobalFile(kRaceFile, path));
  if (!stream) return false;
  unsigned char bytes[kRaceFileSize];
  if (std::fread(bytes, 1, kRaceFileSize, stream.get()) != kRaceFileSize) {
    ReportShortGlobalFile(stream.get(), path);
    return false;
  }
  LoadNames(bytes, "NoName");
  return true;
}

void StartRaceNames() {
  EnsureRaceNames();
  unsigned char spaces[kRaceFileSize];
  std::memset(spaces, ' ', sizeof spaces);
  LoadNames(spaces, "");
}

bool WriteRaceNames() {
  EnsureRaceNames();
  if (!NamesRead()) {
    PrintError("Cannot write race names file without first reading it.\n");
    return false;
  }
  char bytes[kRaceFileSize];
  std::memset(bytes, ' ', sizeof bytes);
  for (int group = 0; group < kGroups; ++group)
    for (int index = 0; index < kRaceNamePlayers; ++index) {
      const char* text = raceNames.Text[group][index];
      std::memcpy(bytes + FieldOffset(group, index), text, strnlen(text, kWidths[group]));
    }
  FileHandle stream(OpenForWrite(kRaceFile, InGameDir));
  bool ok = std::fwrite(bytes, 1, kRaceFileSize, stream.get()) == kRaceFileSize;
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Can't write to file '%s'", ShownPath(gGameDirectory, kRaceFile).c_str());
  return ok;
}

const char* GetRaceLongName(int player, char* buffer) { return GetText(0, player, buffer); }
const char* GetRaceShortName(int player, char* buffer) { return GetText(1, player, buffer); }
const char* GetRaceAdjective(int player, char* buffer) { return GetText(2, player, buffer); }
void SetRaceLongName(int player, const char* text) { SetText(0, player, text); }
void SetRaceShortName(int player, const char* text) { SetText(1, player, text); }
void SetRaceAdjective(int player, const char* text) { SetText(2, player, text); }

}  // namespace zenomap

#include "tools/zenoview/fairness/game_settings.h"

#include <cstdio>
#include <string>

#include "core/files.h"
#include "core/status.h"
#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "settings/zconfig.h"

namespace zenomap {

namespace {

constexpr const char* kHostFile = "zconfig.src";
constexpr const char* kGeneratorFile = "zenomap.src";

// The first line of every error of the status, after those already in
// problem, joined by "; ": the lines a console shows with "Error: ".
void AddErrorLines(const Status& status, std::string& problem) {
  for (const std::string& text : status.ErrorTexts()) {
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    problem += (problem.empty() ? "" : "; ") + line;
  }
}

bool AssignedByFile(const SettingsRead& read, const char* key) {
  return read.AssignedByFile[static_cast<std::size_t>(FindGeneratorKeyRow(key))];
}

// The errors of the host files, which the generator shows before those of
// zenomap.src, come first in the problem.
bool ReadGeneratorFile(const HostConfigRead& host, const SettingsStart& start, GameSettings& game) {
  Status opening;
  FileHandle stream(OpenForRead(kGeneratorFile, InGameDir | TextMode | Optional, opening));
  if (stream == nullptr && opening.Ok()) return true;
  const SettingsRead read =
      stream == nullptr ? SettingsRead{} : ReadGeneratorSettingsFrom(stream.get(), kGeneratorFile, start);
  if (opening.Failed() || read.Status.Failed()) {
    AddErrorLines(host.Status, game.Origin.Problem);
    AddErrorLines(opening, game.Origin.Problem);
    AddErrorLines(read.Status, game.Origin.Problem);
    return false;
  }
  game.Settings = read.Settings;
  game.Origin.GeneratorFile = true;
  if (AssignedByFile(read, "AllowWraparoundMap")) game.Origin.WrapSource = kGeneratorFile;
  if (AssignedByFile(read, "WraparoundRectangle")) game.Origin.RectangleSource = kGeneratorFile;
  return true;
}

}  // namespace

bool ReadGameSettings(GameData& data, GameSettings& game) {
  game = GameSettings{};
  const HostConfigRead hostRead = ReadHostConfig(data, true);
  if (hostRead.Status.Failed()) {
    AddErrorLines(hostRead.Status, game.Origin.Problem);
    return false;
  }
  if (hostRead.FileRead) {
    game.Origin.HostFile = true;
    game.Origin.WrapSource = game.Origin.RectangleSource = kHostFile;
  }
  const SettingsStart start = StartFromHost(data.Host, hostRead);
  game.Settings = start.Settings;
  return ReadGeneratorFile(hostRead, start, game);
}

}  // namespace zenomap

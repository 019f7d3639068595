// Reading of the host's zconfig.src and shiplist.txt, and the hand-over of
// the shared options to the generator settings.
#include "settings/zconfig.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "gamedata/wrap_geometry.h"
#include "settings/generator_keys.h"
#include "settings/section_reader.h"

namespace zenomap {

namespace {

constexpr const char* kConfigFile = "zconfig.src";
constexpr const char* kShipListFile = "shiplist.txt";

// The host's own reader does not explain refused lines; the option parser
// reports what it found wrong.
void IgnoreReport(const char* /*format*/, const char* /*fileName*/, unsigned /*lineNumber*/) {}

// Reads the file when it is in the game directory; a file that is there
// but cannot be read fails the status, naming it and the reason.
void ReadOptionFile(const char* name, bool startActive, HostOptionPass& pass, Status& status) {
  FileHandle stream(OpenForRead(name, InGameDir | TextMode | Optional, status));
  if (stream == nullptr) return;
  const AssignmentHandler assign = [&pass](const char* option, const char* value, const char* /*line*/) {
    return pass.Assign(option, value);
  };
  if (ReadSectionFile(stream.get(), name, "zorax", startActive, assign, IgnoreReport, true) == 0)
    status.Fail("%s: unable to read file: %s", name, std::strerror(errno));
}

// A wrapping map needs a rectangle with room inside, or no position could be
// brought into it.
void CheckWrapRectangle(const HostConfig& host, Status& status) {
  const auto& r = host.WraparoundRectangle;
  if (host.AllowWraparoundMap != 0 && (r[0] == r[2] || r[1] == r[3])) {
    status.Fail("%s: WraparoundRectangle %u,%u,%u,%u has no width or height while AllowWraparoundMap is on.",
                kConfigFile, unsigned{r[0]}, unsigned{r[1]}, unsigned{r[2]}, unsigned{r[3]});
  }
}

bool ToSwitch(int32_t value) { return static_cast<uint16_t>(value) != 0; }
int32_t ToNumber(uint32_t value) { return static_cast<uint16_t>(value); }

bool ConfigFilePresent(Status& status) {
  FileHandle probe(OpenForRead(kConfigFile, InGameDir | TextMode | Optional, status));
  return probe != nullptr;
}

}  // namespace

HostConfigRead ReadHostConfig(GameData& data, bool zorax4) {
  HostConfig& host = data.Host;
  HostConfigRead read;
  if (!ConfigFilePresent(read.Status)) return read;
  HostOptionPass pass(host, read.Status);
  ReadOptionFile(kConfigFile, true, pass, read.Status);
  if (read.Status.Failed()) return read;
  ReadOptionFile(kShipListFile, false, pass, read.Status);
  if (read.Status.Failed()) return read;
  read.SetByHost = NoteHostSharedOptions(pass);
  pass.CompleteDefaults();
  CheckWrapRectangle(host, read.Status);
  if (read.Status.Failed()) return read;
  read.Status.Append(LoadWrapGeometry(data.Wrap, host));
  if (read.Status.Failed()) return read;
  read.Status.Info("Reading file : %s, section : %%ZCONFIG", kConfigFile);
  read.FileRead = true;
  data.ShipLimit = zorax4 ? host.NumShips : kMinShipRecords;
  return read;
}

SettingsStart StartFromHost(const HostConfig& host, const HostConfigRead& read) {
  SettingsStart start;
  if (!read.FileRead) return start;
  GeneratorSettings& settings = start.Settings;
  for (int p = 1; p <= kPlayerCount; ++p) settings.PlayerRace[p] = ToNumber(host.PlayerRace[p - 1]);
  settings.MapTruehullByPlayerRace = ToSwitch(host.MapTruehullByPlayerRace);
  settings.AllowWraparoundMap = ToSwitch(host.AllowWraparoundMap);
  for (int i = 0; i < 4; ++i) settings.WraparoundRectangle[i] = ToNumber(host.WraparoundRectangle[i]);
  settings.CrystalsPreferDeserts = ToSwitch(host.CrystalsPreferDeserts);
  settings.CrystalSinTempBehavior = ToSwitch(host.CrystalSinTempBehavior);
  settings.ClimateLimitsPopulation = ToSwitch(host.ClimateLimitsPopulation);
  settings.MaxColTempSlope = ToNumber(host.MaxColTempSlope);
  for (const char* key :
       {"PlayerRace", "MapTruehullByPlayerRace", "AllowWraparoundMap", "WraparoundRectangle", "CrystalsPreferDeserts",
        "CrystalSinTempBehavior", "ClimateLimitsPopulation", "MaxColTempSlope"}) {
    MarkGeneratorKeyRead(start.States, key);
  }
  return start;
}

}  // namespace zenomap

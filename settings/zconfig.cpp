// Reading of the host's zconfig.src and shiplist.txt, and the hand-over of
// the shared options to the generator settings.
#include "settings/zconfig.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/hostconfig.h"
#include "gamedata/ships.h"
#include "gamedata/wrap_geometry.h"
#include "settings/generator_keys.h"
#include "settings/generator_settings.h"
#include "settings/host_options.h"
#include "settings/run_options.h"
#include "settings/section_reader.h"
#include "settings/shared_options.h"

namespace zenomap {

int32_t gShipLimit = kMinShipRecords;

namespace {

constexpr const char* kConfigFile = "zconfig.src";
constexpr const char* kShipListFile = "shiplist.txt";

int AcceptAssignment(const char* name, const char* value, const char* /*line*/) { return AssignOption(name, value); }

// The host's own reader does not explain refused lines; the option parser
// reports what it found wrong.
void IgnoreReport(const char* /*format*/, const char* /*fileName*/, unsigned /*lineNumber*/) {}

// Reads the file when it is in the game directory; a file that is there
// but cannot be read stops the run, naming it and the reason.
void ReadOptionFile(const char* name, bool startActive) {
  FileHandle stream(OpenForRead(name, InGameDir | TextMode | Optional));
  if (stream == nullptr) return;
  if (ReadSectionFile(stream.get(), name, "zorax", startActive, AcceptAssignment, IgnoreReport, true) == 0)
    FatalError("%s: unable to read file: %s", name, std::strerror(errno));
}

void CompleteDefaults() {
  for (int i = 0; i < kHostOptionCount; ++i) {
    if (!IsHostOptionAssigned(i)) SetOptionDefault(i);
  }
}

// A wrapping map needs a rectangle with room inside, or no position could be
// brought into it.
void CheckWrapRectangle() {
  const HostConfig& host = GetHostConfig();
  const auto& r = host.WraparoundRectangle;
  if (host.AllowWraparoundMap != 0 && (r[0] == r[2] || r[1] == r[3])) {
    FatalError("%s: WraparoundRectangle %u,%u,%u,%u has no width or height while AllowWraparoundMap is on.",
               kConfigFile, unsigned{r[0]}, unsigned{r[1]}, unsigned{r[2]}, unsigned{r[3]});
  }
}

bool ToSwitch(int32_t value) { return static_cast<uint16_t>(value) != 0; }
int32_t ToNumber(uint32_t value) { return static_cast<uint16_t>(value); }

// The options the generator shares, as the low 16 bits of each element and
// without the generator's own range checks; zenomap.src may still change them.
void CopySharedOptions() {
  const HostConfig& host = GetHostConfig();
  for (int p = 1; p <= kPlayerCount; ++p) gSettings.PlayerRace[p] = ToNumber(host.PlayerRace[p - 1]);
  gSettings.MapTruehullByPlayerRace = ToSwitch(host.MapTruehullByPlayerRace);
  gSettings.AllowWraparoundMap = ToSwitch(host.AllowWraparoundMap);
  for (int i = 0; i < 4; ++i) gSettings.WraparoundRectangle[i] = ToNumber(host.WraparoundRectangle[i]);
  gSettings.CrystalsPreferDeserts = ToSwitch(host.CrystalsPreferDeserts);
  gSettings.CrystalSinTempBehavior = ToSwitch(host.CrystalSinTempBehavior);
  gSettings.ClimateLimitsPopulation = ToSwitch(host.ClimateLimitsPopulation);
  gSettings.MaxColTempSlope = ToNumber(host.MaxColTempSlope);
  for (const char* key :
       {"PlayerRace", "MapTruehullByPlayerRace", "AllowWraparoundMap", "WraparoundRectangle", "CrystalsPreferDeserts",
        "CrystalSinTempBehavior", "ClimateLimitsPopulation", "MaxColTempSlope"}) {
    MarkGeneratorKeyRead(key);
  }
}

}  // namespace

void ReadHostConfig() {
  ClearHostSharedOptions();
  FileHandle probe(OpenForRead(kConfigFile, InGameDir | TextMode | Optional));
  if (probe == nullptr) return;
  probe.reset();
  ClearHostOptionsAssigned();
  ReadOptionFile(kConfigFile, true);
  ReadOptionFile(kShipListFile, false);
  NoteHostSharedOptions();
  CompleteDefaults();
  CheckWrapRectangle();
  LoadWrapGeometry();
  PrintInfo("Reading file : %s, section : %%ZCONFIG", kConfigFile);
  gShipLimit = gRunOptions.Zorax4 ? GetHostConfig().NumShips : kMinShipRecords;
  CopySharedOptions();
}

}  // namespace zenomap

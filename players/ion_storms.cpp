#include "players/ion_storms.h"

#include <cstdio>
#include <vector>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/record_encoding.h"
#include "gamedata/starmap.h"
#include "random/ranmar.h"
#include "universe/distances.h"

namespace zenomap {

namespace {

constexpr char kGreyFile[] = "grey.hst";
constexpr char kReferenceFile[] = "refdata.hst";
// grey.hst starts with 500 zero words, then a record of eight words per
// storm slot.
constexpr uint16_t kGreyLeadingWords = 500;
constexpr uint16_t kStormRecordWords = 8;
constexpr uint16_t kStormRecordsWords = kIonStormSlots * kStormRecordWords;
// refdata.hst: three words, a homeworld word per player, then zeros.
constexpr uint16_t kReferenceWords = 83;
// Centre draws per storm before the run gives up on the spacing rule.
constexpr int kMaxCentreDraws = 100000;

bool HasHomeworld(const GeneratorSettings& settings, int player) {
  return settings.RaceIsPlaying[player] && settings.OwnedPlanets[player] != 0;
}

bool FarFromHomeworlds(const UniverseUnderConstruction& universe, const GeneratorSettings& settings, int32_t x,
                       int32_t y) {
  if (!settings.NoIonStormsNearHomeworlds) return true;
  const int64_t limit = static_cast<int64_t>(settings.MinIonStormsHomeDistance) * settings.MinIonStormsHomeDistance;
  for (int player = 1; player <= kPlayerCount; ++player) {
    if (!HasHomeworld(settings, player)) continue;
    uint16_t home = universe.ChosenHomeworld[player];
    if (PointDistanceSquared(universe.Wrap, x, y, GetStarMapX(home), GetStarMapY(home)) <= limit) return false;
  }
  return true;
}

// A centre strictly inside the rectangle, far enough from the homeworlds.
void DrawCentre(const UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings,
                IonStorm& storm) {
  const SettingsRectangle& r = settings.IonStormsCenterRange;
  for (int draws = 0; draws < kMaxCentreDraws; ++draws) {
    int32_t x = r[0] + 1 + random.Below(r[2] - r[0] - 1);
    int32_t y = r[1] + 1 + random.Below(r[3] - r[1] - 1);
    if (!FarFromHomeworlds(universe, settings, x, y)) continue;
    storm.X = static_cast<uint16_t>(x);
    storm.Y = static_cast<uint16_t>(y);
    return;
  }
  FatalError(
      "Cannot place ion storms: no centre in IonStormsCenterRange lies farther than %d from every "
      "homeworld. Lower MinIonStormsHomeDistance, widen IonStormsCenterRange or set "
      "NoIonStormsNearHomeworlds to No.",
      settings.MinIonStormsHomeDistance);
}

uint16_t DrawInRange(Random& random, const SettingsPair& range) {
  return static_cast<uint16_t>(range[0] + random.Below(range[1] - range[0] + 1));
}

IonStormTable DrawStorms(const UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings) {
  IonStormTable storms{};
  for (int n = 0; n < settings.IonStormsNumber; ++n) {
    int slot = random.Below(kIonStormSlots) + 1;
    while (storms[slot].Taken) slot = random.Below(kIonStormSlots) + 1;
    IonStorm& storm = storms[slot];
    storm.Taken = true;
    DrawCentre(universe, random, settings, storm);
    storm.Voltage = DrawInRange(random, settings.IonStormsVoltageRange);
    storm.Radius = DrawInRange(random, settings.IonStormsRadiusRange);
    storm.Heading = static_cast<uint16_t>(random.Below(360));
  }
  return storms;
}

bool WriteZeroWords(FILE* file, uint16_t count) {
  std::vector<uint16_t> zeros(count, 0);
  return WriteWords16(zeros.data(), count, file);
}

bool WriteStormRecords(FILE* file, const IonStormTable& storms) {
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const IonStorm& s = storms[slot];
    uint16_t words[kStormRecordWords] = {s.X, s.Y, s.Radius, s.Voltage, s.Heading, 0, 0, 0};
    if (!s.Taken) words[0] = words[1] = words[2] = words[3] = words[4] = 0;
    if (!WriteWords16(words, kStormRecordWords, file)) return false;
  }
  return true;
}

bool WriteTrailingBlocks(FILE* file) {
  static const unsigned char fiveZeros[5] = {};
  return WriteZeroWords(file, 11) && WriteZeroWords(file, 11) && WriteZeroWords(file, 499) &&
         std::fwrite(fiveZeros, 1, 5, file) == 5 && WriteZeroWords(file, 11);
}

void StopUnlessWritten(bool ok, const char* name) {
  if (!ok) FatalError("Can't write file '%s'", ShownPath(gGameDirectory, name).c_str());
}

bool ReadFixedFile(const char* name, std::vector<uint16_t>& words, uint16_t count) {
  FileHandle file(OpenForRead(name, InGameDir | Optional));
  words.assign(count, 0);
  if (file && ReadWords16(words.data(), count, file.get())) return true;
  PrintError("Can't read file '%s'", name);
  return false;
}

}  // namespace

void GenerateIonStorms(const UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings) {
  FileHandle file(OpenForWrite(kGreyFile, InGameDir));
  bool ok = WriteZeroWords(file.get(), kGreyLeadingWords);
  if (settings.CreateIonStorms) {
    IonStormTable storms = DrawStorms(universe, random, settings);
    ok = ok && WriteStormRecords(file.get(), storms);
  } else {
    ok = ok && WriteZeroWords(file.get(), kStormRecordsWords);
  }
  ok = WriteTrailingBlocks(file.get()) && ok;
  StopUnlessWritten(CloseWrittenFile(file) && ok, kGreyFile);
}

void WriteReferenceFile(const HomeworldIds& homeworlds, const GeneratorSettings& settings) {
  FileHandle file(OpenForWrite(kReferenceFile, InGameDir));
  uint16_t words[kReferenceWords] = {0, 2, 0};
  for (int player = 1; player <= kPlayerCount; ++player)
    words[2 + player] = HasHomeworld(settings, player) ? homeworlds[player] : 0;
  bool ok = WriteWords16(words, kReferenceWords, file.get());
  StopUnlessWritten(CloseWrittenFile(file) && ok, kReferenceFile);
}

bool ReadIonStormFile(IonStormTable& storms) {
  std::vector<uint16_t> words;
  if (!ReadFixedFile(kGreyFile, words, kGreyLeadingWords + kStormRecordsWords)) return false;
  storms = IonStormTable{};
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const uint16_t* w = &words[kGreyLeadingWords + kStormRecordWords * (slot - 1)];
    IonStorm& s = storms[slot];
    s.X = w[0], s.Y = w[1], s.Radius = w[2], s.Voltage = w[3], s.Heading = w[4];
    s.Taken = s.X != 0 || s.Y != 0 || s.Radius != 0 || s.Voltage != 0;
  }
  return true;
}

bool ReadReferenceFile(HomeworldIds& homeworlds) {
  std::vector<uint16_t> words;
  if (!ReadFixedFile(kReferenceFile, words, kReferenceWords)) return false;
  homeworlds.fill(0);
  for (int player = 1; player <= kPlayerCount; ++player) homeworlds[player] = words[2 + player];
  return true;
}

}  // namespace zenomap

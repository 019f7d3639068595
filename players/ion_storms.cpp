/*
 * Draws the ion storms of a new universe and stores them in grey.hst, stores the homeworlds in
 * refdata.hst, and reads both files back. Storms are drawn into a table of slots first and then
 * written slot by slot, so a storm's place in the file is its slot number. Writers and readers
 * share the same word counts and offsets, and a change of layout must be made on both sides.
 * Failures travel in a Status, and the readers leave the caller's table alone when the file cannot
 * be read.
 */
#include "players/ion_storms.h"

#include <cstdio>
#include <vector>

#include "core/files.h"
#include "core/status.h"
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

// The same test decides which homeworlds keep storms away and which ones are written to
// refdata.hst.
bool HasHomeworld(const GeneratorSettings& settings, int player) {
  return settings.RaceIsPlaying[player] && settings.OwnedPlanets[player] != 0;
}

// Compares squares, so no root is needed, and in 64 bits so that a large setting does not
// overflow. A point exactly at the minimum distance is still too near: with 150 the squared
// distance must be at least 22501.
bool FarFromHomeworlds(const UniverseUnderConstruction& universe, const StarMapTable& map,
                       const GeneratorSettings& settings, int32_t x, int32_t y) {
  if (!settings.NoIonStormsNearHomeworlds) return true;
  const int64_t limit = static_cast<int64_t>(settings.MinIonStormsHomeDistance) * settings.MinIonStormsHomeDistance;
  for (int player = 1; player <= kPlayerCount; ++player) {
    if (!HasHomeworld(settings, player)) continue;
    uint16_t home = universe.ChosenHomeworld[player];
    const StarMapEntry& place = map.At(home);
    if (PointDistanceSquared(universe.Wrap, x, y, place.X, place.Y) <= limit) return false;
  }
  return true;
}

// A centre strictly inside the rectangle, far enough from the homeworlds;
// false after the status failed.
bool DrawCentre(const UniverseUnderConstruction& universe, const StarMapTable& map, Random& random,
                const GeneratorSettings& settings, IonStorm& storm, Status& status) {
  const SettingsRectangle& r = settings.IonStormsCenterRange;
  for (int draws = 0; draws < kMaxCentreDraws; ++draws) {
    // Both edges are left out: 1000 to 3000 gives 1001 + Below(1999), so 1001 to 2999. The
    // rectangle must therefore span at least 2 in each direction.
    int32_t x = r[0] + 1 + random.Below(r[2] - r[0] - 1);
    int32_t y = r[1] + 1 + random.Below(r[3] - r[1] - 1);
    if (!FarFromHomeworlds(universe, map, settings, x, y)) continue;
    storm.X = static_cast<uint16_t>(x);
    storm.Y = static_cast<uint16_t>(y);
    return true;
  }
  // Reached only with NoIonStormsNearHomeworlds on, because otherwise the first draw is accepted.
  status.Fail(
      "Cannot place ion storms: no centre in IonStormsCenterRange lies farther than %d from every "
      "homeworld. Lower MinIonStormsHomeDistance, widen IonStormsCenterRange or set "
      "NoIonStormsNearHomeworlds to No.",
      settings.MinIonStormsHomeDistance);
  return false;
}

// Both ends are included: 50 to 100 gives 50 + Below(51).
uint16_t DrawInRange(Random& random, const SettingsPair& range) {
  return static_cast<uint16_t>(range[0] + random.Below(range[1] - range[0] + 1));
}

// False after the status failed.
bool DrawStorms(const UniverseUnderConstruction& universe, const StarMapTable& map, Random& random,
                const GeneratorSettings& settings, IonStormTable& storms, Status& status) {
  storms = IonStormTable{};
  for (int n = 0; n < settings.IonStormsNumber; ++n) {
    // Slots count from 1, and a taken one is drawn again until a free one turns up.
    // IonStormsNumber must not exceed kIonStormSlots, since with every slot taken this search
    // could not end.
    int slot = random.Below(kIonStormSlots) + 1;
    while (storms[slot].Taken) slot = random.Below(kIonStormSlots) + 1;
    IonStorm& storm = storms[slot];
    storm.Taken = true;
    if (!DrawCentre(universe, map, random, settings, storm, status)) return false;
    // Voltage is drawn before radius, though the file stores radius first; swapping the draws
    // would give other storms for the same random sequence.
    storm.Voltage = DrawInRange(random, settings.IonStormsVoltageRange);
    storm.Radius = DrawInRange(random, settings.IonStormsRadiusRange);
    storm.Heading = static_cast<uint16_t>(random.Below(360));
  }
  return true;
}

bool WriteZeroWords(FILE* file, uint16_t count) {
  std::vector<uint16_t> zeros(count, 0);
  return WriteWords16(zeros.data(), count, file);
}

// Free slots are written too, as zeros, because the reader finds a storm by its slot's fixed
// offset.
bool WriteStormRecords(FILE* file, const IonStormTable& storms) {
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const IonStorm& s = storms[slot];
    uint16_t words[kStormRecordWords] = {s.X, s.Y, s.Radius, s.Voltage, s.Heading, 0, 0, 0};
    if (!s.Taken) words[0] = words[1] = words[2] = words[3] = words[4] = 0;
    if (!WriteWords16(words, kStormRecordWords, file)) return false;
  }
  return true;
}

// The five single bytes make this tail an odd length, 532 words and 5 bytes or 1069 bytes in all,
// so it cannot be written as one run of words.
bool WriteTrailingBlocks(FILE* file) {
  static const unsigned char fiveZeros[5] = {};
  return WriteZeroWords(file, 11) && WriteZeroWords(file, 11) && WriteZeroWords(file, 499) &&
         std::fwrite(fiveZeros, 1, 5, file) == 5 && WriteZeroWords(file, 11);
}

void FailUnlessWritten(bool ok, const char* name, Status& status) {
  if (!ok) status.Fail("Can't write file '%s'", ShownPath(gGameDirectory, name).c_str());
}

// A file that is absent or too short fails the status, even though it is opened as Optional. Only
// the first count words are read, which is why grey.hst can be read without its trailing blocks.
Status ReadFixedFile(const char* name, std::vector<uint16_t>& words, uint16_t count) {
  Status status;
  FileHandle file(OpenForRead(name, InGameDir | Optional, status));
  words.assign(count, 0);
  if (status.Ok() && !(file && ReadWords16(words.data(), count, file.get()))) status.Fail("Can't read file '%s'", name);
  return status;
}

}  // namespace

// The file is opened before any draw, so an unwritable one fails without using random numbers.
// With CreateIonStorms off, zeros of the same length take the place of the records and the later
// blocks keep their offsets.
Status GenerateIonStorms(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings) {
  Status status;
  FileHandle file(OpenForWrite(kGreyFile, InGameDir, status));
  if (status.Failed()) return status;
  bool ok = WriteZeroWords(file.get(), kGreyLeadingWords);
  if (settings.CreateIonStorms) {
    IonStormTable storms;
    if (!DrawStorms(universe, data.StarMap, random, settings, storms, status)) return status;
    ok = ok && WriteStormRecords(file.get(), storms);
  } else {
    ok = ok && WriteZeroWords(file.get(), kStormRecordsWords);
  }
  ok = WriteTrailingBlocks(file.get()) && ok;
  // The close stands first so that it runs even after a failed write, and a failed close counts as
  // a failed write.
  FailUnlessWritten(CloseWrittenFile(file) && ok, kGreyFile, status);
  return status;
}

// Player p's homeworld goes to word 2 + p, so player 1 is at word 3 and player 11 at word 13.
// Players without a homeworld get 0, and the initializer has already zeroed the rest.
Status WriteReferenceFile(const HomeworldIds& homeworlds, const GeneratorSettings& settings) {
  Status status;
  FileHandle file(OpenForWrite(kReferenceFile, InGameDir, status));
  if (status.Failed()) return status;
  uint16_t words[kReferenceWords] = {0, 2, 0};
  for (int player = 1; player <= kPlayerCount; ++player)
    words[2 + player] = HasHomeworld(settings, player) ? homeworlds[player] : 0;
  bool ok = WriteWords16(words, kReferenceWords, file.get());
  FailUnlessWritten(CloseWrittenFile(file) && ok, kReferenceFile, status);
  return status;
}

Status ReadIonStormFile(IonStormTable& storms) {
  std::vector<uint16_t> words;
  Status status = ReadFixedFile(kGreyFile, words, kGreyLeadingWords + kStormRecordsWords);
  if (status.Failed()) return status;
  storms = IonStormTable{};
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    // Slot 1 starts at word 500, slot 2 at word 508.
    const uint16_t* w = &words[kGreyLeadingWords + kStormRecordWords * (slot - 1)];
    IonStorm& s = storms[slot];
    s.X = w[0], s.Y = w[1], s.Radius = w[2], s.Voltage = w[3], s.Heading = w[4];
    // The file has no mark for a taken slot, so it is inferred from the values. A heading alone
    // does not count as a storm.
    s.Taken = s.X != 0 || s.Y != 0 || s.Radius != 0 || s.Voltage != 0;
  }
  return status;
}

// Reverses the word positions of WriteReferenceFile; a 0 means that the player has no homeworld.
Status ReadReferenceFile(HomeworldIds& homeworlds) {
  std::vector<uint16_t> words;
  Status status = ReadFixedFile(kReferenceFile, words, kReferenceWords);
  if (status.Failed()) return status;
  homeworlds.fill(0);
  for (int player = 1; player <= kPlayerCount; ++player) homeworlds[player] = words[2 + player];
  return status;
}

}  // namespace zenomap

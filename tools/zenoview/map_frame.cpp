// The map frame of the picture: where the map rectangle lies and whether the
// host wraps the map around at its edges.
#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "core/files.h"
#include "gamedata/hostconfig.h"
#include "settings/section_reader.h"
#include "settings/value_parsing.h"
#include "settings/zconfig.h"
#include "tools/zenoview/game_files.h"
#include "tools/zenoview/universe_view.h"

namespace {

constexpr const char* kHostFile = "zconfig.src";
constexpr const char* kGeneratorFile = "zenomap.src";

void SetRectangle(MapFrame& frame, int x1, int y1, int x2, int y2) {
  frame.X1 = std::min(x1, x2);
  frame.X2 = std::max(x1, x2);
  frame.Y1 = std::min(y1, y2);
  frame.Y2 = std::max(y1, y2);
}

MapFrame FrameFromHost(const char* source) {
  const HostConfig& host = GetHostConfig();
  const auto& r = host.WraparoundRectangle;
  MapFrame frame;
  SetRectangle(frame, r[0], r[1], r[2], r[3]);
  frame.Wraps = host.AllowWraparoundMap != 0;
  frame.Source = source;
  return frame;
}

// Takes the two map keys of %ZENOMAP; every other key, and a value the
// generator would refuse, is left alone (the generator reports those).
int TakeMapKey(MapFrame& frame, const char* key, const char* value) {
  if (key == nullptr) return 0;
  if (strcasecmp(key, "AllowWraparoundMap") == 0) {
    const std::vector<std::string> words = SplitWords(value, "");
    const int yes = words.empty() ? -1 : ParseYesNoWord(words[0]);
    if (yes >= 0) frame.Wraps = yes == 1;
    return 1;
  }
  if (strcasecmp(key, "WraparoundRectangle") == 0) {
    const std::vector<int64_t> n = ReadIntegerList(value);
    const bool fits = n.size() == 4 && std::all_of(n.begin(), n.end(), [](int64_t v) { return v >= 0 && v <= 32767; });
    if (fits && n[0] != n[2] && n[1] != n[3])
      SetRectangle(frame, static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                   static_cast<int>(n[3]));
    return 1;
  }
  return 1;
}

void IgnoreReport(const char*, const char*, unsigned) {}

void ApplyGeneratorSettings(MapFrame& frame) {
  FileHandle stream(OpenForRead(kGeneratorFile, InGameDir | TextMode | Optional));
  if (stream == nullptr) return;
  frame.Source = kGeneratorFile;
  const AssignmentHandler handler = [&frame](const char* key, const char* value, const char*) {
    return TakeMapKey(frame, key, value);
  };
  ReadSectionFile(stream.get(), kGeneratorFile, "ZENOMAP", false, handler, IgnoreReport, true);
}

}  // namespace

// The host plays with zconfig.src, but the generator may have made the map
// with other values of its own; the game master wants to know.
void CompareWithGenerator(MapFrame& frame) {
  MapFrame generator = frame;
  ApplyGeneratorSettings(generator);
  if (generator.Wraps == frame.Wraps && generator.X1 == frame.X1 && generator.Y1 == frame.Y1 &&
      generator.X2 == frame.X2 && generator.Y2 == frame.Y2)
    return;
  frame.Remark = std::string(kGeneratorFile) + " made the map for " + std::to_string(generator.X1) + "," +
                 std::to_string(generator.Y1) + " to " + std::to_string(generator.X2) + "," +
                 std::to_string(generator.Y2) + (generator.Wraps ? " with" : " without") + " wrap-around";
}

MapFrame ReadMapFrame() {
  if (GameFileFound(kHostFile)) {
    ReadHostConfig();
    MapFrame frame = FrameFromHost(kHostFile);
    CompareWithGenerator(frame);
    return frame;
  }
  MapFrame frame = FrameFromHost("host defaults");
  ApplyGeneratorSettings(frame);
  return frame;
}

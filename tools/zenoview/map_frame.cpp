// The map frame of the picture: where the map rectangle lies and whether the
// map wraps around at its edges, as the generator built it.
#include <algorithm>

#include "gamedata/hostconfig.h"
#include "settings/generator_settings.h"
#include "tools/zenoview/universe_view.h"

namespace zenomap {

namespace {

void SetRectangle(MapFrame& frame, int x1, int y1, int x2, int y2) {
  frame.X1 = std::min(x1, x2);
  frame.X2 = std::max(x1, x2);
  frame.Y1 = std::min(y1, y2);
  frame.Y2 = std::max(y1, y2);
}

MapFrame HostFrame(const HostConfig& host, const char* source) {
  const auto& r = host.WraparoundRectangle;
  MapFrame frame;
  SetRectangle(frame, r[0], r[1], r[2], r[3]);
  frame.Wraps = host.AllowWraparoundMap != 0;
  frame.WrapSource = frame.RectangleSource = source;
  return frame;
}

MapFrame GeneratorFrame(const GameSettings& game) {
  const GeneratorSettings& settings = game.Settings;
  const GameSettingsOrigin& origin = game.Origin;
  const auto& r = settings.WraparoundRectangle;
  MapFrame frame;
  SetRectangle(frame, r[0], r[1], r[2], r[3]);
  frame.Wraps = settings.AllowWraparoundMap;
  frame.BorderWidth = settings.BorderWidth;
  const auto named = [](const std::string& source) {
    return source == "defaults" ? std::string("the generator's default") : source;
  };
  frame.WrapSource = named(origin.WrapSource);
  frame.RectangleSource = named(origin.RectangleSource);
  return frame;
}

std::string RectangleText(const MapFrame& m) {
  return std::to_string(m.X1) + "," + std::to_string(m.Y1) + " to " + std::to_string(m.X2) + "," + std::to_string(m.Y2);
}

// The host plays with zconfig.src, which may differ from what the generator
// built the map with; the game master wants to know.
std::string HostDifference(const MapFrame& generator, const MapFrame& host) {
  std::string remark;
  if (host.Wraps != generator.Wraps)
    remark = std::string("the host's zconfig.src plays it ") + (host.Wraps ? "with" : "without") + " wrap-around";
  if (host.X1 != generator.X1 || host.Y1 != generator.Y1 || host.X2 != generator.X2 || host.Y2 != generator.Y2)
    remark +=
        (remark.empty() ? "the host's zconfig.src" : " and") + std::string(" has the rectangle ") + RectangleText(host);
  return remark;
}

}  // namespace

MapFrame MapFrameOfGame(const HostConfig& host, const GameSettings& game) {
  const GameSettingsOrigin& origin = game.Origin;
  if (!origin.GeneratorFile) return HostFrame(host, origin.HostFile ? "zconfig.src" : "host defaults");
  MapFrame frame = GeneratorFrame(game);
  if (origin.HostFile) frame.Remark = HostDifference(frame, HostFrame(host, "zconfig.src"));
  return frame;
}

}  // namespace zenomap

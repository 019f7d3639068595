// The command line of the viewer and its two modes.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "settings/zconfig.h"
#include "tools/zenoview/picture_file.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/text_dump.h"
#include "tools/zenoview/universe_view.h"
#include "tools/zenoview/zenoview.h"

namespace {

void StartStore() {
  DataStoreInit();
  SetAllDefaults();
}

int Usage(int status) {
  std::fprintf(status == 0 ? stdout : stderr,
               "usage: zenoview [--svg OUT.svg] GameDirectory [RootDirectory]\n"
               "       zenoview --text FILE...\n"
               "The first form draws the universe of a game directory as an SVG picture\n"
               "(without --svg: %s in the game directory); the root directory (default .)\n"
               "supplies the data files the game directory lacks. The second form prints\n"
               "game files as text, one record a line; it knows %s.\n",
               kDefaultPictureName, KnownDumpNames().c_str());
  return status;
}

bool HasSvgSuffix(const std::string& path) {
  const std::string suffix = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  return strcasecmp(suffix.c_str(), ".svg") == 0;
}

int RunText(const std::vector<std::string>& files) {
  int status = 0;
  for (const std::string& file : files) {
    StartStore();
    std::vector<std::string> lines;
    const bool read = DumpGameFile(file, lines);
    DataStoreExit();
    if (!read) {
      PrintError("Nothing shown for '%s'.", file.c_str());
      status = 1;
      continue;
    }
    for (const std::string& line : lines) PrintInfo("%s", line.c_str());
  }
  return status;
}

int RunPicture(const std::string& gameDirectory, const std::string& rootDirectory, std::string output) {
  std::error_code error;
  if (!std::filesystem::is_directory(gameDirectory, error)) {
    PrintError("Game directory '%s' not found.", gameDirectory.c_str());
    return 1;
  }
  if (output.empty()) output = JoinPath(gameDirectory, kDefaultPictureName);
  if (!HasSvgSuffix(output)) {
    // A mistyped name must not replace a game file with a picture.
    PrintError("The picture's file name must end in .svg: '%s'.", output.c_str());
    return 1;
  }
  GameDirectory = gameDirectory;
  RootDirectory = rootDirectory;
  StartStore();
  UniverseView view;
  view.GameName = gameDirectory;
  const bool loaded = LoadUniverseView(view);
  DataStoreExit();
  if (!loaded) {
    PrintError("No picture written: the game directory '%s' could not be read.", gameDirectory.c_str());
    return 1;
  }
  if (!WritePictureFile(output, RenderUniverseSvg(view))) return 1;
  PrintInfo("Picture of the universe written to %s", output.c_str());
  return 0;
}

}  // namespace

int RunZenoview(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) return Usage(0);
  if (!args.empty() && args[0] == "--text") {
    if (args.size() < 2) return Usage(2);
    return RunText(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  std::string output;
  if (!args.empty() && args[0] == "--svg") {
    if (args.size() < 2 || args[1].empty()) return Usage(2);
    output = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty() || args.size() > 2) return Usage(2);
  for (const std::string& arg : args) {
    if (arg.empty() || arg[0] == '-') return Usage(2);
  }
  return RunPicture(args[0], args.size() == 2 ? args[1] : ".", output);
}

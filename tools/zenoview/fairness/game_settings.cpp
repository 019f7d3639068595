/*
 * Fills the global settings from the two files of a game and notes in the origin record which file
 * supplied what. ReadGameSettings resets gSettings, then runs the host step before the generator
 * step, because the second starts from what the first left behind. Both run under a QuietConsole;
 * a FatalStop from a reader becomes false, with the captured error lines in Problem.
 */
#include "tools/zenoview/fairness/game_settings.h"

#include <strings.h>

#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings/section_reader.h"
#include "settings/zconfig.h"
#include "tools/zenoview/fairness/game_files.h"

namespace zenomap {

namespace {

constexpr const char* kHostFile = "zconfig.src";
constexpr const char* kGeneratorFile = "zenomap.src";

// The console goes into a scratch file while the readers run; the error
// lines are kept for the caller.
class QuietConsole {
 public:
  QuietConsole() : previous_(GetConsoleStream()), scratch_(std::tmpfile()) {
    // Without a scratch file the console stays as it was and Errors() has nothing to give.
    if (scratch_ != nullptr) SetConsoleStream(scratch_.get());
  }
  ~QuietConsole() { SetConsoleStream(previous_); }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

  std::string Errors() {
    std::string errors;
    if (scratch_ == nullptr) return errors;
    std::fflush(scratch_.get());
    std::rewind(scratch_.get());
    char line[512];
    while (std::fgets(line, sizeof line, scratch_.get()) != nullptr) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      // Lines "Error: a" and "Error: b" come out as "a; b"; other output is dropped.
      if (text.rfind("Error: ", 0) == 0) errors += (errors.empty() ? "" : "; ") + text.substr(7);
    }
    return errors;
  }

 private:
  FILE* previous_;
  FileHandle scratch_;
};

// Which of the two map keys zenomap.src assigns in its %ZENOMAP section.
void FindMapKeys(GameSettingsOrigin& origin) {
  FileHandle stream(OpenForRead(kGeneratorFile, InGameDir | TextMode | Optional));
  if (stream == nullptr) return;
  // Only the key names matter here; ReadGeneratorFile has already applied the values.
  const AssignmentHandler handler = [&origin](const char* key, const char*, const char*) {
    if (key != nullptr && strcasecmp(key, "AllowWraparoundMap") == 0) origin.WrapSource = kGeneratorFile;
    if (key != nullptr && strcasecmp(key, "WraparoundRectangle") == 0) origin.RectangleSource = kGeneratorFile;
    return 1;
  };
  ReadSectionFile(
      stream.get(), kGeneratorFile, "ZENOMAP", false, handler, [](const char*, const char*, unsigned) {}, true);
}

bool ReadHostFile(GameSettingsOrigin& origin, QuietConsole& console) {
  if (!GameFileFound(kHostFile)) return true;
  try {
    ReadHostConfig();
  } catch (const FatalStop&) {
    origin.Problem = console.Errors();
    return false;
  }
  origin.HostFile = true;
  // Both are credited to this file for now; FindMapKeys replaces the ones zenomap.src assigns.
  origin.WrapSource = origin.RectangleSource = kHostFile;
  return true;
}

bool ReadGeneratorFile(GameSettingsOrigin& origin, QuietConsole& console) {
  if (!GameFileFound(kGeneratorFile)) return true;
  // Taken after the host step, so going back to it keeps the shared options.
  const GeneratorSettings before = gSettings;
  try {
    FileHandle stream(OpenForRead(kGeneratorFile, InGameDir | TextMode));
    ReadGeneratorSettingsFrom(stream.get(), kGeneratorFile);
  } catch (const FatalStop&) {
    gSettings = before;
    origin.Problem = console.Errors();
    return false;
  }
  origin.GeneratorFile = true;
  FindMapKeys(origin);
  return true;
}

}  // namespace

bool ReadGameSettings(GameSettingsOrigin& origin) {
  origin = GameSettingsOrigin{};
  ResetGeneratorSettings();
  bool read = false;
  {
    // The block ends the redirection before the function returns.
    QuietConsole console;
    // A host file that fails stops here, and zenomap.src is not read.
    read = ReadHostFile(origin, console) && ReadGeneratorFile(origin, console);
  }
  return read;
}

}  // namespace zenomap

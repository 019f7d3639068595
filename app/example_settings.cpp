#include "app/example_settings.h"

#include <filesystem>
#include <system_error>

#include "core/data_directory.h"
#include "core/escape.h"
#include "core/files.h"
#include "core/shell_quote.h"
#include "core/status.h"

namespace zenomap {

namespace {

constexpr const char* kDefaultSettingsName = "zenomap.src";

// Where cp puts the copy: the game directory itself for the usual name
// ("<dir>/"), else the path the run would read.
std::string CopyTarget(const std::string& gameDirectory, const std::string& settingsFileName) {
  const std::string directory = gameDirectory.empty() ? "." : gameDirectory;
  if (!settingsFileName.empty() && settingsFileName[0] == '/') return QuoteForShell(settingsFileName);
  if (settingsFileName == kDefaultSettingsName)
    return QuoteForShell(directory.back() == '/' ? directory : directory + "/");
  return QuoteForShell(JoinPath(directory, settingsFileName.c_str()));
}

}  // namespace

bool SettingsFilePresent(const std::string& settingsFileName) {
  // A file that is there but cannot be read stops the run here, as the
  // read itself would.
  Status probed;
  FileHandle probe(OpenForRead(settingsFileName.c_str(), InGameDir | TextMode | Optional, probed));
  PrintMessagesAndStopOnFailure(probed);
  return probe != nullptr;
}

std::string ExampleSettingsHint(const std::string& gameDirectory, const std::string& settingsFileName) {
  const std::string examples = FindExamplesDirectory();
  std::error_code error;
  if (examples.empty() || !std::filesystem::is_regular_file(examples + "/" + kDefaultSettingsName, error)) return "";
  const std::string line = "The example settings are in " + examples + ": cp " +
                           QuoteForShell(examples + "/" + kDefaultSettingsName) + " " +
                           CopyTarget(gameDirectory, settingsFileName);
  return EscapeControlBytes(line);
}

}  // namespace zenomap

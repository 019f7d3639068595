// Choosing the dumper for a file by its name, and the checks that make sure
// the store's reader opens exactly the file that was named.
#include "tools/zenoview/text_dump.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/files.h"
#include "core/messages.h"
#include "tools/zenoview/dumpers.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Finds the function that dumps a file from the file's name, and refuses a path that the store's
// readers would not open themselves. The lower-cased last part of the path picks a table entry,
// the path is compared with the file of that name in its directory, the two global directories are
// set, and only then does the entry's function run. The form that gives lines is built on the one
// that gives records, so both make the same checks.
struct DumpEntry {
  const char* Name;
  bool (*Dump)(GameData&, FileDump&);
  const char* Companion;  // a file read with it from the same directory, or null
};

// Names stand here in lower case, because FindDumper lowers the user's name and then compares
// exactly. The two message files name each other, so either one asks for both; extmines.hst needs
// mines.hst, but not the other way round.
constexpr DumpEntry kDumpers[] = {
    {"pdata.hst", DumpPlanets, nullptr},       {"ship.hst", DumpShips, nullptr},
    {"bdata.hst", DumpStarbases, nullptr},     {"gen.hst", DumpGameHeader, nullptr},
    {"xyplan.dat", DumpStarMap, nullptr},      {"xyplan.hst", DumpStarMapCopy, nullptr},
    {"mines.hst", DumpMines, nullptr},         {"extmines.hst", DumpExtMines, "mines.hst"},
    {"grey.hst", DumpIonStorms, nullptr},      {"refdata.hst", DumpReference, nullptr},
    {"messpnt.ext", DumpMessages, "mess.ext"}, {"mess.ext", DumpMessages, "messpnt.ext"},
    {"wormhole.txt", DumpWormholes, nullptr},  {"hullspec.dat", DumpHullSpecs, nullptr},
    {"engspec.dat", DumpEngineSpecs, nullptr}, {"beamspec.dat", DumpBeamSpecs, nullptr},
    {"torpspec.dat", DumpTorpSpecs, nullptr},  {"truehull.dat", DumpTrueHull, nullptr},
    {"race.nm", DumpRaceNames, nullptr},       {"planet.nm", DumpPlanetNames, nullptr},
};

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 can have.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The result points into the constant table, so it stays valid and nobody frees it; null means an
// unknown name.
const DumpEntry* FindDumper(const std::string& fileName) {
  const std::string name = Lower(fileName);
  for (const DumpEntry& entry : kDumpers) {
    if (name == entry.Name) return &entry;
  }
  return nullptr;
}

// The store opens the lower-case name, else the upper-case one; that file has
// to be the one the user named.
fs::path OpenedPath(const fs::path& directory, const char* name) {
  // For pdata.hst the candidates are pdata.hst and then PDATA.HST. The second is returned without
  // a test, so callers must check that it exists.
  const fs::path lower = directory / name;
  std::error_code error;
  return fs::exists(lower, error) ? lower : directory / Upper(name);
}

bool CheckFile(const std::string& shown, const fs::path& directory, const char* name) {
  std::error_code error;
  const fs::path opened = OpenedPath(directory, name);
  // An error while asking also gives false here, so an unreachable file is reported like a missing
  // one. The message shows the path as the caller wrote it, not the candidate tried.
  if (!fs::is_regular_file(opened, error)) {
    PrintError("Can't read file '%s': it does not exist or is not a regular file.", shown.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string KnownDumpNames() {
  std::string names;
  for (const DumpEntry& entry : kDumpers) names += (names.empty() ? "" : ", ") + std::string(entry.Name);
  return names;
}

bool DumpGameFile(GameData& data, const std::string& path, FileDump& dump) {
  const fs::path given(path);
  const DumpEntry* entry = FindDumper(given.filename().string());
  if (entry == nullptr) {
    PrintError("'%s' is not a game file zenoview knows; known names: %s.", path.c_str(), KnownDumpNames().c_str());
    return false;
  }
  // A bare "pdata.hst" has no parent path; "." stands in, so that the global directories set below
  // are not empty.
  const fs::path directory = given.has_parent_path() ? given.parent_path() : fs::path(".");
  std::error_code error;
  if (!CheckFile(path, directory, entry->Name)) return false;
  // Compares the files themselves, not their spelling, so a link to the right file passes. With
  // both pdata.hst and PDATA.HST in a directory, naming PDATA.HST is refused, since the store
  // would read the lower-case one.
  if (!fs::equivalent(OpenedPath(directory, entry->Name), given, error)) {
    PrintError("Can't read file '%s': the game reads '%s' in that directory instead.", path.c_str(),
               OpenedPath(directory, entry->Name).string().c_str());
    return false;
  }
  if (entry->Companion != nullptr && !CheckFile((directory / entry->Companion).string(), directory, entry->Companion))
    return false;
  // Both directories are the file's own, so that no reader takes a file from a root directory set
  // earlier. They are set after the checks: a refused path leaves them as they were.
  gGameDirectory = directory.string();
  gRootDirectory = directory.string();
  return entry->Dump(data, dump);
}

// Appends to lines without clearing them, and leaves them untouched when the dump fails.
bool DumpGameFile(GameData& data, const std::string& path, std::vector<std::string>& lines) {
  FileDump dump;
  if (!DumpGameFile(data, path, dump)) return false;
  lines.push_back(dump.Summary);
  for (const RecordLine& record : dump.Records) lines.push_back(record.str());
  return true;
}

std::string KnownDumpName(const std::string& path) {
  const DumpEntry* entry = FindDumper(fs::path(path).filename().string());
  return entry == nullptr ? "" : entry->Name;
}

}  // namespace zenomap

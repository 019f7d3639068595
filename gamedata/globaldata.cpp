#include "gamedata/globaldata.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/escape.h"
#include "core/files.h"
#include "core/kept_files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"

namespace zenomap {

namespace {

// Says once per directory (every universe attempt loads the data afresh)
// where the files the game and root directories lack were read from.
void NoteDataDirectory(GameData& data, MessageSink& out) {
  if (data.DataDirectoryNoted == gDataDirectory) return;
  data.DataDirectoryNoted = gDataDirectory;
  out.Info(
      "Data files missing from the game and root directories are read from the installed data "
      "directory '%s'",
      EscapeControlBytes(gDataDirectory).c_str());
}

}  // namespace

void PassMessages(const Status& status, MessageSink& out) {
  for (const Message& message : status.Messages()) out.Add(message.Kind, message.Text);
}

FILE* OpenGlobalFile(GameData& data, const char* name, std::string& path, Status& status) {
  // A file the run keeps in memory (the test mode's map) stands for the
  // game directory's.
  if (FILE* stream = OpenKeptFileForRead(name)) {
    path = JoinPath(gGameDirectory, name);
    return stream;
  }
  // Two searches instead of one InGameThenRoot search, so that the message of
  // a short file can name the directory the file came from. A file that is
  // there but cannot be read ends the search: the status stops.
  Status opening;
  const std::string* directory = &gGameDirectory;
  FILE* stream = OpenForRead(name, InGameDir | Optional, opening);
  if (stream == nullptr && opening.Ok()) {
    directory = &gRootDirectory;
    stream = OpenForRead(name, InRootDir | Optional, opening);
  }
  if (stream == nullptr && opening.Ok() && !gDataDirectory.empty()) {
    directory = &gDataDirectory;
    stream = OpenInDirectory(gDataDirectory, name, opening);
    if (stream != nullptr) NoteDataDirectory(data, opening);
  }
  if (stream != nullptr) path = ShownPath(*directory, name);
  status.Append(std::move(opening));
  return stream;
}

void ReportShortGlobalFile(FILE* stream, const std::string& path, Status& status, const char* shortMessage) {
  const int cause = errno;
  if (std::ferror(stream))
    status.Fail("Can't read file '%s': %s", path.c_str(), std::strerror(cause));
  else if (shortMessage != nullptr)
    status.Fail("%s", shortMessage);
  else
    status.Fail("Can't read file '%s'", path.c_str());
}

namespace {

struct GlobalFile {
  Status (*Read)(GameData&);
  const char* Name;
};

// A missing file is reported by name, so that the game master knows what to
// copy where; a short file has been reported by its reader already.
void ReportIfMissing(GameData& data, const char* name, Status& status) {
  std::string path;
  FileHandle stream(OpenGlobalFile(data, name, path, status));
  if (stream) return;
  if (gDataDirectory.empty())
    status.Error("%s is in neither the game directory '%s' nor the root directory '%s'", name,
                 EscapeControlBytes(gGameDirectory).c_str(), EscapeControlBytes(gRootDirectory).c_str());
  else
    status.Error(
        "%s is in none of the game directory '%s', the root directory '%s' and the installed data "
        "directory '%s'; name the directory that holds it as RootDirectory: zenomap [options] "
        "GameDirectory RootDirectory",
        name, EscapeControlBytes(gGameDirectory).c_str(), EscapeControlBytes(gRootDirectory).c_str(),
        EscapeControlBytes(gDataDirectory).c_str());
}

}  // namespace

Status LoadGlobalData(GameData& data, MessageSink& out) {
  static constexpr GlobalFile kFiles[] = {{ReadBeamSpecs, "beamspec.dat"},  {ReadTorpSpecs, "torpspec.dat"},
                                          {ReadRaceNames, "race.nm"},       {ReadHullSpecs, "hullspec.dat"},
                                          {ReadEngineSpecs, "engspec.dat"}, {ReadTrueHull, "truehull.dat"},
                                          {ReadStarMap, "xyplan.dat"},      {ReadPlanetNames, "planet.nm"}};
  Status result;
  for (const GlobalFile& file : kFiles) {
    Status read = file.Read(data);
    if (read.Stopped()) {
      // The open said why; the run stops with that alone.
      PassMessages(read, out);
      result.MarkStopped();
      break;
    }
    if (read.Failed()) {
      ReportIfMissing(data, file.Name, read);
      read.Error("Unable to read global game data");
      result.MarkFailed();
    }
    PassMessages(read, out);
    if (result.Failed()) break;
  }
  return result;
}

}  // namespace zenomap

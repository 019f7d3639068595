// File access in the game and root directories. Every file of the system is
// opened through these operations, which join a directory and a name
// ("%s/%s"), pick the open mode from the flags and either stop the run or
// return nothing when the file cannot be opened.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

namespace zenomap {

class Status;

extern std::string gGameDirectory;  // "." until the command line sets it
extern std::string gRootDirectory;  // "." until the command line sets it
// The installed game data, where global data files are looked for last when
// the command line names no root directory; empty when there is none.
extern std::string gDataDirectory;

enum OpenFlags : int {
  InGameDir = 1,
  InRootDir = 2,
  InGameThenRoot = 4,  // reading only: game directory first, then root
  ExistingFile = 16,   // update only: open an existing file, do not create
  AppendMode = 32,     // writing only
  TextMode = 64,
  Optional = 128,  // reading and update: return null instead of stopping
};

// REQUIRES: name given; flags hold InGameDir, InRootDir or InGameThenRoot.
// A game-directory file this run has written already is read from its
// staged copy. Otherwise tries each directory under the name, then under
// the name with its last path component in upper case (when that component
// has at most 31 characters). An absolute name is opened as it stands, with the same
// retry. Only a regular file is read. Returns null only with Optional and
// only when the file is in no directory tried; otherwise stops with
// "unable to open '%s' for reading". A file that is there but cannot be
// read (no permission, a directory, a FIFO, a device) always stops, with
// "unable to open '%s' for reading: %s" and the reason, and is never
// passed over for a copy in the next directory.
FILE* OpenForRead(const char* name, int flags);
// As OpenForRead, but where that stops, the status fails with the same
// message and the result is null; the caller decides what follows.
FILE* OpenForRead(const char* name, int flags, Status& status);
// REQUIRES: InGameDir or InRootDir, not InGameThenRoot. Never returns null:
// stops with "unable to open '%s' for writing: %s". While the run stages its
// game (core/staging.h) a game-directory file is its staged copy, which
// replaces the game's file at the end of a complete run. Any other file is
// written as an output stream (core/output_file.h): into a new file beside
// the name, which takes the name when CloseWrittenFile finds every write
// done, so that a link there is replaced, never written through, and a
// failed write leaves the old file as it was; a name that is there but is
// not a regular file stops the run with the kind ("it is a device, not a
// regular file").
FILE* OpenForWrite(const char* name, int flags);
// As OpenForWrite, but where that stops, the status fails with the same
// message and the result is null.
FILE* OpenForWrite(const char* name, int flags, Status& status);
// As OpenForWrite, mode r+ with ExistingFile, else w+. Returns null only with
// Optional (errno then says why); otherwise stops with
// "unable to open '%s' for update: %s". While the run stages its game, an
// existing game file opened with ExistingFile or AppendMode must be a
// regular file (else the stop names its kind: "it is a FIFO, not a regular
// file"); a symbolic link there counts as no file (GameFileIsLink).
FILE* OpenForUpdate(const char* name, int flags);
// As OpenForUpdate, but where that stops, the status fails with the same
// message and the result is null. With Optional a null result and a status
// still Ok leave errno saying why.
FILE* OpenForUpdate(const char* name, int flags, Status& status);
// True while the run stages its game and the game directory's file of the
// name is a symbolic link: the staged file replaces the link, and what it
// points to is never read into the game (Update and Append start empty).
bool GameFileIsLink(const char* name);

// For a file written while the run goes on, such as the log: removes the
// file (a symbolic or hard link is removed, never written through) and
// creates it afresh, outside the staging. Stops as OpenForWrite.
FILE* ReplaceForWrite(const char* name, int flags);
// As ReplaceForWrite, but where that stops, the status fails with the same
// message and the result is null.
FILE* ReplaceForWrite(const char* name, int flags, Status& status);

// Opens name for reading from one given directory as OpenForRead does with
// Optional: null when it is not there; a file that is there but cannot be
// read stops with the reason.
FILE* OpenInDirectory(const std::string& directory, const char* name);
// As OpenInDirectory, but where that stops, the status fails with the same
// message and the result is null.
FILE* OpenInDirectory(const std::string& directory, const char* name, Status& status);

// Why a file of this kind is not read or replaced: "it is a FIFO, not a
// regular file" and the like, for a mode that is not a regular file's.
const char* KindOfFile(mode_t mode);

// The path a name has in a directory: "%s/%s".
std::string JoinPath(const std::string& directory, const char* name);
// The same path as messages show it: control bytes escaped (core/escape.h),
// since the directory comes from the command line.
std::string ShownPath(const std::string& directory, const char* name);

// Owns an open stream so that an early return or a fatal stop that throws
// (tests, fuzzing) cannot leak it. A stream of a new file that it closes
// never puts the file in place: only CloseWrittenFile does.
struct FileCloser {
  void operator()(FILE* stream) const;
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

// Flushes and closes a stream that was written; false when any write or the
// close failed (a full disk shows up here at the latest). The new file of
// an output stream takes its name here, when nothing failed.
bool CloseWrittenFile(FileHandle& stream);
bool CloseWrittenFile(FILE* stream);

}  // namespace zenomap

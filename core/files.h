// File access in the game and root directories. Every file of the system is
// opened through these operations, which join a directory and a name
// ("%s/%s"), pick the open mode from the flags and, when the file cannot be
// opened, return null with the reason in the caller's Status.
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
  Optional = 128,  // reading and update: null for a file that is not there, status untouched
};

// Every open below that cannot give the stream the caller needs stops the
// status with its message (Status::Stop) and returns null: the caller
// passes the status on as it is, and the program stops with the message.

// REQUIRES: name given; flags hold InGameDir, InRootDir or InGameThenRoot.
// A game-directory file this run has written already is read from its
// staged copy. Otherwise tries each directory under the name, then under
// the name with its last path component in upper case (when that component
// has at most 31 characters). An absolute name is opened as it stands, with the same
// retry. Only a regular file is read. A file that is in no directory tried
// gives null and leaves the status as it is with Optional; otherwise it
// stops the status with "unable to open '%s' for reading". A file that is
// there but cannot be read (no permission, a directory, a FIFO, a device)
// always stops it, with "unable to open '%s' for reading: %s" and the
// reason, and is never passed over for a copy in the next directory.
FILE* OpenForRead(const char* name, int flags, Status& status);
// REQUIRES: InGameDir or InRootDir, not InGameThenRoot. Null only after
// stopping the status with "unable to open '%s' for writing: %s". While
// the run stages its game (core/staging.h) a game-directory file is its
// staged copy, which replaces the game's file at the end of a complete run.
// Any other file is written as an output stream (core/output_file.h): into
// a new file beside the name, which takes the name when CloseWrittenFile
// finds every write done, so that a link there is replaced, never written
// through, and a failed write leaves the old file as it was; a name that is
// there but is not a regular file is refused with the kind ("it is a
// device, not a regular file").
FILE* OpenForWrite(const char* name, int flags, Status& status);
// As OpenForWrite, mode r+ with ExistingFile, else w+; the message says
// "for update". With Optional a file that cannot be opened gives null and
// leaves the status as it is, errno saying why. While the run stages its
// game, an existing game file opened with ExistingFile or AppendMode must
// be a regular file (else the stop names its kind: "it is a FIFO, not a
// regular file", even with Optional); a symbolic link there counts as no
// file (GameFileIsLink).
FILE* OpenForUpdate(const char* name, int flags, Status& status);
// True while the run stages its game and the game directory's file of the
// name is a symbolic link: the staged file replaces the link, and what it
// points to is never read into the game (Update and Append start empty).
bool GameFileIsLink(const char* name);

// For a file written while the run goes on, such as the log: removes the
// file (a symbolic or hard link is removed, never written through) and
// creates it afresh, outside the staging. Stops the status as OpenForWrite.
FILE* ReplaceForWrite(const char* name, int flags, Status& status);

// Opens name for reading from one given directory as OpenForRead does with
// Optional: null when it is not there; a file that is there but cannot be
// read stops the status with the reason.
FILE* OpenInDirectory(const std::string& directory, const char* name, Status& status);

// Why a file of this kind is not read or replaced: "it is a FIFO, not a
// regular file" and the like, for a mode that is not a regular file's.
const char* KindOfFile(mode_t mode);

// The path a name has in a directory: "%s/%s".
std::string JoinPath(const std::string& directory, const char* name);
// The same path as messages show it: control bytes escaped (core/escape.h),
// since the directory comes from the command line.
std::string ShownPath(const std::string& directory, const char* name);

// Owns an open stream so that an early return (or a stop in the fuzzing
// build, which throws) cannot leak it. A stream of a new file that it closes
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

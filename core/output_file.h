// Whole files that the programs write outside a game's staged write-out:
// zenoview's pictures and reports, zenotune's plots and the records of its
// runs, the test-mode record, zenodata's data files and text sources, and
// every file the data store writes while no run stages a game. A directory
// that other people can write to cannot turn such a write into one through
// a link.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zenomap {

// Writes the bytes as the file at path: into a new file created beside it
// under a fresh name (O_CREAT|O_EXCL|O_NOFOLLOW, so never through a link),
// closed and then renamed onto the name. A symbolic link at the name is
// replaced itself, never followed; a name that is there but is not a regular
// file (a directory, a FIFO, a device, a socket) is refused. The new file
// keeps the permission bits of a regular file of this user that it
// replaces, else it gets 0666 less the umask. When anything fails the old
// file is as it was and nothing new is left behind. Returns "" when the file
// is written, else the reason, for a message such as "Can't write file '%s':
// %s". Test fault plans (core/fault_plan.h) reach it under the file's own
// name, uncounted.
std::string WriteOutputFile(const std::string& path, std::string_view bytes);

// The same for a file written piece by piece: a stream onto a new file
// beside path, made and judged as WriteOutputFile makes it, which takes the
// name only when CloseWrittenFile (core/files.h) closes the stream after
// every write worked. Closed in any other way (by a FileHandle, after a
// failed write, or by the end of the process) the new file is removed and
// the old one stays as it was. Close it through CloseWrittenFile or a
// FileHandle only, never with a plain fclose. Null, with the reason, when
// the name cannot be written. name is the file's own name as the fault plan
// knows it; counted says whether the plan numbers its steps.
FILE* OpenOutputStream(const std::string& path, const char* name, bool counted, std::string& reason);

// Closes a stream of any kind. A stream of OpenOutputStream puts its new
// file in place when keep holds and the close worked, else removes it.
// False, with errno set, when the close or the renaming failed.
bool CloseOutputStream(FILE* stream, bool keep);

}  // namespace zenomap

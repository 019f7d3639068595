// Whole files that the programs write outside a game's staged write-out:
// zenoview's pictures and reports, zenotune's plots and the records of its
// runs, the test-mode record. A directory that other people can write to
// cannot turn such a write into one through a link.
#pragma once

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

}  // namespace zenomap

// Streams for writing, opened through a directory descriptor so that the
// game directory's staging place and plain paths share one way in, and
// through the test fault plan (core/fault_plan.h) when one is set.
#pragma once

#include <cstdio>

namespace zenomap {

// What opening does with the file: the open modes w, a, r+ and w+.
enum class WriteMode { Truncate, Append, Update, CreateUpdate };

// Opens path, relative to the directory descriptor (AT_FDCWD: a plain
// path), for writing in the mode; extraFlags are added to the open flags
// (O_NOFOLLOW, O_EXCL). name is the file's own name, as the fault plan
// knows it; counted says whether its steps are numbered there. Returns
// null with errno set when the file cannot be opened.
FILE* OpenWriteStream(int directory, const char* path, const char* name, WriteMode mode, int extraFlags = 0,
                      bool counted = true);

}  // namespace zenomap

// Reader of sectioned text files of "name = value" assignments, shared by
// zenomap.src and the host's zconfig.src / shiplist.txt. It splits a file
// into assignments and hands those of the wanted section to a handler; it
// knows nothing about keys.
//
// Syntax: a line whose first non-blank character is "#" is a comment; a
// line whose first non-blank character is "%" starts a section named by the
// first word after it; every other non-blank line of the wanted section is
// "name = value". Lines are read in pieces of at most 254 characters, and
// every piece counts (and is judged) as a line of its own.
#pragma once

#include <cstdio>
#include <functional>

namespace zenomap {

// Called with (name, value, whole line) for each assignment of the wanted
// section; returns non-zero when it accepts it. Also called with (nullptr,
// nullptr, line) for every other line (blank, comment, section lines and
// lines of other sections); that result is ignored.
using AssignmentHandler = std::function<int(const char* name, const char* value, const char* line)>;

// Called with a format holding one "%s" (the file name) and one "%u" (the
// line number); the format is always one of the reader's own texts.
using ReportHandler = std::function<void(const char* format, const char* fileName, unsigned lineNumber)>;

constexpr int kSectionLineBuffer = 255;  // one read takes at most 254 characters

// Reads the whole stream (the caller opens and closes it). The section state
// starts as startActive and becomes active exactly on a section line naming
// the wanted section (letter case ignored). After a report, reading goes on
// when continueAfterErrors, otherwise it stops with 0.
// Returns 1 when the whole file was read, 0 when reading stopped on a read
// error or (without continueAfterErrors) on a report. After a read error,
// errno still holds its cause when the call returns.
int ReadSectionFile(FILE* stream, const char* fileName, const char* section, bool startActive,
                    const AssignmentHandler& assign, const ReportHandler& report, bool continueAfterErrors);

}  // namespace zenomap

// Console and log output, and the one way of stopping the run on an error.
//
// Every message goes first to the log (while one is open), then to the
// console (standard output); both are flushed after each message. A carriage return inside a message starts a new
// output line; the prefix is written only before the first line, and every
// message ends with a newline.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

#define ZM_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

namespace zenomap {

void PrintInfo(const char* format, ...) ZM_PRINTF(1, 2);
void PrintWarning(const char* format, ...) ZM_PRINTF(1, 2);  // "Warning: "
void PrintError(const char* format, ...) ZM_PRINTF(1, 2);    // "Error: "

// Prints "Error: " and the message, flushes the log and ends the process with
// status -1 (255 as the shell sees it). Never returns.
[[noreturn]] void FatalError(const char* format, ...) ZM_PRINTF(1, 2);

// A broken internal precondition: "Assertion failed! File: %s  Line: %d\n",
// then as FatalError.
[[noreturn]] void AssertionFailed(const char* module, int line);

// Stops through AssertionFailed, naming this source file and line, unless
// the condition holds.
#define ZM_ASSERT(condition)                                    \
  do {                                                          \
    if (!(condition)) AssertionFailed(__FILE_NAME__, __LINE__); \
  } while (0)

// The common writer behind the five operations above.
void EmitMessage(const char* prefix, const char* format, va_list values) ZM_PRINTF(2, 0);
// Writes a text already formatted (without prefix or line end) exactly as
// EmitMessage writes what it formatted.
void EmitText(const char* prefix, const std::string& text);
// The text the print operations write for the format, without prefix.
std::string FormatText(const char* format, va_list values) ZM_PRINTF(1, 0);
// What FatalError does once its message is out: the log flushed, the
// process ended with status -1. Never returns.
[[noreturn]] void EndAfterFatalMessage();

// The log stream: none until the run opens zenomap.log. The caller keeps
// ownership and closes it after SetLogStream(nullptr).
void SetLogStream(FILE* log);
FILE* GetLogStream();

// Where console output goes: standard output unless a test redirects it.
void SetConsoleStream(FILE* console);
// The stream set last (null: standard output), so that a caller can put it back.
FILE* GetConsoleStream();

// Writes a finished text (prefix and newline included) straight to the log
// and the console descriptors; safe inside a signal handler.
void WriteMessageFromSignal(const char* text, std::size_t length);

// Called before every message reaches the console (none: null), so that a
// progress line on the terminal can get out of the way.
void SetBeforeConsoleOutput(void (*hook)());

// Set once an allocation has failed; from then on nothing is formatted or
// allocated again (see core/memory.h).
bool IsOutOfMemory();
void MarkOutOfMemory();
// Writes the three-line out-of-memory notice to standard error and stops
// like FatalError (exit status 255), for when not even a message can be
// formatted any more.
[[noreturn]] void StopOutOfMemory();

#ifdef ZENOMAP_FUZZING
// The fuzzing build's stops throw this instead of ending the process, so
// that a fuzz target can go on with its next input (fuzz/harness_session.cpp).
struct FatalStop {
  int status;  // the exit status the process would have had
};
#endif
// Runs the stop hook (if any), then ends the process with the status (the
// fuzzing build throws FatalStop instead).
[[noreturn]] void EndProcess(int status);
// A function that every stop runs first: the run's staged files are
// removed there. Null: none.
void SetStopHook(void (*hook)());

}  // namespace zenomap

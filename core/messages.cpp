/*
 * Formats messages into one shared buffer and writes them to the log, then the console, while
 * interrupting signals are held. The print functions go through EmitMessage to EmitText; the fatal
 * ones go on to EndProcess, which runs the stop hook first. When the buffer cannot be created or
 * grown, StopOutOfMemory writes a fixed notice that needs no formatting. WriteMessageFromSignal
 * uses only the descriptors, which SetLogStream and SetConsoleStream keep in step with the
 * streams.
 */
#include "core/messages.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "core/interrupts.h"

namespace zenomap {

namespace {

FILE* logStream = nullptr;
FILE* consoleStream = nullptr;
void (*beforeConsoleOutput)() = nullptr;
bool outOfMemory = false;
std::string* messageBuffer = nullptr;  // created at the first message
void (*stopHook)() = nullptr;
// The descriptors behind the log and the console, for messages written from
// a signal handler, which must not touch the streams.
volatile sig_atomic_t logDescriptor = -1;
volatile sig_atomic_t consoleDescriptor = STDOUT_FILENO;

constexpr char kOutOfMemoryNotice[] = "***\n*** Out of memory\n***\n";

FILE* Console() { return consoleStream ? consoleStream : stdout; }

// Writes the prefix, then each carriage-return separated piece on a line.
void WriteMessage(FILE* stream, const char* prefix, const std::string& text) {
  std::fputs(prefix, stream);
  // With the prefix "Error: ", "one\rtwo" gives the lines "Error: one" and "two": the first piece
  // stops at 3, the second starts at 4. An empty text still gives the prefix and a newline.
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\r', start);
    std::size_t stop = end == std::string::npos ? text.size() : end;
    std::fwrite(text.data() + start, 1, stop - start, stream);
    std::fputc('\n', stream);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

// Formats into the process-wide buffer, growing it for long messages so that
// nothing is cut.
ZM_PRINTF(1, 0) void FormatMessage(const char* format, va_list values) {
  va_list copy;
  // vsnprintf uses up the list it is given, so the first try gets a copy and values stays fresh
  // for a second pass.
  va_copy(copy, values);
  char small[1024];
  int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) length = 0;
  // length leaves out the terminating null, so 1023 characters fit in small and 1024 need the
  // second pass.
  if (static_cast<std::size_t>(length) < sizeof small) {
    messageBuffer->assign(small, static_cast<std::size_t>(length));
    return;
  }
  messageBuffer->assign(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(messageBuffer->data(), messageBuffer->size(), format, values);
  messageBuffer->resize(static_cast<std::size_t>(length));
}

void CreateBuffer() {
  if (outOfMemory) StopOutOfMemory();
  try {
    messageBuffer = new std::string();
    messageBuffer->reserve(1024);
  } catch (const std::bad_alloc&) {
    messageBuffer = nullptr;
    // With this set and no buffer, FatalError comes back into CreateBuffer, which then ends in
    // StopOutOfMemory instead of allocating again.
    outOfMemory = true;
    FatalError("out of memory");
  }
}

}  // namespace

void EmitMessage(const char* prefix, const char* format, va_list values) {
  if (messageBuffer == nullptr) CreateBuffer();
  try {
    FormatMessage(format, values);
  } catch (const std::bad_alloc&) {
    StopOutOfMemory();
  }
  EmitText(prefix, *messageBuffer);
}

void EmitText(const char* prefix, const std::string& text) {
  // Both streams are flushed after every message, so that the log of a run
  // that is killed shows how far it got; an interrupting signal waits until
  // the message is in both.
  InterruptsHeld held;
  if (logStream != nullptr) {
    WriteMessage(logStream, prefix, text);
    std::fflush(logStream);
  }
  if (beforeConsoleOutput != nullptr) beforeConsoleOutput();
  WriteMessage(Console(), prefix, text);
  std::fflush(Console());
}

std::string FormatText(const char* format, va_list values) {
  if (messageBuffer == nullptr) CreateBuffer();
  try {
    FormatMessage(format, values);
    // Returned as a copy, because the next message overwrites the shared buffer.
    return *messageBuffer;
  } catch (const std::bad_alloc&) {
    StopOutOfMemory();
  }
}

// Needs a last named parameter called format. It declares values in the enclosing scope, so
// FatalError gives it a block of its own, which ends before the call that does not return.
#define ZM_EMIT(prefix)                \
  va_list values;                      \
  va_start(values, format);            \
  EmitMessage(prefix, format, values); \
  va_end(values)

void PrintInfo(const char* format, ...) { ZM_EMIT(""); }
void PrintWarning(const char* format, ...) { ZM_EMIT("Warning: "); }
void PrintError(const char* format, ...) { ZM_EMIT("Error: "); }

void FatalError(const char* format, ...) {
  { ZM_EMIT("Error: "); }
  EndAfterFatalMessage();
}

void EndAfterFatalMessage() {
  if (logStream != nullptr) std::fflush(logStream);
  EndProcess(-1);
}

void AssertionFailed(const char* module, int line) {
  FatalError("Assertion failed! File: %s  Line: %d\n", module, line);
}

void SetLogStream(FILE* log) {
  logStream = log;
  logDescriptor = log != nullptr ? fileno(log) : -1;
}
FILE* GetLogStream() { return logStream; }
void SetConsoleStream(FILE* console) {
  consoleStream = console;
  // Asked of Console(), so that null brings back the descriptor of standard output.
  consoleDescriptor = fileno(Console());
}
FILE* GetConsoleStream() { return consoleStream; }
void SetBeforeConsoleOutput(void (*hook)()) { beforeConsoleOutput = hook; }

void WriteMessageFromSignal(const char* text, std::size_t length) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  const int descriptors[2] = {logDescriptor, consoleDescriptor};
  for (int descriptor : descriptors) {
    // A write may take only part: if 60 of 100 bytes go out, the next starts at 60. A descriptor
    // of -1 is skipped, and a failed write moves on to the next descriptor.
    for (std::size_t done = 0; descriptor >= 0 && done < length;) {
      const ssize_t count = write(descriptor, text + done, length - done);
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
  }
  errno = saved;
}

void SetStopHook(void (*hook)()) { stopHook = hook; }

bool IsOutOfMemory() { return outOfMemory; }
void MarkOutOfMemory() { outOfMemory = true; }

void StopOutOfMemory() {
  std::fwrite(kOutOfMemoryNotice, 1, sizeof kOutOfMemoryNotice - 1, stderr);
  // The status of every other fatal stop.
  EndProcess(-1);
}

void EndProcess(int status) {
  if (stopHook != nullptr) stopHook();
#ifdef ZENOMAP_FUZZING
  // -1 & 0xFF is 255, the status a parent process sees after std::exit(-1).
  throw FatalStop{status & 0xFF};
#else
  std::fflush(Console());
  std::exit(status);
#endif
}

}  // namespace zenomap

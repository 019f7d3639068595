/*
 * Turns an interrupting signal into removal of staged files, a one-line message and an end by that
 * same signal. One table of signals drives handler installation, the blocking mask, the pending
 * check and the printed names. A scoped holder blocks that set, so delivery waits until its
 * destructor restores the earlier mask.
 */
#include "core/interrupts.h"

#include <unistd.h>

#include <cstring>

#include "core/messages.h"
#include "core/progress_line.h"
#include "core/staging.h"

namespace zenomap {

namespace {

struct Interrupt {
  int Number;
  const char* Name;
};
const Interrupt kInterrupts[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

sigset_t InterruptSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const Interrupt& interrupt : kInterrupts) sigaddset(&set, interrupt.Number);
  return set;
}

// Appends text to the buffer without going past its end (no formatting: the
// handler may only use what is safe inside a signal handler).
void Append(char* buffer, std::size_t capacity, std::size_t& length, const char* text) {
  // The + 1 keeps room for the terminator: a 160-byte buffer takes at most 159 characters and
  // longer text is cut.
  for (; *text != '\0' && length + 1 < capacity; ++text) buffer[length++] = *text;
  buffer[length] = '\0';
}

void ReportInterrupt(int number) {
  const char* name = "a signal";
  for (const Interrupt& interrupt : kInterrupts)
    if (interrupt.Number == number) name = interrupt.Name;
  char text[160];
  std::size_t length = 0;
  Append(text, sizeof text, length, "Error: interrupted by ");
  Append(text, sizeof text, length, name);
  Append(
      text, sizeof text, length,
      StagingCommitted() ? "; the new game files were already complete\n" : "; the game files are left as they were\n");
  WriteMessageFromSignal(text, length);
}

void OnInterrupt(int number) {
  DiscardStagingFromSignal();
  WipeProgressLineFromSignal();
  ReportInterrupt(number);
  // End by the signal itself, so that whoever started the run sees it.
  signal(number, SIG_DFL);
  // A signal is blocked while its own handler runs, so without this unblocking raise would only
  // leave it pending and _exit would end the run with a plain status, 130 for SIGINT.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(number);
  _exit(128 + number);
}

void Ignore(int number) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = SIG_IGN;
  sigaction(number, &action, nullptr);
}

}  // namespace

void InstallInterruptHandlers() {
  Ignore(SIGXFSZ);
  Ignore(SIGPIPE);
  for (const Interrupt& interrupt : kInterrupts) {
    struct sigaction action;
    if (sigaction(interrupt.Number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnInterrupt;
    // Blocks all three during the handler, so a second one cannot break into the removal halfway.
    action.sa_mask = InterruptSet();
    sigaction(interrupt.Number, &action, nullptr);
  }
}

bool InterruptPending() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (const Interrupt& interrupt : kInterrupts)
    if (sigismember(&pending, interrupt.Number) == 1) return true;
  return false;
}

InterruptsHeld::InterruptsHeld() {
  const sigset_t set = InterruptSet();
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

// Restoring the saved mask instead of unblocking lets holders nest: an inner one ending leaves the
// signals held for the outer.
InterruptsHeld::~InterruptsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace zenomap

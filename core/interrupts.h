// The signals that end a run early. Ctrl-C (SIGINT), kill (SIGTERM) and a
// closed terminal (SIGHUP) remove what the run staged, print
// "Error: interrupted by SIG...; ..." and end the process by the same
// signal, which the shell reports as status 128 + its number. A file-size
// limit (SIGXFSZ) and a reader that went away (SIGPIPE) are ignored, so
// they show as failed writes instead of ending the run unannounced.
#pragma once

#include <signal.h>

namespace zenomap {

// Installs the handlers; a signal the run was started to ignore stays
// ignored.
void InstallInterruptHandlers();

// True when one of the three signals arrived while they were held.
bool InterruptPending();

// Holds the three signals back while the object lives (a signal that arrives
// meanwhile is handled when it ends), so that the game files are never
// left half replaced by a Ctrl-C.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace zenomap

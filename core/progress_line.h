// One line on standard error that shows how far long work has come. It is
// drawn only when standard error is a terminal, rewritten in place with a
// carriage return at most a few times a second, wiped before any console
// message and at the end of the work. Standard output and the log never see
// it.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace zenomap {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  struct Timing {
    Clock::duration FirstAfter;  // the work's age at the first draw
    Clock::duration Interval;    // the least time between two draws
  };

  // Draws on `stream` only when `shown`; the clock is taken from `now`.
  ProgressLine(FILE* stream, bool shown, Timing timing, Now now = Clock::now);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // True when a draw is due: shown, past FirstAfter and Interval since the
  // last draw.
  bool Due() const;
  // Replaces the line with the text (cut to the terminal's width).
  void Draw(const std::string& text);
  // Wipes the line; nothing when none is drawn.
  void Clear();
  // Time since the line was made.
  Clock::duration Elapsed() const;

 private:
  FILE* stream_;
  bool shown_;
  Timing timing_;
  Now now_;
  Clock::time_point start_;
  Clock::time_point lastDraw_;
  bool drawnOnce_ = false;
  std::size_t width_ = 0;  // of the text on the screen; 0: none
};

// Wipes the drawn line with nothing but write(), for a signal handler that
// is about to print its message on the same terminal.
void WipeProgressLineFromSignal();

// True when the file descriptor of standard error is a terminal.
bool StandardErrorIsTerminal();

// Whole seconds as "mm:ss", from an hour on as "h:mm:ss".
std::string FormatProgressTime(ProgressLine::Clock::duration elapsed);

}  // namespace zenomap

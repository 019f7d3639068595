#include "core/progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include "core/messages.h"

namespace zenomap {

namespace {

// The line on the screen, wiped before console messages.
ProgressLine* drawnLine = nullptr;
// The same line as a signal handler may see it: the descriptor it is drawn
// on (-1 when none is drawn) and its width.
volatile std::sig_atomic_t drawnDescriptor = -1;
volatile std::sig_atomic_t drawnWidth = 0;

void ClearDrawnLine() {
  if (drawnLine != nullptr) drawnLine->Clear();
}

// Columns of the terminal behind the stream, or 80 when it does not say.
std::size_t TerminalWidth(FILE* stream) {
  winsize size{};
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace

ProgressLine::ProgressLine(FILE* stream, bool shown, Timing timing, Now now)
    : stream_(stream), shown_(shown), timing_(timing), now_(std::move(now)), start_(now_()) {}

ProgressLine::~ProgressLine() { Clear(); }

bool ProgressLine::Due() const {
  if (!shown_) return false;
  const Clock::time_point now = now_();
  if (now - start_ < timing_.FirstAfter) return false;
  return !drawnOnce_ || now - lastDraw_ >= timing_.Interval;
}

void ProgressLine::Draw(const std::string& text) {
  if (!shown_) return;
  // The last column stays free: writing into it wraps on some terminals.
  const std::string shownText = text.substr(0, TerminalWidth(stream_) - 1);
  std::fflush(stdout);  // what the console holds comes first
  // Blanks cover what is left of a longer text before.
  const int rest = width_ > shownText.size() ? static_cast<int>(width_ - shownText.size()) : 0;
  std::fprintf(stream_, "\r%s%*s", shownText.c_str(), rest, "");
  std::fflush(stream_);
  width_ = std::max(width_, shownText.size());
  drawnWidth = static_cast<std::sig_atomic_t>(width_);
  drawnDescriptor = fileno(stream_);
  lastDraw_ = now_();
  drawnOnce_ = true;
  if (drawnLine != this) {
    drawnLine = this;
    SetBeforeConsoleOutput(ClearDrawnLine);
  }
}

void ProgressLine::Clear() {
  if (drawnLine == this) {
    drawnLine = nullptr;
    SetBeforeConsoleOutput(nullptr);
  }
  if (width_ == 0) return;
  drawnDescriptor = -1;
  std::fprintf(stream_, "\r%*s\r", static_cast<int>(width_), "");
  std::fflush(stream_);
  width_ = 0;
}

ProgressLine::Clock::duration ProgressLine::Elapsed() const { return now_() - start_; }

void WipeProgressLineFromSignal() {
  const int descriptor = drawnDescriptor;
  if (descriptor < 0) return;
  drawnDescriptor = -1;
  // "\r", the line's width in blanks, "\r": the same wipe as Clear, with
  // nothing but write().
  char blanks[64];
  for (char& blank : blanks) blank = ' ';
  long left = drawnWidth;
  if (write(descriptor, "\r", 1) != 1) return;
  while (left > 0) {
    const long chunk = std::min<long>(left, sizeof blanks);
    if (write(descriptor, blanks, static_cast<std::size_t>(chunk)) != chunk) return;
    left -= chunk;
  }
  (void)!write(descriptor, "\r", 1);
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

std::string FormatProgressTime(ProgressLine::Clock::duration elapsed) {
  const long seconds = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

}  // namespace zenomap

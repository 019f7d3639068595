// The progress line of long work, seen as a user sees it: on a terminal
// (a pseudo-terminal as standard error) it shows and is wiped at the end;
// with standard error redirected nothing is shown. Standard output and the
// log are the same bytes either way.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "process_runner.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Runs the program with standard error on a fresh pseudo-terminal and
// standard output on a pipe; standard input is /dev/null. The result's err
// holds what reached the terminal.
ProcessResult RunUnderTerminal(const std::vector<std::string>& arguments, const std::string& workingDirectory) {
  ProcessResult result;
  int master = -1, slave = -1, outPipe[2];
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return result;
  if (pipe(outPipe) != 0) return result;
  const pid_t child =
      process_runner_detail::StartChild(arguments, workingDirectory, outPipe[1], slave, {master, outPipe[0]});
  close(slave);
  close(outPipe[1]);
  if (child < 0) {
    close(master);
    close(outPipe[0]);
    return result;
  }
  // Once the child is gone the terminal's side reports an error instead of
  // the end; either ends the reading.
  process_runner_detail::DrainPipes(outPipe[0], master, result);
  result.status = process_runner_detail::WaitForStatus(child);
  return result;
}

// Runs the program with standard output and error on one pseudo-terminal,
// as in an interactive shell, and interrupts it with SIGINT once its
// progress line (starting with `lineStart`) has appeared. What reached the
// terminal is returned.
ProcessResult InterruptOnTerminal(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                                  const std::string& lineStart) {
  ProcessResult result;
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return result;
  const pid_t child = process_runner_detail::StartChild(arguments, workingDirectory, slave, slave, {master});
  close(slave);
  if (child < 0) {
    close(master);
    return result;
  }
  bool interrupted = false;
  char buffer[4096];
  pollfd terminal{master, POLLIN, 0};
  // A run that never shows its line is interrupted after 20 s all the same.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (poll(&terminal, 1, 100) >= 0) {
    if (!interrupted &&
        (result.err.find("\r" + lineStart) != std::string::npos || std::chrono::steady_clock::now() > deadline)) {
      kill(child, SIGINT);
      interrupted = true;
    }
    if ((terminal.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
    const ssize_t count = read(master, buffer, sizeof buffer);
    if (count <= 0) break;
    result.err.append(buffer, static_cast<std::size_t>(count));
  }
  close(master);
  result.status = process_runner_detail::WaitForStatus(child);
  return result;
}

class ProgressRun : public testing::Test {
 protected:
  // A game directory with the example settings files.
  std::string MakeGame(const std::string& name, const std::string& extraSettings = "") const {
    std::string game = base_.string() + "/" + name;
    fs::create_directory(game);
    for (const char* file : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + file, game + "/" + file);
    if (!extraSettings.empty()) {
      const std::string settings = ReadFileBytes(game + "/zenomap.src");
      WriteFileBytes(game + "/zenomap.src", settings + extraSettings);
    }
    return game;
  }
  static std::vector<std::string> Arguments(std::vector<std::string> options, const std::string& game) {
    options.insert(options.begin(), ZENOMAP_EXE);
    options.push_back(game);
    options.push_back(ZENOMAP_DATA_DIR);
    return options;
  }
  // The same run twice: with standard error on a terminal, then redirected;
  // both give the same status, standard output and log, and the redirected
  // run's standard error stays empty. The terminal's text is returned.
  std::string CompareRuns(const std::vector<std::string>& options, int status, const std::string& extraSettings = "") {
    const std::string onTerminal = MakeGame("terminal", extraSettings);
    const std::string redirected = MakeGame("redirected", extraSettings);
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult shown = RunUnderTerminal(Arguments(options, onTerminal), base_.string());
    terminalRunTook_ = std::chrono::steady_clock::now() - start;
    const ProcessResult plain = RunProcess(Arguments(options, redirected), base_.string());
    EXPECT_EQ(shown.status, status) << shown.out;
    EXPECT_EQ(plain.status, status) << plain.out;
    EXPECT_EQ(shown.out, plain.out);
    EXPECT_EQ(plain.err, "");
    const std::string log = ReadFileBytes(onTerminal + "/zenomap.log");
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log, ReadFileBytes(redirected + "/zenomap.log"));
    return shown.err;
  }
  // The terminal ends with the line wiped, "\r", blanks, "\r", right after
  // a last text that starts as given; no line end reached it.
  static void ExpectWipedLastLine(const std::string& terminal, const std::string& start) {
    EXPECT_EQ(terminal.find('\n'), std::string::npos) << terminal;
    ASSERT_GE(terminal.size(), 3u) << terminal;
    ASSERT_EQ(terminal.back(), '\r') << terminal;
    const std::size_t wipe = terminal.rfind('\r', terminal.size() - 2);
    ASSERT_NE(wipe, std::string::npos) << terminal;
    const std::string blanks = terminal.substr(wipe + 1, terminal.size() - wipe - 2);
    EXPECT_FALSE(blanks.empty());
    EXPECT_EQ(blanks.find_first_not_of(' '), std::string::npos) << terminal;
    ASSERT_GT(wipe, 0u);
    const std::size_t last = terminal.rfind('\r', wipe - 1);
    ASSERT_NE(last, std::string::npos) << terminal;
    EXPECT_EQ(terminal.compare(last + 1, start.size(), start), 0) << terminal;
  }

  TemporaryDirectory base_;
  std::chrono::steady_clock::duration terminalRunTook_{};
};

TEST_F(ProgressRun, TestModeShowsTestsDoneOnATerminal) {
  const std::string terminal = CompareRuns({"-z", "-t", "-y", "30", "-s", "3", "-r"}, 0);
  EXPECT_EQ(terminal.rfind("\rTests: 0 of 30 done, 0 successes, 00:0", 0), 0u) << terminal;
  ExpectWipedLastLine(terminal, "Tests: ");
}

// The interruption's message starts a line of its own: just before it the
// line was wiped, "\r", blanks, "\r".
void ExpectInterruptMessageOnAWipedLine(const ProcessResult& run) {
  EXPECT_EQ(run.status, 128 + SIGINT) << run.err;
  const std::size_t message = run.err.find("Error: interrupted by SIGINT");
  ASSERT_NE(message, std::string::npos) << run.err;
  ASSERT_GE(message, 3u);
  ASSERT_EQ(run.err[message - 1], '\r') << run.err;
  const std::size_t wipe = run.err.rfind('\r', message - 2);
  ASSERT_NE(wipe, std::string::npos) << run.err;
  const std::string blanks = run.err.substr(wipe + 1, message - 1 - wipe - 1);
  EXPECT_FALSE(blanks.empty()) << run.err;
  EXPECT_EQ(blanks.find_first_not_of(' '), std::string::npos) << run.err;
}

// A construction of hours on any machine: no two homeworlds fit 1000 apart,
// so every search fails at once, and the limits allow 1000 maps of 32767
// generations each. Its line shows the counters after a second; the test
// stops the run once the line is there.
TEST_F(ProgressRun, LongConstructionShowsItsCountersOnATerminal) {
  const std::string game =
      MakeGame("long", "HomeworldsRadius = 1000\nMaxMapCounter = 1000\nMaxPlanetCounter = 32767\n");
  const ProcessResult run = InterruptOnTerminal(Arguments({"-s", "1", "-r"}, game), game, "Constructing: map ");
  const std::size_t line = run.err.find("\rConstructing: map ");
  ASSERT_NE(line, std::string::npos) << run.err;
  const std::string text = run.err.substr(line + 1, run.err.find('\r', line + 1) - line - 1);
  EXPECT_TRUE(std::regex_match(
      text, std::regex("Constructing: map 1, planets [0-9]+, homeworld search [0-9]+, [0-9]{2}:[0-9]{2} elapsed *")))
      << text;
  ExpectInterruptMessageOnAWipedLine(run);
  // The line never reaches the log.
  EXPECT_EQ(ReadFileBytes(game + "/zenomap.log").find("Constructing:"), std::string::npos);
}

// Ctrl-C on a terminal that shows the progress line: the line is wiped
// before the interruption's message, which starts a line of its own.
TEST_F(ProgressRun, InterruptMessageStartsOnAWipedLine) {
  const std::string game = MakeGame("interrupted");
  const ProcessResult run =
      InterruptOnTerminal(Arguments({"-z", "-t", "-y", "1000000", "-s", "3"}, game), game, "Tests: ");
  ASSERT_NE(run.err.find("Tests: "), std::string::npos) << run.err;
  ExpectInterruptMessageOnAWipedLine(run);
}

TEST_F(ProgressRun, ShortRunShowsNothing) {
  const std::string terminal = CompareRuns({"-s", "42", "-r"}, 0);
  if (!terminal.empty() && terminalRunTook_ >= std::chrono::milliseconds(900))
    GTEST_SKIP() << "the construction took about a second here, so its line was due";
  EXPECT_EQ(terminal, "");
}

}  // namespace

}  // namespace zenomap

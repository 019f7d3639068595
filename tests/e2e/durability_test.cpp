// What a run waits for the disk for. A normal run brings every new file and
// the old files' second names to the disk before the first rename, the
// renames before the marker, the marker before it ends; --no-sync (for a
// scratch copy) and the test mode wait for nothing. The order is read from
// the system calls themselves, under strace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rerun_fixture.h"
#include "small_universe.h"

namespace zenomap {

namespace {

using namespace rerun;

const char* const kFlushCalls[] = {"fsync(", "fdatasync(", "syncfs(", "sync_file_range("};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool IsFlush(const std::string& call) {
  for (const char* name : kFlushCalls)
    if (StartsWith(call, name)) return true;
  return false;
}

// "fsync(6</path>) = 0" -> "/path": the file a call with a descriptor
// first acts on, as strace -y shows it.
std::string FirstPath(const std::string& call) {
  const std::size_t open = call.find('<'), close = call.find('>', open);
  return open == std::string::npos || close == std::string::npos ? "" : call.substr(open + 1, close - open - 1);
}

class DurabilityTest : public CompleteGameTest {
 protected:
  void SetUp() override {
    CompleteGameTest::SetUp();
    strace_ = FindOnPath("strace");
    if (strace_.empty()) GTEST_SKIP() << "no strace here (Debian: strace)";
    game_ = fs::canonical(game_).string();  // as the descriptors show it
  }

  // The system calls of a run that flush or rename, and the opening of the
  // marker, in their order; false when strace cannot trace here.
  bool TraceRun(const std::vector<std::string>& options, std::vector<std::string>& calls, ProcessResult& run) {
    const std::string trace = base_.string() + "/trace";
    const std::string traced = "trace=fsync,fdatasync,syncfs,sync_file_range,rename,renameat,renameat2,openat";
    std::vector<std::string> arguments = {strace_, "-f", "-qq", "-y", "-o", trace, "-e", traced};
    for (const std::string& argument : Arguments(game_, options)) arguments.push_back(argument);
    // LeakSanitizer cannot run under ptrace; the rest of the sanitizer can.
    ChildSetup setup;
    if (kAddressSanitizerBuild) {
      const char* options = std::getenv("ASAN_OPTIONS");
      setup.Environment.push_back("ASAN_OPTIONS=" + std::string(options != nullptr ? options : "") + ":detect_leaks=0");
    }
    run = RunProcess(arguments, base_.string(), setup);
    if (run.err.find("ptrace") != std::string::npos) return false;
    calls.clear();
    for (std::string line : small_universe::Lines(ReadFileBytes(trace))) {
      // With -f each line starts with the process id and blanks.
      const std::size_t call = line.find_first_not_of("0123456789 ");
      if (call != std::string::npos) line = line.substr(call);
      const bool marker = StartsWith(line, "openat(") && line.find("\"complete\"") != std::string::npos;
      if (IsFlush(line) || StartsWith(line, "rename") || marker) calls.push_back(line);
    }
    return true;
  }

  std::string strace_;
};

std::string Staged(const std::string& game, const std::string& name = "") {
  return game + "/" + kStaging + (name.empty() ? "" : "/" + name);
}

TEST_F(DurabilityTest, ANormalRunFlushesBeforeEachStepThatDependsOnIt) {
  std::vector<std::string> calls;
  ProcessResult run;
  if (!TraceRun({"-s", "7"}, calls, run)) GTEST_SKIP() << "strace cannot trace here: " << run.err;
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  std::size_t firstRename = calls.size(), lastRename = 0, marker = calls.size();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    if (StartsWith(calls[k], "rename") && calls[k].find("<" + game_ + ">") != std::string::npos) {
      firstRename = std::min(firstRename, k);
      lastRename = k;
    }
    if (StartsWith(calls[k], "openat(")) marker = k;
  }
  ASSERT_LT(firstRename, calls.size()) << "no rename into the game directory; strace said:\n"
                                       << run.err << "\nthe trace begins:\n"
                                       << ReadFileBytes(base_.string() + "/trace").substr(0, 2000);
  ASSERT_LT(lastRename, marker) << "no marker after the renames";
  const auto flushed = [&](std::size_t from, std::size_t to, const std::string& path) {
    for (std::size_t k = from; k < to; ++k)
      if (StartsWith(calls[k], "fsync(") && FirstPath(calls[k]) == path) return true;
    return false;
  };
  for (const std::string& name : kOutputFiles)
    EXPECT_TRUE(flushed(0, firstRename, Staged(game_, name))) << name << " is not on the disk before the renames";
  EXPECT_TRUE(flushed(0, firstRename, Staged(game_, "previous"))) << "the old files' second names";
  EXPECT_TRUE(flushed(0, firstRename, Staged(game_))) << "the staging directory's entries";
  EXPECT_TRUE(flushed(lastRename, marker, game_)) << "the renames are not on the disk before the marker";
  EXPECT_TRUE(flushed(marker, calls.size(), Staged(game_))) << "the marker is not on the disk";
  // The waits overlap: the writing of every file is started before the
  // first of them is waited for.
  std::size_t started = 0;
  for (std::size_t k = 0; k < calls.size() && !StartsWith(calls[k], "fsync("); ++k)
    if (StartsWith(calls[k], "sync_file_range(")) ++started;
  EXPECT_EQ(started, kOutputFiles.size());
}

TEST_F(DurabilityTest, NoSyncAndTheTestModeWaitForNothing) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--no-sync", "-s", "7"}, std::vector<std::string>{"-z", "-t", "-y", "2", "-s", "7"},
        std::vector<std::string>{"-z", "-m", "-y", "2", "-s", "7"}}) {
    SCOPED_TRACE(options[0] + " " + options[1]);
    std::vector<std::string> calls;
    ProcessResult run;
    if (!TraceRun(options, calls, run)) GTEST_SKIP() << "strace cannot trace here: " << run.err;
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    for (const std::string& call : calls) EXPECT_FALSE(IsFlush(call)) << call;
  }
}

}  // namespace

}  // namespace zenomap

#include "fuzz/harness_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "settings/zconfig.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

std::string gameDirectory;
pid_t directoryOwner = 0;  // the process that made it
std::string console;

void RemoveGameDirectory() {
  // A death test's child ends through exit too: the directory is not its own.
  if (getpid() != directoryOwner) return;
  std::error_code ignored;
  if (!gameDirectory.empty()) fs::remove_all(gameDirectory, ignored);
}

// Created on first use, removed when the process ends normally.
const std::string& HarnessDirectory() {
  if (gameDirectory.empty()) {
    std::string pattern = (fs::temp_directory_path() / "zm_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    gameDirectory = pattern;
    directoryOwner = getpid();
    std::atexit(RemoveGameDirectory);
  }
  return gameDirectory;
}

void EmptyDirectory(const std::string& directory) {
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) fs::remove_all(entry.path());
}

// Collects the console of one input in memory. A stop that ends the
// process meanwhile writes what was collected to standard error first.
class ConsoleCapture {
 public:
  ConsoleCapture() : stream_(open_memstream(&buffer_, &size_)) {
    SetConsoleStream(stream_);
    active_ = this;
    SetStopHook(ShowOnStandardError);
  }
  ~ConsoleCapture() {
    SetStopHook(nullptr);
    active_ = nullptr;
    SetConsoleStream(nullptr);
    if (stream_ != nullptr) std::fclose(stream_);
    console.assign(buffer_ != nullptr ? buffer_ : "", size_);
    std::free(buffer_);
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

 private:
  static void ShowOnStandardError() {
#ifndef ZENOMAP_FUZZING  // there the stop comes back to RunHarness
    if (active_ == nullptr || active_->stream_ == nullptr) return;
    std::fflush(active_->stream_);
    std::fwrite(active_->buffer_, 1, active_->size_, stderr);
    SetConsoleStream(stderr);
#endif
  }

  static inline ConsoleCapture* active_ = nullptr;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  // Declared last because members are initialized in declaration order: the initializers of
  // buffer_ and size_ must run before open_memstream is given their addresses.
  FILE* stream_;
};

bool assertionReached = false;

}  // namespace

}  // namespace zenomap

// Every call of AssertionFailed from the libraries comes here first (the
// harness library links with --wrap), so that an assertion is told apart
// from a fatal stop whose message merely echoes such a text from the input.
// The linker makes these names; NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[noreturn]] void __real__ZN7zenomap15AssertionFailedEPKci(const char* module, int line);
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[noreturn]] void __wrap__ZN7zenomap15AssertionFailedEPKci(const char* module, int line) {
  zenomap::assertionReached = true;
  __real__ZN7zenomap15AssertionFailedEPKci(module, line);
}

namespace zenomap {

void WriteGameFile(const char* name, const uint8_t* data, std::size_t size) {
  const std::string path = JoinPath(HarnessDirectory(), name);
  FILE* stream = std::fopen(path.c_str(), "wb");
  if (stream == nullptr) throw std::runtime_error("cannot write " + path);
  const bool written = size == 0 || std::fwrite(data, 1, size, stream) == size;
  if (std::fclose(stream) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

void WriteSplitInput(const char* first, const char* second, const uint8_t* data, std::size_t size) {
  std::size_t length = size >= 2 ? static_cast<std::size_t>(data[0] | data[1] << 8) : 0;
  const std::size_t offset = size >= 2 ? 2 : size;
  // For the bytes 5 0 97 98 99 the length 5 is cut to 3, so the first file gets all three bytes
  // and the second is empty. With fewer than two bytes both files are empty.
  if (length > size - offset) length = size - offset;
  WriteGameFile(first, data + offset, length);
  WriteGameFile(second, data + offset + length, size - offset - length);
}

namespace {

// The reader's Status printed; true when it failed.
bool RunReader(const std::function<void()>& setUp, const HarnessReader& reader) {
  const auto game = std::make_unique<GameData>();
  SetAllDefaults(*game);
  setUp();
  const Status said = reader(*game);
  PrintMessages(said);
  return said.Failed();
}

#ifdef ZENOMAP_FUZZING
// The fuzzing build's stops throw (core/messages.h), so that the fuzzer
// goes on after an input that reached an assertion.
bool RunReaderToAStop(const std::function<void()>& setUp, const HarnessReader& reader) {
  try {
    return RunReader(setUp, reader);
  } catch (const FatalStop&) {
    return true;
  }
}
#else
// A stop ends the process, as it ends the program.
bool RunReaderToAStop(const std::function<void()>& setUp, const HarnessReader& reader) {
  return RunReader(setUp, reader);
}
#endif

}  // namespace

HarnessOutcome RunHarness(const std::function<void()>& setUp, const HarnessReader& reader) {
  const std::string& directory = HarnessDirectory();
  EmptyDirectory(directory);
  gGameDirectory = gRootDirectory = directory;
  SetLogStream(nullptr);
  bool stopped = false;
  assertionReached = false;
  {
    ConsoleCapture capture;
    stopped = RunReaderToAStop(setUp, reader);
  }
  if (!stopped) return HarnessOutcome::Completed;
  return assertionReached ? HarnessOutcome::AssertionStop : HarnessOutcome::Stopped;
}

const std::string& LastHarnessConsole() { return console; }

}  // namespace zenomap

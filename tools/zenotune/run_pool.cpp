/*
 * Runs child programs from a bounded set of worker threads and stops them on a signal. Each worker
 * owns one slot in children, where RunProcessTo keeps the pid while it waits. The signal handler
 * and the workers share just that array and arrivedSignal, both atomic. Install the handlers
 * before starting the pool; after it returns, StopSignal tells whether it was cut short.
 */
#include "tools/zenotune/run_pool.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

namespace zenomap {

namespace {

std::atomic<int> arrivedSignal{0};
std::array<std::atomic<pid_t>, kMaxParallelJobs> children{};

// May interrupt any code, so it keeps to atomics and kill; taking a lock or memory here could
// deadlock. The signal is stored before the slots are read, which RunProcessTo relies on.
void OnStopSignal(int signal) {
  arrivedSignal.store(signal);
  for (std::atomic<pid_t>& child : children) {
    const pid_t pid = child.load();
    // Slot value 0 means no child, and kill with pid 0 would signal the tuner's own process group.
    if (pid > 0) kill(pid, SIGTERM);
  }
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The pointers lead into the given strings, which must outlive them and stay unchanged. The
// closing null is the end mark that posix_spawn expects.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The tuner's environment with the additions, an added name replacing the
// inherited one.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& additions) {
  std::vector<std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    const bool replaced = std::any_of(additions.begin(), additions.end(),
                                      [&](const std::string& added) { return added.rfind(name + "=", 0) == 0; });
    if (!replaced) environment.push_back(text);
  }
  environment.insert(environment.end(), additions.begin(), additions.end());
  return environment;
}

int WaitFor(pid_t pid, ProcessExit& exit) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // The stop handlers are installed without SA_RESTART, so a signal can interrupt the wait; it
    // is repeated until the child is reaped.
    if (errno != EINTR) return errno;
  }
  if (WIFEXITED(status)) exit.Status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) exit.Signal = WTERMSIG(status);
  return 0;
}

}  // namespace

ProcessExit RunProcessTo(const ProcessRequest& request, int slot) {
  ProcessExit exit;
  std::vector<std::string> arguments = request.Arguments;
  std::vector<std::string> environment = ChildEnvironment(request.Environment);
  std::vector<char*> argv = PointersTo(arguments);
  std::vector<char*> envp = PointersTo(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, request.OutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open of descriptor 1. Sharing one open file gives both streams a common
  // offset, so they do not overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    exit.StartError = "cannot run " + request.Arguments[0] + ": " + std::strerror(error);
    return exit;
  }
  exit.Started = true;
  children[static_cast<std::size_t>(slot)].store(pid);
  // A signal that came before the pid was stored found the slot empty. Checking after the store
  // catches that case and ends the new child.
  if (arrivedSignal.load() != 0) kill(pid, SIGTERM);
  if (const int waitError = WaitFor(pid, exit); waitError != 0)
    exit.StartError = std::string("cannot wait for zenomap: ") + std::strerror(waitError);
  children[static_cast<std::size_t>(slot)].store(0);
  return exit;
}

void RunInPool(std::size_t count, int parallel, const std::function<void(std::size_t index, int slot)>& job,
               const std::function<void(std::size_t done, std::size_t count)>& progress) {
  std::atomic<std::size_t> next{0};
  std::mutex progressLock;
  std::size_t done = 0;
  const auto work = [&](int slot) {
    while (arrivedSignal.load() == 0) {
      // Hands every index to one worker only; workers that draw a number past the end stop.
      const std::size_t index = next.fetch_add(1);
      if (index >= count) return;
      job(index, slot);
      const std::lock_guard<std::mutex> lock(progressLock);
      progress(++done, count);
    }
  };
  // Clamping before the cast keeps a negative number from becoming huge. Three jobs with parallel
  // 8 start 3 threads, and no jobs start none.
  const int workers = static_cast<int>(
      std::min<std::size_t>(count, static_cast<std::size_t>(std::clamp(parallel, 1, kMaxParallelJobs))));
  std::vector<std::thread> threads;
  for (int slot = 0; slot < workers; ++slot) threads.emplace_back(work, slot);
  for (std::thread& thread : threads) thread.join();
}

void InstallStopHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

int StopSignal() { return arrivedSignal.load(); }

void EndByStopSignal() {
  const int signal = arrivedSignal.load();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  // Without the default action, raise would just run OnStopSignal again.
  sigaction(signal, &action, nullptr);
  raise(signal);
  // Reached only if raise did not end the process; SIGINT, number 2, then gives status 130.
  _exit(128 + signal);
}

}  // namespace zenomap

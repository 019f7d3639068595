// Runs a program as a child process in a given working directory and
// captures its standard output, standard error and exit status. For the
// end-to-end tests that drive the built zenomap.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_directory.h"

struct ProcessResult {
  int status = -1;  // exit status 0..255; 128 + signal number when killed
  std::string out;  // standard output
  std::string err;  // standard error
};

// What the child gets beside its arguments.
struct ChildSetup {
  std::vector<std::string> Environment;  // NAME=value entries added to the environment
  long long FileSizeLimit = -1;          // RLIMIT_FSIZE in bytes; -1 leaves it
  long long AddressSpaceLimit = -1;      // RLIMIT_AS in bytes; -1 leaves it
};

// True in a sanitizer build, whose shadow memory needs far more address
// space than any small RLIMIT_AS allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizerBuild = true;
#else
constexpr bool kAddressSanitizerBuild = false;
#endif
#else
constexpr bool kAddressSanitizerBuild = false;
#endif

// In the child after fork: the environment entries and the limits.
inline void ApplyChildSetup(const ChildSetup& setup) {
  for (const std::string& entry : setup.Environment) {
    const std::size_t equals = entry.find('=');
    setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
  }
  if (setup.FileSizeLimit >= 0) {
    const rlimit limit = {static_cast<rlim_t>(setup.FileSizeLimit), static_cast<rlim_t>(setup.FileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (setup.AddressSpaceLimit >= 0) {
    const rlimit limit = {static_cast<rlim_t>(setup.AddressSpaceLimit), static_cast<rlim_t>(setup.AddressSpaceLimit)};
    setrlimit(RLIMIT_AS, &limit);
  }
}

namespace process_runner_detail {

// Reads both pipes until each is closed, so that neither can fill and block
// the child.
inline void DrainPipes(int outFd, int errFd, ProcessResult& result) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* targets[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        targets[i]->append(buffer, static_cast<std::size_t>(count));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

// Starts arguments[0] (a path; no shell, no search) in workingDirectory with
// standard input /dev/null and standard output and error on the given
// descriptors, closing the others named in the child. The child's id, or -1.
inline pid_t StartChild(const std::vector<std::string>& arguments, const std::string& workingDirectory, int outFd,
                        int errFd, std::initializer_list<int> closeInChild, const ChildSetup& setup = {}) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int input = open("/dev/null", O_RDONLY);
    dup2(input, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    for (int fd : closeInChild) close(fd);
    if (chdir(workingDirectory.c_str()) != 0) _exit(126);
    ApplyChildSetup(setup);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

// The exit status 0..255 of the child; 128 + signal number when killed.
inline int WaitForStatus(pid_t child) {
  int waitStatus = 0;
  if (waitpid(child, &waitStatus, 0) != child) return -1;
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

}  // namespace process_runner_detail

// Runs arguments[0] (a path; no shell, no search) with the given arguments
// in workingDirectory. Standard input is /dev/null.
inline ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                                const ChildSetup& setup = {}) {
  ProcessResult result;
  int outPipe[2], errPipe[2];
  if (arguments.empty() || pipe(outPipe) != 0) return result;
  if (pipe(errPipe) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return result;
  }
  const pid_t child = process_runner_detail::StartChild(arguments, workingDirectory, outPipe[1], errPipe[1],
                                                        {outPipe[0], errPipe[0]}, setup);
  close(outPipe[1]);
  close(errPipe[1]);
  if (child < 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return result;
  }
  process_runner_detail::DrainPipes(outPipe[0], errPipe[0], result);
  result.status = process_runner_detail::WaitForStatus(child);
  return result;
}

// A fresh temporary directory, removed with everything in it at the end.
using TemporaryDirectory = TempDirectory;

// The program of that name on the PATH (an optional tool a test needs); ""
// when there is none.
inline std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream directories(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    std::string candidate = directory + "/" + name;
    if (!directory.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

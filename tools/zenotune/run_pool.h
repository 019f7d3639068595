// Child processes of the tuner: one program run with its output in a file,
// and a bounded pool of workers that run jobs side by side. A stop signal
// (interrupt, terminate, hang-up) ends the running children and lets no new
// job start.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zenomap {

// At most this many jobs run at once.
constexpr int kMaxParallelJobs = 256;

struct ProcessRequest {
  std::vector<std::string> Arguments;    // [0]: the program's path
  std::vector<std::string> Environment;  // "NAME=value" added to the tuner's own
  std::string OutputPath;                // standard output and error go here
};

struct ProcessExit {
  bool Started = false;
  std::string StartError;  // why it did not start
  int Status = 0;          // exit status when it ended normally
  int Signal = 0;          // the signal that ended it, or 0
};

// Runs the program (standard input /dev/null) and waits for it. slot
// (0..kMaxParallelJobs-1) names the worker, so that a stop signal can reach
// the child.
ProcessExit RunProcessTo(const ProcessRequest& request, int slot);

// Calls job(index, slot) for every index 0..count-1 on at most `parallel`
// worker threads, each index once; slot is the worker's number. Calls
// progress(done, count) after each job, one call at a time. Returns when
// every job has finished, or when a stop signal arrived and the running jobs
// have ended.
void RunInPool(std::size_t count, int parallel, const std::function<void(std::size_t index, int slot)>& job,
               const std::function<void(std::size_t done, std::size_t count)>& progress);

// Catches the stop signals from now on.
void InstallStopHandlers();
// The stop signal that arrived, or 0.
int StopSignal();
// Ends the process as the stop signal would have.
[[noreturn]] void EndByStopSignal();

}  // namespace zenomap

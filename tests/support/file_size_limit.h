// A limit on the size of every file this process (and any child it starts
// meanwhile) writes, for write failures that show at a chosen byte: a write
// past the limit fails with EFBIG, since SIGXFSZ is ignored while the limit
// holds. A file one byte longer than the limit fails on its last buffered
// bytes, that is when it is closed.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace zenomap {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    active_ = (saved_.rlim_max == RLIM_INFINITY || bytes <= saved_.rlim_max) && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (previous_ == SIG_ERR) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set (a lower hard limit).
  bool Active() const { return active_; }

 private:
  rlimit saved_{};
  sighandler_t previous_ = SIG_ERR;
  bool active_ = false;
};

}  // namespace zenomap

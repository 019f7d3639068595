/*
 * Turns the text of a fault plan into named faults and numbered step faults, and carries them out
 * while files are written. SetFaultPlan installs a plan and restarts the counters; callers then
 * report their steps through TakeFaultStep, which counts them and answers with an error number or
 * raises a signal. OpenFaultStream builds a stdio stream on fopencookie, so that the write and
 * close callbacks ask the plan before touching the descriptor. The plan, its active flag and the
 * counters are shared by the whole process, so a plan has to be set before the steps it is meant
 * to hit.
 */
#include "core/fault_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "core/messages.h"

namespace zenomap {

namespace {

enum class NamedKind { Full, Limit, Close, Open, Sync };

struct NamedFault {
  NamedKind Kind;
  std::string Name;
  long long Bytes = 0;  // Limit only
};

// One entry with '@': "fail@3" gives Signal 0, Kind -1, Number 3; "SIGTERM@write:2" gives Kind 1
// (write), Number 2.
struct StepFault {
  int Signal = 0;  // 0: the step fails instead
  int Kind = -1;   // a FaultStep, or -1 for a step of any kind
  long long Number = 0;
};

struct Plan {
  std::vector<NamedFault> Named;
  std::vector<StepFault> Steps;
};

constexpr int kKinds = 4;
// Indexed by the value of FaultStep, so the order here must be that of the enum; ParseStep stores
// the index and StepMatches compares it with the cast enum.
const char* const kKindNames[kKinds] = {"open", "write", "close", "commit"};

struct SignalName {
  const char* Name;
  int Number;
};
const SignalName kSignals[] = {
    {"SIGKILL", SIGKILL}, {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGSTOP", SIGSTOP}};

Plan plan;
bool active = false;
// Both counters move only for counted steps while a plan is active; SetFaultPlan sets them back to
// 0.
long long stepsTaken = 0;
long long stepsOfKind[kKinds] = {};

// Accepts digits only, so a sign or a space is refused. The limit of 15 digits keeps std::stoll
// within range, so it cannot throw. Zero passes: it is a valid byte limit, and ParseStep rules it
// out for step numbers.
bool ReadCount(const std::string& text, long long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 15) return false;
  value = std::stoll(text);
  return true;
}

bool ParseStep(const std::string& text, StepFault& fault) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return ReadCount(text, fault.Number) && fault.Number > 0;
  const std::string kind = text.substr(0, colon);
  for (int k = 0; k < kKinds; ++k)
    if (kind == kKindNames[k]) fault.Kind = k;
  return fault.Kind >= 0 && ReadCount(text.substr(colon + 1), fault.Number) && fault.Number > 0;
}

// Needs an entry that contains '@', which ParsePlan has checked. An action that is neither "fail"
// nor a full name of kSignals leaves Signal at 0 and refuses the entry.
bool ParseStepEntry(const std::string& entry, Plan& parsed) {
  const std::size_t at = entry.find('@');
  const std::string action = entry.substr(0, at);
  StepFault fault;
  if (action != "fail") {
    for (const SignalName& signal : kSignals)
      if (action == signal.Name) fault.Signal = signal.Number;
    if (fault.Signal == 0) return false;
  }
  if (!ParseStep(entry.substr(at + 1), fault)) return false;
  parsed.Steps.push_back(fault);
  return true;
}

bool ParseNamedEntry(const std::string& entry, Plan& parsed) {
  struct Prefix {
    const char* Text;
    NamedKind Kind;
  };
  static const Prefix kPrefixes[] = {{"full:", NamedKind::Full},
                                     {"limit:", NamedKind::Limit},
                                     {"close:", NamedKind::Close},
                                     {"open:", NamedKind::Open},
                                     {"sync:", NamedKind::Sync}};
  for (const Prefix& prefix : kPrefixes) {
    if (entry.rfind(prefix.Text, 0) != 0) continue;
    NamedFault fault{prefix.Kind, entry.substr(std::strlen(prefix.Text))};
    if (fault.Kind == NamedKind::Limit) {
      // Split at the last colon, so the name itself may hold colons: "limit:a:b:100" limits "a:b"
      // to 100 bytes.
      const std::size_t colon = fault.Name.rfind(':');
      if (colon == std::string::npos || !ReadCount(fault.Name.substr(colon + 1), fault.Bytes)) return false;
      fault.Name.resize(colon);
    }
    if (fault.Name.empty()) return false;
    parsed.Named.push_back(fault);
    return true;
  }
  return false;
}

bool ParsePlan(const std::string& text, Plan& parsed) {
  // The bound is <= so that an empty piece after a trailing comma is still parsed, and refused:
  // "fail@1," is no plan.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(start, end - start);
    const bool ok =
        entry.find('@') != std::string::npos ? ParseStepEntry(entry, parsed) : ParseNamedEntry(entry, parsed);
    if (!ok) return false;
    start = end + 1;
  }
  return true;
}

const NamedFault* FindNamed(NamedKind kind, const char* name) {
  for (const NamedFault& fault : plan.Named)
    if (fault.Kind == kind && fault.Name == name) return &fault;
  return nullptr;
}

// Compares with counters that already include the current step, so numbers start at 1.
bool StepMatches(const StepFault& fault, FaultStep kind) {
  if (fault.Kind < 0) return fault.Number == stepsTaken;
  return fault.Kind == static_cast<int>(kind) && fault.Number == stepsOfKind[fault.Kind];
}

// ---- Streams whose writes and close go through the plan ----

struct FaultCookie {
  int Descriptor;
  std::string Name;
  bool Counted;
};

// The streams still open. A stream the process never closes (the log of a
// run that stops) stays reachable from here until the very end, so the list
// itself is never destroyed.
// Several threads of a tool may write files at once.
std::vector<FaultCookie*>& OpenCookies() {
  static std::vector<FaultCookie*>* cookies = new std::vector<FaultCookie*>();
  return *cookies;
}
std::mutex cookiesInUse;

void RememberCookie(FaultCookie* cookie) {
  const std::lock_guard<std::mutex> held(cookiesInUse);
  OpenCookies().push_back(cookie);
}

// Also frees the cookie, so the caller must not use it afterwards.
void ForgetCookie(FaultCookie* cookie) {
  const std::lock_guard<std::mutex> held(cookiesInUse);
  std::vector<FaultCookie*>& cookies = OpenCookies();
  for (std::size_t i = 0; i < cookies.size(); ++i)
    if (cookies[i] == cookie) {
      cookies.erase(cookies.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  delete cookie;
}

// Where the next write lands: the end for a file opened for appending.
off_t WritePosition(int descriptor) {
  struct stat status;
  // With O_APPEND the kernel writes at the end whatever the descriptor's offset is, so the file
  // size is the position that counts.
  if ((fcntl(descriptor, F_GETFL) & O_APPEND) != 0 && fstat(descriptor, &status) == 0) return status.st_size;
  return lseek(descriptor, 0, SEEK_CUR);
}

// How many of the bytes may be written; error is the reason for the rest.
std::size_t AllowedBytes(const FaultCookie& cookie, std::size_t size, int& error) {
  // The step is counted first, even when a full: or limit: fault then stops the write, so named
  // faults do not shift the step numbers.
  error = TakeFaultStep(FaultStep::Write, cookie.Name.c_str(), cookie.Counted);
  if (error == 0 && FindNamed(NamedKind::Full, cookie.Name.c_str()) != nullptr) error = ENOSPC;
  if (error != 0) return 0;
  const NamedFault* limit = FindNamed(NamedKind::Limit, cookie.Name.c_str());
  if (limit == nullptr) return size;
  // With a limit of 100, a position of 96 and 10 bytes to write, room is 4: four bytes go out and
  // error is EFBIG for the other six.
  const long long room = limit->Bytes - static_cast<long long>(WritePosition(cookie.Descriptor));
  if (room >= static_cast<long long>(size)) return size;
  error = EFBIG;
  return room <= 0 ? 0 : static_cast<std::size_t>(room);
}

// Returns how many bytes were written; fewer than asked marks the stream's
// error, as a failed write of a plain file does.
ssize_t CookieWrite(void* data, const char* buffer, std::size_t size) {
  const FaultCookie& cookie = *static_cast<FaultCookie*>(data);
  int error = 0;
  const std::size_t allowed = AllowedBytes(cookie, size, error);
  std::size_t done = 0;
  while (done < allowed) {
    const ssize_t count = write(cookie.Descriptor, buffer + done, allowed - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return static_cast<ssize_t>(done);
    done += static_cast<std::size_t>(count);
  }
  // Set after the loop, since the writes before it may have changed errno. A short count, not a
  // negative one, is how fopencookie learns of a failed write.
  if (error != 0) errno = error;
  return static_cast<ssize_t>(done);
}

ssize_t CookieRead(void* data, char* buffer, std::size_t size) {
  const FaultCookie& cookie = *static_cast<FaultCookie*>(data);
  return read(cookie.Descriptor, buffer, size);
}

// The new position goes back through the offset pointer, as fopencookie requires.
int CookieSeek(void* data, off64_t* offset, int whence) {
  const FaultCookie& cookie = *static_cast<FaultCookie*>(data);
  const off_t result = lseek(cookie.Descriptor, static_cast<off_t>(*offset), whence);
  if (result < 0) return -1;
  *offset = result;
  return 0;
}

int CookieClose(void* data) {
  FaultCookie* cookie = static_cast<FaultCookie*>(data);
  int error = TakeFaultStep(FaultStep::Close, cookie->Name.c_str(), cookie->Counted);
  if (error == 0 && FindNamed(NamedKind::Close, cookie->Name.c_str()) != nullptr) error = EIO;
  // The descriptor is closed even when a fault is planned, so a failed close leaks nothing; errno
  // is set last because close may change it.
  const int closed = close(cookie->Descriptor);
  ForgetCookie(cookie);
  if (error != 0) errno = error;
  return error != 0 ? -1 : closed;
}

}  // namespace

bool SetFaultPlan(const char* text) {
  // Parsed into a local plan, so a text that fails halfway leaves no part of it installed.
  Plan parsed;
  active = false;
  plan = Plan{};
  stepsTaken = 0;
  for (long long& count : stepsOfKind) count = 0;
  if (text == nullptr || *text == '\0') return true;
  if (!ParsePlan(text, parsed)) return false;
  plan = parsed;
  active = true;
  return true;
}

void LoadFaultPlanFromEnvironment() {
  const char* armed = std::getenv(kTestHooksVariable);
  if (armed == nullptr || std::strcmp(armed, "1") != 0) return;
  const char* text = std::getenv(kFaultPlanVariable);
  // A null text counts as no plan and succeeds, so the message is reached only with a real string.
  if (!SetFaultPlan(text)) FatalError("%s holds no fault plan: '%s'", kFaultPlanVariable, text);
}

bool FaultPlanActive() { return active; }

int TakeFaultStep(FaultStep kind, const char* name, bool counted) {
  if (!active) return 0;
  int error = 0;
  // Checked before the counted test, so open: faults also hit files whose steps are not numbered.
  if (kind == FaultStep::Open && FindNamed(NamedKind::Open, name) != nullptr) error = EACCES;
  if (!counted) return error;
  ++stepsTaken;
  ++stepsOfKind[static_cast<int>(kind)];
  // Goes through all entries, so a signal and a failure planned for the same step both take
  // effect; if the signal's handler returns, the step goes on with the error found. A fail entry
  // replaces EACCES with EIO.
  for (const StepFault& fault : plan.Steps) {
    if (!StepMatches(fault, kind)) continue;
    if (fault.Signal != 0)
      raise(fault.Signal);
    else
      error = EIO;
  }
  return error;
}

int PlannedSyncError(const char* name) { return active && FindNamed(NamedKind::Sync, name) != nullptr ? EIO : 0; }

FILE* OpenFaultStream(int descriptor, const char* mode, const char* name, bool counted) {
  if (!active) {
    FILE* stream = fdopen(descriptor, mode);
    if (stream == nullptr) close(descriptor);
    return stream;
  }
  FaultCookie* cookie = new FaultCookie{descriptor, name, counted};
  const cookie_io_functions_t functions = {CookieRead, CookieWrite, CookieSeek, CookieClose};
  // From here CookieClose frees the cookie and closes the descriptor; if no stream can be made,
  // both are released below instead.
  RememberCookie(cookie);
  FILE* stream = fopencookie(cookie, mode, functions);
  if (stream == nullptr) {
    close(descriptor);
    ForgetCookie(cookie);
  }
  return stream;
}

}  // namespace zenomap

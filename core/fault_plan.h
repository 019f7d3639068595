// Test hook: planned faults in the files a run writes. It exists for the
// tests of the write-out (every failure must leave the game as it was) and
// is not a user feature. A plan comes from SetFaultPlan or from the
// environment variable ZENOMAP_TEST_FAULT, which is read only while
// ZENOMAP_TEST_HOOKS is "1" as well: a stray value of the plan alone changes
// nothing. Without a plan nothing here has any effect and files are plain
// streams.
//
// A plan is a comma-separated list of entries:
//   full:NAME          every write to NAME fails (ENOSPC), as on a full disk
//   limit:NAME:BYTES   NAME cannot grow past BYTES (EFBIG), as under a file
//                      size limit; with BYTES just below the file's size only
//                      the last buffered bytes fail, when the file is closed
//   close:NAME         every write to NAME works, its close fails (EIO)
//   open:NAME          NAME cannot be opened for writing (EACCES)
//   sync:NAME          the staged NAME cannot be flushed to the disk (EIO)
//                      before it replaces the game's file
//   fail@STEP          that step of the write-out fails (EIO)
//   SIGxxx@STEP        that step raises the signal (KILL, INT, TERM, HUP,
//                      STOP) before it is done
// STEP is a number n (the n-th step of any kind) or KIND:n (the n-th step
// of one kind: open, write, close or commit). The steps of the write-out
// are, in their order: opening a file, each block of bytes that reaches a
// file and closing it (a file that is appended to is first copied, in the
// same steps); then, when the staged files replace the game's, setting
// aside each old file, each rename or removal, writing the marker of a
// complete replacement and removing the staging directory. The log is not
// counted.
#pragma once

#include <cstdio>

namespace zenomap {

enum class FaultStep { Open, Write, Close, Commit };

constexpr const char* kFaultPlanVariable = "ZENOMAP_TEST_FAULT";
constexpr const char* kTestHooksVariable = "ZENOMAP_TEST_HOOKS";

// Replaces the plan ("" or null: no plan). Returns false, keeping no plan,
// when the text is not a plan.
bool SetFaultPlan(const char* text);
// While ZENOMAP_TEST_HOOKS is "1", the plan of ZENOMAP_TEST_FAULT (none
// when it is unset or empty); stops the run when it holds no plan. Without
// the switch the plan stays as it is (none, unless a test set one).
void LoadFaultPlanFromEnvironment();
bool FaultPlanActive();

// Counts one step on the named file (counted: false for the log, whose
// steps are not numbered) and carries out what the plan says for it: a
// planned signal is raised; the result is 0 or the error number the step
// fails with.
int TakeFaultStep(FaultStep kind, const char* name, bool counted = true);

// The error the plan gives the flush of the named file to the disk, or 0.
// A flush is no step: planning one shifts no step's number.
int PlannedSyncError(const char* name);

// A stream over an open descriptor whose writes and close go through the
// plan (mode as for fdopen). Takes over the descriptor; null when the
// stream cannot be made (the descriptor is then closed).
FILE* OpenFaultStream(int descriptor, const char* mode, const char* name, bool counted);

}  // namespace zenomap

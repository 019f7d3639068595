// The run sequence of one zenomap invocation.
#pragma once

namespace zenomap {

// Runs the whole program; returns the exit status of a normal end (fatal
// stops end the process from inside).
int RunZenomap(int argc, char** argv);

}  // namespace zenomap

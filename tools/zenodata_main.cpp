// zenodata: builds the game data files from their text sources and back.
#include <signal.h>

#include <cstdio>

#include "core/memory.h"
#include "core/messages.h"
#include "tools/zenodata.h"

int main(int argc, char** argv) {
  zenomap::InstallOutOfMemoryHandler();
  // A limit on the size of files shows as a write that fails, with its
  // message, instead of ending the program halfway through a file.
  signal(SIGXFSZ, SIG_IGN);
  // The build runs the compiler: its output is its faults, on standard error.
  zenomap::SetConsoleStream(stderr);
  // A file that cannot be opened at all (an output name that is a FIFO, a
  // directory without write permission) stops the tool with its message;
  // for the tool that is a failed conversion like any other, status 1.
  zenomap::SetFatalStopsThrow(true);
  try {
    return zenomap::RunZenodata(argc, argv);
  } catch (const zenomap::FatalStop&) {
    return 1;
  }
}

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
  return zenomap::RunZenodata(argc, argv);
}

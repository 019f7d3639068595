// zenodata: builds the game data files from their text sources and back.
#include <cstdio>

#include "core/memory.h"
#include "core/messages.h"
#include "tools/zenodata.h"

int main(int argc, char** argv) {
  zenomap::InstallOutOfMemoryHandler();
  // The build runs the compiler: its output is its faults, on standard error.
  zenomap::SetConsoleStream(stderr);
  return zenomap::RunZenodata(argc, argv);
}

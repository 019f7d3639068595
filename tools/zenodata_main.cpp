// zenodata: builds the game data files from their text sources and back.
#include <cstdio>

#include "core/memory.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "tools/zenodata.h"

int main(int argc, char** argv) {
  InstallOutOfMemoryHandler();
  // The build runs the compiler: its output is its faults, on standard error.
  SetConsoleStream(stderr);
  SkipDataStoreBanner();
  DataStoreInit();
  int status = RunZenodata(argc, argv);
  DataStoreExit();
  return status;
}

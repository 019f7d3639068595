// zenodata: builds the game data files from their text sources and back.
#include "core/memory.h"
#include "gamedata/datastore.h"
#include "tools/zenodata.h"

int main(int argc, char** argv) {
  InstallOutOfMemoryHandler();
  DataStoreInit();
  int status = RunZenodata(argc, argv);
  DataStoreExit();
  return status;
}

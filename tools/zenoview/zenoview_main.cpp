// zenoview: the picture of a universe, its fairness and the text form of its
// files.
#include "core/memory.h"
#include "core/messages.h"
#include "tools/zenoview/zenoview.h"

int main(int argc, char** argv) {
  zenomap::InstallOutOfMemoryHandler();
  // A reader's fatal stop ends one file or one picture, with status 1.
  zenomap::SetFatalStopsThrow(true);
  return zenomap::RunZenoview(argc, argv);
}

// zenoview: the picture of a universe, its fairness and the text form of its
// files.
#include "core/memory.h"
#include "tools/zenoview/zenoview.h"

int main(int argc, char** argv) {
  zenomap::InstallOutOfMemoryHandler();
  return zenomap::RunZenoview(argc, argv);
}

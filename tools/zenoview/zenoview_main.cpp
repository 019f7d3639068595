// zenoview: the picture of a universe and the text form of its files.
#include "core/memory.h"
#include "tools/zenoview/zenoview.h"

int main(int argc, char** argv) {
  InstallOutOfMemoryHandler();
  return RunZenoview(argc, argv);
}

#include <cstdio>
#include <cstring>

#include "tools/zenodata.h"

int RunZenodata(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "compile") == 0)
    return CompileGameData(argv[2], argv[3]) ? 0 : 1;
  if (argc == 4 && std::strcmp(argv[1], "decompile") == 0)
    return DecompileGameData(argv[2], argv[3]) ? 0 : 1;
  std::fprintf(stderr,
               "usage: zenodata compile SOURCE_DIR OUTPUT_DIR\n"
               "       zenodata decompile DATA_DIR OUTPUT_DIR\n"
               "compile turns the text sources (hullspec.txt, engspec.txt, beamspec.txt,\n"
               "torpspec.txt, truehull.txt, racenames.txt, planetnames.txt) into the game's\n"
               "data files; decompile turns data files back into text sources.\n");
  return 2;
}

// zenotune: finds the settings that work, on every core.
#include "tools/zenotune/zenotune.h"

int main(int argc, char** argv) { return zenomap::RunZenotune(argc, argv); }

// The texts the program prints about itself: the help text, the version
// block and the title line.
#pragma once

namespace zenomap {

// The 24 lines of the help text, each through PrintInfo.
void PrintHelpText();

// The five lines of -v and --version, each through PrintInfo: "zenomap
// 3.10g" (the form of every program of the project), the data store's
// version line, the title line, the compiler version and the build date and
// time.
void PrintVersionBlock();

// "ZENOMAP - Kelvora Tessel Scenario Master v3.10g" through PrintInfo.
void PrintTitleLine();

}  // namespace zenomap

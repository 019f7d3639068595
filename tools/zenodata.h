// The data tool: compiles the text sources of the game data (data/*.txt)
// into the host's binary files through the data store's writers, and turns
// binary files back into text through its readers.
#pragma once

#include <string>

namespace zenomap {

struct GameData;

// Reads every text source in sourceDir, checks all of them, and only when
// every one is sound writes the binary files into outputDir (created when
// absent), each whole or not at all and never through a link at its name
// (the store's writers write it as an output stream, core/output_file.h).
// Prints each fault with file and line; false when any was found or a file
// could not be written. The tables are filled in data (a fresh GameData in
// the tool).
bool CompileGameData(GameData& data, const std::string& sourceDir, const std::string& outputDir);

// Reads every binary file in dataDir and writes its text form into outputDir
// (created when absent) through WriteOutputFile. False after a message when
// a file is missing, short or cannot be written. The hull word that no operation reads is not carried,
// and a blank race name comes back as "NoName".
// The files are read into data (a fresh GameData in the tool).
bool DecompileGameData(GameData& data, const std::string& dataDir, const std::string& outputDir);

// The command line: "zenodata compile SOURCES OUTPUT",
// "zenodata decompile DATA OUTPUT", --help or --version. Returns the exit
// status: 0 on success, help and version (their text on standard output), 1
// when the conversion failed (the faults went to the console stream), 2 for a
// wrong command line (the reason and the usage on standard error).
int RunZenodata(int argc, char** argv);

}  // namespace zenomap

// The viewer: "zenoview [OPTIONS] GameDirectory [RootDirectory]" draws the
// universe of a game directory as an SVG or PNG picture or an HTML report,
// or prints its fairness table; "zenoview --text [--format F] FILE..."
// prints the game's binary files as text.
#pragma once

#include <cstdio>

namespace zenomap {

// Runs the command line and returns the exit status: 0 on success (help and
// version included), 1 when a file could not be read or written (after a
// message naming it), 2 for a wrong command line (after the reason and the
// usage on err). Results (records, the fairness table, help, version) go to
// out; the messages of the data store's readers and the viewer's errors go
// to err, which it leaves as the console stream. Starts and ends the data
// store itself.
int RunZenoview(int argc, char** argv, FILE* out = stdout, FILE* err = stderr);

// Where the picture goes without --svg, --png, --html or --fairness: this
// name in the game directory (handout-N.svg for --player N).
constexpr const char* kDefaultPictureName = "universe.svg";

}  // namespace zenomap

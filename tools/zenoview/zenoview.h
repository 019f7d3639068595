// The viewer: "zenoview [--svg OUT.svg] GameDirectory [RootDirectory]"
// draws the universe of a game directory as an SVG picture, and
// "zenoview --text FILE..." prints the game's binary files as text.
#pragma once

// Runs the command line and returns the exit status: 0 on success, 1 when a
// file could not be read or written (after a message naming it), 2 for a
// wrong command line (after the usage text). Starts and ends the data store
// itself.
int RunZenoview(int argc, char** argv);

// Where the picture goes without --svg: this name in the game directory.
constexpr const char* kDefaultPictureName = "universe.svg";

// zenotune: runs the real zenomap in test mode over a range of settings
// values, in private copies of the game directory on every core, and shows
// how often each value succeeds.
#pragma once

namespace zenomap {

// The whole program: 0 after the table, 2 for a wrong command line (an
// unknown option, key or range among them; nothing has run then), 1 for
// other errors.
int RunZenotune(int argc, char** argv);

}  // namespace zenomap

// The image tools that some mask tests use to make their files the way a
// game master would: ImageMagick's convert and netpbm's pgmramp. Tests skip
// with the reason when a tool is absent; nothing here installs anything.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zenomap {

// The first line the shell command prints (stderr discarded), "" when it
// cannot run.
inline std::string FirstOutputLine(const std::string& command) {
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return "";
  char line[256] = {};
  if (std::fgets(line, sizeof line, pipe) == nullptr) line[0] = '\0';
  pclose(pipe);
  return line;
}

// True when "convert" is ImageMagick's (a stand-in of another make does not
// count).
inline bool ImageMagickPresent() { return FirstOutputLine("convert -version").rfind("Version: ImageMagick", 0) == 0; }

// True when netpbm's pgmramp runs.
inline bool NetpbmPresent() { return FirstOutputLine("pgmramp -maxval 65535 -lr 2 1 | head -c 2") == "P5"; }

// Runs a shell command in the directory; true when it exits with 0.
inline bool RunShellIn(const std::string& directory, const std::string& command) {
  return std::system(("cd '" + directory + "' && " + command + " 2>/dev/null").c_str()) == 0;
}

}  // namespace zenomap

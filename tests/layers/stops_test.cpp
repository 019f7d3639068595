// Only the program (app/) and the tools print and stop: the libraries below
// them return what they have to say in a Status (core/status.h) or say it
// through the MessageSink they are given. core/ is the console and the stop
// itself, and keeps the stops that no caller could act on: out of memory
// and broken assertions. This test reads every source of the libraries the
// build declares (library_links.txt) for the calls that print or stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layers/folder_sources.h"
#include "support/temporary_directory.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// The calls of core/messages.h and core/status.h that print on the console
// or end the process; none belongs in a library below app/.
const std::set<std::string> kPrintingCalls = {"PrintInfo",       "PrintWarning",
                                              "PrintError",      "FatalError",
                                              "PrintMessages",   "PrintedOk",
                                              "EmitMessage",     "EmitText",
                                              "EndProcess",      "EndAfterFatalMessage",
                                              "StopOutOfMemory", "PrintMessagesAndStopOnFailure"};

// Of those, the ones that core/ may not make either: an error printed or a
// stop (core prints what it is asked to print, and its stop hook what the
// staging says at a stop).
const std::set<std::string> kStoppingCalls = {"PrintError",      "FatalError",
                                              "EndProcess",      "EndAfterFatalMessage",
                                              "StopOutOfMemory", "PrintMessagesAndStopOnFailure"};

// The stops core/ keeps, each with why it stays.
struct AllowedStop {
  const char* file;  // below the source root
  const char* call;  // "*": every call of the file
  const char* why;
};
const AllowedStop kAllowedCoreStops[] = {
    {"core/messages.h", "*", "the console, the log and the stops themselves"},
    {"core/messages.cpp", "*", "the console, the log and the stops themselves, with the assertion stop"},
    {"core/status.h", "*", "printing a Status, and stopping on a failed one for the program"},
    {"core/status.cpp", "*", "printing a Status, and stopping on a failed one for the program"},
    {"core/memory.cpp", "FatalError", "out of memory: nothing can be returned"},
    {"core/memory.cpp", "StopOutOfMemory", "out of memory, after the first allocation failed"},
    {"core/kept_files.cpp", "FatalError", "out of memory: no stream over the bytes kept in memory"},
};

bool Allowed(const std::string& file, const std::string& call) {
  return std::any_of(std::begin(kAllowedCoreStops), std::end(kAllowedCoreStops), [&](const AllowedStop& stop) {
    return file == stop.file && (std::string(stop.call) == "*" || call == stop.call);
  });
}

// The line without its // comment (a // inside a string literal ends the
// code early; no source puts a call after one).
std::string CodeOf(const std::string& line) { return line.substr(0, line.find("//")); }

// Every call that prints or stops in the folder's sources, as
// "file:line: call", except in the comments and what core/ may keep.
std::vector<std::string> PrintingCallsIn(const fs::path& root, const std::string& folder) {
  static const std::regex call(R"((?:^|[^A-Za-z0-9_.>:])(?:zenomap::)?([A-Za-z]+)\s*\()");
  const bool core = folder == "core";
  std::vector<std::string> faults;
  for (const fs::path& file : SourcesOf(root, folder)) {
    const std::string name = fs::relative(file, root).string();
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string code = CodeOf(line);
      for (std::sregex_iterator match(code.begin(), code.end(), call), none; match != none; ++match) {
        const std::string called = (*match)[1];
        if (!(core ? kStoppingCalls : kPrintingCalls).contains(called)) continue;
        if (core && Allowed(name, called)) continue;
        faults.push_back(name + ":" + std::to_string(number) + ": " + called);
      }
    }
  }
  return faults;
}

// The library folders of the build: the first word of each line.
std::vector<std::string> LibraryFolders(const fs::path& linksFile) {
  std::vector<std::string> folders;
  std::ifstream in(linksFile);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string library;
    if (words >> library && library.rfind("zm_", 0) == 0) folders.push_back(library.substr(3));
  }
  return folders;
}

TEST(StopsTest, NoLibraryBelowTheProgramPrintsOrStops) {
  const std::vector<std::string> folders = LibraryFolders(ZENOMAP_LINKS_FILE);
  ASSERT_TRUE(std::find(folders.begin(), folders.end(), "gamedata") != folders.end())
      << "no libraries in " << ZENOMAP_LINKS_FILE;
  std::vector<std::string> faults;
  for (const std::string& folder : folders) {
    if (folder == "app") continue;
    for (std::string& fault : PrintingCallsIn(ZENOMAP_SOURCE_DIR, folder)) faults.push_back(std::move(fault));
  }
  EXPECT_TRUE(faults.empty()) << "print or stop in the caller (app/, tools/) instead:\n" << Joined(faults);
}

// Every allowance still names a file of the tree, so that none outlives
// what it was for unseen.
TEST(StopsTest, TheStopsCoreKeepsAreInItsFiles) {
  for (const AllowedStop& stop : kAllowedCoreStops)
    EXPECT_TRUE(fs::is_regular_file(fs::path(ZENOMAP_SOURCE_DIR) / stop.file)) << stop.file << ": " << stop.why;
}

// One source file in a small tree; each case gives its folder, name and
// text and the faults found in it.
struct CallCase {
  const char* name;
  const char* file;
  const char* text;
  std::vector<std::string> faults;
};

class PrintingCallTest : public testing::TestWithParam<CallCase> {};

TEST_P(PrintingCallTest, IsFoundWithItsFileAndLine) {
  const CallCase& c = GetParam();
  TempDirectory root;
  ASSERT_TRUE(root.Made());
  fs::create_directories((root.path() / c.file).parent_path());
  std::ofstream(root.path() / c.file) << c.text;
  const std::string folder = fs::path(c.file).begin()->string();
  EXPECT_EQ(PrintingCallsIn(root.path(), folder), c.faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintingCallTest,
    testing::Values(
        CallCase{"AStopInALibrary",
                 "low/reader.cpp",
                 "void Read() {\n  if (bad)\n    FatalError(\"bad %d\", 1);\n}\n",
                 {"low/reader.cpp:3: FatalError"}},
        CallCase{"EveryPrintingCall",
                 "low/reader.h",
                 "inline void Say() { PrintInfo(\"a\"); zenomap::PrintWarning (\"b\"); PrintedOk(s); }\n",
                 {"low/reader.h:1: PrintInfo", "low/reader.h:1: PrintWarning", "low/reader.h:1: PrintedOk"}},
        CallCase{"ASinkOrAStatusSaysIt",
                 "low/reader.cpp",
                 "status.Error(\"x\");\nout->Info(\"y\");\nsink.Warning(\"z\");\nMyPrintError(\"w\");\n",
                 {}},
        CallCase{
            "CommentsDoNotCount", "low/reader.cpp", "// FatalError(\"old\") was here\nint x;  // PrintError(\n", {}},
        CallCase{"CoreMayPrint", "core/files.cpp", "void Note() { PrintInfo(\"x\"); PrintMessages(s); }\n", {}},
        CallCase{"CoreMayNotStop",
                 "core/staging.cpp",
                 "void Commit() { FatalError(\"x\"); }\n",
                 {"core/staging.cpp:1: FatalError"}},
        CallCase{"CoreKeepsItsOutOfMemoryStop",
                 "core/memory.cpp",
                 "void* Checked() { FatalError(\"out of memory\"); }\nvoid Again() { EndProcess(-1); }\n",
                 {"core/memory.cpp:2: EndProcess"}}),
    [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zenomap

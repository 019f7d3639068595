// The folders include one another only along the links the build declares
// (library_links.txt, written by CMake from each library's links): a source's
// #include "folder/..." needs that folder's library among its own library's
// links, a header's among its PUBLIC ones, and every link is one that the
// library's files include (a PUBLIC one, one that its headers include).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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

// Both sets hold folder names without the zm_ prefix, the form in which an include names them.
struct Links {
  std::set<std::string> public_links;
  std::set<std::string> private_links;
};
// Keyed by folder: the library zm_universe is the folder universe.
using LinkGraph = std::map<std::string, Links>;

// rfind with position 0 tests the prefix alone: zm_core becomes core, and a name without the
// prefix comes back unchanged.
std::string FolderOf(const std::string& library) { return library.rfind("zm_", 0) == 0 ? library.substr(3) : library; }

// Lines of "zm_name PUBLIC zm_a zm_b PRIVATE zm_c".
LinkGraph ReadLinks(const fs::path& file) {
  // The sample line gives the entry "name" the public links a and b and the private link c. A file
  // that cannot be opened gives an empty graph.
  LinkGraph graph;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string library;
    if (!(words >> library)) continue;
    // The entry is made even when no link follows, because LayerFaults takes a folder without an
    // entry for no library at all.
    Links& links = graph[FolderOf(library)];
    // Words ahead of a keyword count as PUBLIC; each keyword then switches the set that the
    // following words go into.
    std::set<std::string>* kind = &links.public_links;
    for (std::string word; words >> word;) {
      if (word == "PUBLIC") {
        kind = &links.public_links;
      } else if (word == "PRIVATE") {
        kind = &links.private_links;
      } else {
        kind->insert(FolderOf(word));
      }
    }
  }
  return graph;
}

// Every include of another folder that the links do not allow, as
// "file:line: from -> to: why", then every link that no include needs.
std::vector<std::string> LayerFaults(const fs::path& root, const LinkGraph& graph) {
  // The pattern is tied to the start of the line, so an include behind // is not matched, nor is
  // one in angle brackets or one without a folder. The group captures the first part of the path,
  // "low" in "low/low.h".
  static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
  std::vector<std::string> faults;
  for (const auto& [folder, links] : graph) {
    const std::vector<fs::path> files = SourcesOf(root, folder);
    // Folders that the files include, kept apart for headers, since a PUBLIC link has to be earned
    // by a header and a PRIVATE one by any file.
    std::set<std::string> used;
    std::set<std::string> used_by_headers;
    for (const fs::path& file : files) {
      const bool header = file.extension() == ".h";
      const std::string name = fs::relative(file, root).string();
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string other = match[1];
        // An include within the folder needs no link, and a first path part that is no folder
        // below root is not a matter of layers.
        if (other == folder || !fs::is_directory(root / other)) continue;
        const std::string where = name + ":" + std::to_string(number) + ": " + folder + " -> " + other + ": ";
        const auto library = graph.find(other);
        // The folder exists but has no entry in the graph, so no link could allow the include; it
        // is not noted as used either.
        if (library == graph.end()) {
          faults.push_back(where + other + "/ is not a library that zm_" + folder + " may link");
          continue;
        }
        const bool is_public = links.public_links.contains(other);
        const bool is_private = links.private_links.contains(other);
        if (!is_public && !is_private) {
          faults.push_back(where + "zm_" + folder + " does not link zm_" + other);
        } else if (header && !is_public) {
          faults.push_back(where + "a header includes it, but zm_" + folder + " links zm_" + other + " PRIVATE");
        }
        // Noted even after a fault. A header that includes a PRIVATE link is thus reported once,
        // and not a second time as a link without use.
        used.insert(other);
        if (header) used_by_headers.insert(other);
      }
    }
    // An include in a .cpp file does not count here: a link that sources alone use is reported as
    // one that should not be PUBLIC.
    for (const std::string& other : links.public_links) {
      if (!used_by_headers.contains(other)) {
        faults.push_back("zm_" + folder + " links zm_" + other + " PUBLIC, but no header of " + folder + "/ includes " +
                         other + "/");
      }
    }
    for (const std::string& other : links.private_links) {
      if (!used.contains(other)) {
        faults.push_back("zm_" + folder + " links zm_" + other + ", but no file of " + folder + "/ includes " + other +
                         "/");
      }
    }
  }
  return faults;
}

TEST(LayersTest, TheFoldersIncludeOnlyAlongTheLinksOfTheBuild) {
  // LayerFaults finds nothing in an empty graph, so the folders are asked for by name first;
  // otherwise an empty links file would pass.
  const LinkGraph graph = ReadLinks(ZENOMAP_LINKS_FILE);
  for (const char* folder :
       {"app", "core", "gamedata", "hostfiles", "players", "random", "reports", "settings", "universe"}) {
    EXPECT_EQ(graph.count(folder), 1u) << folder << " is missing from " << ZENOMAP_LINKS_FILE;
  }
  const std::vector<std::string> faults = LayerFaults(ZENOMAP_SOURCE_DIR, graph);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// docs/architecture.md draws the links: a table row per library with its
// PUBLIC and PRIVATE links, and a picture of layers in which every link runs
// downward.
struct ArchitectureDoc {
  LinkGraph table;
  std::map<std::string, int> layer;  // folder -> line of the picture, 0 at the top; -1: drawn twice
};

// Splits at everything but lower-case letters, so the frames, arrows, commas and backticks of the
// document fall away: "`core`, `random`" gives core and random.
std::vector<std::string> Words(const std::string& text) {
  static const std::regex word("[a-z]+");
  std::vector<std::string> words;
  for (std::sregex_iterator w(text.begin(), text.end(), word), none; w != none; ++w) words.push_back(w->str());
  return words;
}

ArchitectureDoc ReadArchitectureDoc(const fs::path& file) {
  // The folder must stand in backticks, which keeps the heading and the dashed rule of a table
  // from counting as rows.
  static const std::regex row(R"(^\| `([a-z]+)` \|([^|]*)\|([^|]*)\|$)");
  ArchitectureDoc doc;
  std::ifstream in(file);
  bool inPicture = false;
  bool pictureDone = false;
  int layer = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (line.rfind("```", 0) == 0) {
      // Takes the first fenced block as the picture. Its opening fence sets inPicture, its closing
      // fence clears that and sets pictureDone, and from then on neither flag changes, so later
      // blocks are passed over.
      inPicture = !inPicture && !pictureDone;
      pictureDone = pictureDone || !inPicture;
    } else if (inPicture) {
      for (const std::string& folder : Words(line)) {
        // emplace leaves an existing entry alone and reports it as not added; the entry then
        // becomes -1, which no real line has.
        const auto [entry, added] = doc.layer.emplace(folder, layer);
        if (!added) entry->second = -1;
      }
      // Lines without a folder name count too, which does no harm since the layers are compared by
      // order and not by distance.
      ++layer;
    } else if (std::regex_match(line, match, row)) {
      Links& links = doc.table[match[1]];
      for (const std::string& folder : Words(match[2])) links.public_links.insert(folder);
      for (const std::string& folder : Words(match[3])) links.private_links.insert(folder);
    }
  }
  return doc;
}

// The set is sorted, so equal sets give equal text, and a failed comparison prints both lists in
// readable form.
std::string Listed(const std::set<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders) text += (text.empty() ? "" : ", ") + folder;
  return text;
}

TEST(LayersTest, TheArchitectureDocDrawsTheLinksOfTheBuild) {
  const LinkGraph graph = ReadLinks(ZENOMAP_LINKS_FILE);
  const ArchitectureDoc doc = ReadArchitectureDoc(fs::path(ZENOMAP_SOURCE_DIR) / "docs/architecture.md");
  for (const auto& [folder, links] : graph) {
    const auto row = doc.table.find(folder);
    ASSERT_NE(row, doc.table.end()) << "docs/architecture.md has no table row for `" << folder << "`";
    EXPECT_EQ(Listed(row->second.public_links), Listed(links.public_links)) << folder << " PUBLIC";
    EXPECT_EQ(Listed(row->second.private_links), Listed(links.private_links)) << folder << " PRIVATE";
    ASSERT_TRUE(doc.layer.contains(folder)) << "the layer picture of docs/architecture.md lacks " << folder;
    EXPECT_GE(doc.layer.at(folder), 0) << "the layer picture of docs/architecture.md draws " << folder << " twice";
    // Pointers, because a list of the sets themselves would copy them.
    for (const std::set<std::string>* kind : {&links.public_links, &links.private_links}) {
      for (const std::string& other : *kind) {
        ASSERT_TRUE(doc.layer.contains(other)) << "the layer picture of docs/architecture.md lacks " << other;
        // A greater line number is further down. The comparison is strict, so two folders on the
        // same line may not link each other.
        EXPECT_GT(doc.layer.at(other), doc.layer.at(folder))
            << folder << " links " << other << ", which the picture does not draw below it";
      }
    }
  }
  // Each library has been found in the table by now, so equal sizes mean that no row is left over.
  EXPECT_EQ(doc.table.size(), graph.size()) << "docs/architecture.md has a table row for no library";
}

// A small tree of two folders, low and high (high links low PUBLIC), and a
// folder that is no library; each case adds or replaces one file.
struct FaultCase {
  // Becomes part of the test's name, so it is limited to letters, digits and underscores.
  const char* name;
  const char* file;
  const char* text;
  const char* fault;  // empty: none
};

class LayerFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayerFaultTest, IsFoundWithItsFileLineAndEdge) {
  const FaultCase& c = GetParam();
  TempDirectory root;
  ASSERT_TRUE(root.Made());
  const auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((root.path() / name).parent_path());
    std::ofstream(root.path() / name) << text;
  };
  write("low/low.h", "#pragma once\n");
  write("high/high.h", "#pragma once\n#include \"low/low.h\"\n");
  write("high/high.cpp", "#include \"high/high.h\"\n#include \"low/low.h\"\n");
  write("tools/tool.h", "#pragma once\n");
  // Written last, so that a case naming high/high.h replaces the one above. The tree is without
  // faults before this, and a fault found later comes from this file.
  write(c.file, c.text);
  LinkGraph graph;
  // Naming the key is enough to make low a library without links; tools gets no entry and so is
  // none.
  graph["low"];
  graph["high"].public_links = {"low"};

  const std::vector<std::string> faults = LayerFaults(root.path(), graph);
  if (std::string(c.fault).empty()) {
    EXPECT_TRUE(faults.empty()) << Joined(faults);
  } else {
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_EQ(faults[0], c.fault);
  }
}

// The upward include has blanks before and after its # and stands on the second line, which checks
// both the pattern and the line count. In the last case high.cpp still includes low, yet the
// PUBLIC link is reported because the header's include is now a comment.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerFaultTest,
    ::testing::Values(FaultCase{"AlongTheLinks", "high/more.cpp", "#include <vector>\n#include \"low/low.h\"\n", ""},
                      FaultCase{"UpwardInclude", "low/low.cpp", "// low\n  #  include \"high/high.h\"\n",
                                "low/low.cpp:2: low -> high: zm_low does not link zm_high"},
                      FaultCase{"NoLibrary", "high/tool_user.cpp", "#include \"tools/tool.h\"\n",
                                "high/tool_user.cpp:1: high -> tools: tools/ is not a library that zm_high may link"},
                      FaultCase{"PublicLinkOnlySourcesUse", "high/high.h",
                                "#pragma once\n// #include \"low/low.h\" moved\n",
                                "zm_high links zm_low PUBLIC, but no header of high/ includes low/"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// One PRIVATE link in two states: used by a header, where the include is the single fault, and
// then used by no file, where the link itself is.
TEST(LayerFaultTest, HeaderNeedsAPublicLink) {
  TempDirectory root;
  ASSERT_TRUE(root.Made());
  fs::create_directories(root.path() / "low");
  fs::create_directories(root.path() / "high");
  std::ofstream(root.path() / "low/low.h") << "#pragma once\n";
  std::ofstream(root.path() / "high/high.h") << "#pragma once\n#include \"low/low.h\"\n";
  LinkGraph graph;
  graph["low"];
  graph["high"].private_links = {"low"};
  EXPECT_EQ(Joined(LayerFaults(root.path(), graph)),
            "high/high.h:2: high -> low: a header includes it, but zm_high links zm_low PRIVATE\n");
  std::ofstream(root.path() / "high/high.h") << "#pragma once\n";
  EXPECT_EQ(Joined(LayerFaults(root.path(), graph)), "zm_high links zm_low, but no file of high/ includes low/\n");
}

}  // namespace

}  // namespace zenomap

// The same game and the same options give the same pictures, byte for byte:
// the built zenoview draws the universe of a fixed seed (the picture, its
// fairness layers, the report, handouts) and the built zenotune plots a
// sweep and writes a gallery, and every file is compared with digests
// checked in beside this test (picture_digests.txt). The PNG pictures are
// left out: their bytes are librsvg's and change with its version.
//
// After a change that is meant to alter a picture, write the digests anew:
//   rm -f new.txt; ZENOMAP_WRITE_DIGESTS=$PWD/new.txt build/tests/test_zenotune --gtest_filter='*PictureDigest*'
// and check new.txt in as tests/zenotune/picture_digests.txt, saying why the
// pictures changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tune_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;
using tune_fixture::TuneTest;

const std::string kDigestFile = std::string(ZENOMAP_SOURCE_DIR) + "/tests/zenotune/picture_digests.txt";

struct PictureCase {
  const char* name;
  const char* program;  // "zenoview" or "zenotune"
  // The arguments before the directories (OUT: the output directory); the
  // zenotune sweep keys go after them.
  std::vector<std::string> options;
  std::vector<std::string> keys;
  std::vector<std::string> outputs;  // the files compared, in OUT
};

const PictureCase kCases[] = {
    {"picture", "zenoview", {"--svg", "OUT/universe.svg"}, {}, {"universe.svg"}},
    {"fairness-layers",
     "zenoview",
     {"--svg", "OUT/layers.svg", "--territories", "--rivals", "--resources", "cash"},
     {},
     {"layers.svg"}},
    {"drift", "zenoview", {"--svg", "OUT/drift.svg", "--drift", "--resources", "temperature"}, {}, {"drift.svg"}},
    {"report", "zenoview", {"--html", "OUT/report.html"}, {}, {"report.html"}},
    {"handouts",
     "zenoview",
     {"--player", "all", "--svg", "OUT/start.svg", "--html", "OUT/start.html"},
     {},
     {"start-1.svg", "start-6.svg", "start-11.html"}},
    {"full-handout",
     "zenoview",
     {"--player", "4", "--reveal", "full", "--svg", "OUT/full.svg", "--html", "OUT/full.html"},
     {},
     {"full.svg", "full.html"}},
    {"sweep-bars",
     "zenotune",
     {"-m", "-y", "4", "--svg", "OUT/bars.svg"},
     {"HomeworldsRadius=300:500:100"},
     {"bars.svg"}},
    {"sweep-heat-map",
     "zenotune",
     {"-m", "-y", "3", "--svg", "OUT/heat.svg"},
     {"HomeworldsRadius=300:500:100", "NearSearchRadius=60:100:40"},
     {"heat.svg"}},
    {"gallery",
     "zenotune",
     {"--fairest", "5", "--best", "2", "--html", "OUT/gallery.html"},
     {},
     {"gallery.html", "gallery-seed-1.html"}},
};

uint64_t Fnv1a64(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

std::string DigestLine(const std::string& name, const std::string& file, const std::string& bytes) {
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Fnv1a64(bytes)));
  return name + " " + file + " " + std::to_string(bytes.size()) + " " + digest;
}

std::map<std::string, std::string> ReadDigests(const std::string& name) {
  std::map<std::string, std::string> digests;
  std::istringstream in(tune_fixture::ReadText(kDigestFile));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string caseName, output;
    fields >> caseName >> output;
    if (caseName == name) digests[output] = line;
  }
  return digests;
}

class PictureDigest : public TuneTest, public testing::WithParamInterface<PictureCase> {
 protected:
  // The demo game of seed 42 from the example settings, named as the
  // pictures name it.
  std::string MakeDemoGame() {
    std::string game = base_.string() + "/demo-game";
    fs::create_directory(game);
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game + "/" + name);
    const ProcessResult run = RunProcess({ZENOMAP_EXE, "-s", "42", "demo-game", ZENOMAP_DATA_DIR}, base_.string());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return game;
  }
};

TEST_P(PictureDigest, EveryPictureByteStaysTheSame) {
  const PictureCase& c = GetParam();
  MakeDemoGame();
  const std::string out = base_.string() + "/out";
  fs::create_directory(out);
  std::vector<std::string> arguments = {std::string(c.program) == "zenoview" ? ZENOVIEW_EXE : ZENOTUNE_EXE};
  for (const std::string& option : c.options)
    arguments.push_back(option.rfind("OUT/", 0) == 0 ? out + option.substr(3) : option);
  // Relative directories, so that the command lines the pictures show are
  // the same wherever the test runs.
  arguments.insert(arguments.end(), {"demo-game", ZENOMAP_DATA_DIR});
  arguments.insert(arguments.end(), c.keys.begin(), c.keys.end());
  const ProcessResult run = RunProcess(arguments, base_.string());
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  std::vector<std::string> lines;
  for (const std::string& file : c.outputs) {
    const std::string path = out + "/" + file;
    ASSERT_TRUE(fs::exists(path)) << path;
    std::string bytes = tune_fixture::ReadText(path);
    // The data directory is the build's: the gallery's command lines name it.
    for (std::size_t at; (at = bytes.find(ZENOMAP_DATA_DIR)) != std::string::npos;)
      bytes.replace(at, std::string(ZENOMAP_DATA_DIR).size(), "DATA");
    lines.push_back(DigestLine(c.name, file, bytes));
  }
  if (const char* target = std::getenv("ZENOMAP_WRITE_DIGESTS")) {
    std::ofstream file(target, std::ios::app);
    for (const std::string& line : lines) file << line << "\n";
    GTEST_SKIP() << "digests of " << c.name << " added to " << target;
  }
  std::map<std::string, std::string> expected = ReadDigests(c.name);
  ASSERT_FALSE(expected.empty()) << "no digests of " << c.name << " in " << kDigestFile;
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    std::string name, output;
    fields >> name >> output;
    const auto found = expected.find(output);
    if (found == expected.end()) {
      ADD_FAILURE() << "no digest for " << line;
      continue;
    }
    EXPECT_EQ(line, found->second) << "the picture changed";
    expected.erase(found);
  }
  for (const auto& [output, line] : expected) ADD_FAILURE() << "no longer written: " << line;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureDigest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace

}  // namespace zenomap

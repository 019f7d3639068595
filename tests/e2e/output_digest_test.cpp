// One seed and one set of settings give one universe, byte for byte: the
// built zenomap runs a table of seeds, settings and options, and every file
// it writes, its standard output and its standard error are compared with
// digests checked in beside this test (output_digests.txt). The only parts
// left out are the clock's: the stamp line of wormhole.txt and the "Total run
// time" line. A change of any other byte fails the case and names the file.
//
// After a change that is meant to alter the universe, write the digests anew
// (each case adds its lines to the file named by ZENOMAP_WRITE_DIGESTS):
//   rm -f new.txt; ZENOMAP_WRITE_DIGESTS=$PWD/new.txt build/tests/test_e2e --gtest_filter='*OutputDigest*'
// and check new.txt in as output_digests.txt, saying why the bytes changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "process_runner.h"
#include "support/file_bytes.h"

namespace {

const std::string kExe = ZENOMAP_EXE;
const std::string kData = ZENOMAP_DATA_DIR;
const std::string kExamples = std::string(ZENOMAP_SOURCE_DIR) + "/examples/";
const std::string kDigestFile = std::string(ZENOMAP_SOURCE_DIR) + "/tests/e2e/output_digests.txt";

// What a normal run writes into the game directory (wormhole.txt not with
// -w); a file that is not there is listed as absent.
const std::vector<std::string> kGameFiles = {"xyplan.dat", "xyplan.hst",   "pdata.hst", "ship.hst",     "bdata.hst",
                                             "mines.hst",  "extmines.hst", "gen.hst",   "nextturn.hst", "wormhole.txt",
                                             "grey.hst",   "refdata.hst",  "mess.ext",  "messpnt.ext",  "zenomap.log"};

struct Setting {
  const char* key;
  const char* value;
};

struct DigestCase {
  const char* name;
  std::vector<Setting> settings;  // replaced in examples/zenomap.src
  // Runs in one game directory in this order; the last one is compared.
  std::vector<std::vector<std::string>> runs;
  bool testMode;                    // the last run writes no game: only its console and log count
  std::string (*mask)() = nullptr;  // the bytes of mask.pgm in the game directory
};

// An 8-bit binary grey map of 64 x 64: the left quarter black, the rest
// a diagonal ramp that wraps around.
std::string EightBitMask() {
  std::string mask = "P5\n64 64\n255\n";
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) mask += static_cast<char>(x < 16 ? 0 : (x * 4 + y * 2) % 256);
  return mask;
}

const std::vector<std::string> kSeed42 = {"-s", "42"};

const DigestCase kCases[] = {
    {"demo", {}, {kSeed42}, false},
    {"reports", {}, {{"-s", "7", "-i", "-t", "-g", "-n", "-d"}}, false},
    {"flat-spaced",
     {{"AllowWraparoundMap", "No"}, {"PlanetsNumber", "320"}, {"PlanetsMinDistance", "30"}},
     {{"-s", "1234", "-t", "-n"}},
     false},
    {"wrap-border",
     {{"BorderWidth", "20"},
      {"PlanetsMinDistance", "40"},
      {"PlanetsNumber", "480"},
      {"OwnedPlanets", "3"},
      {"OwnedBases", "2"},
      {"FreeShips", "Yes"}},
     {{"-s", "99", "-d"}},
     false},
    {"hard-radius", {{"HomeworldsRadius", "500"}}, {kSeed42}, false},
    {"eight-bit-mask", {}, {{"-u", "-k", "mask.pgm", "-s", "42"}}, false, EightBitMask},
    {"few-planets-unfixed", {{"PlanetsNumber", "300"}}, {{"-s", "5", "-u", "-w"}}, false},
    {"provided-homeworlds",
     {{"PlanetsNumber", "400"},
      {"ProvideHomeworlds", "Yes"},
      {"Homeworlds", "11,52,93,134,175,216,257,298,339,380,421"},
      {"OwnedPlanets", "4"}},
     {{"-s", "3", "-n"}},
     false},
    {"fixed-map-tests", {}, {kSeed42, {"-z", "-m", "-y", "30", "-t", "-g", "-s", "42"}}, true},
    {"fixed-map-tests-failing",
     {{"HomeworldsRadius", "550"}},
     {kSeed42, {"-z", "-m", "-y", "1", "-g", "-s", "42"}},
     true},
    {"construction-tests", {}, {{"-z", "-t", "-g", "-y", "3", "-s", "42"}}, true},
    {"construction-tests-flat",
     {{"AllowWraparoundMap", "No"}, {"PlanetsNumber", "260"}, {"PlanetsMinDistance", "25"}},
     {{"-z", "-t", "-y", "2", "-s", "9"}},
     true},
};

uint64_t Fnv1a64(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// The text without the lines for which drop is true.
template <typename Drop>
std::string WithoutLines(const std::string& text, Drop drop) {
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    if (!drop(line)) kept += line;
    start = end;
  }
  return kept;
}

// The bytes without the clock's parts.
std::string WithoutClock(const std::string& file, const std::string& bytes) {
  if (file == "wormhole.txt") {
    static const std::regex stamp(R"(# [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] \d\d:\d\d:\d\d \d{4}\r?\n?)");
    return WithoutLines(bytes, [](const std::string& line) { return std::regex_match(line, stamp); });
  }
  if (file == "stdout" || file == "zenomap.log")
    return WithoutLines(bytes, [](const std::string& line) { return line.rfind("Total run time :", 0) == 0; });
  return bytes;
}

std::string AbsentLine(const std::string& name, const std::string& file) { return name + " " + file + " absent"; }

std::string DigestLine(const std::string& name, const std::string& file, const std::string& bytes) {
  const std::string kept = WithoutClock(file, bytes);
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Fnv1a64(kept)));
  return name + " " + file + " " + std::to_string(kept.size()) + " " + digest;
}

// examples/zenomap.src with each setting's line replaced.
std::string SettingsText(const DigestCase& c) {
  std::string text = ReadFileBytes(kExamples + "zenomap.src");
  for (const Setting& s : c.settings) {
    const std::regex line("^" + std::string(s.key) + " = .*$", std::regex::multiline);
    EXPECT_TRUE(std::regex_search(text, line)) << "examples/zenomap.src has no line for " << s.key;
    text = std::regex_replace(text, line, std::string(s.key) + " = " + s.value);
  }
  return text;
}

// Runs the case and gives one digest line per output, in a fixed order.
std::vector<std::string> RunCase(const DigestCase& c, const std::string& game) {
  std::filesystem::create_directory(game);
  WriteFileBytes(game + "/zenomap.src", SettingsText(c));
  WriteFileBytes(game + "/zconfig.src", ReadFileBytes(kExamples + "zconfig.src"));
  if (c.mask != nullptr) WriteFileBytes(game + "/mask.pgm", c.mask());
  ProcessResult result;
  for (std::vector<std::string> arguments : c.runs) {
    arguments.insert(arguments.begin(), kExe);
    arguments.push_back(".");
    arguments.push_back(kData);
    result = RunProcess(arguments, game);
    EXPECT_EQ(result.status, 0) << c.name << "\n" << result.out << result.err;
  }
  std::vector<std::string> lines = {DigestLine(c.name, "stdout", result.out), DigestLine(c.name, "stderr", result.err)};
  const std::vector<std::string> files = c.testMode ? std::vector<std::string>{"zenomap.log"} : kGameFiles;
  for (const std::string& file : files) {
    const std::string path = game + "/" + file;
    lines.push_back(std::filesystem::is_regular_file(path) ? DigestLine(c.name, file, ReadFileBytes(path))
                                                           : AbsentLine(c.name, file));
  }
  return lines;
}

// The checked-in lines of one case, keyed by output.
std::map<std::string, std::string> ReadDigests(const std::string& name) {
  std::map<std::string, std::string> digests;
  std::istringstream in(ReadFileBytes(kDigestFile));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string caseName, output;
    fields >> caseName >> output;
    if (caseName == name) digests[output] = line;
  }
  return digests;
}

class OutputDigest : public testing::TestWithParam<DigestCase> {};

TEST_P(OutputDigest, EveryOutputByteStaysTheSame) {
  const DigestCase& c = GetParam();
  TemporaryDirectory base;
  ASSERT_TRUE(base.Made());
  const std::vector<std::string> lines = RunCase(c, base.string() + "/" + c.name);

  if (const char* target = std::getenv("ZENOMAP_WRITE_DIGESTS")) {
    std::ofstream out(target, std::ios::app);
    for (const std::string& line : lines) out << line << "\n";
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
    EXPECT_EQ(line, found->second) << "the output changed";
    expected.erase(found);
  }
  for (const auto& [output, line] : expected) ADD_FAILURE() << "no longer written: " << line;
}

INSTANTIATE_TEST_SUITE_P(Runs, OutputDigest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DigestCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace

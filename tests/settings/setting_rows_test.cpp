// The rows of settings/generator_key_list.h are the one description of the
// settings: the example file's block of keys is written from them, the
// manual page names each of them once, and the fuzz corpus starts from the
// example as it ships. A new row shows here with what to add where.
//
// ZENOMAP_WRITE_EXAMPLE=path writes the example file with the block the rows
// give to path (examples/zenomap.src itself to take it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "settings/generator_keys.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

const std::string kSource = ZENOMAP_SOURCE_DIR;
constexpr const char* kSectionLine = "%ZENOMAP\n";
constexpr const char* kTemplatesHead = "# Templates";

// Every row as the example shows it: its help as comment lines, then
// "Name = DefaultText"; a row with help starts a block, and blocks are
// separated by an empty line.
std::string RenderRows() {
  std::string text;
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    const std::string help = table[i].help;
    if (!help.empty()) {
      if (i > 0) text += "\n";
      for (std::size_t at = 0; at <= help.size();) {
        const std::size_t end = std::min(help.find('\n', at), help.size());
        text += "# " + help.substr(at, end - at) + "\n";
        at = end + 1;
      }
    }
    text += std::string(table[i].name) + " = " + table[i].defaultText + "\n";
  }
  return text + "\n";
}

struct ExampleParts {
  std::string Head;  // up to and with the section line
  std::string Keys;  // the block of keys, with its closing empty line
  std::string Tail;  // from the templates comment on
};

bool SplitExample(const std::string& text, ExampleParts& parts) {
  const std::size_t section = text.find(kSectionLine);
  const std::size_t templates = text.find(kTemplatesHead);
  if (section == std::string::npos || templates == std::string::npos || templates < section) return false;
  const std::size_t keys = section + std::string(kSectionLine).size();
  parts = {text.substr(0, keys), text.substr(keys, templates - keys), text.substr(templates)};
  return true;
}

// "line N: the file has ..., the rows give ..." for the first line that
// differs.
std::string FirstDifference(const std::string& file, const std::string& rows) {
  std::istringstream fileLines(file), rowLines(rows);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreFile = static_cast<bool>(std::getline(fileLines, a));
    const bool moreRows = static_cast<bool>(std::getline(rowLines, b));
    if (!moreFile && !moreRows) return "they differ in their line ends";
    if (!moreFile) a = "(nothing)";
    if (!moreRows) b = "(nothing)";
    if (a != b || !moreFile || !moreRows)
      return "line " + std::to_string(line) + " of the block: the file has \"" + a + "\", the rows give \"" + b + "\"";
  }
}

TEST(SettingRows, TheExampleFileIsWrittenFromTheRows) {
  const std::string example = ReadFileBytes(kSource + "/examples/zenomap.src");
  ExampleParts parts;
  ASSERT_TRUE(SplitExample(example, parts)) << "examples/zenomap.src has no %ZENOMAP line or templates comment";
  const std::string rendered = RenderRows();
  if (const char* target = std::getenv("ZENOMAP_WRITE_EXAMPLE")) {
    WriteFileBytes(target, parts.Head + rendered + parts.Tail);
  }
  EXPECT_TRUE(parts.Keys == rendered) << "examples/zenomap.src between %ZENOMAP and \"" << kTemplatesHead
                                      << "\" is not what the rows give; " << FirstDifference(parts.Keys, rendered)
                                      << "\n(ZENOMAP_WRITE_EXAMPLE=examples/zenomap.src writes it)";
}

// The group paragraphs (.TP) of the SETTINGS section: their words after the
// group title, with "Password1 ... Password11" spelt out and the template
// forms (HOMEPLANETn, PLANETn, Shipn, RaceNShipM) left out.
// The lines of the group paragraphs (.TP) of the SETTINGS section, each
// group's title line left out.
std::string ManualSettingsGroups(const std::string& page) {
  std::istringstream lines(page);
  std::string groups;
  bool inSection = false;
  bool inGroup = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH", 0) == 0) inSection = line == ".SH SETTINGS";
    if (!inSection) continue;
    if (line.rfind('.', 0) == 0) {
      inGroup = line == ".TP";
      if (inGroup && std::getline(lines, line)) continue;  // the title
    } else if (inGroup) {
      groups += line + "\n";
    }
  }
  return groups;
}

// The words of those groups, with "Password1 ... Password11" spelt out and
// the template forms (HOMEPLANETn, PLANETn, Shipn, RaceNShipM) left out.
std::vector<std::string> ManualSettingsWords(const std::string& page) {
  const std::string text = ManualSettingsGroups(page);
  const std::regex word("[A-Za-z0-9]+|\\.\\.\\.");
  const std::regex numbered("([A-Za-z]+)([0-9]+)");
  const std::regex skipped("(HOMEPLANET|PLANET|Ship)[0-9]+|RaceNShipM|and|the|templates");
  std::vector<std::string> found;
  for (std::sregex_iterator w(text.begin(), text.end(), word), none; w != none; ++w) found.push_back(w->str());
  std::vector<std::string> words;
  for (std::size_t i = 0; i < found.size(); ++i) {
    std::smatch first, last;
    if (found[i] == "..." && i > 0 && i + 1 < found.size() && std::regex_match(found[i - 1], first, numbered) &&
        std::regex_match(found[i + 1], last, numbered) && first[1] == last[1]) {
      for (int n = std::stoi(first[2]) + 1; n < std::stoi(last[2]); ++n)
        words.push_back(first[1].str() + std::to_string(n));
    } else {
      words.push_back(found[i]);
    }
  }
  std::erase_if(words, [&skipped](const std::string& w) { return std::regex_match(w, skipped); });
  return words;
}

TEST(SettingRows, TheManualPageNamesEveryRowOnce) {
  const std::string page = ReadFileBytes(kSource + "/docs/zenomap.1");
  ASSERT_FALSE(page.empty()) << "docs/zenomap.1";
  std::map<std::string, int> named;
  for (const std::string& word : ManualSettingsWords(page)) ++named[word];
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    EXPECT_EQ(named[table[i].name], 1) << table[i].name
                                       << ": name it once in a group of the SETTINGS section of docs/zenomap.1";
    named.erase(table[i].name);
  }
  for (const auto& [word, count] : named) {
    EXPECT_EQ(count, 0) << word << " in the SETTINGS section of docs/zenomap.1 is no key";
  }
}

// The fuzz corpus starts from the example, so from the rows; a copy left
// behind would fuzz an old file.
TEST(SettingRows, TheFuzzCorpusHoldsTheExampleAsItShips) {
  const std::string example = ReadFileBytes(kSource + "/examples/zenomap.src");
  ASSERT_FALSE(example.empty());
  EXPECT_TRUE(ReadFileBytes(kSource + "/fuzz/corpus/settings/example") == example)
      << "fuzz/corpus/settings/example differs from examples/zenomap.src: fuzz/make_corpus.py copies it (or cp "
         "examples/zenomap.src fuzz/corpus/settings/example)";
}

}  // namespace

}  // namespace zenomap

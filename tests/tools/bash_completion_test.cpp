// The bash completion script (packaging/bash-completion/zenomap) sourced into
// bash, asked as bash asks it: COMP_WORDS split at '=' and ':' as
// COMP_WORDBREAKS splits them, COMP_CWORD at the last word, then COMPREPLY.
// The options come from the built programs' --help and zenotune's keys from
// its --list-keys, so these cases also check that the two stay readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process_runner.h"
#include "e2e/small_universe.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Sources the script, splits the words as bash does, calls the function
// and prints the completions sorted, one a line.
constexpr const char* kHarness = R"SH(
source "$1"; shift
COMP_LINE="$*" COMP_POINT=${#COMP_LINE} COMP_WORDS=()
for w in "$@"; do
  [[ -z $w ]] && { COMP_WORDS+=(""); continue; }
  while [[ $w =~ ^([^=:]*)([=:]+)(.*)$ ]]; do
    [[ -n ${BASH_REMATCH[1]} ]] && COMP_WORDS+=("${BASH_REMATCH[1]}")
    COMP_WORDS+=("${BASH_REMATCH[2]}")
    w=${BASH_REMATCH[3]}
  done
  [[ -n $w ]] && COMP_WORDS+=("$w")
done
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
complete -p "${1##*/}" > /dev/null || exit 3
_zenomap_complete "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
(( ${#COMPREPLY[@]} == 0 )) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
)SH";

class BashCompletionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Made());
    std::ofstream(Path("harness.bash")) << kHarness;
    for (const char* directory : {"g1", "g2"}) fs::create_directory(Path(directory));
    for (const char* file : {"ring.pgm", "mask.pgm", "notes.txt", "out.svg", "seeds.html"})
      std::ofstream(Path(file)) << "x";
  }
  std::string Path(const std::string& name) const { return scratch_.string() + "/" + name; }

  // The completions of the last word.
  std::vector<std::string> Complete(const std::vector<std::string>& words) const {
    std::vector<std::string> command = {"/bin/bash", "--norc", "--noprofile", Path("harness.bash"),
                                        std::string(ZENOMAP_SOURCE_DIR) + "/packaging/bash-completion/zenomap"};
    command.insert(command.end(), words.begin(), words.end());
    const ProcessResult run = RunProcess(command, scratch_.string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return small_universe::Lines(run.out);
  }

  TempDirectory scratch_;
};

using Words = std::vector<std::string>;

TEST_F(BashCompletionTest, OptionsTheirArgumentsAndPositionals) {
  const std::string zenomap = ZENOMAP_EXE, zenoview = ZENOVIEW_EXE, zenotune = ZENOTUNE_EXE, zenodata = ZENODATA_EXE;
  struct Case {
    Words words;  // the program, then the words up to the cursor
    Words completions;
  };
  const Case cases[] = {
      {{zenomap, "-k", ""}, {"g1", "g2", "mask.pgm", "ring.pgm"}},  // a mask: *.pgm and directories
      {{zenomap, "-lk", "r"}, {"ring.pgm"}},                        // the letter with a value ends the cluster
      {{zenomap, "-f", "n"}, {"notes.txt"}},                        // settings: any file
      {{zenomap, "-s", ""}, {}},                                    // a seed to type
      {{zenomap, "--v"}, {"--version"}},
      {{zenomap, "-s", "42", "g"}, {"g1", "g2"}},  // GameDirectory
      {{zenomap, "--", "-"}, {}},                  // after -- no options
      {{zenoview, "--tex"}, {"--text"}},
      {{zenoview, "--svg", ""}, {"g1", "g2", "out.svg"}},
      {{zenoview, "--svg=o"}, {"out.svg"}},
      {{zenoview, "--text", "--format", ""}, {"csv", "jsonl", "lines"}},
      {{zenoview, "--text", "n"}, {"notes.txt"}},
      {{zenoview, "--fairness", ""}, {"g1", "g2"}},
      {{zenoview, "--player", ""}, {"all"}},  // N|all: the word, not the placeholder
      {{zenoview, "--player", "3", "--reveal", ""}, {"full", "start"}},
      {{zenoview, "--ter"}, {"--territories"}},
      {{zenotune, "--li"}, {"--list-keys"}},
      {{zenotune, "-m", ""}, {"g1", "g2"}},
      {{zenotune, "g1", "HomeworldsRadius="}, {"0:1000:100"}},  // after the '=' readline keeps
      {{zenotune, "g1", "HomeworldsRadius=0:"}, {"1000:100"}},
      {{zenotune, "g1", "g2", "OwnedPlanets.1"}, {"OwnedPlanets.10=", "OwnedPlanets.11=", "OwnedPlanets.1="}},
      {{zenotune, "--fairest", "10", "g1", "g"}, {"g1", "g2"}},  // RootDirectory; no keys
      {{zenotune, "--fairest", "10", "--html", ""}, {"g1", "g2", "seeds.html"}},
      {{zenodata, ""}, {"compile", "decompile"}},
      {{zenodata, "compile", "g"}, {"g1", "g2"}},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& word : c.words) what += "[" + fs::path(word).filename().string() + "]";
    EXPECT_EQ(Complete(c.words), c.completions) << what;
  }
}

// Keys come from zenotune's own list: what completes for a start is every
// key of --list-keys with that start, the '=' added; a key and its range
// complete to the listed range.
TEST_F(BashCompletionTest, SweepKeysAreZenotunesOwn) {
  const ProcessResult list = RunProcess({ZENOTUNE_EXE, "--list-keys"}, scratch_.string());
  ASSERT_EQ(list.status, 0);
  const std::vector<std::string> entries = small_universe::Lines(list.out);
  ASSERT_GT(entries.size(), 100u);
  std::set<std::string> homeworlds;
  for (const std::string& entry : entries) {
    if (entry.rfind("Home", 0) == 0) homeworlds.insert(entry.substr(0, entry.find('=') + 1));
  }
  const std::vector<std::string> got = Complete({ZENOTUNE_EXE, "g1", "Home"});
  EXPECT_EQ(std::set<std::string>(got.begin(), got.end()), homeworlds);
  EXPECT_EQ(got.size(), homeworlds.size());
  const std::string& last = entries.back();
  EXPECT_EQ(Complete({ZENOTUNE_EXE, "g1", last.substr(0, last.find('=') + 1)}), Words{last.substr(last.find('=') + 1)});
}

// Every long option that a tool's help lists on an option line completes.
TEST_F(BashCompletionTest, EveryListedLongOptionCompletes) {
  const std::regex listed("^ +(-[A-Za-z0-9], )?(--[a-z][a-z0-9-]*)");
  for (const char* program : {ZENOVIEW_EXE, ZENOTUNE_EXE, ZENODATA_EXE}) {
    const ProcessResult help = RunProcess({program, "--help"}, scratch_.string());
    const std::vector<std::string> got = Complete({program, "--"});
    std::size_t options = 0;
    std::smatch match;
    for (const std::string& line : small_universe::Lines(help.out)) {
      if (!std::regex_search(line, match, listed)) continue;
      ++options;
      EXPECT_NE(std::find(got.begin(), got.end(), match[2].str()), got.end()) << program << ": " << match[2];
    }
    EXPECT_GE(options, 2u) << program;
  }
}

}  // namespace

}  // namespace zenomap

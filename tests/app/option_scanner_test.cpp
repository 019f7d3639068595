/*
 * Runs ScanOption over complete command lines and compares the letters, parameters, final index
 * and error text with what is expected. Scan builds an argv with a program name in front and a
 * null at the end, calls the scanner until kOptionsEnd or an error mark, and reads its messages
 * back from a temporary stream. One test works through a table of command lines; the other walks
 * kOptionLetters itself, so a letter added there is covered without a change here.
 */
#include "app/option_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace zenomap {

namespace {

struct Scanned {
  std::vector<std::string> results;  // "l", "s=42", "?" for the error mark
  int index = 0;                     // first positional argument
  std::string errors;                // what the scanner wrote
};

Scanned Scan(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zenomap");
  std::vector<char*> argv;
  // argv points into the strings of arguments, so that vector must not change after this loop; the
  // program name has to be inserted before it.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  FILE* errors = std::tmpfile();
  OptionScanner scanner;
  scanner.Errors = errors;
  Scanned scanned;
  const int argc = static_cast<int>(arguments.size());
  for (int letter; (letter = ScanOption(scanner, argc, argv.data(), kOptionLetters, kLongOptions)) != kOptionsEnd;) {
    std::string result(1, static_cast<char>(letter));
    // An empty parameter is not null, so {"-f", ""} gives "f=", while a letter without a parameter
    // stands alone as in "l".
    if (scanner.Parameter != nullptr) result += std::string("=") + scanner.Parameter;
    scanned.results.push_back(result);
    // Leaving at the first error keeps Index as it stood then: "-l--help" ends at 1, because its
    // cluster is not used up. The count ends the loop after 21 results should the scanner never
    // advance.
    if (letter == kOptionError || scanned.results.size() > 20) break;
  }
  scanned.index = scanner.Index;
  std::rewind(errors);
  for (int c; (c = std::fgetc(errors)) != EOF;) scanned.errors.push_back(static_cast<char>(c));
  std::fclose(errors);
  return scanned;
}

struct ScanCase {
  std::vector<std::string> arguments;
  std::vector<std::string> results;
  int index;
  std::string errors;
};

TEST(OptionScanner, ClustersParametersAndTheEndOfOptions) {
  const ScanCase cases[] = {
      {{}, {}, 1, ""},
      {{"-lrw", "dir"}, {"l", "r", "w"}, 2, ""},
      {{"-s42"}, {"s=42"}, 2, ""},
      {{"-s", "42"}, {"s=42"}, 3, ""},
      {{"-ls42", "g"}, {"l", "s=42"}, 2, ""},
      {{"-l", "-s", "-r"}, {"l", "s=-r"}, 4, ""},  // a parameter may start with '-'
      {{"-f", "", "g"}, {"f="}, 3, ""},            // an empty parameter is still one
      {{"-o1", "-o", "2", "-3"}, {"o=1", "o=2", "3"}, 5, ""},
      {{"dir", "-l"}, {}, 1, ""},  // options end at the first positional argument
      {{"-", "-l"}, {}, 1, ""},    // "-" alone is positional
      {{"--", "-l"}, {}, 2, ""},   // "--" is skipped and ends the options
      {{"-l", "--", "--"}, {"l"}, 3, ""},
      {{"-q"}, {"?"}, 2, "zenomap: unknown option -q\n"},
      {{"-l:"}, {"l", "?"}, 2, "zenomap: unknown option -:\n"},
      {{"-s"}, {"?"}, 2, "zenomap: option -s requires a parameter\n"},
      {{"-ws"}, {"w", "?"}, 2, "zenomap: option -s requires a parameter\n"},
      // Long forms are whole arguments.
      {{"--help"}, {"h"}, 2, ""},
      {{"-l", "--version", "dir"}, {"l", "v"}, 3, ""},
      {{"--version", "-s1"}, {"v", "s=1"}, 3, ""},
      {{"--helpme"}, {"?"}, 2, "zenomap: unknown option --helpme\n"},
      {{"--help=yes"}, {"?"}, 2, "zenomap: unknown option --help=yes\n"},
      {{"--\x1b[2J"}, {"?"}, 2, "zenomap: unknown option --\\x1b[2J\n"},
      {{"-l--help"}, {"l", "?"}, 1, "zenomap: unknown option --\n"},  // inside a cluster '-' is a letter
  };
  for (const ScanCase& c : cases) {
    std::string what;
    for (const std::string& argument : c.arguments) what += "[" + argument + "]";
    const Scanned scanned = Scan(c.arguments);
    EXPECT_EQ(scanned.results, c.results) << what;
    EXPECT_EQ(scanned.index, c.index) << what;
    EXPECT_EQ(scanned.errors, c.errors) << what;
  }
}

TEST(OptionScanner, EveryLetterOfTheOptionStringIsAccepted) {
  for (const char* letter = kOptionLetters; *letter != '\0'; ++letter) {
    if (*letter == ':') continue;
    // A ':' after a letter marks it as taking a parameter. For the last letter this reads the
    // terminating null, which is still inside the string.
    const bool takesParameter = letter[1] == ':';
    // The "7" is a parameter for some letters and a positional argument for the others, hence the
    // index of 3 or 2 below.
    const Scanned scanned = Scan({std::string("-") + *letter, "7"});
    ASSERT_EQ(scanned.results.size(), 1u) << *letter;
    EXPECT_EQ(scanned.results[0], std::string(1, *letter) + (takesParameter ? "=7" : "")) << *letter;
    EXPECT_EQ(scanned.index, takesParameter ? 3 : 2) << *letter;
    EXPECT_EQ(scanned.errors, "");
  }
}

}  // namespace

}  // namespace zenomap

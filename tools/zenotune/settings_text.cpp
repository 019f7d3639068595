/*
 * Reads and changes single assignments in a settings text while keeping the other lines as they
 * are. The text is cut into lines that remember their own line ends, and a SectionWalker takes
 * those lines one by one to tell which assignments count. Lookup and replacement share this
 * walker, so they agree on what an assignment is. The walker carries state from line to line, so
 * each pass needs a new one and must feed it every line from the first.
 */
#include "tools/zenotune/settings_text.h"

#include <strings.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "settings/value_parsing.h"

namespace zenomap {

namespace {

constexpr const char* kSection = "ZENOMAP";

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// One physical line: its text without the line end, and the line end.
struct Line {
  std::string body;
  std::string end;  // "\n", "\r\n" or "" for a last line without one
};

// Joining body and end of all lines gives back the text exactly, which SetSettingValue relies on.
// "a\r\nb" becomes {"a", "\r\n"} and {"b", ""}; a text that ends in a newline gets no extra empty
// line, and an empty text gives no lines.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t newline = text.find('\n', at);
    if (newline == std::string::npos) {
      lines.push_back({text.substr(at), ""});
      break;
    }
    std::size_t bodyEnd = newline;
    if (bodyEnd > at && text[bodyEnd - 1] == '\r') --bodyEnd;
    lines.push_back({text.substr(at, bodyEnd - at), text.substr(bodyEnd, newline + 1 - bodyEnd)});
    at = newline + 1;
  }
  return lines;
}

std::string Trimmed(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Follows the section state through the lines: a line whose first non-blank
// character is "%" switches it when a word follows, to active exactly for
// the generator's section.
class SectionWalker {
 public:
  // Takes the next line; true when it is an assignment of the active
  // section, with its name and value.
  bool Assignment(const std::string& body, std::string& name, std::string& value) {
    std::size_t start = 0;
    while (start < body.size() && IsBlank(body[start])) ++start;
    if (start < body.size() && body[start] == '%') {
      const std::string word = FirstWord(body.substr(start + 1));
      // A bare "%" leaves the state as it was. "% zenomap" still opens the section, while
      // "%ZENOMAPS" closes it because the whole word is compared.
      if (!word.empty()) active_ = strcasecmp(word.c_str(), kSection) == 0;
      headerOrInside_ = active_;
      return false;
    }
    headerOrInside_ = active_;
    // "#" starts a comment only as the first non-blank character: "A = 1 # x" yields the value "1
    // # x".
    if (!active_ || start == body.size() || body[start] == '#') return false;
    const std::size_t equals = body.find('=', start);
    if (equals == std::string::npos) return false;
    name = Trimmed(body.substr(start, equals - start));
    value = Trimmed(body.substr(equals + 1));
    return true;
  }
  // The last line taken belongs to the generator's section (its header
  // included).
  bool InSection() const { return headerOrInside_; }

 private:
  static std::string FirstWord(const std::string& text) {
    const char* separators = " \t\n\r";
    const std::size_t begin = text.find_first_not_of(separators);
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_first_of(separators, begin) - begin);
  }
  bool active_ = false;
  bool headerOrInside_ = false;
};

}  // namespace

std::optional<std::string> FindSettingValue(const std::string& text, const std::string& key) {
  std::optional<std::string> found;
  SectionWalker walker;
  std::string name, value;
  for (const Line& line : SplitLines(text)) {
    if (walker.Assignment(line.body, name, value) && strcasecmp(name.c_str(), key.c_str()) == 0) found = value;
  }
  return found;
}

std::string SetSettingValue(const std::string& text, const std::string& key, const std::string& value) {
  std::vector<Line> lines = SplitLines(text);
  const std::string assignment = key + " = " + value;
  SectionWalker walker;
  std::string name, old;
  bool replaced = false;
  std::size_t lastInSection = std::string::npos;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (walker.Assignment(lines[k].body, name, old) && strcasecmp(name.c_str(), key.c_str()) == 0) {
      lines[k].body = assignment;
      replaced = true;
    }
    // Blank and comment lines of the section count too, so a new assignment goes below them. With
    // the lines "%ZENOMAP", "A = 1", "%OTHER" this ends at 1, and the insertion at 2 lands ahead
    // of "%OTHER".
    if (walker.InSection()) lastInSection = k;
  }
  if (!replaced) {
    // Added lines take the line end of the first line. A last line without one must get it first,
    // or the added text would run on in that line.
    const std::string end = !lines.empty() && lines[0].end == "\r\n" ? "\r\n" : "\n";
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = end;
    if (lastInSection == std::string::npos) {
      lines.push_back({std::string("%") + kSection, end});
      lastInSection = lines.size() - 1;
    }
    if (lines[lastInSection].end.empty()) lines[lastInSection].end = end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInSection + 1), Line{assignment, end});
  }
  std::string result;
  for (const Line& line : lines) result += line.body + line.end;
  return result;
}

bool ReadYesNoSetting(const std::string& text, const std::string& key, bool byDefault) {
  const std::optional<std::string> value = FindSettingValue(text, key);
  if (!value) return byDefault;
  const std::vector<std::string> words = SplitWords(value->c_str(), kWordBlanks);
  // Anything but exactly one word falls back to the default, as does a word for which
  // ParseYesNoWord returns a negative number.
  if (words.size() != 1) return byDefault;
  const int yes = ParseYesNoWord(words[0]);
  return yes < 0 ? byDefault : yes == 1;
}

}  // namespace zenomap

#include "settings/section_reader.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

namespace zenomap {

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

const char* SkipBlanks(const char* text) {
  while (*text != '\0' && IsBlank(*text)) ++text;
  return text;
}

// Copies [begin, end) without its trailing blanks.
std::string TrimmedText(const char* begin, const char* end) {
  while (end > begin && IsBlank(end[-1])) --end;
  return std::string(begin, end);
}

// The first word after the "%" of a section line; words end at space, tab,
// newline or carriage return.
std::string SectionWord(const char* afterPercent) {
  const char* kSeparators = " \t\n\r";
  const char* begin = afterPercent + std::strspn(afterPercent, kSeparators);
  return std::string(begin, std::strcspn(begin, kSeparators));
}

// Splits one line of an active section and hands it over. Returns the
// format to report, or null.
const char* HandleAssignmentLine(const char* line, const char* start, const AssignmentHandler& assign) {
  const std::string wholeLine(line);
  const char* equals = std::strchr(start, '=');
  if (equals == nullptr) return "%s: expected assignment at line %u";
  const std::string name = TrimmedText(start, equals);
  const char* valueStart = SkipBlanks(equals + 1);
  const std::string value = TrimmedText(valueStart, valueStart + std::strlen(valueStart));
  if (value.empty()) return "%s: expecting value to assign at line %u";
  if (name.empty()) return "%s: expecting parameter name to assign to at line %u";
  if (assign(name.c_str(), value.c_str(), wholeLine.c_str()) == 0) return "%s: parameter error at line %u";
  return nullptr;
}

// Judges one line: blank, comment, section line, line of another section
// or assignment. Returns the format to report, or null.
const char* HandleLine(const char* line, const char* section, bool& active, const AssignmentHandler& assign) {
  const char* start = SkipBlanks(line);
  if (*start == '%') {
    assign(nullptr, nullptr, line);
    const std::string word = SectionWord(start + 1);
    if (!word.empty()) active = strcasecmp(word.c_str(), section) == 0;
    return nullptr;
  }
  if (*start == '\0' || *start == '#' || !active) {
    assign(nullptr, nullptr, line);
    return nullptr;
  }
  return HandleAssignmentLine(line, start, assign);
}

}  // namespace

int ReadSectionFile(FILE* stream, const char* fileName, const char* section, bool startActive,
                    const AssignmentHandler& assign, const ReportHandler& report, bool continueAfterErrors) {
  char buffer[kSectionLineBuffer];
  unsigned lineNumber = 0;
  bool active = startActive;
  while (!std::feof(stream)) {
    ++lineNumber;
    if (std::fgets(buffer, sizeof buffer, stream) == nullptr) {
      if (std::feof(stream)) return 1;
      const int cause = errno;
      report("%s: unable to read file at line %u", fileName, lineNumber);
      errno = cause;
      return 0;
    }
    const char* problem = HandleLine(buffer, section, active, assign);
    if (problem != nullptr) {
      report(problem, fileName, lineNumber);
      if (!continueAfterErrors) return 0;
    }
  }
  return 1;
}

}  // namespace zenomap

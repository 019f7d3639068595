// Parsing of host option values: references, lists of numbers or keywords,
// texts, and the defaults.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/escape.h"
#include "core/integer_reader.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/hostconfig.h"
#include "gamedata/wrap_geometry.h"
#include "settings/host_options.h"
#include "settings/value_parsing.h"
#include "settings/zconfig.h"

namespace zenomap {

namespace {

constexpr const char* kFile = "zconfig.src";

// Each word list runs parallel to its value list: the index of the matched word picks the value,
// so both must keep the same order and length. For a Boolean, "Allies" is index 4 and gives 1; for
// a tristate it is index 2 and gives 2.
constexpr std::array<const char*, 6> kBooleanWords = {"False", "True", "No", "Yes", "Allies", "External"};
constexpr std::array<int32_t, 6> kBooleanValues = {0, 1, 0, 1, 1, 1};
constexpr std::array<const char*, 6> kTristateWords = {"False", "True", "Allies", "External", "No", "Yes"};
constexpr std::array<int32_t, 6> kTristateValues = {0, 1, 2, 3, 0, 1};
constexpr std::array<const char*, 10> kLanguageWords = {"ENglish", "German",  "French",   "Spanish",    "Italian",
                                                        "Dutch",   "Russian", "EStonian", "NEWENglish", "Polish"};
constexpr std::array<const char*, 2> kScoringWords = {"None", "Compatible"};
constexpr std::array<const char*, 3> kBuildQueueWords = {"PALs", "Fifo", "PBPs"};

bool IsLeadingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\x1a'; }
// The words of a list are separated by those blanks and by commas.
constexpr std::string_view kValueSeparators = " \t\r\x1a,";

// Offset counts bytes from the start of HostConfig, so element 3 of an option with two-byte
// elements lies at Offset + 6.
unsigned char* ElementAddress(HostConfig& host, const HostOption& option, int element) {
  auto* base = reinterpret_cast<unsigned char*>(&host);
  return base + option.Offset + static_cast<std::size_t>(element) * HostElementSize(option.Type);
}

// Narrows without a check, so the value must already fit the option: ParseNumber tests the range
// and keywords give small numbers. A -1 for a two-byte element is stored as 0xFFFF. Texts do not
// pass through here; ParseString writes them itself.
void StoreElement(HostConfig& host, const HostOption& option, int element, int64_t value) {
  unsigned char* place = ElementAddress(host, option, element);
  if (HostElementSize(option.Type) == 2) {
    auto word = static_cast<uint16_t>(value);
    std::memcpy(place, &word, sizeof word);
  } else {
    auto word = static_cast<uint32_t>(value);
    std::memcpy(place, &word, sizeof word);
  }
}

// The two failures weigh differently. A word that is no number adds an error and costs only this
// assignment; a number out of range fails the status, after which Assign refuses everything that
// follows. In both cases ParseList returns before storing the value.
bool ParseNumber(const HostOption& option, const std::string& word, int64_t& value, Status& status) {
  const std::optional<IntegerRead> number = ReadInteger(word, kWholeInt64);
  if (!number) {
    status.Error("%s: invalid value '%s' in assignment to '%s'", kFile, EscapeControlBytes(word).c_str(), option.Name);
    return false;
  }
  value = number->value;
  if (value < option.Min || value > option.Max) {
    status.Fail("%s: value %ld outside allowed range [%d, %d] in assignment to '%s'", kFile, static_cast<long>(value),
                option.Min, option.Max, option.Name);
    return false;
  }
  return true;
}

// The index of a keyword, or -1 after reporting the word with the message of
// the option's type.
int ParseNamedValue(HostOptionType type, const std::string& word, Status& status) {
  // The index is itself the value stored, so reordering a word list would change the meaning of
  // the configuration. The default branch serves BuildQueue, the one other type ParseWord sends
  // here.
  switch (type) {
    case HostOptionType::Language: {
      int index = MatchKeyword(word, kLanguageWords);
      if (index < 0) status.Error("%s: invalid language '%s'", kFile, EscapeControlBytes(word).c_str());
      return index;
    }
    case HostOptionType::ScoringMethod: {
      int index = MatchKeyword(word, kScoringWords);
      if (index < 0) status.Error("%s: invalid scoring method '%s'", kFile, EscapeControlBytes(word).c_str());
      return index;
    }
    default: {
      int index = MatchKeyword(word, kBuildQueueWords);
      if (index < 0) status.Error("%s: invalid build queue mode '%s'", kFile, EscapeControlBytes(word).c_str());
      return index;
    }
  }
}

// One word of a list into a value for the option's element.
bool ParseWord(const HostOption& option, const std::string& word, int64_t& value, Status& status) {
  switch (option.Type) {
    case HostOptionType::Unsigned16:
    case HostOptionType::Signed16:
    case HostOptionType::Unsigned32: return ParseNumber(option, word, value, status);
    case HostOptionType::Boolean: {
      int index = MatchKeyword(word, kBooleanWords);
      if (index < 0) {
        status.Error("%s: invalid boolean value for option '%s'", kFile, option.Name);
        return false;
      }
      value = kBooleanValues[index];
      return true;
    }
    case HostOptionType::Tristate: {
      int index = MatchKeyword(word, kTristateWords);
      // The option's Max decides how many states it knows: with Max 1, "Allies" (2) is refused
      // although the word is known, while "Yes" (1) passes.
      if (index < 0 || kTristateValues[index] > option.Max) {
        status.Error("%s: invalid value for option '%s'", kFile, option.Name);
        return false;
      }
      value = kTristateValues[index];
      return true;
    }
    case HostOptionType::Language:
    case HostOptionType::ScoringMethod:
    case HostOptionType::BuildQueue: {
      int index = ParseNamedValue(option.Type, word, status);
      value = index;
      return index >= 0;
    }
    case HostOptionType::String: break;
  }
  AssertionFailed(__FILE_NAME__, __LINE__);
}

// Elements are stored while the words are read, so "5,x" for a number option leaves 5 in element 0
// and then fails. The option stays unassigned in that case, and CompleteDefaults later writes its
// default over the remains. Separators in a row count as one, so "1,,2" is two words.
bool ParseList(HostConfig& host, const HostOption& option, std::string_view text, Status& status) {
  // Without a '#', find returns npos and substr keeps the whole text.
  const std::vector<std::string> words = SplitWords(text.substr(0, text.find('#')), kValueSeparators);
  int filled = 0;
  int64_t value = 0;
  for (const std::string& word : words) {
    // Tested before the word is parsed, so a surplus word is reported as one too many whatever it
    // says.
    if (filled == option.Count) {
      status.Error("%s: too many values in assignment to '%s'", kFile, option.Name);
      return false;
    }
    if (!ParseWord(option, word, value, status)) return false;
    StoreElement(host, option, filled++, value);
  }
  // Fill lets a short list repeat its last value, which is still in value: "5,7" for four elements
  // becomes 5,7,7,7. An empty list has nothing to repeat and is refused even with Fill.
  if (filled < option.Count && !(option.Fill && filled > 0)) {
    status.Error("%s: too few values in assignment to '%s'", kFile, option.Name);
    return false;
  }
  while (filled < option.Count) StoreElement(host, option, filled++, value);
  return true;
}

// Count includes the terminating zero, so a Count of 10 keeps 9 characters. A longer text is cut
// with a warning and still counts as assigned. Unlike in a list, '#' starts no comment here, and
// blanks at the end are kept.
void ParseString(HostConfig& host, const HostOption& option, std::string_view text, Status& status) {
  auto limit = static_cast<std::size_t>(option.Count - 1);
  if (text.size() > limit) {
    status.Warning("%s: assignment to '%s' exceeds string length", kFile, option.Name);
    text = text.substr(0, limit);
  }
  unsigned char* place = ElementAddress(host, option, 0);
  // Clearing the whole buffer first supplies the terminator and removes the rest of a longer
  // earlier text.
  std::memset(place, 0, option.Size);
  std::memcpy(place, text.data(), text.size());
}

bool IsAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool ReportIncompatible(const HostOption& option, const HostOption& source, Status& status) {
  status.Error("%s: option '%s' and '%s' have incompatible types", kFile, option.Name, source.Name);
  status.Error("%s:   %s : %s x %d", kFile, option.Name, HostOptionTypeName(option.Type), option.Count);
  status.Error("%s:   %s : %s x %d", kFile, source.Name, HostOptionTypeName(source.Type), source.Count);
  return false;
}

// The option named after "$" (letters and digits; only blanks or a comment
// may follow), or -1 after reporting what is wrong.
int FindReferencedOption(const HostOption& option, std::string_view text, Status& status) {
  // Starts behind the "$". "$NumShips # note" yields NumShips; "$Num-Ships" is a syntax error,
  // because the name ends at the "-".
  std::size_t end = 1;
  while (end < text.size() && IsAlphanumeric(text[end])) ++end;
  std::string name(text.substr(1, end - 1));
  while (end < text.size() && IsLeadingBlank(text[end])) ++end;
  if (end < text.size() && text[end] != '#') {
    status.Error("%s: syntax error in reference for option '%s'", kFile, option.Name);
    return -1;
  }
  int index = FindHostOption(name);
  if (index < 0) status.Error("%s: unknown option name '%s'", kFile, EscapeControlBytes(name).c_str());
  return index;
}

}  // namespace

// "$Name": copies the first elements of another option of the same type
// whose values all fit this option.
bool HostOptionPass::ParseReference(const HostOption& option, std::string_view text, bool defaultsPass) {
  int sourceIndex = FindReferencedOption(option, text, status_);
  if (sourceIndex < 0) return false;
  const HostOption& source = kHostOptionTable[sourceIndex];
  // The values are copied without another range check, so the source's whole range must lie within
  // the option's. A source allowing 0..100 is refused for an option allowing 0..50 even while it
  // holds 20.
  if (source.Type != option.Type || source.Count < option.Count || source.Min < option.Min || source.Max > option.Max) {
    return ReportIncompatible(option, source, status_);
  }
  // In the files a reference sees only options assigned earlier in the same pass, so the order of
  // lines matters. In a defaults pass the source is given its default on the spot, whatever its
  // place in the table.
  if (!assigned_[sourceIndex]) {
    if (!defaultsPass) {
      status_.Error("%s: option '%s' was not yet set", kFile, source.Name);
      return false;
    }
    SetDefault(sourceIndex);
  }
  std::size_t bytes = static_cast<std::size_t>(option.Count) * HostElementSize(option.Type);
  std::memmove(ElementAddress(host_, option, 0), ElementAddress(host_, source, 0), bytes);
  // A shorter text buffer keeps its terminator.
  if (option.Type == HostOptionType::String) ElementAddress(host_, option, 0)[bytes - 1] = 0;
  return true;
}

bool HostOptionPass::Parse(int index, const char* text, bool defaultsPass) {
  ZM_ASSERT(index >= 0 && index < kHostOptionCount && text != nullptr);
  const HostOption& option = kHostOptionTable[index];
  std::string_view value(text);
  while (!value.empty() && IsLeadingBlank(value.front())) value.remove_prefix(1);
  // Tested before the type, so a text value starting with "$" is also taken as a reference and
  // never as literal text.
  if (!value.empty() && value.front() == '$') return ParseReference(option, value, defaultsPass);
  if (option.Type == HostOptionType::String) {
    ParseString(host_, option, value, status_);
    return true;
  }
  return ParseList(host_, option, value, status_);
}

// A default may be a reference, and Parse then comes back here for its source. The flag is
// therefore raised before parsing: if A refers to B and B to A, the second call for A stops at the
// assertion instead of recursing without end.
void HostOptionPass::SetDefault(int index) {
  ZM_ASSERT(index >= 0 && index < kHostOptionCount);
  const auto at = static_cast<std::size_t>(index);
  ZM_ASSERT(!defaulting_[at]);
  defaulting_[at] = true;
  const bool parsed = Parse(index, kHostOptionTable[at].Default, true);
  defaulting_[at] = false;
  ZM_ASSERT(parsed);
  assigned_[at] = true;
}

// The mark is looked at anew for each option because SetDefault can assign others too: if option 3
// refers to option 8, both are set at step 3 and step 8 is skipped.
void HostOptionPass::CompleteDefaults() {
  for (int i = 0; i < kHostOptionCount; ++i) {
    if (!assigned_[static_cast<std::size_t>(i)]) SetDefault(i);
  }
}

// The first accepted assignment wins. ReadHostConfig uses one pass for both files, so a value from
// zconfig.src holds against shiplist.txt. A refused value leaves the option unmarked, and a later
// line may still set it unless the status has failed.
int HostOptionPass::Assign(const char* name, const char* value) {
  if (name == nullptr || value == nullptr || Ended()) return 0;
  const int index = FindHostOption(name);
  if (index < 0 || assigned_[static_cast<std::size_t>(index)]) return 0;
  if (!Parse(index, value, false)) return 0;
  assigned_[static_cast<std::size_t>(index)] = true;
  return 1;
}

// True for every option once CompleteDefaults has run, so ReadHostConfig notes what the files
// assigned before that call.
bool HostOptionPass::IsAssigned(int index) const {
  ZM_ASSERT(index >= 0 && index < kHostOptionCount);
  return assigned_[static_cast<std::size_t>(index)];
}

// The new pass has nothing marked, so values already in data.Host are overwritten too. The wrap
// geometry is loaded last because it is computed from the finished options.
void SetAllDefaults(GameData& data) {
  Status status;
  HostOptionPass pass(data.Host, status);
  pass.CompleteDefaults();
  ZM_ASSERT(status.Messages().empty());
  const Status wrap = LoadWrapGeometry(data.Wrap, data.Host);
  ZM_ASSERT(wrap.Ok());  // the default rectangle has a width and a height
}

}  // namespace zenomap

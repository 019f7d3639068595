/*
 * Recognises the numbered template keys, checks their values and stores them in Templates.
 * AssignTemplateKey upper-cases the key, tries one form after another and passes the value to the
 * assigner of the form that fits. The assigners finish their checks before they write, so a
 * refused line leaves the templates as they were. A key that fits no form comes back as
 * NotTemplateKey without a message, which leaves the caller free to treat it otherwise.
 */
#include "settings/template_keys.h"

#include <strings.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/escape.h"
#include "core/integer_reader.h"
#include "core/status.h"
#include "gamedata/gameheader.h"
#include "gamedata/specs.h"
#include "settings/generator_values.h"
#include "settings/templates.h"
#include "settings/value_parsing.h"

namespace zenomap {

namespace {

constexpr const char* kNotValidKey = "Not valid ZENOMAP parameter : %s";
constexpr const char* kTooManyRaceShips = "Too many RaceShip lines (at most %d).";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which a plain char above 127 may become.
std::string UpperCase(const char* text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The decimal number at text[from] (digits only, saturated far above every
// range), or -1 when no digit stands there.
int64_t LeadingNumber(const std::string& text, std::size_t from) {
  if (from > text.size()) return -1;
  const std::optional<IntegerRead> number = ReadInteger(std::string_view(text).substr(from), kLeadingDigits);
  return number ? number->value : -1;
}

// The ship ranges: hull -1..105, engine -1..9, beam -1..10, torpedo
// -1..10, beams -1..20, launchers -1..20; hull and engine type 0 name no
// part and are refused too.
bool ShipValuesInRange(const std::vector<int64_t>& values) {
  // One maximum per ship value, in storage order. The list must hold at most ShipValueCount
  // values, which ReadShipValues ensures; a longer one would index past this array.
  static constexpr std::array<int64_t, ShipValueCount> kMax = {kHullCount, kEngineCount,    kBeamCount,
                                                               kTorpCount, kMaxShipWeapons, kMaxShipWeapons};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < -1 || values[i] > kMax[i]) return false;
    if ((i == ShipHullType || i == ShipEngineType) && values[i] == 0) return false;
  }
  return true;
}

// Up to six ship values from the value; empty when none can be read.
std::vector<int64_t> ReadShipValues(const char* value) {
  std::vector<int64_t> values = ReadIntegerList(value);
  // Numbers after the sixth are dropped without a message.
  if (values.size() > static_cast<std::size_t>(ShipValueCount)) values.resize(ShipValueCount);
  return values;
}

// Stores the values that were read and are not negative.
void StoreShipValues(ShipValues& target, const std::vector<int64_t>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A value of -1 leaves the target element unchanged, as does a value missing at the end. The
    // list 5, -1, 3 writes the first and third elements and keeps the rest.
    if (values[i] >= 0) target[i] = static_cast<int32_t>(values[i]);
  }
}

TemplateKeyResult Refuse(MessageSink& out, const char* message) {
  // The message goes through "%s" so that a percent sign in it is not read as a format.
  out.Error("%s", message);
  return TemplateRefused;
}

TemplateKeyResult RefuseKey(MessageSink& out, const char* key) {
  out.Error(kNotValidKey, EscapeControlBytes(key).c_str());
  return TemplateRefused;
}

// The value of a RacerShips line naming a template: "SHIP" and a number.
TemplateKeyResult AppendTemplateReference(std::vector<RaceShip>& raceShips, RaceShip entry, const char* value,
                                          MessageSink& out) {
  const std::string upper = UpperCase(value);
  // "ship12" refers to template 12. Text without the word or without a number is reported as an
  // illegal integer, whereas "SHIP0" has a number and is reported as out of range.
  if (upper.compare(0, 4, "SHIP") != 0) return Refuse(out, kIllegalIntegerMessage);
  const int64_t id = LeadingNumber(upper, 4);
  if (id < 0) return Refuse(out, kIllegalIntegerMessage);
  if (id < 1 || id > kMaxShipTemplates) return Refuse(out, kOutOfRangeMessage);
  entry.Template = static_cast<int32_t>(id);
  raceShips.push_back(entry);
  return TemplateAccepted;
}

TemplateKeyResult AssignRaceShip(std::vector<RaceShip>& raceShips, const char* key, int64_t race, int64_t ship,
                                 const char* value, MessageSink& out) {
  // The key has the right form but a number outside its range, so the key itself is reported, not
  // the value.
  if (race < 1 || race > kPlayerCount || ship < 1 || ship > kMaxShipTemplates) return RefuseKey(out, key);
  RaceShip entry;
  entry.Ship = static_cast<int32_t>(ship);
  entry.Race = static_cast<int32_t>(race);
  const std::vector<int64_t> values = ReadShipValues(value);
  if (!values.empty() && !ShipValuesInRange(values)) return Refuse(out, kOutOfRangeMessage);
  // Checked ahead of both ways of appending, so the limit counts explicit ship values and template
  // references together.
  if (raceShips.size() >= static_cast<std::size_t>(kMaxRaceShips)) {
    out.Error(kTooManyRaceShips, kMaxRaceShips);
    return TemplateRefused;
  }
  // No numbers could be read, so the value may still be a reference such as "SHIP12".
  if (values.empty()) return AppendTemplateReference(raceShips, entry, value, out);
  StoreShipValues(entry.Values, values);
  raceShips.push_back(entry);
  return TemplateAccepted;
}

// RACE<digits><non-digits = SHIP><digits...>: r and s, or false.
bool SplitRaceShipKey(const std::string& upper, int64_t& race, int64_t& ship) {
  // For "RACE3SHIP12" the first scan stops at 4, race becomes 3, the second word spans positions 5
  // to 8 and ship becomes 12. "RACE3SHIP" has no second number and gives false.
  std::size_t i = 0;
  while (i < upper.size() && !IsDigit(upper[i])) ++i;
  if (upper.compare(0, i, "RACE") != 0 || i != 4) return false;
  race = LeadingNumber(upper, i);
  while (i < upper.size() && IsDigit(upper[i])) ++i;
  const std::size_t third = i;
  while (i < upper.size() && !IsDigit(upper[i])) ++i;
  if (upper.compare(third, i - third, "SHIP") != 0 || i - third != 4) return false;
  ship = LeadingNumber(upper, i);
  return race >= 0 && ship >= 0;
}

TemplateKeyResult AssignShipTemplate(Templates& templates, const char* key, int64_t id, const char* value,
                                     MessageSink& out) {
  if (id < 1 || id > kMaxShipTemplates) return RefuseKey(out, key);
  const std::vector<int64_t> values = ReadShipValues(value);
  if (values.empty()) return Refuse(out, kIllegalIntegerMessage);
  if (!ShipValuesInRange(values)) return Refuse(out, kOutOfRangeMessage);
  // Ships is indexed by the template number itself, without subtracting one. A second line for the
  // same number updates the template, and elements it gives as -1 or omits keep their earlier
  // values.
  ShipTemplate& ship = templates.Ships[static_cast<std::size_t>(id)];
  ship.Defined = true;
  StoreShipValues(ship.Values, values);
  return TemplateAccepted;
}

// The template number of PLANETn / HOMEPLANETn: one or two digits giving
// 1..99 after the prefix, else -1 (the key is then no template key).
int TemplateNumber(const std::string& upper, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  if (upper.compare(0, length, prefix) != 0) return -1;
  const std::string rest = upper.substr(length);
  // "PLANET07" gives 7, but "PLANET100" has three digits and is no template key. The length is
  // checked on the text, so leading zeros count.
  if (rest.size() > 2) return -1;
  const std::optional<IntegerRead> number = ReadInteger(rest, kWholeDigits);
  if (!number) return -1;
  const int64_t n = number->value;
  return n >= 1 && n <= kMaxPlanetTemplates ? static_cast<int>(n) : -1;
}

TemplateKeyResult AssignPlanetTemplate(PlanetTemplate& planet, const char* value, MessageSink& out) {
  static constexpr std::array<int64_t, PlanetTemplateColumnCount> kMin = {-2, -1, -1, -1, -1};
  static constexpr std::array<int64_t, PlanetTemplateColumnCount> kMax = {9, 9, 154000, 100, kMaxTaxRate};
  const std::vector<int64_t> values = ReadIntegerList(value);
  // Unlike ship values, all columns are required; a shorter or longer list is refused.
  if (values.size() != kMin.size()) return Refuse(out, kIllegalIntegerMessage);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < kMin[i] || values[i] > kMax[i]) return Refuse(out, kOutOfRangeMessage);
  }
  // Stored in a second loop, since storing during the check would leave a half-changed template
  // when a later column is out of range.
  for (std::size_t i = 0; i < values.size(); ++i) planet[i] = static_cast<int32_t>(values[i]);
  return TemplateAccepted;
}

// Eight values 0..32767; the last one is a colonist tax, 0..100.
TemplateKeyResult AssignHomePlanetTemplate(Templates& templates, int n, const char* value, MessageSink& out) {
  const std::vector<int64_t> values = ReadIntegerList(value);
  if (values.size() != static_cast<std::size_t>(HomePlanetColumnCount)) return Refuse(out, kIllegalIntegerMessage);
  // The general range is tested first, then the tighter limit for the tax column: 150 is fine
  // elsewhere but refused there.
  if (!AllWithin(values, 0, 32767) || values[HomeColonistTax] > kMaxTaxRate) return Refuse(out, kOutOfRangeMessage);
  for (std::size_t i = 0; i < values.size(); ++i) templates.HomePlanets[n][i] = static_cast<int32_t>(values[i]);
  templates.HomePlanetDefined[n] = true;
  return TemplateAccepted;
}

}  // namespace

TemplateKeyResult AssignTemplateKey(Templates& templates, const char* key, const char* value, MessageSink& out) {
  const std::string upper = UpperCase(key);
  int64_t race = 0;
  int64_t ship = 0;
  if (SplitRaceShipKey(upper, race, ship)) return AssignRaceShip(templates.RaceShips, key, race, ship, value, out);
  // "SHIP" without a following number is not claimed here and ends as NotTemplateKey, while
  // "SHIP0" is claimed and then refused by AssignShipTemplate.
  if (upper.compare(0, 4, "SHIP") == 0 && LeadingNumber(upper, 4) >= 0) {
    return AssignShipTemplate(templates, key, LeadingNumber(upper, 4), value, out);
  }
  // The prefix must stand at the start of the key, so "HOMEPLANET5" does not match here and
  // reaches the next test. "PLANET0" yields -1 and, unlike "SHIP0", counts as no template key.
  if (const int n = TemplateNumber(upper, "PLANET"); n > 0)
    return AssignPlanetTemplate(templates.Planets[n], value, out);
  if (const int n = TemplateNumber(upper, "HOMEPLANET"); n > 0)
    return AssignHomePlanetTemplate(templates, n, value, out);
  return NotTemplateKey;
}

}  // namespace zenomap

/*
 * Handles the keys whose names carry numbers (race ships, ship templates, planet and home planet
 * templates) and stores their values in the matching tables. AssignTemplateKey puts the key in
 * upper case and tries the forms in turn; the first that fits decides the result. Each handler
 * checks the whole line before it writes, so a refused line prints an error and leaves the tables
 * as they were. RaceShips grows by one entry per accepted line, while the other tables are
 * overwritten in place.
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
#include "core/messages.h"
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

std::string UpperCase(const char* text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The decimal number at text[from] (digits only, saturated far above every
// range), or -1 when no digit stands there.
int64_t LeadingNumber(const std::string& text, std::size_t from) {
  // substr throws when from lies beyond the end; from equal to the size is allowed and gives an
  // empty text, hence -1.
  if (from > text.size()) return -1;
  const std::optional<IntegerRead> number = ReadInteger(std::string_view(text).substr(from), kLeadingDigits);
  return number ? number->value : -1;
}

// The ship ranges: hull -1..105, engine -1..9, beam -1..10, torpedo
// -1..10, beams -1..20, launchers -1..20; hull and engine type 0 name no
// part and are refused too.
bool ShipValuesInRange(const std::vector<int64_t>& values) {
  // The limits stand in the order of the ship value indices, and values holds at most six numbers
  // because ReadShipValues cut it.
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
  // Numbers past the sixth are dropped before any range check; fewer than six are accepted.
  if (values.size() > static_cast<std::size_t>(ShipValueCount)) values.resize(ShipValueCount);
  return values;
}

// Stores the values that were read and are not negative.
void StoreShipValues(ShipValues& target, const std::vector<int64_t>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A slot given as -1 or not given keeps what it held: 12, -1, 4 sets slots 0 and 2 only.
    if (values[i] >= 0) target[i] = static_cast<int32_t>(values[i]);
  }
}

TemplateKeyResult Refuse(const char* message) {
  PrintError("%s", message);
  return TemplateRefused;
}

TemplateKeyResult RefuseKey(const char* key) {
  PrintError(kNotValidKey, EscapeControlBytes(key).c_str());
  return TemplateRefused;
}

// The value of a RacerShips line naming a template: "SHIP" and a number.
TemplateKeyResult AppendTemplateReference(RaceShip entry, const char* value) {
  // Reached when the value holds no readable ship numbers. "ship7" becomes SHIP7 and gives id 7;
  // SHIP alone is an illegal integer and SHIP0 is out of range. Only the number is checked, so the
  // template's own line may follow later.
  const std::string upper = UpperCase(value);
  if (upper.compare(0, 4, "SHIP") != 0) return Refuse(kIllegalIntegerMessage);
  const int64_t id = LeadingNumber(upper, 4);
  if (id < 0) return Refuse(kIllegalIntegerMessage);
  if (id < 1 || id > kMaxShipTemplates) return Refuse(kOutOfRangeMessage);
  entry.Template = static_cast<int32_t>(id);
  RaceShips.push_back(entry);
  return TemplateAccepted;
}

TemplateKeyResult AssignRaceShip(const char* key, int64_t race, int64_t ship, const char* value) {
  if (race < 1 || race > kPlayerCount || ship < 1 || ship > kMaxShipTemplates) return RefuseKey(key);
  RaceShip entry;
  entry.Ship = static_cast<int32_t>(ship);
  entry.Race = static_cast<int32_t>(race);
  const std::vector<int64_t> values = ReadShipValues(value);
  if (!values.empty() && !ShipValuesInRange(values)) return Refuse(kOutOfRangeMessage);
  // Tested before both ways of appending, so AppendTemplateReference needs no limit test of its
  // own.
  if (RaceShips.size() >= static_cast<std::size_t>(kMaxRaceShips)) {
    PrintError(kTooManyRaceShips, kMaxRaceShips);
    return TemplateRefused;
  }
  if (values.empty()) return AppendTemplateReference(entry, value);
  StoreShipValues(entry.Values, values);
  RaceShips.push_back(entry);
  return TemplateAccepted;
}

// RACE<digits><non-digits = SHIP><digits...>: r and s, or false.
bool SplitRaceShipKey(const std::string& upper, int64_t& race, int64_t& ship) {
  // For RACE3SHIP12, i stops at 4, race is 3, third is 5, i moves on to 9 and ship is 12. RACE3
  // has no middle part and returns false.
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

TemplateKeyResult AssignShipTemplate(const char* key, int64_t id, const char* value) {
  if (id < 1 || id > kMaxShipTemplates) return RefuseKey(key);
  const std::vector<int64_t> values = ReadShipValues(value);
  if (values.empty()) return Refuse(kIllegalIntegerMessage);
  if (!ShipValuesInRange(values)) return Refuse(kOutOfRangeMessage);
  ShipTemplate& ship = ShipTemplates[id];
  ship.Defined = true;
  // A second line for the same id changes only the slots it gives; the rest keep the values of the
  // earlier line.
  StoreShipValues(ship.Values, values);
  return TemplateAccepted;
}

// The template number of PLANETn / HOMEPLANETn: one or two digits giving
// 1..99 after the prefix, else -1 (the key is then no template key).
int TemplateNumber(const std::string& upper, const char* prefix) {
  // The prefix must stand at the start, so HOMEPLANET3 does not match PLANET. PLANET7 and PLANET07
  // both give 7, while PLANET0 and PLANET123 give -1.
  const std::size_t length = std::strlen(prefix);
  if (upper.compare(0, length, prefix) != 0) return -1;
  const std::string rest = upper.substr(length);
  if (rest.size() > 2) return -1;
  const std::optional<IntegerRead> number = ReadInteger(rest, kWholeDigits);
  if (!number) return -1;
  const int64_t n = number->value;
  return n >= 1 && n <= kMaxPlanetTemplates ? static_cast<int>(n) : -1;
}

TemplateKeyResult AssignPlanetTemplate(int n, const char* value) {
  static constexpr std::array<int64_t, PlanetTemplateColumnCount> kMin = {-2, -1, -1, -1, -1};
  static constexpr std::array<int64_t, PlanetTemplateColumnCount> kMax = {9, 9, 154000, 100, kMaxTaxRate};
  const std::vector<int64_t> values = ReadIntegerList(value);
  // Exactly one value per column is needed; nothing is cut or left out as with ship values.
  if (values.size() != kMin.size()) return Refuse(kIllegalIntegerMessage);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < kMin[i] || values[i] > kMax[i]) return Refuse(kOutOfRangeMessage);
  }
  for (std::size_t i = 0; i < values.size(); ++i) PlanetTemplates[n][i] = static_cast<int32_t>(values[i]);
  return TemplateAccepted;
}

// Eight values 0..32767; the last one is a colonist tax, 0..100.
TemplateKeyResult AssignHomePlanetTemplate(int n, const char* value) {
  const std::vector<int64_t> values = ReadIntegerList(value);
  if (values.size() != static_cast<std::size_t>(HomePlanetColumnCount)) return Refuse(kIllegalIntegerMessage);
  if (!AllWithin(values, 0, 32767) || values[HomeColonistTax] > kMaxTaxRate) return Refuse(kOutOfRangeMessage);
  for (std::size_t i = 0; i < values.size(); ++i) HomePlanetTemplates[n][i] = static_cast<int32_t>(values[i]);
  // Zero is accepted in every column, so the values alone could not tell whether this template was
  // given.
  gHomePlanetDefined[n] = true;
  return TemplateAccepted;
}

}  // namespace

TemplateKeyResult AssignTemplateKey(const char* key, const char* value) {
  const std::string upper = UpperCase(key);
  int64_t race = 0;
  int64_t ship = 0;
  if (SplitRaceShipKey(upper, race, ship)) return AssignRaceShip(key, race, ship, value);
  // A digit must follow, so other keys that begin with SHIP fall through. A number out of range is
  // refused as a bad key here, whereas after PLANET or HOMEPLANET it ends in NotTemplateKey.
  if (upper.compare(0, 4, "SHIP") == 0 && LeadingNumber(upper, 4) >= 0) {
    return AssignShipTemplate(key, LeadingNumber(upper, 4), value);
  }
  if (const int n = TemplateNumber(upper, "PLANET"); n > 0) return AssignPlanetTemplate(n, value);
  if (const int n = TemplateNumber(upper, "HOMEPLANET"); n > 0) return AssignHomePlanetTemplate(n, value);
  return NotTemplateKey;
}

}  // namespace zenomap

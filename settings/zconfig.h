// The host configuration: the host options (settings/host_options.h)
// parsed from their default texts and from the host's zconfig.src and
// shiplist.txt into a HostConfig (gamedata/hostconfig.h), and the few options
// the generator shares with its own settings. Every message names the file as
// "zconfig.src".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/hostconfig.h"
#include "gamedata/ships.h"
#include "settings/generator_reader.h"
#include "settings/host_options.h"
#include "settings/shared_options.h"

namespace zenomap {

// One pass of values into a host configuration: which options it has given
// a value, and where its messages go. A number outside an option's range
// fails the status, which ends the pass: from then on it refuses every
// assignment without a message, as a run that stopped there would.
class HostOptionPass {
 public:
  HostOptionPass(HostConfig& host, Status& status) : host_(host), status_(status) {}

  // Assignment handler for the section reader: 0 (refused, no message of its
  // own) for a name that is neither an option nor an old name, for an option
  // already assigned in this pass, for a value Parse refuses and after the
  // pass ended; otherwise the value is stored, the option marked assigned
  // and 1 returned.
  int Assign(const char* name, const char* value);

  // Parses one value text (a "$Name" reference, a list or a string) into the
  // elements of option number index. In a defaults pass a referenced option
  // without a value first gets its own default. Returns false after adding
  // the reason as an error; some elements may have been filled already.
  // REQUIRES: 0 <= index < kHostOptionCount.
  bool Parse(int index, const char* text, bool defaultsPass);

  // Parses the default text of option number index and marks it assigned.
  // REQUIRES: 0 <= index < kHostOptionCount.
  void SetDefault(int index);

  // Gives every option this pass has not assigned its default, in table
  // order.
  void CompleteDefaults();

  // REQUIRES: 0 <= index < kHostOptionCount.
  bool IsAssigned(int index) const;
  // The status has failed (a number out of range): the pass has ended.
  bool Ended() const { return status_.Failed(); }

 private:
  bool ParseReference(const HostOption& option, std::string_view text, bool defaultsPass);

  HostConfig& host_;
  Status& status_;
  std::array<bool, kHostOptionCount> assigned_{};
  std::array<bool, kHostOptionCount> defaulting_{};  // guards against reference cycles
};

// Gives every option of data.Host its default in table order and recomputes
// data.Wrap from them.
void SetAllDefaults(GameData& data);

// What reading the host's files gives the generator besides the options.
struct HostConfigRead {
  bool FileRead = false;          // zconfig.src was there and read
  HostSharedOptions SetByHost{};  // which shared options the files assigned
  zenomap::Status Status;
};

// Reads zconfig.src (then the %zorax section of shiplist.txt) from the game
// directory into data.Host if zconfig.src is there, completes the defaults,
// recomputes data.Wrap and sets data.ShipLimit, the ship count word at the
// head of ship.hst: the host's NumShips for a ZORAX4 universe (zorax4), else
// 500. Without zconfig.src data is left as it is. A file that is there but
// cannot be read, a number out of range and, with AllowWraparoundMap on, a
// WraparoundRectangle without width or height fail the status.
HostConfigRead ReadHostConfig(GameData& data, bool zorax4);

// Where the settings read starts after the host configuration: without a
// read zconfig.src the defaults; with one, the shared options copied from
// host (the low 16 bits of each element, without the generator's range
// checks; zenomap.src may still change them) and marked read.
SettingsStart StartFromHost(const HostConfig& host, const HostConfigRead& read);

}  // namespace zenomap

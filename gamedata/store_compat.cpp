// Transitional wrappers over StoreData(); see gamedata/store_compat.h.
#include "gamedata/store_compat.h"

#include <cstring>

#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"

namespace zenomap {

// Gives callers without a GameData the store's operations, by passing the object from StoreData()
// to overloads that take a store, table or record. Wrappers that take a planet, ship, base or
// minefield id mostly fetch the record through the small helpers below, then read a field or call
// the record's setter. Status results are usually turned into printed messages and a bool by
// Printed. Several text getters fill a static buffer of their own. The assertion ties kPlanetCount
// to the header, which spells the array size of MarkExistingPlanets as the literal 501.
static_assert(kPlanetCount == 500);

namespace {

// The wrappers share this one store and fetch it anew at each call, so a change made through one
// wrapper is seen by the next.
GameData& Data() { return StoreData(); }

// Prints what a reader or writer has to say, where the former function
// printed it, and gives its former result.
bool Printed(const Status& status) {
  // Printing does not depend on the outcome, so messages of a successful read or write appear too.
  // It has to happen here, because the caller gets just the bool and the Status is gone
  // afterwards.
  PrintMessages(status);
  return status.Ok();
}

// At stops for an empty planet slot, so the getters and setters built on this helper need a planet
// that is present.
PlanetRecord& Planet(uint16_t id) { return Data().Planets.At(id); }
ShipRecord& Ship(uint16_t id) { return Data().Ships.At(id); }
// Stops for an id outside 1..500 and for a planet without a base; HasStarbase answers the second
// question beforehand.
StarbaseRecord& Base(uint16_t id) { return Data().Starbases.At(id); }
MinefieldRecord& Minefield(uint16_t id) { return Data().Minefields.At(id); }

}  // namespace

// ---- Planets ----

void InitPlanets() { InitPlanets(Data()); }
// The extra GameData argument selects the store's overload of the same name, so this is not a
// recursion. Many wrappers below rely on the same overload choice.
bool PlanetExists(uint16_t planetId) { return PlanetExists(Data(), planetId); }
void MarkExistingPlanets(std::array<bool, kPlanetCount + 1>& exists) { MarkExistingPlanets(Data(), exists); }
bool ReadPlanets(uint16_t* countWord) {
  // The wrapper takes a pointer but the store's reader takes a reference, so null must be ruled
  // out before the dereference below.
  ZM_ASSERT(countWord != nullptr);
  return Printed(ReadPlanets(Data().Planets, *countWord));
}
bool WritePlanets(uint16_t countWord) { return Printed(WritePlanets(Data(), countWord)); }

uint32_t GetPlanetOwner(uint16_t id) { return Planet(id).Owner; }
// Stored as given, without a checked setter. Only the planet record changes: the Owner held in a
// starbase record at this planet stays as it was.
void SetPlanetOwner(uint16_t id, uint32_t owner) { Planet(id).Owner = owner; }
uint16_t GetPlanetMines(uint16_t id) { return Planet(id).Mines; }
void SetPlanetMines(uint16_t id, uint16_t mines) { Planet(id).Mines = mines; }
uint16_t GetPlanetFactories(uint16_t id) { return Planet(id).Factories; }
uint16_t GetPlanetDefence(uint16_t id) { return Planet(id).Defence; }
uint32_t GetPlanetCargo(uint16_t id, uint32_t kind) { return CargoOf(Planet(id), kind); }
void SetPlanetCargo(uint16_t id, uint32_t kind, uint32_t amount) { SetCargo(Planet(id), kind, amount); }
uint32_t GetPlanetCore(uint16_t id, uint32_t mineral) {
  // The planet is looked up before the mineral is examined, so an empty planet slot stops the call
  // even when the mineral would just give 0.
  const PlanetRecord& planet = Planet(id);
  // Minerals 0..3 select a member pointer from the field table. Another value reads as 0, so
  // mineral 4 gives 0 instead of indexing past the fourth field.
  return mineral <= 3 ? planet.*kPlanetCoreFields[mineral] : 0;
}
void SetPlanetCore(uint16_t id, uint32_t mineral, uint32_t amount) {
  PlanetRecord& planet = Planet(id);
  // Stricter than GetPlanetCore: there is no field to store into for a mineral above 3, so a value
  // that the getter answers with 0 is a caller error here.
  ZM_ASSERT(mineral <= 3);
  planet.*kPlanetCoreFields[mineral] = amount;
}
uint16_t GetPlanetDensity(uint16_t id, uint32_t mineral) {
  const PlanetRecord& planet = Planet(id);
  // Same rule as GetPlanetCore: minerals 0..3 pick a field, anything above reads as 0.
  return mineral <= 3 ? planet.*kPlanetDensityFields[mineral] : 0;
}
void SetPlanetDensity(uint16_t id, uint32_t mineral, uint16_t density) { SetDensity(Planet(id), mineral, density); }
uint16_t GetPlanetColonistTax(uint16_t id) { return Planet(id).ColonistTax; }
void SetPlanetColonistTax(uint16_t id, uint16_t tax) { SetColonistTax(Planet(id), tax); }
uint16_t GetPlanetNativeTax(uint16_t id) { return Planet(id).NativeTax; }
void SetPlanetNativeTax(uint16_t id, uint16_t tax) { SetNativeTax(Planet(id), tax); }
int16_t GetPlanetColonistHappy(uint16_t id) { return Planet(id).ColonistHappy; }
// The argument is wider than the int16_t the getter returns, so a sum worked out by the caller
// reaches the setter uncut, not already wrapped to 16 bits.
void SetPlanetColonistHappy(uint16_t id, int32_t happy) { SetColonistHappy(Planet(id), happy); }
int16_t GetPlanetNativeHappy(uint16_t id) { return Planet(id).NativeHappy; }
void SetPlanetNativeHappy(uint16_t id, int32_t happy) { SetNativeHappy(Planet(id), happy); }
uint32_t GetPlanetNativeRace(uint16_t id) { return Planet(id).NativeRace; }
void SetPlanetNativeRace(uint16_t id, uint32_t race) { Planet(id).NativeRace = race; }
uint32_t GetPlanetNativeGovernment(uint16_t id) { return Planet(id).NativeGovernment; }
void SetPlanetNativeGovernment(uint16_t id, uint32_t government) { Planet(id).NativeGovernment = government; }
// The happiness goes through ClampPlanetHappiness before the record overload sees it, because this
// wrapper accepts any 32-bit value.
void ClearPlanetNatives(uint16_t id, int32_t happy) { ClearPlanetNatives(Planet(id), ClampPlanetHappiness(happy)); }
uint32_t GetPlanetNatives(uint16_t id) { return NativesOf(Planet(id)); }
void SetPlanetNatives(uint16_t id, uint32_t natives) { SetNatives(Planet(id), natives); }
uint16_t GetPlanetTemperature(uint16_t id) { return TemperatureOf(Planet(id)); }
void SetPlanetTemperature(uint16_t id, uint16_t temperature) { SetTemperature(Planet(id), temperature); }
void SetPlanetFriendlyCode(uint16_t id, const char* code) { SetFriendlyCode(Planet(id), code); }
const char* GetPlanetFriendlyCode(uint16_t id) {
  // Static so that the returned text outlives the call. The next call reuses the buffer, so copy
  // the code of one planet before asking for that of another.
  static char code[4];
  return FriendlyCodeOf(Planet(id), code);
}

// ---- Ships ----

void ClearShips() { Data().Ships.Clear(); }
bool ShipExists(uint16_t id) { return Data().Ships.Has(id); }
uint16_t CreateShip(uint32_t owner) { return CreateShip(Data(), owner); }
bool ReadShips(uint16_t* countWord) {
  ZM_ASSERT(countWord != nullptr);
  return Printed(ReadShips(Data().Ships, *countWord));
}
bool WriteShips(uint16_t countWord) { return Printed(WriteShips(Data(), countWord)); }
uint32_t GetShipOwner(uint16_t id) { return Ship(id).Owner; }
const char* GetShipFriendlyCode(uint16_t id) {
  // Separate from the buffer for planet codes, so one ship code and one planet code can be held at
  // the same time, but not two ship codes.
  static char code[kShipFriendlyCodeSize];
  return FriendlyCodeOf(Ship(id), code);
}
uint16_t GetShipWarp(uint16_t id) { return Ship(id).Warp; }
int16_t GetShipX(uint16_t id) { return Ship(id).X; }
int16_t GetShipY(uint16_t id) { return Ship(id).Y; }
// The setter also works with the store's wrap geometry, so that geometry must match the current
// host options before ships are moved; LoadWrapGeometry computes it.
void SetShipX(uint16_t id, int32_t x) { SetShipX(Ship(id), Data().Wrap, x); }
void SetShipY(uint16_t id, int32_t y) { SetShipY(Ship(id), Data().Wrap, y); }
int16_t GetShipWaypointDX(uint16_t id) { return Ship(id).WaypointDX; }
int16_t GetShipWaypointDY(uint16_t id) { return Ship(id).WaypointDY; }
void SetShipWaypointDX(uint16_t id, int16_t dx) { SetWaypointDX(Ship(id), Data().Wrap, dx); }
void SetShipWaypointDY(uint16_t id, int16_t dy) { SetWaypointDY(Ship(id), Data().Wrap, dy); }
// Unlike the DX and DY setters above, this one is not given the wrap geometry.
void SetShipWaypointX(uint16_t id, int16_t x) { SetWaypointX(Ship(id), x); }
uint16_t GetShipEngine(uint16_t id) { return Ship(id).Engine; }
void SetShipEngine(uint16_t id, uint16_t engine) { SetEngine(Ship(id), engine); }
uint16_t GetShipHull(uint16_t id) { return Ship(id).Hull; }
void SetShipHull(uint16_t id, uint16_t hull) { SetHull(Ship(id), hull); }
uint16_t GetShipBeamType(uint16_t id) { return Ship(id).BeamType; }
void SetShipBeamType(uint16_t id, uint16_t beamType) { SetBeamType(Ship(id), beamType); }
uint16_t GetShipBeams(uint16_t id) { return BeamsOf(Ship(id)); }
void SetShipBeams(uint16_t id, uint16_t beams) { SetBeams(Ship(id), beams); }
uint16_t GetShipFighterBays(uint16_t id) { return Ship(id).FighterBays; }
uint16_t GetShipTorpType(uint16_t id) { return Ship(id).TorpType; }
uint16_t GetShipLaunchers(uint16_t id) { return LaunchersOf(Ship(id)); }
uint16_t GetShipAmmo(uint16_t id) { return Ship(id).Ammo; }
uint32_t GetShipMission(uint16_t id) { return Ship(id).Mission; }
uint16_t GetShipCrew(uint16_t id) { return Ship(id).Crew; }
uint16_t GetShipCargo(uint16_t id, uint32_t kind) {
  ShipRecord& ship = Ship(id);
  // Kinds 0..6 index the table of cargo member pointers; the check comes before the lookup because
  // a larger kind has no entry.
  ZM_ASSERT(kind <= 6);
  return ship.*kShipCargoFields[kind];
}
void SetShipCargo(uint16_t id, uint32_t kind, uint16_t amount) {
  ShipRecord& ship = Ship(id);
  ZM_ASSERT(kind <= 6);
  ship.*kShipCargoFields[kind] = amount;
}
void SetShipUnload(uint16_t id, uint32_t kind, uint16_t amount) {
  ShipRecord& ship = Ship(id);
  ZM_ASSERT(kind <= 6);
  // Kind 6 is a valid cargo kind but has no unload field, so it is accepted and ignored. Kind 5 is
  // stored, kind 6 changes nothing, and kind 7 already fails the assertion.
  if (kind < 6) ship.*kShipUnloadFields[kind] = amount;
}
void SetShipName(uint16_t id, const char* name) { SetShipName(Ship(id), name); }
const char* GetShipName(uint16_t id) {
  // Reused by the next call, like the friendly code buffers; two ship names cannot be compared
  // through two returned pointers.
  static char name[kShipNameSize];
  return ShipNameOf(Ship(id), name);
}

// ---- Starbases ----

void ClearStarbases() { Data().Starbases.Clear(); }
void CreateStarbase(uint16_t planetId) { CreateStarbase(Data(), planetId); }
bool HasStarbase(uint16_t planetId) { return Data().Starbases.Has(planetId); }
// Differs from HasStarbase by also asking for an owned planet: a base at a planet whose Owner is 0
// counts there but not here.
bool StarbaseExists(uint16_t planetId) { return StarbaseExists(Data(), planetId); }
bool ReadStarbases(uint16_t* countWord, uint16_t* trailerWord) {
  ZM_ASSERT(countWord != nullptr && trailerWord != nullptr);
  return Printed(ReadStarbases(Data().Starbases, *countWord, *trailerWord));
}
bool WriteStarbases(uint16_t countWord, uint16_t trailerWord) {
  // Fails when the base table was never used, so bases must be read, created or cleared into use
  // before they can be written.
  return Printed(WriteStarbases(Data().Starbases, countWord, trailerWord));
}
// This is the owner kept in the base record. CreateStarbase takes it from the planet once, so it
// can differ from GetPlanetOwner after SetPlanetOwner.
uint32_t GetStarbaseOwner(uint16_t id) { return Base(id).Owner; }
uint16_t GetStarbaseDefence(uint16_t id) { return Base(id).Defence; }
void SetStarbaseDefence(uint16_t id, uint16_t defence) { SetDefence(Base(id), defence); }
uint16_t GetStarbaseFighters(uint16_t id) { return Base(id).Fighters; }
uint32_t GetStarbaseMission(uint16_t id) { return Base(id).Mission; }
uint16_t GetStarbaseTech(uint16_t id, uint32_t area) { return TechOf(Base(id), area); }
// Types count from 1: type 1 reads EngineStorage[0] and type 9 reads EngineStorage[8], while 0 and
// 10 fail the assertion in StorageSlot.
uint16_t GetStarbaseEngines(uint16_t id, uint32_t type) { return StorageSlot(Base(id).EngineStorage, type); }
void SetStarbaseEngines(uint16_t id, uint32_t type, uint16_t count) {
  // Base hands out a non-const record, which selects the StorageSlot overload that returns a
  // reference; the assignment therefore lands in the stored record.
  StorageSlot(Base(id).EngineStorage, type) = count;
}
// StorageSlot takes its upper limit from the array, so hull slots run to 20 here while the beam,
// launcher and torpedo getters below stop at 10.
uint16_t GetStarbaseHulls(uint16_t id, uint32_t slot) { return StorageSlot(Base(id).HullStorage, slot); }
uint16_t GetStarbaseBeams(uint16_t id, uint32_t type) { return StorageSlot(Base(id).BeamStorage, type); }
uint16_t GetStarbaseLaunchers(uint16_t id, uint32_t type) { return StorageSlot(Base(id).LauncherStorage, type); }
uint16_t GetStarbaseTorps(uint16_t id, uint32_t type) { return StorageSlot(Base(id).TorpStorage, type); }

// ---- Minefields ----

void ClearMinefields() { Data().Minefields.Clear(); }
uint16_t CreateMinefield(uint16_t x, uint16_t y, uint32_t owner, uint32_t units, bool isWeb) {
  return CreateMinefield(Data(), x, y, owner, units, isWeb);
}
bool ReadMinefields() { return Printed(ReadMinefields(Data().Minefields)); }
bool WriteMinefields() {
  // The writer gets a sink for its messages, so Printed is not used and just the outcome is taken
  // from the Status.
  ConsoleSink console;
  return WriteMinefields(Data().Minefields, console).Ok();
}
void SetMinefieldX(uint16_t id, uint16_t x) { SetMinefieldX(Minefield(id), x); }
void SetMinefieldY(uint16_t id, uint16_t y) { SetMinefieldY(Minefield(id), y); }
void SetMinefieldOwner(uint16_t id, uint32_t owner) { Minefield(id).Owner = owner; }
void SetMinefieldUnits(uint16_t id, uint32_t units) { Minefield(id).Units = units; }
void SetMinefieldIsWeb(uint16_t id, uint32_t isWeb) { SetIsWeb(Minefield(id), isWeb); }

// ---- Game header ----

void SetPlayerActive(uint16_t player, uint32_t active) {
  // Players count from 1 but the array from 0: player 1 is PlayerActive[0]. Without the lower
  // bound, player 0 would index element -1.
  ZM_ASSERT(player >= 1 && player <= kPlayerCount);
  Data().Header.Record().PlayerActive[player - 1] = active;
}
void SetPlayerPassword(uint16_t player, const char* text) { SetPlayerPassword(Data().Header, player, text); }
const char* GetPlayerPassword(uint16_t player) {
  // One character longer than a password, for the terminating zero. The decoded text stays in this
  // buffer until the next call overwrites it.
  static char decoded[kPasswordLength + 1];
  return PlayerPasswordOf(Data().Header, player, decoded);
}
bool ReadGameHeader() { return Printed(ReadGameHeader(Data().Header)); }
bool WriteGameHeader() { return Printed(WriteGameHeader(Data().Header)); }

// ---- Star map, names ----

bool ReadStarMap() { return Printed(ReadStarMap(Data())); }
bool WriteStarMap() { return Printed(WriteStarMap(Data().StarMap)); }
void GetStarMapPositions(StarMapPositions& positions) { GetStarMapPositions(Data().StarMap, positions); }
uint16_t GetStarMapX(uint16_t planet) { return Data().StarMap.At(planet).X; }
uint16_t GetStarMapY(uint16_t planet) { return Data().StarMap.At(planet).Y; }
// The table is created zero-filled on first use, so a map can be built by these setters without
// reading a file first; coordinates not set remain 0.
void SetStarMapX(uint16_t planet, uint16_t x) { Data().StarMap.At(planet).X = x; }
void SetStarMapY(uint16_t planet, uint16_t y) { Data().StarMap.At(planet).Y = y; }
bool ReadPlanetNames() { return Printed(ReadPlanetNames(Data())); }
bool WritePlanetNames() { return Printed(WritePlanetNames(Data().PlanetNames)); }
void StartPlanetNames() { StartPlanetNames(Data().PlanetNames); }
void SetStoredPlanetName(uint16_t planet, const char* name) { SetStoredPlanetName(Data().PlanetNames, planet, name); }
bool ReadRaceNames() { return Printed(ReadRaceNames(Data())); }
bool WriteRaceNames() { return Printed(WriteRaceNames(Data().RaceNames)); }
void StartRaceNames() { StartRaceNames(Data().RaceNames); }
// No static buffer here: the pointer comes from the race name table, so do not keep it across
// SetRaceAdjective or ReadRaceNames.
const char* GetRaceAdjective(int player) { return Data().RaceNames.Of(player).Adjective; }
void SetRaceLongName(int player, const char* text) { SetRaceLongName(Data().RaceNames, player, text); }
void SetRaceShortName(int player, const char* text) { SetRaceShortName(Data().RaceNames, player, text); }
void SetRaceAdjective(int player, const char* text) { SetRaceAdjective(Data().RaceNames, player, text); }

// ---- Components ----

void EnsureHullTables() { Data().Hulls.Records(); }
const char* GetHullName(uint16_t hull) {
  // Has room for a full-length name and a terminating zero. Each call reuses it, so copy one hull
  // name before fetching the next.
  static char name[kHullNameLength + 1];
  return CopyTextField(Data().Hulls.At(hull).Name, name);
}
// The text is stored into the record's own name field, so the caller's string need not live on.
void SetHullName(uint16_t hull, const char* name) { StoreTextField(Data().Hulls.At(hull).Name, name); }
uint16_t GetTrueHull(uint16_t player, uint16_t slot) { return TrueHullOf(Data().TrueHulls, player, slot); }
void SetTrueHull(uint16_t player, uint16_t slot, uint16_t hull) { SetTrueHull(Data().TrueHulls, player, slot, hull); }
void SetEngineName(uint16_t engine, const char* name) { StoreTextField(Data().Engines.At(engine).Name, name); }
void SetBeamName(uint16_t beam, const char* name) { StoreTextField(Data().Beams.At(beam).Name, name); }
void SetTorpName(uint16_t torp, const char* name) { StoreTextField(Data().Torps.At(torp).Name, name); }

bool ReadHullSpecs() { return Printed(ReadHullSpecs(Data())); }
bool ReadEngineSpecs() { return Printed(ReadEngineSpecs(Data())); }
bool ReadBeamSpecs() { return Printed(ReadBeamSpecs(Data())); }
bool ReadTorpSpecs() { return Printed(ReadTorpSpecs(Data())); }
bool ReadTrueHull() { return Printed(ReadTrueHull(Data())); }
// The component writers get just their own table, whereas the readers above take the whole store.
bool WriteHullSpecs() { return Printed(WriteHullSpecs(Data().Hulls)); }
bool WriteEngineSpecs() { return Printed(WriteEngineSpecs(Data().Engines)); }
bool WriteBeamSpecs() { return Printed(WriteBeamSpecs(Data().Beams)); }
bool WriteTorpSpecs() { return Printed(WriteTorpSpecs(Data().Torps)); }
bool WriteTrueHull() { return Printed(WriteTrueHull(Data().TrueHulls)); }

// ---- Host configuration, wrap-around ----

HostConfig& GetHostConfig() { return Data().Host; }
// Handed out as const because the geometry is derived: change the options through GetHostConfig,
// then call LoadWrapGeometry to bring it up to date.
const WrapGeometry& GetWrapGeometry() { return Data().Wrap; }
// A failure ends the run after its messages are printed, which is why there is no result for the
// caller to test.
void LoadWrapGeometry() { PrintMessagesAndStopOnFailure(LoadWrapGeometry(Data().Wrap, Data().Host)); }
void InvalidateWrapGeometry() { LoadWrapGeometry(); }
int16_t NormalizeX(int16_t x) { return NormalizeX(Data().Wrap, x); }
bool IsInsideMap(int16_t x, int16_t y) { return IsInsideMap(Data().Wrap, x, y); }

// ---- Global data ----

bool LoadGlobalData() {
  // As in WriteMinefields, messages go to the console through the sink, leaving just success or
  // failure to return.
  ConsoleSink console;
  return LoadGlobalData(Data(), console).Ok();
}

}  // namespace zenomap

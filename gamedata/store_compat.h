// Transitional: the data store's former free functions, each a thin wrapper
// over the process-wide GameData (StoreData(), gamedata/datastore.h), for the
// callers not yet handed a GameData of their own. Readers and writers print
// their Status where the former functions printed, and LoadWrapGeometry
// stops as before. Every name here goes once its last caller takes a
// GameData& (or const GameData&) instead; new code must not use them.
#pragma once

#ifndef ZENOMAP_NO_STORE_COMPAT

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "gamedata/datastore.h"

namespace zenomap {

// Lets callers work on the process-wide store by planet, ship, minefield or player number without
// holding a GameData. Data normally enters through the Read functions, is examined and changed
// through the getters and setters, and leaves through the Write functions; some readers also hand
// out file words that the matching writer takes back. Functions that use the wrap geometry depend
// on LoadWrapGeometry having run after the last change of host options. The structs appear in
// signatures by reference, so forward declarations suffice and the record headers stay out of the
// includers.
struct GameHeaderRecord;
struct HostConfig;
struct PlanetRecord;
struct StarMapPositions;
struct WrapGeometry;

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)

// ---- Planets ----
void InitPlanets();
bool PlanetExists(uint16_t planetId);
// 501 entries give planet id 500 an index of its own. The size is a literal because the planet
// count is not included here; a static_assert in the .cpp guards it.
void MarkExistingPlanets(std::array<bool, 501>& exists);
// countWord must not be null. Keep the word it receives, since WritePlanets expects one for the
// file it writes.
bool ReadPlanets(uint16_t* countWord);
bool WritePlanets(uint16_t countWord);
uint32_t GetPlanetOwner(uint16_t planetId);
void SetPlanetOwner(uint16_t planetId, uint32_t owner);
uint16_t GetPlanetMines(uint16_t planetId);
void SetPlanetMines(uint16_t planetId, uint16_t mines);
uint16_t GetPlanetFactories(uint16_t planetId);
uint16_t GetPlanetDefence(uint16_t planetId);
uint32_t GetPlanetCargo(uint16_t planetId, uint32_t kind);
void SetPlanetCargo(uint16_t planetId, uint32_t kind, uint32_t amount);
// Minerals are 0..3; a larger value gives 0.
uint32_t GetPlanetCore(uint16_t planetId, uint32_t mineral);
// Requires a mineral in 0..3, unlike the getter, which tolerates others.
void SetPlanetCore(uint16_t planetId, uint32_t mineral, uint32_t amount);
uint16_t GetPlanetDensity(uint16_t planetId, uint32_t mineral);
void SetPlanetDensity(uint16_t planetId, uint32_t mineral, uint16_t density);
uint16_t GetPlanetColonistTax(uint16_t planetId);
void SetPlanetColonistTax(uint16_t planetId, uint16_t tax);
uint16_t GetPlanetNativeTax(uint16_t planetId);
void SetPlanetNativeTax(uint16_t planetId, uint16_t tax);
int16_t GetPlanetColonistHappy(uint16_t planetId);
void SetPlanetColonistHappy(uint16_t planetId, int32_t happy);
int16_t GetPlanetNativeHappy(uint16_t planetId);
void SetPlanetNativeHappy(uint16_t planetId, int32_t happy);
uint32_t GetPlanetNativeRace(uint16_t planetId);
void SetPlanetNativeRace(uint16_t planetId, uint32_t race);
uint32_t GetPlanetNativeGovernment(uint16_t planetId);
void SetPlanetNativeGovernment(uint16_t planetId, uint32_t government);
void ClearPlanetNatives(uint16_t planetId, int32_t happy);
uint32_t GetPlanetNatives(uint16_t planetId);
void SetPlanetNatives(uint16_t planetId, uint32_t natives);
uint16_t GetPlanetTemperature(uint16_t planetId);
void SetPlanetTemperature(uint16_t planetId, uint16_t temperature);
void SetPlanetFriendlyCode(uint16_t planetId, const char* code);
// The text is valid until the next call of this function.
const char* GetPlanetFriendlyCode(uint16_t planetId);

// ---- Ships ----
void ClearShips();
bool ShipExists(uint16_t shipId);
uint16_t CreateShip(uint32_t owner);
bool ReadShips(uint16_t* countWord);
bool WriteShips(uint16_t countWord);
uint32_t GetShipOwner(uint16_t shipId);
const char* GetShipFriendlyCode(uint16_t shipId);
uint16_t GetShipWarp(uint16_t shipId);
int16_t GetShipX(uint16_t shipId);
int16_t GetShipY(uint16_t shipId);
// Takes 32 bits although GetShipX returns 16, so a coordinate computed past the 16-bit range is
// not cut on the way in.
void SetShipX(uint16_t shipId, int32_t x);
void SetShipY(uint16_t shipId, int32_t y);
int16_t GetShipWaypointDX(uint16_t shipId);
int16_t GetShipWaypointDY(uint16_t shipId);
void SetShipWaypointDX(uint16_t shipId, int16_t dx);
void SetShipWaypointDY(uint16_t shipId, int16_t dy);
void SetShipWaypointX(uint16_t shipId, int16_t x);
uint16_t GetShipEngine(uint16_t shipId);
void SetShipEngine(uint16_t shipId, uint16_t engine);
uint16_t GetShipHull(uint16_t shipId);
void SetShipHull(uint16_t shipId, uint16_t hull);
uint16_t GetShipBeamType(uint16_t shipId);
void SetShipBeamType(uint16_t shipId, uint16_t beamType);
uint16_t GetShipBeams(uint16_t shipId);
void SetShipBeams(uint16_t shipId, uint16_t beams);
uint16_t GetShipFighterBays(uint16_t shipId);
uint16_t GetShipTorpType(uint16_t shipId);
uint16_t GetShipLaunchers(uint16_t shipId);
uint16_t GetShipAmmo(uint16_t shipId);
uint32_t GetShipMission(uint16_t shipId);
uint16_t GetShipCrew(uint16_t shipId);
// Cargo kinds are 0..6; the ship must exist.
uint16_t GetShipCargo(uint16_t shipId, uint32_t kind);
void SetShipCargo(uint16_t shipId, uint32_t kind, uint16_t amount);
// Accepts the same kinds as SetShipCargo, but kind 6 has no effect.
void SetShipUnload(uint16_t shipId, uint32_t kind, uint16_t amount);
void SetShipName(uint16_t shipId, const char* name);
const char* GetShipName(uint16_t shipId);

// ---- Starbases ----
void ClearStarbases();
// The planet must be present and have no base yet. The new base takes the planet's current owner
// and starts with its four tech levels at 1.
void CreateStarbase(uint16_t planetId);
// Looks at the base table alone, so it can be asked for a planet whose slot is empty;
// StarbaseExists stops there.
bool HasStarbase(uint16_t planetId);
bool StarbaseExists(uint16_t planetId);
// Neither pointer may be null. Pass both words on to WriteStarbases to keep them in the file.
// Slots whose file record has owner 0 keep their old base, so call ClearStarbases first for a
// clean load.
bool ReadStarbases(uint16_t* countWord, uint16_t* trailerWord);
bool WriteStarbases(uint16_t countWord, uint16_t trailerWord);
uint32_t GetStarbaseOwner(uint16_t planetId);
uint16_t GetStarbaseDefence(uint16_t planetId);
// Requires a defence of 0..200.
void SetStarbaseDefence(uint16_t planetId, uint16_t defence);
uint16_t GetStarbaseFighters(uint16_t planetId);
uint32_t GetStarbaseMission(uint16_t planetId);
// Areas are 0 engine, 1 hull, 2 beam and 3 torpedo.
uint16_t GetStarbaseTech(uint16_t planetId, uint32_t area);
// Engine types are 1..9, not 0-based.
uint16_t GetStarbaseEngines(uint16_t planetId, uint32_t engineType);
void SetStarbaseEngines(uint16_t planetId, uint32_t engineType, uint16_t count);
// Takes a hull slot 1..20, a position in the owner's hull list and not a hull id.
uint16_t GetStarbaseHulls(uint16_t planetId, uint32_t hullSlot);
uint16_t GetStarbaseBeams(uint16_t planetId, uint32_t beamType);
uint16_t GetStarbaseLaunchers(uint16_t planetId, uint32_t torpType);
// Torpedo types are 1..10, as for the launchers.
uint16_t GetStarbaseTorps(uint16_t planetId, uint32_t torpType);

// ---- Minefields ----
void ClearMinefields();
uint16_t CreateMinefield(uint16_t x, uint16_t y, uint32_t owner, uint32_t units, bool isWeb);
bool ReadMinefields();
bool WriteMinefields();
void SetMinefieldX(uint16_t minefieldId, uint16_t x);
void SetMinefieldY(uint16_t minefieldId, uint16_t y);
void SetMinefieldOwner(uint16_t minefieldId, uint32_t owner);
void SetMinefieldUnits(uint16_t minefieldId, uint32_t units);
void SetMinefieldIsWeb(uint16_t minefieldId, uint32_t isWeb);

// ---- Game header ----
void SetPlayerActive(uint16_t player, uint32_t active);
void SetPlayerPassword(uint16_t player, const char* text);
// Valid until the next call, for whichever player that is.
const char* GetPlayerPassword(uint16_t player);
bool ReadGameHeader();
bool WriteGameHeader();

// ---- Star map, names ----
bool ReadStarMap();
bool WriteStarMap();
// Fills the caller's arrays for all planets in one pass; index them by planet id, with entry 0 set
// to 0.
void GetStarMapPositions(StarMapPositions& positions);
uint16_t GetStarMapX(uint16_t planet);
uint16_t GetStarMapY(uint16_t planet);
// Planet ids are 1..500. The change stays in memory until WriteStarMap.
void SetStarMapX(uint16_t planet, uint16_t x);
void SetStarMapY(uint16_t planet, uint16_t y);
bool ReadPlanetNames();
bool WritePlanetNames();
void StartPlanetNames();
void SetStoredPlanetName(uint16_t planet, const char* name);
bool ReadRaceNames();
bool WriteRaceNames();
void StartRaceNames();
const char* GetRaceAdjective(int player);
void SetRaceLongName(int player, const char* text);
void SetRaceShortName(int player, const char* text);
void SetRaceAdjective(int player, const char* text);

// ---- Components ----
void EnsureHullTables();
// Returns a shared buffer that the next call overwrites.
const char* GetHullName(uint16_t hull);
void SetHullName(uint16_t hull, const char* name);
uint16_t GetTrueHull(uint16_t player, uint16_t slot);
void SetTrueHull(uint16_t player, uint16_t slot, uint16_t hull);
void SetEngineName(uint16_t engine, const char* name);
void SetBeamName(uint16_t beam, const char* name);
void SetTorpName(uint16_t torp, const char* name);
bool ReadHullSpecs();
bool ReadEngineSpecs();
bool ReadBeamSpecs();
bool ReadTorpSpecs();
bool ReadTrueHull();
bool WriteHullSpecs();
bool WriteEngineSpecs();
bool WriteBeamSpecs();
bool WriteTorpSpecs();
bool WriteTrueHull();

// ---- Host configuration, wrap-around ----
HostConfig& GetHostConfig();
// The reference shows later recomputations too, since LoadWrapGeometry updates the same object.
const WrapGeometry& GetWrapGeometry();
// Computes StoreData().Wrap from its host options; a rectangle without
// width or height stops the run.
void LoadWrapGeometry();
// The same as LoadWrapGeometry (the geometry is always computed at once).
void InvalidateWrapGeometry();
// Uses the geometry last computed, so changed host options have no effect here until
// LoadWrapGeometry runs.
int16_t NormalizeX(int16_t x);
bool IsInsideMap(int16_t x, int16_t y);

// ---- Global data ----
bool LoadGlobalData();

// NOLINTEND(readability-inconsistent-declaration-parameter-name)

}  // namespace zenomap

#endif  // ZENOMAP_NO_STORE_COMPAT

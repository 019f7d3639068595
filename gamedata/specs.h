// The ship components of the game (hulls, engines, beam weapons, torpedo
// systems) and each player's list of buildable hulls, read from hullspec.dat,
// engspec.dat, beamspec.dat, torpspec.dat and truehull.dat.
//
// Every table is created zero-filled on the first use of any of its
// operations and registers one release function in the clean-up registry
// (so the data store must be started, DataStoreInit). The hull table and the
// true-hull lists are one table: creating it clears both.
//
// Names are fixed-width fields padded with spaces, without terminator: 30
// characters for hulls, 20 for engines, beams and torpedo systems. A getter
// returns the characters plus a terminator, in the caller's buffer (31 or 21
// bytes) or, when none is given, in a static buffer that the next call of the
// same getter overwrites. A setter stores the first 30 (20) characters of the
// text and pads with spaces.
//
// REQUIRES for every getter and setter: the id is within the table's range
// (hulls 1..105, engines 1..9, beams and torpedo systems 1..10), a name setter
// gets a text. Otherwise the run stops through AssertionFailed. Numeric
// setters store the value unchecked.
#pragma once

#include <cstdint>

namespace zenomap {

constexpr int kHullCount = 105;
constexpr int kEngineCount = 9;
constexpr int kBeamCount = 10;
constexpr int kTorpCount = 10;
constexpr int kTrueHullPlayers = 11;
constexpr int kTrueHullSlots = 20;
constexpr int kHullNameLength = 30;       // buffer of 31 bytes
constexpr int kComponentNameLength = 20;  // engines, beams, torpedoes: 21 bytes

// ---- Hulls (hullspec.dat: 105 records of 60 bytes, 6300 bytes) ----

// Creates the hull table and clears the true-hull lists unless the table
// exists already. Every hull and true-hull operation begins with it.
void EnsureHullTables();

const char* GetHullName(uint16_t hull, char* buffer = nullptr);
void SetHullName(uint16_t hull, const char* name);

uint16_t GetHullPicture(uint16_t hull);
uint16_t GetHullCostT(uint16_t hull);
uint16_t GetHullCostD(uint16_t hull);
uint16_t GetHullCostM(uint16_t hull);
uint16_t GetHullFuelTank(uint16_t hull);
uint16_t GetHullCrew(uint16_t hull);
uint16_t GetHullEngineCount(uint16_t hull);
uint16_t GetHullMass(uint16_t hull);
uint16_t GetHullTechLevel(uint16_t hull);
uint16_t GetHullCargo(uint16_t hull);
uint16_t GetHullFighterBays(uint16_t hull);
uint16_t GetHullMaxLaunchers(uint16_t hull);
uint16_t GetHullMaxBeams(uint16_t hull);
uint16_t GetHullCostMc(uint16_t hull);

void SetHullPicture(uint16_t hull, uint16_t value);
void SetHullCostT(uint16_t hull, uint16_t value);
void SetHullCostD(uint16_t hull, uint16_t value);
void SetHullCostM(uint16_t hull, uint16_t value);
void SetHullFuelTank(uint16_t hull, uint16_t value);
void SetHullCrew(uint16_t hull, uint16_t value);
void SetHullEngineCount(uint16_t hull, uint16_t value);
void SetHullMass(uint16_t hull, uint16_t value);
void SetHullTechLevel(uint16_t hull, uint16_t value);
void SetHullCargo(uint16_t hull, uint16_t value);
void SetHullFighterBays(uint16_t hull, uint16_t value);
void SetHullMaxLaunchers(uint16_t hull, uint16_t value);
void SetHullMaxBeams(uint16_t hull, uint16_t value);
void SetHullCostMc(uint16_t hull, uint16_t value);

// ---- True-hull lists (truehull.dat: 11 rows of 20 words, 440 bytes) ----

// The hull id (0 for none) in a player's slot.
// REQUIRES: player 1..11, slot 1..20.
uint16_t GetTrueHull(uint16_t player, uint16_t slot);
// REQUIRES: player 1..11, slot 1..20, hull 0..105.
void SetTrueHull(uint16_t player, uint16_t slot, uint16_t hull);

// ---- Engines (engspec.dat: 9 records of 66 bytes, 594 bytes) ----

const char* GetEngineName(uint16_t engine, char* buffer = nullptr);
void SetEngineName(uint16_t engine, const char* name);
uint16_t GetEngineCostMc(uint16_t engine);
uint16_t GetEngineCostT(uint16_t engine);
uint16_t GetEngineCostD(uint16_t engine);
uint16_t GetEngineCostM(uint16_t engine);
uint16_t GetEngineTechLevel(uint16_t engine);
void SetEngineCostMc(uint16_t engine, uint16_t value);
void SetEngineCostT(uint16_t engine, uint16_t value);
void SetEngineCostD(uint16_t engine, uint16_t value);
void SetEngineCostM(uint16_t engine, uint16_t value);
void SetEngineTechLevel(uint16_t engine, uint16_t value);
// Fuel use at a warp factor: 0 for warp 0 whatever is stored.
// REQUIRES: warp 0..9.
uint32_t GetEngineFuelUse(uint16_t engine, uint16_t warp);
// Warp 0 is ignored. REQUIRES: warp 0..9.
void SetEngineFuelUse(uint16_t engine, uint16_t warp, uint32_t value);

// ---- Beam weapons (beamspec.dat: 10 records of 36 bytes, 360 bytes) ----

const char* GetBeamName(uint16_t beam, char* buffer = nullptr);
void SetBeamName(uint16_t beam, const char* name);
uint16_t GetBeamCostMc(uint16_t beam);
uint16_t GetBeamCostT(uint16_t beam);
uint16_t GetBeamCostD(uint16_t beam);
uint16_t GetBeamCostM(uint16_t beam);
uint16_t GetBeamMass(uint16_t beam);
uint16_t GetBeamTechLevel(uint16_t beam);
uint16_t GetBeamKill(uint16_t beam);
uint16_t GetBeamDamage(uint16_t beam);
void SetBeamCostMc(uint16_t beam, uint16_t value);
void SetBeamCostT(uint16_t beam, uint16_t value);
void SetBeamCostD(uint16_t beam, uint16_t value);
void SetBeamCostM(uint16_t beam, uint16_t value);
void SetBeamMass(uint16_t beam, uint16_t value);
void SetBeamTechLevel(uint16_t beam, uint16_t value);
void SetBeamKill(uint16_t beam, uint16_t value);
void SetBeamDamage(uint16_t beam, uint16_t value);

// ---- Torpedo systems (torpspec.dat: 10 records of 38 bytes, 380 bytes) ----

const char* GetTorpName(uint16_t torp, char* buffer = nullptr);
void SetTorpName(uint16_t torp, const char* name);
uint16_t GetTorpTorpCost(uint16_t torp);      // megacredits per torpedo
uint16_t GetTorpLauncherCost(uint16_t torp);  // megacredits per launcher
uint16_t GetTorpCostT(uint16_t torp);
uint16_t GetTorpCostD(uint16_t torp);
uint16_t GetTorpCostM(uint16_t torp);
uint16_t GetTorpMass(uint16_t torp);
uint16_t GetTorpTechLevel(uint16_t torp);
uint16_t GetTorpKill(uint16_t torp);
uint16_t GetTorpDamage(uint16_t torp);
void SetTorpTorpCost(uint16_t torp, uint16_t value);
void SetTorpLauncherCost(uint16_t torp, uint16_t value);
void SetTorpCostT(uint16_t torp, uint16_t value);
void SetTorpCostD(uint16_t torp, uint16_t value);
void SetTorpCostM(uint16_t torp, uint16_t value);
void SetTorpMass(uint16_t torp, uint16_t value);
void SetTorpTechLevel(uint16_t torp, uint16_t value);
void SetTorpKill(uint16_t torp, uint16_t value);
void SetTorpDamage(uint16_t torp, uint16_t value);

// ---- Files ----
//
// Readers create the table if absent and look for the file in the game
// directory, then in the root directory. A file found nowhere gives false
// without a message. A file that ends before its last record gives false
// after "Can't read HULLSPEC.DAT file" (hulls) or "Can't read file '%s'"
// (the others, naming the path); the records before the short one keep their
// new values. Bytes after the last record are ignored.
bool ReadHullSpecs();
bool ReadEngineSpecs();
bool ReadBeamSpecs();
bool ReadTorpSpecs();
bool ReadTrueHull();

// Writers create the table if absent and write every record in id order to
// the file in the root directory. A failed write or close gives false after
// "Can't write file '%s'" naming the path. A file that cannot be opened
// stops the run (OpenForWrite).
bool WriteHullSpecs();
bool WriteEngineSpecs();
bool WriteBeamSpecs();
bool WriteTorpSpecs();
bool WriteTrueHull();

}  // namespace zenomap

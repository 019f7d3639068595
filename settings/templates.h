// The numbered templates of the settings file: ships (Shipn), per-race ships
// (RacerShips), planets (PLANETn) and home planets (HOMEPLANETn), one
// Templates value filled by ReadGeneratorSettings.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zenomap {

constexpr int kMaxShipTemplates = 999;   // Ship1..Ship999
constexpr int kMaxRaceShips = 999;       // entries of RaceShips
constexpr int kMaxPlanetTemplates = 99;  // PLANET1..99, HOMEPLANET1..99

// A ship design, in this order: hull type, engine type, beam type,
// torpedo type, number of beams, number of torpedo launchers.
// -1 = not given (the default stays in place).
enum ShipValue : int {
  ShipHullType = 0,
  ShipEngineType,
  ShipBeamType,
  ShipTorpedoType,
  ShipBeamCount,
  ShipLauncherCount,
  ShipValueCount
};
using ShipValues = std::array<int32_t, ShipValueCount>;
constexpr ShipValues kShipValuesNotGiven = {-1, -1, -1, -1, -1, -1};

struct ShipTemplate {
  bool Defined = false;  // a Shipn line was read
  ShipValues Values = kShipValuesNotGiven;
};

struct RaceShip {
  int32_t Ship = -1;      // ship number s, 1..999
  int32_t Race = -1;      // player r, 1..11
  int32_t Template = -1;  // template id 1..999, or -1: Values hold the ship
  ShipValues Values = kShipValuesNotGiven;
};

// The beams and the torpedo launchers a ship template may name.
constexpr int kMaxShipWeapons = 20;

// The columns of a PLANETn template; all -2 when not given.
enum PlanetTemplateColumn : int {
  TemplateNativeRace = 0,
  TemplateNativeGovernment,
  TemplateNativeClans,
  TemplateNativeHappy,
  TemplateNativeTax,
  PlanetTemplateColumnCount
};
using PlanetTemplate = std::array<int32_t, PlanetTemplateColumnCount>;
constexpr PlanetTemplate kPlanetTemplateNotGiven = {-2, -2, -2, -2, -2};

// The columns of a HOMEPLANETn template and of DefaultHomePlanet.
enum HomePlanetColumn : int {
  HomeClans = 0,
  HomeMines,
  HomeFactories,
  HomeDefence,
  HomeMegacredits,
  HomeSupplies,
  HomeColonistHappy,
  HomeColonistTax,
  HomePlanetColumnCount
};
using HomePlanetTemplate = std::array<int32_t, HomePlanetColumnCount>;
// A tax rate is a percentage.
constexpr int32_t kMaxTaxRate = 100;

constexpr std::array<PlanetTemplate, kMaxPlanetTemplates + 1> NoPlanetTemplates() {
  std::array<PlanetTemplate, kMaxPlanetTemplates + 1> none{};
  none.fill(kPlanetTemplateNotGiven);
  return none;
}

// A fresh value holds no template: no ship template defined (values -1), no
// race ships, planet templates -2, home planet templates 0 and not defined.
struct Templates {
  std::array<ShipTemplate, kMaxShipTemplates + 1> Ships{};  // [1..999]
  std::vector<RaceShip> RaceShips;                          // file order, at most kMaxRaceShips
  std::array<PlanetTemplate, kMaxPlanetTemplates + 1> Planets = NoPlanetTemplates();  // [1..99]
  std::array<HomePlanetTemplate, kMaxPlanetTemplates + 1> HomePlanets{};              // [1..99]
  std::array<bool, kMaxPlanetTemplates + 1> HomePlanetDefined{};                      // [1..99]
};

struct GeneratorSettings;

// Gives every home planet template k (1..99) that no HOMEPLANETk line
// defined the values of DefaultHomePlanet.
void FillDefaultHomePlanets(Templates& templates, const GeneratorSettings& settings);

}  // namespace zenomap

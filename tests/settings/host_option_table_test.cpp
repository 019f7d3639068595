// Every host option as documented: name and order, element count, type,
// accepted range, whether a short list is completed, and default. Written
// out here on their own, so that a changed row of the program's table
// shows; the defaults are also those of the shipped examples/zconfig.src.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include "settings/host_options.h"

namespace zenomap {

namespace {

constexpr HostOptionType U16 = HostOptionType::Unsigned16;
constexpr HostOptionType S16 = HostOptionType::Signed16;
constexpr HostOptionType U32 = HostOptionType::Unsigned32;
constexpr HostOptionType Bool = HostOptionType::Boolean;
constexpr HostOptionType Lang = HostOptionType::Language;
constexpr HostOptionType Score = HostOptionType::ScoringMethod;
constexpr HostOptionType Text = HostOptionType::String;
constexpr HostOptionType Queue = HostOptionType::BuildQueue;
constexpr HostOptionType Tri = HostOptionType::Tristate;

struct GoldenOption {
  const char* name;
  int32_t count;
  HostOptionType type;
  int32_t min, max;
  bool fill;
  const char* text;
};

// name, count, type, min, max, fill, default
const GoldenOption kGolden[] = {
    {"ConfigLevel", 1, U16, 0, 65535, false, "0"},
    {"PlayerRace", 11, U16, 1, 12, false, "1,2,3,4,5,6,7,8,9,10,11"},
    {"RecycleRate", 11, U16, 0, 100, true, "75"},
    {"RandomMeteorRate", 1, U16, 0, 100, false, "2"},
    {"AllowMinefields", 1, Bool, 0, 1, false, "Yes"},
    {"AllowAlchemy", 1, Bool, 0, 1, false, "Yes"},
    {"DeleteOldMessages", 1, Bool, 0, 1, false, "No"},
    {"DisablePasswords", 1, Bool, 0, 1, false, "No"},
    {"GroundKillFactor", 11, U16, 0, 65535, true, "1"},
    {"GroundDefenseFactor", 11, U16, 0, 65535, true, "1"},
    {"FreeFighters", 11, U16, 0, 65535, true, "0"},
    {"RaceMiningRate", 11, U16, 0, 65535, true, "70"},
    {"AllowBuildFighters", 11, Bool, 0, 1, true, "No"},
    {"RebelsBuildFighters", 1, Bool, 0, 1, false, "Yes"},
    {"ColoniesBuildFighters", 1, Bool, 0, 1, false, "Yes"},
    {"RobotsBuildFighters", 1, Bool, 0, 1, false, "Yes"},
    {"CloakFailureRate", 1, U16, 0, 100, false, "1"},
    {"RobCloakedShips", 1, Bool, 0, 1, false, "No"},
    {"ScanRange", 11, U16, 0, 65535, true, "300"},
    {"SensorRange", 11, U16, 0, 65535, true, "200"},
    {"DarkSenseRange", 11, U16, 0, 65535, true, "$SensorRange"},
    {"AllowHiss", 1, Bool, 0, 1, false, "Yes"},
    {"AllowRebelGroundAttack", 1, Bool, 0, 1, false, "Yes"},
    {"AllowSuperRefit", 1, Bool, 0, 1, false, "Yes"},
    {"AllowWebMines", 1, Bool, 0, 1, false, "Yes"},
    {"CloakFuelBurn", 11, U16, 0, 65535, true, "5"},
    {"AllowNewNatives", 1, Bool, 0, 1, false, "Yes"},
    {"AllowPlanetAttacks", 1, Bool, 0, 1, false, "Yes"},
    {"BorgAssimilationRate", 11, U16, 0, 100, true, "100"},
    {"MineDecayRate", 11, U16, 0, 100, true, "5"},
    {"WebMineDecayRate", 11, U16, 0, 100, true, "5"},
    {"MaximumMinefieldRadius", 11, U16, 0, 65535, true, "150"},
    {"MaximumWebMinefieldRadius", 11, U16, 0, 65535, true, "150"},
    {"TransuraniumDecayRate", 11, U16, 0, 100, true, "5"},
    {"StructureDecayPerTurn", 11, U16, 0, 65535, true, "1"},
    {"StructureDecayOnUnowned", 1, U16, 0, 65535, false, "1"},
    {"ClimateLimitsPopulation", 1, Bool, 0, 1, false, "True"},
    {"AllowEatingSupplies", 1, Bool, 0, 1, false, "No"},
    {"AllowNoFuelMovement", 1, Bool, 0, 1, false, "Yes"},
    {"MineHitOdds", 11, U16, 0, 100, true, "1"},
    {"WebMineHitOdds", 11, U16, 0, 100, true, "5"},
    {"MineScanRange", 11, U16, 0, 65535, true, "200"},
    {"AllowMinesDestroyMines", 1, Bool, 0, 1, false, "Yes"},
    {"AllowEngineShieldBonus", 1, Bool, 0, 1, false, "No"},
    {"EngineShieldBonusRate", 11, U16, 0, 65535, true, "0"},
    {"FighterSweepRate", 11, U16, 0, 65535, true, "20"},
    {"AllowColoniesSweepWebs", 1, Bool, 0, 1, false, "No"},
    {"MineSweepRate", 11, U16, 0, 65535, true, "4"},
    {"WebMineSweepRate", 11, U16, 0, 65535, true, "3"},
    {"HissEffectRate", 11, U16, 0, 65535, true, "5"},
    {"RobFailureOdds", 11, U16, 0, 100, true, "1"},
    {"PlanetsAttackRebels", 1, Bool, 0, 1, false, "No"},
    {"PlanetsAttackKlingons", 1, Bool, 0, 1, false, "No"},
    {"MineSweepRange", 11, U16, 0, 65535, true, "5"},
    {"WebMineSweepRange", 11, U16, 0, 65535, true, "0"},
    {"AllowScienceMissions", 1, Bool, 0, 1, false, "Yes"},
    {"MineHitOddsWhenCloakedX10", 11, U16, 0, 1000, true, "5"},
    {"DamageLevelForCloakFail", 11, U16, 0, 65535, true, "1"},
    {"AllowFedCombatBonus", 1, Bool, 0, 1, false, "Yes"},
    {"MeteorShowerOdds", 1, U16, 0, 100, false, "0"},
    {"MeteorShowerOreRanges", 8, U32, 0, 2147483647, false, "10,10,10,10,200,200,200,200"},
    {"LargeMeteorsImpacting", 1, U16, 0, 65535, false, "0"},
    {"LargeMeteorOreRanges", 8, U32, 0, 2147483647, false, "100,100,100,100,10000,10000,10000,10000"},
    {"AllowMeteorMessages", 1, Bool, 0, 1, false, "Yes"},
    {"AllowOneEngineTowing", 1, Bool, 0, 1, false, "No"},
    {"AllowHyperWarps", 1, Bool, 0, 1, false, "Yes"},
    {"ClimateDeathRate", 1, U16, 0, 100, false, "10"},
    {"AllowGravityWells", 1, Bool, 0, 1, false, "Yes"},
    {"CrystalsPreferDeserts", 1, Bool, 0, 1, false, "True"},
    {"AllowMinesDestroyWebs", 1, Bool, 0, 1, false, "No"},
    {"MaxPlanetaryIncome", 11, U32, 0, 2147483647, true, "5000"},
    {"IonStormActivity", 1, U16, 0, 65535, false, "0"},
    {"AllowChunneling", 1, Bool, 0, 1, false, "Yes"},
    {"AllowDeluxeSuperSpy", 1, Bool, 0, 1, false, "Yes"},
    {"IonStormsHideMines", 1, Bool, 0, 1, false, "Yes"},
    {"AllowGloryDevice", 1, Bool, 0, 1, false, "Yes"},
    {"AllowAntiCloakShips", 1, Bool, 0, 1, false, "Yes"},
    {"AllowGamblingShips", 1, Bool, 0, 1, false, "Yes"},
    {"AllowCloakedShipsAttack", 1, Bool, 0, 1, false, "Yes"},
    {"AllowShipCloning", 1, Bool, 0, 1, false, "Yes"},
    {"AllowBoardingParties", 1, Bool, 0, 1, false, "Yes"},
    {"AllowImperialAssault", 1, Bool, 0, 1, false, "Yes"},
    {"RamScoopFuelPerLY", 1, U16, 0, 65535, false, "2"},
    {"AllowAdvancedRefinery", 1, Bool, 0, 1, false, "Yes"},
    {"AllowBioscanners", 1, Bool, 0, 1, false, "Yes"},
    {"HullTechNotSlowedByMines", 1, U16, 0, 65535, false, "7"},
    {"UseAccurateFuelModel", 1, Bool, 0, 1, false, "No"},
    {"DefenseForUndetectable", 1, U16, 0, 65535, false, "15"},
    {"FactoriesForDetectable", 1, U16, 0, 65535, false, "15"},
    {"MinesForDetectable", 1, U16, 0, 65535, false, "20"},
    {"FighterSweepRange", 11, U16, 0, 65535, true, "0"},
    {"MineHitDamageFor100KT", 11, U16, 0, 65535, true, "100"},
    {"WebHitDamageFor100KT", 11, U16, 0, 65535, true, "10"},
    {"GravityWellRange", 1, U16, 0, 65535, false, "3"},
    {"Language", 12, Lang, 0, 9, true, "English"},
    {"AllowPlayerMessages", 1, Bool, 0, 1, false, "Yes"},
    {"ScoringMethod", 1, Score, 0, 1, false, "Compatible"},
    {"TowedShipsBreakFree", 1, Bool, 0, 1, false, "No"},
    {"NativeClimateDeathRate", 1, U16, 0, 100, false, "0"},
    {"AllowMoreThan50Targets", 1, Bool, 0, 1, false, "No"},
    {"CrystalSinTempBehavior", 1, Bool, 0, 1, false, "No"},
    {"RGANeedsBeams", 1, Bool, 0, 1, false, "No"},
    {"AllowRGAOnUnowned", 1, Bool, 0, 1, false, "No"},
    {"CPEnableLanguage", 1, Bool, 0, 1, false, "Yes"},
    {"CPEnableBigTargets", 1, Bool, 0, 1, false, "Yes"},
    {"CPEnableRaceName", 1, Bool, 0, 1, false, "Yes"},
    {"CPEnableAllies", 1, Bool, 0, 1, false, "Yes"},
    {"CPEnableMessage", 1, Bool, 0, 1, false, "Yes"},
    {"AllowAnonymousMessages", 1, Bool, 0, 1, false, "Yes"},
    {"DelayAllianceCommands", 1, Bool, 0, 1, false, "No"},
    {"TerraformRate", 11, U16, 0, 65535, true, "100"},
    {"MaxColTempSlope", 1, U16, 0, 32767, false, "1000"},
    {"WebDrainFuelLoss", 11, U16, 0, 65535, true, "25"},
    {"WebHitFuelLoss", 11, U16, 0, 65535, true, "25"},
    {"AllowWormholes", 1, Bool, 0, 1, false, "Yes"},
    {"WrmDisplacement", 1, U16, 0, 65535, false, "1"},
    {"WrmRandDisplacement", 1, U16, 0, 65535, false, "0"},
    {"WrmStabilityAddX10", 1, S16, -32768, 32767, false, "0"},
    {"WrmRandStability", 1, U16, 0, 65535, false, "0"},
    {"WrmMassAdd", 1, S16, -32768, 32767, false, "0"},
    {"WrmRandMass", 1, U16, 0, 65535, false, "0"},
    {"WrmVoluntaryTravel", 1, Bool, 0, 1, false, "Yes"},
    {"WrmTravelDistDivisor", 1, U16, 1, 65535, false, "100"},
    {"WrmTravelWarpSpeed", 1, U16, 0, 100, false, "9"},
    {"WrmTravelCloaked", 1, Bool, 0, 1, false, "No"},
    {"WrmEntryPowerX100", 1, U16, 0, 65535, false, "25"},
    {"CPEnableGive", 1, Bool, 0, 1, false, "Yes"},
    {"AllowTowCloakedShips", 1, Bool, 0, 1, false, "No"},
    {"RobCloakedChance", 11, U16, 0, 100, true, "0"},
    {"UnitsPerTorpRate", 11, U16, 0, 65535, true, "100"},
    {"AllowESBonusAgainstPlanets", 1, Bool, 0, 1, false, "Yes"},
    {"ShipCloneCostRate", 11, U16, 0, 65535, true, "200"},
    {"AllowHyperjumpGravWells", 1, Bool, 0, 1, false, "Yes"},
    {"NativeCombatSurvivalRate", 1, U16, 0, 100, false, "75"},
    {"AllowPrivateerTowCapture", 1, Bool, 0, 1, false, "Yes"},
    {"AllowCrystalTowCapture", 1, Bool, 0, 1, false, "Yes"},
    {"GameName", 32, Text, 0, 0, false, "Nameless Game"},
    {"RoundGravityWells", 1, Bool, 0, 1, false, "No"},
    {"CPEnableSend", 1, Bool, 0, 1, false, "Yes"},
    {"CumulativePillaging", 1, Bool, 0, 1, false, "Yes"},
    {"AllowInterceptAttack", 1, Bool, 0, 1, false, "Yes"},
    {"RaceGrowthRate", 11, U16, 0, 65535, true, "100"},
    {"ProductionRate", 11, U16, 0, 65535, true, "100"},
    {"MineOddsWarpBonusX100", 11, S16, -32768, 32767, true, "0"},
    {"CloakMineOddsWarpBonusX100", 11, S16, -32768, 32767, true, "0"},
    {"WebMineOddsWarpBonusX100", 11, S16, -32768, 32767, true, "0"},
    {"MineTravelSafeWarp", 11, U16, 0, 100, true, "0"},
    {"CloakedMineTravelSafeWarp", 11, U16, 0, 100, true, "0"},
    {"WebMineTravelSafeWarp", 11, U16, 0, 100, true, "0"},
    {"AllowCloakFailMessages", 1, Bool, 0, 1, false, "Yes"},
    {"TonsScoreCountsPlanets", 1, Bool, 0, 1, false, "No"},
    {"AllowExtendedMissions", 1, Bool, 0, 1, false, "Yes"},
    {"ExtMissionsStartAt", 1, U16, 0, 65535, false, "20"},
    {"WormholeUFOsStartAt", 1, U16, 0, 65535, false, "51"},
    {"MaxShipsHissing", 1, U16, 0, 65535, false, "500"},
    {"SpyDetectionChance", 1, U16, 0, 100, false, "20"},
    {"MapTruehullByPlayerRace", 1, Bool, 0, 1, false, "No"},
    {"AllowWraparoundMap", 1, Bool, 0, 1, false, "No"},
    {"WraparoundRectangle", 4, U16, 0, 10000, false, "1000,1000,3000,3000"},
    {"CPEnableRemote", 1, Bool, 0, 1, false, "Yes"},
    {"AllowAlliedChunneling", 1, Bool, 0, 1, false, "Yes"},
    {"ColonistTaxRate", 11, U16, 0, 65535, true, "100"},
    {"NativeTaxRate", 11, U16, 0, 65535, true, "100"},
    {"AllowAlternativeTowing", 1, Bool, 0, 1, false, "No"},
    {"AllowBeamUpClans", 1, Bool, 0, 1, false, "Yes"},
    {"AllowBeamUpMultiple", 1, Bool, 0, 1, false, "Yes"},
    {"DamageLevelForTerraformFail", 11, U16, 0, 65535, true, "100"},
    {"DamageLevelForAntiCloakFail", 11, U16, 0, 65535, true, "20"},
    {"DamageLevelForChunnelFail", 11, U16, 0, 65535, true, "100"},
    {"DamageLevelForHyperjumpFail", 11, U16, 0, 65535, true, "100"},
    {"MinimumChunnelDistance", 11, U16, 0, 65535, true, "100"},
    {"TowStrengthEngineScale", 11, U16, 0, 65535, true, "1"},
    {"TowStrengthDistanceScale", 11, U16, 0, 65535, true, "19"},
    {"AllowPriorityBuild", 1, Bool, 0, 1, false, "Yes"},
    {"SBQBuildPALBoost", 11, U16, 0, 65535, true, "1"},
    {"SBQNewBuildPALBoost", 11, U16, 0, 65535, true, "1"},
    {"SBQPointsForAging", 11, U16, 0, 65535, true, "1200"},
    {"SBQBuildChangePenalty", 11, U16, 0, 65535, true, "0"},
    {"SBQBoostExpX100", 11, U16, 0, 65535, true, "0"},
    {"PALDecayPerTurn", 11, U16, 0, 100, true, "20"},
    {"PALPlayerRate", 11, U16, 0, 65535, true, "100"},
    {"PALCombatAggressor", 11, U16, 0, 65535, true, "0"},
    {"PALAggressorPointsPer10KT", 11, U16, 0, 65535, true, "2"},
    {"PALOpponentPointsPer10KT", 11, U16, 0, 65535, true, "2"},
    {"PALAggressorKillPointsPer10KT", 11, U16, 0, 65535, true, "10"},
    {"PALOpponentKillPointsPer10KT", 11, U16, 0, 65535, true, "10"},
    {"PALCombatPlanetScaling", 11, U16, 0, 65535, true, "50"},
    {"PALCombatBaseScaling", 11, U16, 0, 65535, true, "80"},
    {"PALShipCapturePer10Crew", 11, U16, 0, 65535, true, "5"},
    {"PALRecyclingPer10KT", 11, U16, 0, 65535, true, "1"},
    {"PALBoardingPartyPer10Crew", 11, U16, 0, 65535, true, "3"},
    {"PALGroundAttackPer100Clans", 11, U16, 0, 65535, true, "10"},
    {"PALGloryDevice", 11, U16, 0, 65535, true, "100"},
    {"PALGloryDamagePer10KT", 11, U16, 0, 65535, true, "2"},
    {"PALImperialAssault", 11, U16, 0, 65535, true, "100"},
    {"PALRGA", 11, U16, 0, 65535, true, "2"},
    {"PALPillage", 11, U16, 0, 65535, true, "10"},
    {"PALIncludesESB", 1, Bool, 0, 1, false, "Yes"},
    {"FilterPlayerMessages", 11, Bool, 0, 1, true, "No"},
    {"AlternativeAntiCloak", 1, Bool, 0, 1, false, "No"},
    {"AntiCloakImmunity", 11, Bool, 0, 1, true, "No"},
    {"AllowMoreThan500Minefields", 1, Bool, 0, 1, false, "No"},
    {"NumMinefields", 1, U16, 0, 65535, false, "500"},
    {"PALShipMinekillPer10KT", 11, U16, 0, 65535, true, "0"},
    {"MaximumMinefieldsPerPlayer", 11, U16, 0, 65535, true, "10000"},
    {"MineIdNeedsPermission", 1, Bool, 0, 1, false, "No"},
    {"BuildQueue", 1, Queue, 0, 2, false, "PALs"},
    {"PBPCostPer100KT", 11, U16, 0, 65535, true, "200"},
    {"PBPMinimumCost", 11, U16, 0, 65535, true, "400"},
    {"PBPCloneCostRate", 11, U16, 0, 65535, true, "200"},
    {"AllowShipNames", 1, Bool, 0, 1, false, "Yes"},
    {"BuildPointReport", 1, Tri, 0, 2, false, "Allies"},
    {"AlternativeMinesDestroyMines", 1, Bool, 0, 1, false, "No"},
    {"NumShips", 1, U16, 100, 999, false, "500"},
    {"ExtendedSensorSweep", 1, Bool, 0, 1, false, "Yes"},
    {"ColonistCombatSurvivalRate", 11, U16, 0, 100, true, "0"},
    {"NewNativesPerTurn", 1, U16, 0, 65535, false, "1"},
    {"NewNativesPopulationRange", 2, U32, 0, 2147483647, false, "1000,8000"},
    {"NewNativesRaceRate", 9, U16, 0, 65535, true, "1"},
    {"NewNativesGovernmentRate", 9, U16, 0, 65535, true, "1"},
    {"PlayerSpecialMission", 11, U16, 0, 65535, false, "1,2,3,4,5,6,7,8,9,10,11"},
    {"TowedShipsCooperate", 1, Bool, 0, 1, false, "Yes"},
    {"WrmScanRange", 1, U16, 0, 65535, false, "100"},
    {"FuelUsagePerFightFor100KT", 11, U16, 0, 65535, true, "0"},
    {"FuelUsagePerTurnFor100KT", 11, U16, 0, 65535, true, "0"},
    {"CPEnableEnemies", 1, Bool, 0, 1, false, "Yes"},
    {"CPEnableShow", 1, Bool, 0, 1, false, "Yes"},
    {"CPEnableRefit", 1, Bool, 0, 1, false, "Yes"},
    {"NumExperienceLevels", 1, U16, 0, 10, false, "4"},
    {"ExperienceLevels", 10, U32, 0, 2147483647, true, "750,1500,3000,6000,12000"},
    {"ExperienceLevelNames", 256, Text, 0, 0, false, "Recruit,Soldier,Experienced,Elite,Ultra Elite"},
    {"EPRecrewScaling", 11, U16, 0, 65535, true, "30"},
    {"EPShipAging", 11, U16, 0, 65535, true, "15"},
    {"EPPlanetAging", 11, U16, 0, 65535, true, "25"},
    {"EPShipMovement100LY", 11, U16, 0, 65535, true, "40"},
    {"EPShipHyperjump", 11, U16, 0, 65535, true, "30"},
    {"EPShipChunnel", 11, U16, 0, 65535, true, "30"},
    {"EPCombatKillScaling", 11, U16, 0, 65535, true, "800"},
    {"EPCombatDamageScaling", 11, U16, 0, 65535, true, "200"},
    {"EPShipAlchemy100KT", 11, U16, 0, 65535, true, "5"},
    {"EPCombatBoostRate", 11, U16, 0, 65535, true, "0"},
    {"EPCombatBoostLevel", 11, U16, 0, 65535, true, "0"},
    {"EPTrainingScale", 11, U16, 0, 65535, true, "70"},
    {"EModBayRechargeRate", 10, S16, -32768, 32767, true, "0"},
    {"EModBayRechargeBonus", 10, S16, -32768, 32767, true, "0"},
    {"EModBeamRechargeRate", 10, S16, -32768, 32767, true, "0"},
    {"EModBeamRechargeBonus", 10, S16, -32768, 32767, true, "0"},
    {"EModTubeRechargeRate", 10, S16, -32768, 32767, true, "0"},
    {"EModBeamHitFighterCharge", 10, S16, -32768, 32767, true, "0"},
    {"EModTorpHitOdds", 10, S16, -32768, 32767, true, "0"},
    {"EModBeamHitOdds", 10, S16, -32768, 32767, true, "0"},
    {"EModBeamHitBonus", 10, S16, -32768, 32767, true, "0"},
    {"EModStrikesPerFighter", 10, S16, -32768, 32767, true, "0"},
    {"EModFighterBeamExplosive", 10, S16, -32768, 32767, true, "0"},
    {"EModFighterBeamKill", 10, S16, -32768, 32767, true, "0"},
    {"EModFighterMovementSpeed", 10, S16, -32768, 32767, true, "0"},
    {"EModMaxFightersLaunched", 10, S16, -32768, 32767, true, "0"},
    {"EModTorpHitBonus", 10, S16, -32768, 32767, true, "0"},
    {"EModTubeRechargeBonus", 10, S16, -32768, 32767, true, "0"},
    {"EModExtraFighterBays", 10, S16, -32768, 32767, true, "0"},
    {"EModEngineShieldBonusRate", 10, S16, -32768, 32767, true, "0"},
    {"EModShieldDamageScaling", 10, S16, -32768, 32767, true, "0"},
    {"EModShieldKillScaling", 10, S16, -32768, 32767, true, "0"},
    {"EModHullDamageScaling", 10, S16, -32768, 32767, true, "0"},
    {"EModCrewKillScaling", 10, S16, -32768, 32767, true, "0"},
    {"EModMineHitOddsBonus", 10, S16, -32768, 32767, true, "0"},
    {"BayRechargeRate", 11, U16, 0, 65535, true, "52"},
    {"BayRechargeBonus", 11, S16, -32768, 32767, true, "0"},
    {"BeamRechargeRate", 11, U16, 0, 65535, true, "8"},
    {"BeamRechargeBonus", 11, S16, -32768, 32767, true, "0"},
    {"TubeRechargeRate", 11, U16, 0, 65535, true, "45"},
    {"BeamHitFighterCharge", 11, U32, 0, 2147483647, true, "500"},
    {"BeamHitShipCharge", 11, U32, 0, 2147483647, true, "600"},
    {"TorpFiringRange", 11, U32, 0, 2147483647, true, "30000"},
    {"BeamFiringRange", 11, U32, 0, 2147483647, true, "20000"},
    {"TorpHitOdds", 11, U16, 0, 100, true, "65"},
    {"BeamHitOdds", 11, U16, 0, 100, true, "100"},
    {"BeamHitBonus", 11, S16, -32768, 32767, true, "0"},
    {"StrikesPerFighter", 11, U16, 0, 65535, true, "7"},
    {"FighterKillOdds", 11, U16, 0, 65535, true, "20"},
    {"FighterBeamExplosive", 11, U16, 0, 65535, true, "9"},
    {"FighterBeamKill", 11, U16, 0, 65535, true, "9"},
    {"ShipMovementSpeed", 11, U16, 0, 65535, true, "75"},
    {"FighterMovementSpeed", 11, U16, 0, 65535, true, "235"},
    {"BayLaunchInterval", 11, U16, 0, 65535, true, "3"},
    {"MaxFightersLaunched", 11, U16, 0, 65535, true, "19"},
    {"AllowAlternativeCombat", 1, Bool, 0, 1, false, "No"},
    {"StandoffDistance", 1, U16, 0, 65535, false, "10000"},
    {"PlanetsHaveTubes", 1, Bool, 0, 1, false, "No"},
    {"PlanetaryTorpsPerTube", 11, U16, 0, 65535, true, "3"},
    {"FireOnAttackFighters", 1, Bool, 0, 1, false, "No"},
    {"TorpHitBonus", 11, S16, -32768, 32767, true, "0"},
    {"TubeRechargeBonus", 11, S16, -32768, 32767, true, "0"},
    {"ShieldDamageScaling", 11, U16, 0, 65535, true, "40"},
    {"HullDamageScaling", 11, U16, 0, 65535, true, "20"},
    {"CrewKillScaling", 11, U16, 0, 65535, true, "30"},
    {"ShieldKillScaling", 11, U16, 0, 65535, true, "0"},
    {"ExtraFighterBays", 11, U16, 0, 65535, true, "3"},
    {"BeamHitFighterRange", 11, U32, 0, 2147483647, true, "100000"},
    {"FighterFiringRange", 11, U32, 0, 2147483647, true, "3000"},
};

TEST(HostOptionGoldenTable, EveryOptionAsDocumented) {
  ASSERT_EQ(std::size(kGolden), kHostOptionTable.size());
  for (std::size_t i = 0; i < kHostOptionTable.size(); ++i) {
    const GoldenOption& want = kGolden[i];
    const HostOption& have = kHostOptionTable[i];
    SCOPED_TRACE(want.name);
    EXPECT_STREQ(have.Name, want.name);
    EXPECT_EQ(have.Count, want.count);
    EXPECT_EQ(have.Type, want.type);
    EXPECT_EQ(have.Min, want.min);
    EXPECT_EQ(have.Max, want.max);
    EXPECT_EQ(have.Fill, want.fill);
    EXPECT_STREQ(have.Default, want.text);
  }
}

TEST(HostOptionGoldenTable, DefaultsAreThoseOfTheExampleFile) {
  std::ifstream in(std::string(ZENOMAP_SOURCE_DIR) + "/examples/zconfig.src", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(text.empty());
  std::map<std::string, std::string> lines;
  const std::regex assignment("^(\\w+) = (.*)$", std::regex::multiline);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), assignment); it != std::sregex_iterator(); ++it)
    lines[(*it)[1]] = (*it)[2];
  // These two say Yes as examples/zenomap.src does, so that the two example
  // files agree on the options they share.
  const std::map<std::string, std::string> agreeingWithTheSettings = {{"MapTruehullByPlayerRace", "Yes"},
                                                                      {"AllowWraparoundMap", "Yes"}};
  for (const GoldenOption& option : kGolden) {
    const auto agreeing = agreeingWithTheSettings.find(option.name);
    EXPECT_EQ(lines[option.name], agreeing != agreeingWithTheSettings.end() ? agreeing->second : option.text)
        << option.name;
  }
}

}  // namespace

}  // namespace zenomap

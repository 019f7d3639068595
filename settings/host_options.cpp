#include "settings/host_options.h"

#include <cctype>
#include <cstring>

#include "gamedata/hostconfig.h"

namespace {

constexpr int32_t kMin16 = -32768;
constexpr int32_t kMax32 = 2147483647;
constexpr bool Fill = true;
constexpr bool NoFill = false;

#define ZM_OPTION(name, count, type, low, high, fill, text)                                   \
  HostOption {                                                                              \
    #name, count, HostOptionType::type, low, high, fill, text, offsetof(HostConfig, name), \
        sizeof(HostConfig::name)                                                            \
  }

constexpr std::array<HostOption, kHostOptionCount> kTable = {{
    ZM_OPTION(ConfigLevel, 1, Unsigned16, 0, 65535, NoFill, "0"),
    ZM_OPTION(PlayerRace, 11, Unsigned16, 1, 12, NoFill, "1,2,3,4,5,6,7,8,9,10,11"),
    ZM_OPTION(RecycleRate, 11, Unsigned16, 0, 100, Fill, "75"),
    ZM_OPTION(RandomMeteorRate, 1, Unsigned16, 0, 100, NoFill, "2"),
    ZM_OPTION(AllowMinefields, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowAlchemy, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(DeleteOldMessages, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(DisablePasswords, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(GroundKillFactor, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(GroundDefenseFactor, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(FreeFighters, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(RaceMiningRate, 11, Unsigned16, 0, 65535, Fill, "70"),
    ZM_OPTION(AllowBuildFighters, 11, Boolean, 0, 1, Fill, "No"),
    ZM_OPTION(RebelsBuildFighters, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ColoniesBuildFighters, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(RobotsBuildFighters, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CloakFailureRate, 1, Unsigned16, 0, 100, NoFill, "1"),
    ZM_OPTION(RobCloakedShips, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(ScanRange, 11, Unsigned16, 0, 65535, Fill, "300"),
    ZM_OPTION(SensorRange, 11, Unsigned16, 0, 65535, Fill, "200"),
    ZM_OPTION(DarkSenseRange, 11, Unsigned16, 0, 65535, Fill, "$SensorRange"),
    ZM_OPTION(AllowHiss, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowRebelGroundAttack, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowSuperRefit, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowWebMines, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CloakFuelBurn, 11, Unsigned16, 0, 65535, Fill, "5"),
    ZM_OPTION(AllowNewNatives, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowPlanetAttacks, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(BorgAssimilationRate, 11, Unsigned16, 0, 100, Fill, "100"),
    ZM_OPTION(MineDecayRate, 11, Unsigned16, 0, 100, Fill, "5"),
    ZM_OPTION(WebMineDecayRate, 11, Unsigned16, 0, 100, Fill, "5"),
    ZM_OPTION(MaximumMinefieldRadius, 11, Unsigned16, 0, 65535, Fill, "150"),
    ZM_OPTION(MaximumWebMinefieldRadius, 11, Unsigned16, 0, 65535, Fill, "150"),
    ZM_OPTION(TransuraniumDecayRate, 11, Unsigned16, 0, 100, Fill, "5"),
    ZM_OPTION(StructureDecayPerTurn, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(StructureDecayOnUnowned, 1, Unsigned16, 0, 65535, NoFill, "1"),
    ZM_OPTION(ClimateLimitsPopulation, 1, Boolean, 0, 1, NoFill, "True"),
    ZM_OPTION(AllowEatingSupplies, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AllowNoFuelMovement, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(MineHitOdds, 11, Unsigned16, 0, 100, Fill, "1"),
    ZM_OPTION(WebMineHitOdds, 11, Unsigned16, 0, 100, Fill, "5"),
    ZM_OPTION(MineScanRange, 11, Unsigned16, 0, 65535, Fill, "200"),
    ZM_OPTION(AllowMinesDestroyMines, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowEngineShieldBonus, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(EngineShieldBonusRate, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(FighterSweepRate, 11, Unsigned16, 0, 65535, Fill, "20"),
    ZM_OPTION(AllowColoniesSweepWebs, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(MineSweepRate, 11, Unsigned16, 0, 65535, Fill, "4"),
    ZM_OPTION(WebMineSweepRate, 11, Unsigned16, 0, 65535, Fill, "3"),
    ZM_OPTION(HissEffectRate, 11, Unsigned16, 0, 65535, Fill, "5"),
    ZM_OPTION(RobFailureOdds, 11, Unsigned16, 0, 100, Fill, "1"),
    ZM_OPTION(PlanetsAttackRebels, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(PlanetsAttackKlingons, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(MineSweepRange, 11, Unsigned16, 0, 65535, Fill, "5"),
    ZM_OPTION(WebMineSweepRange, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(AllowScienceMissions, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(MineHitOddsWhenCloakedX10, 11, Unsigned16, 0, 1000, Fill, "5"),
    ZM_OPTION(DamageLevelForCloakFail, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(AllowFedCombatBonus, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(MeteorShowerOdds, 1, Unsigned16, 0, 100, NoFill, "0"),
    ZM_OPTION(MeteorShowerOreRanges, 8, Unsigned32, 0, kMax32, NoFill, "10,10,10,10,200,200,200,200"),
    ZM_OPTION(LargeMeteorsImpacting, 1, Unsigned16, 0, 65535, NoFill, "0"),
    ZM_OPTION(LargeMeteorOreRanges, 8, Unsigned32, 0, kMax32, NoFill, "100,100,100,100,10000,10000,10000,10000"),
    ZM_OPTION(AllowMeteorMessages, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowOneEngineTowing, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AllowHyperWarps, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ClimateDeathRate, 1, Unsigned16, 0, 100, NoFill, "10"),
    ZM_OPTION(AllowGravityWells, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CrystalsPreferDeserts, 1, Boolean, 0, 1, NoFill, "True"),
    ZM_OPTION(AllowMinesDestroyWebs, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(MaxPlanetaryIncome, 11, Unsigned32, 0, kMax32, Fill, "5000"),
    ZM_OPTION(IonStormActivity, 1, Unsigned16, 0, 65535, NoFill, "0"),
    ZM_OPTION(AllowChunneling, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowDeluxeSuperSpy, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(IonStormsHideMines, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowGloryDevice, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowAntiCloakShips, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowGamblingShips, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowCloakedShipsAttack, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowShipCloning, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowBoardingParties, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowImperialAssault, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(RamScoopFuelPerLY, 1, Unsigned16, 0, 65535, NoFill, "2"),
    ZM_OPTION(AllowAdvancedRefinery, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowBioscanners, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(HullTechNotSlowedByMines, 1, Unsigned16, 0, 65535, NoFill, "7"),
    ZM_OPTION(UseAccurateFuelModel, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(DefenseForUndetectable, 1, Unsigned16, 0, 65535, NoFill, "15"),
    ZM_OPTION(FactoriesForDetectable, 1, Unsigned16, 0, 65535, NoFill, "15"),
    ZM_OPTION(MinesForDetectable, 1, Unsigned16, 0, 65535, NoFill, "20"),
    ZM_OPTION(FighterSweepRange, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(MineHitDamageFor100KT, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(WebHitDamageFor100KT, 11, Unsigned16, 0, 65535, Fill, "10"),
    ZM_OPTION(GravityWellRange, 1, Unsigned16, 0, 65535, NoFill, "3"),
    ZM_OPTION(Language, 12, Language, 0, 9, Fill, "English"),
    ZM_OPTION(AllowPlayerMessages, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ScoringMethod, 1, ScoringMethod, 0, 1, NoFill, "Compatible"),
    ZM_OPTION(TowedShipsBreakFree, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(NativeClimateDeathRate, 1, Unsigned16, 0, 100, NoFill, "0"),
    ZM_OPTION(AllowMoreThan50Targets, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(CrystalSinTempBehavior, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(RGANeedsBeams, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AllowRGAOnUnowned, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(CPEnableLanguage, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CPEnableBigTargets, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CPEnableRaceName, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CPEnableAllies, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CPEnableMessage, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowAnonymousMessages, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(DelayAllianceCommands, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(TerraformRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(MaxColTempSlope, 1, Unsigned16, 0, 32767, NoFill, "1000"),
    ZM_OPTION(WebDrainFuelLoss, 11, Unsigned16, 0, 65535, Fill, "25"),
    ZM_OPTION(WebHitFuelLoss, 11, Unsigned16, 0, 65535, Fill, "25"),
    ZM_OPTION(AllowWormholes, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(WrmDisplacement, 1, Unsigned16, 0, 65535, NoFill, "1"),
    ZM_OPTION(WrmRandDisplacement, 1, Unsigned16, 0, 65535, NoFill, "0"),
    ZM_OPTION(WrmStabilityAddX10, 1, Signed16, kMin16, 32767, NoFill, "0"),
    ZM_OPTION(WrmRandStability, 1, Unsigned16, 0, 65535, NoFill, "0"),
    ZM_OPTION(WrmMassAdd, 1, Signed16, kMin16, 32767, NoFill, "0"),
    ZM_OPTION(WrmRandMass, 1, Unsigned16, 0, 65535, NoFill, "0"),
    ZM_OPTION(WrmVoluntaryTravel, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(WrmTravelDistDivisor, 1, Unsigned16, 1, 65535, NoFill, "100"),
    ZM_OPTION(WrmTravelWarpSpeed, 1, Unsigned16, 0, 100, NoFill, "9"),
    ZM_OPTION(WrmTravelCloaked, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(WrmEntryPowerX100, 1, Unsigned16, 0, 65535, NoFill, "25"),
    ZM_OPTION(CPEnableGive, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowTowCloakedShips, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(RobCloakedChance, 11, Unsigned16, 0, 100, Fill, "0"),
    ZM_OPTION(UnitsPerTorpRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(AllowESBonusAgainstPlanets, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ShipCloneCostRate, 11, Unsigned16, 0, 65535, Fill, "200"),
    ZM_OPTION(AllowHyperjumpGravWells, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(NativeCombatSurvivalRate, 1, Unsigned16, 0, 100, NoFill, "75"),
    ZM_OPTION(AllowPrivateerTowCapture, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowCrystalTowCapture, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(GameName, 32, String, 0, 0, NoFill, "Nameless Game"),
    ZM_OPTION(RoundGravityWells, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(CPEnableSend, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CumulativePillaging, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowInterceptAttack, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(RaceGrowthRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(ProductionRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(MineOddsWarpBonusX100, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(CloakMineOddsWarpBonusX100, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(WebMineOddsWarpBonusX100, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(MineTravelSafeWarp, 11, Unsigned16, 0, 100, Fill, "0"),
    ZM_OPTION(CloakedMineTravelSafeWarp, 11, Unsigned16, 0, 100, Fill, "0"),
    ZM_OPTION(WebMineTravelSafeWarp, 11, Unsigned16, 0, 100, Fill, "0"),
    ZM_OPTION(AllowCloakFailMessages, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(TonsScoreCountsPlanets, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AllowExtendedMissions, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ExtMissionsStartAt, 1, Unsigned16, 0, 65535, NoFill, "20"),
    ZM_OPTION(WormholeUFOsStartAt, 1, Unsigned16, 0, 65535, NoFill, "51"),
    ZM_OPTION(MaxShipsHissing, 1, Unsigned16, 0, 65535, NoFill, "500"),
    ZM_OPTION(SpyDetectionChance, 1, Unsigned16, 0, 100, NoFill, "20"),
    ZM_OPTION(MapTruehullByPlayerRace, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AllowWraparoundMap, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(WraparoundRectangle, 4, Unsigned16, 0, 10000, NoFill, "1000,1000,3000,3000"),
    ZM_OPTION(CPEnableRemote, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowAlliedChunneling, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ColonistTaxRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(NativeTaxRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(AllowAlternativeTowing, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AllowBeamUpClans, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(AllowBeamUpMultiple, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(DamageLevelForTerraformFail, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(DamageLevelForAntiCloakFail, 11, Unsigned16, 0, 65535, Fill, "20"),
    ZM_OPTION(DamageLevelForChunnelFail, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(DamageLevelForHyperjumpFail, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(MinimumChunnelDistance, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(TowStrengthEngineScale, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(TowStrengthDistanceScale, 11, Unsigned16, 0, 65535, Fill, "19"),
    ZM_OPTION(AllowPriorityBuild, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(SBQBuildPALBoost, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(SBQNewBuildPALBoost, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(SBQPointsForAging, 11, Unsigned16, 0, 65535, Fill, "1200"),
    ZM_OPTION(SBQBuildChangePenalty, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(SBQBoostExpX100, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(PALDecayPerTurn, 11, Unsigned16, 0, 100, Fill, "20"),
    ZM_OPTION(PALPlayerRate, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(PALCombatAggressor, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(PALAggressorPointsPer10KT, 11, Unsigned16, 0, 65535, Fill, "2"),
    ZM_OPTION(PALOpponentPointsPer10KT, 11, Unsigned16, 0, 65535, Fill, "2"),
    ZM_OPTION(PALAggressorKillPointsPer10KT, 11, Unsigned16, 0, 65535, Fill, "10"),
    ZM_OPTION(PALOpponentKillPointsPer10KT, 11, Unsigned16, 0, 65535, Fill, "10"),
    ZM_OPTION(PALCombatPlanetScaling, 11, Unsigned16, 0, 65535, Fill, "50"),
    ZM_OPTION(PALCombatBaseScaling, 11, Unsigned16, 0, 65535, Fill, "80"),
    ZM_OPTION(PALShipCapturePer10Crew, 11, Unsigned16, 0, 65535, Fill, "5"),
    ZM_OPTION(PALRecyclingPer10KT, 11, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(PALBoardingPartyPer10Crew, 11, Unsigned16, 0, 65535, Fill, "3"),
    ZM_OPTION(PALGroundAttackPer100Clans, 11, Unsigned16, 0, 65535, Fill, "10"),
    ZM_OPTION(PALGloryDevice, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(PALGloryDamagePer10KT, 11, Unsigned16, 0, 65535, Fill, "2"),
    ZM_OPTION(PALImperialAssault, 11, Unsigned16, 0, 65535, Fill, "100"),
    ZM_OPTION(PALRGA, 11, Unsigned16, 0, 65535, Fill, "2"),
    ZM_OPTION(PALPillage, 11, Unsigned16, 0, 65535, Fill, "10"),
    ZM_OPTION(PALIncludesESB, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(FilterPlayerMessages, 11, Boolean, 0, 1, Fill, "No"),
    ZM_OPTION(AlternativeAntiCloak, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(AntiCloakImmunity, 11, Boolean, 0, 1, Fill, "No"),
    ZM_OPTION(AllowMoreThan500Minefields, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(NumMinefields, 1, Unsigned16, 0, 65535, NoFill, "500"),
    ZM_OPTION(PALShipMinekillPer10KT, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(MaximumMinefieldsPerPlayer, 11, Unsigned16, 0, 65535, Fill, "10000"),
    ZM_OPTION(MineIdNeedsPermission, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(BuildQueue, 1, BuildQueue, 0, 2, NoFill, "PALs"),
    ZM_OPTION(PBPCostPer100KT, 11, Unsigned16, 0, 65535, Fill, "200"),
    ZM_OPTION(PBPMinimumCost, 11, Unsigned16, 0, 65535, Fill, "400"),
    ZM_OPTION(PBPCloneCostRate, 11, Unsigned16, 0, 65535, Fill, "200"),
    ZM_OPTION(AllowShipNames, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(BuildPointReport, 1, Tristate, 0, 2, NoFill, "Allies"),
    ZM_OPTION(AlternativeMinesDestroyMines, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(NumShips, 1, Unsigned16, 100, 999, NoFill, "500"),
    ZM_OPTION(ExtendedSensorSweep, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(ColonistCombatSurvivalRate, 11, Unsigned16, 0, 100, Fill, "0"),
    ZM_OPTION(NewNativesPerTurn, 1, Unsigned16, 0, 65535, NoFill, "1"),
    ZM_OPTION(NewNativesPopulationRange, 2, Unsigned32, 0, kMax32, NoFill, "1000,8000"),
    ZM_OPTION(NewNativesRaceRate, 9, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(NewNativesGovernmentRate, 9, Unsigned16, 0, 65535, Fill, "1"),
    ZM_OPTION(PlayerSpecialMission, 11, Unsigned16, 0, 65535, NoFill, "1,2,3,4,5,6,7,8,9,10,11"),
    ZM_OPTION(TowedShipsCooperate, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(WrmScanRange, 1, Unsigned16, 0, 65535, NoFill, "100"),
    ZM_OPTION(FuelUsagePerFightFor100KT, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(FuelUsagePerTurnFor100KT, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(CPEnableEnemies, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CPEnableShow, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(CPEnableRefit, 1, Boolean, 0, 1, NoFill, "Yes"),
    ZM_OPTION(NumExperienceLevels, 1, Unsigned16, 0, 10, NoFill, "4"),
    ZM_OPTION(ExperienceLevels, 10, Unsigned32, 0, kMax32, Fill, "750,1500,3000,6000,12000"),
    ZM_OPTION(ExperienceLevelNames, 256, String, 0, 0, NoFill, "Recruit,Soldier,Experienced,Elite,Ultra Elite"),
    ZM_OPTION(EPRecrewScaling, 11, Unsigned16, 0, 65535, Fill, "30"),
    ZM_OPTION(EPShipAging, 11, Unsigned16, 0, 65535, Fill, "15"),
    ZM_OPTION(EPPlanetAging, 11, Unsigned16, 0, 65535, Fill, "25"),
    ZM_OPTION(EPShipMovement100LY, 11, Unsigned16, 0, 65535, Fill, "40"),
    ZM_OPTION(EPShipHyperjump, 11, Unsigned16, 0, 65535, Fill, "30"),
    ZM_OPTION(EPShipChunnel, 11, Unsigned16, 0, 65535, Fill, "30"),
    ZM_OPTION(EPCombatKillScaling, 11, Unsigned16, 0, 65535, Fill, "800"),
    ZM_OPTION(EPCombatDamageScaling, 11, Unsigned16, 0, 65535, Fill, "200"),
    ZM_OPTION(EPShipAlchemy100KT, 11, Unsigned16, 0, 65535, Fill, "5"),
    ZM_OPTION(EPCombatBoostRate, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(EPCombatBoostLevel, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(EPTrainingScale, 11, Unsigned16, 0, 65535, Fill, "70"),
    ZM_OPTION(EModBayRechargeRate, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModBayRechargeBonus, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModBeamRechargeRate, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModBeamRechargeBonus, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModTubeRechargeRate, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModBeamHitFighterCharge, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModTorpHitOdds, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModBeamHitOdds, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModBeamHitBonus, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModStrikesPerFighter, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModFighterBeamExplosive, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModFighterBeamKill, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModFighterMovementSpeed, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModMaxFightersLaunched, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModTorpHitBonus, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModTubeRechargeBonus, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModExtraFighterBays, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModEngineShieldBonusRate, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModShieldDamageScaling, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModShieldKillScaling, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModHullDamageScaling, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModCrewKillScaling, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(EModMineHitOddsBonus, 10, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(BayRechargeRate, 11, Unsigned16, 0, 65535, Fill, "52"),
    ZM_OPTION(BayRechargeBonus, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(BeamRechargeRate, 11, Unsigned16, 0, 65535, Fill, "8"),
    ZM_OPTION(BeamRechargeBonus, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(TubeRechargeRate, 11, Unsigned16, 0, 65535, Fill, "45"),
    ZM_OPTION(BeamHitFighterCharge, 11, Unsigned32, 0, kMax32, Fill, "500"),
    ZM_OPTION(BeamHitShipCharge, 11, Unsigned32, 0, kMax32, Fill, "600"),
    ZM_OPTION(TorpFiringRange, 11, Unsigned32, 0, kMax32, Fill, "30000"),
    ZM_OPTION(BeamFiringRange, 11, Unsigned32, 0, kMax32, Fill, "20000"),
    ZM_OPTION(TorpHitOdds, 11, Unsigned16, 0, 100, Fill, "65"),
    ZM_OPTION(BeamHitOdds, 11, Unsigned16, 0, 100, Fill, "100"),
    ZM_OPTION(BeamHitBonus, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(StrikesPerFighter, 11, Unsigned16, 0, 65535, Fill, "7"),
    ZM_OPTION(FighterKillOdds, 11, Unsigned16, 0, 65535, Fill, "20"),
    ZM_OPTION(FighterBeamExplosive, 11, Unsigned16, 0, 65535, Fill, "9"),
    ZM_OPTION(FighterBeamKill, 11, Unsigned16, 0, 65535, Fill, "9"),
    ZM_OPTION(ShipMovementSpeed, 11, Unsigned16, 0, 65535, Fill, "75"),
    ZM_OPTION(FighterMovementSpeed, 11, Unsigned16, 0, 65535, Fill, "235"),
    ZM_OPTION(BayLaunchInterval, 11, Unsigned16, 0, 65535, Fill, "3"),
    ZM_OPTION(MaxFightersLaunched, 11, Unsigned16, 0, 65535, Fill, "19"),
    ZM_OPTION(AllowAlternativeCombat, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(StandoffDistance, 1, Unsigned16, 0, 65535, NoFill, "10000"),
    ZM_OPTION(PlanetsHaveTubes, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(PlanetaryTorpsPerTube, 11, Unsigned16, 0, 65535, Fill, "3"),
    ZM_OPTION(FireOnAttackFighters, 1, Boolean, 0, 1, NoFill, "No"),
    ZM_OPTION(TorpHitBonus, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(TubeRechargeBonus, 11, Signed16, kMin16, 32767, Fill, "0"),
    ZM_OPTION(ShieldDamageScaling, 11, Unsigned16, 0, 65535, Fill, "40"),
    ZM_OPTION(HullDamageScaling, 11, Unsigned16, 0, 65535, Fill, "20"),
    ZM_OPTION(CrewKillScaling, 11, Unsigned16, 0, 65535, Fill, "30"),
    ZM_OPTION(ShieldKillScaling, 11, Unsigned16, 0, 65535, Fill, "0"),
    ZM_OPTION(ExtraFighterBays, 11, Unsigned16, 0, 65535, Fill, "3"),
    ZM_OPTION(BeamHitFighterRange, 11, Unsigned32, 0, kMax32, Fill, "100000"),
    ZM_OPTION(FighterFiringRange, 11, Unsigned32, 0, kMax32, Fill, "3000"),
}};

#undef ZM_OPTION

// Ranges must fit the element, and the element count must match the field.
constexpr bool FitsItsField(const HostOption& option) {
  if (option.Size != static_cast<std::size_t>(option.Count) * HostElementSize(option.Type)) return false;
  if (option.Min > option.Max && option.Type != HostOptionType::String) return false;
  switch (option.Type) {
    case HostOptionType::Unsigned16: return option.Min >= 0 && option.Max <= 65535;
    case HostOptionType::Signed16: return option.Min >= -32768 && option.Max <= 32767;
    case HostOptionType::Unsigned32: return option.Min >= 0;
    case HostOptionType::String: return option.Count >= 2;
    default: return option.Min >= 0;
  }
}

constexpr bool TableFitsHostConfig() {
  std::size_t end = 0;
  for (const HostOption& option : kTable) {
    if (!FitsItsField(option) || option.Offset < end) return false;
    end = option.Offset + option.Size;
  }
  return end <= sizeof(HostConfig);
}
static_assert(TableFitsHostConfig(), "host option table and HostConfig disagree");

struct Alias {
  const char* OldName;
  const char* Name;
};
constexpr std::array<Alias, 6> kAliases = {{
    {"CPEnableRumor", "AllowAnonymousMessages"},
    {"RaceTaxRate", "ColonistTaxRate"},
    {"CPNumMinefields", "NumMinefields"},
    {"NativeClansRange", "NewNativesPopulationRange"},
    {"NativeTypeFrequencies", "NewNativesRaceRate"},
    {"NativeGovFrequencies", "NewNativesGovernmentRate"},
}};

bool SameNameIgnoringCase(std::string_view a, const char* b) {
  std::size_t length = std::strlen(b);
  if (a.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

int FindTableName(std::string_view name) {
  for (int i = 0; i < kHostOptionCount; ++i) {
    if (SameNameIgnoringCase(name, kTable[i].Name)) return i;
  }
  return -1;
}

bool MatchesKeyword(std::string_view word, const char* keyword) {
  std::size_t length = std::strlen(keyword);
  std::size_t required = 0;
  while (required < length && std::isupper(static_cast<unsigned char>(keyword[required]))) ++required;
  if (word.empty() || word.size() > length || word.size() < required) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(keyword[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::array<HostOption, kHostOptionCount> HostOptionTable = kTable;

const char* HostOptionTypeName(HostOptionType type) {
  switch (type) {
    case HostOptionType::Unsigned16: return "unsigned 16 bit";
    case HostOptionType::Signed16: return "signed 16 bit";
    case HostOptionType::Unsigned32: return "unsigned 32 bit";
    case HostOptionType::Boolean: return "boolean";
    case HostOptionType::Language: return "language";
    case HostOptionType::ScoringMethod: return "scoring method";
    case HostOptionType::String: return "string";
    case HostOptionType::BuildQueue: return "build queue";
    case HostOptionType::Tristate: return "tristate";
  }
  return "unknown";
}

int FindHostOption(std::string_view name) {
  int index = FindTableName(name);
  if (index >= 0) return index;
  for (const Alias& alias : kAliases) {
    if (SameNameIgnoringCase(name, alias.OldName)) return FindTableName(alias.Name);
  }
  return -1;
}

int MatchKeywordIn(std::string_view word, const char* const* keywords, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (MatchesKeyword(word, keywords[i])) return static_cast<int>(i);
  }
  return -1;
}

#include "settings/generator_fields.h"

#include <strings.h>

#include <array>
#include <type_traits>

#include "core/messages.h"

namespace {

using HullList = std::array<int32_t, kMaxHullList>;

// The member of GeneratorSettings that holds a key's value.
struct FieldBinding {
  const char* name;
  SettingsField field;
};

#define ZM_KEY_FIELD(key) FieldBinding{#key, &GeneratorSettings::key}

const std::array<FieldBinding, kGeneratorKeyCount> kFieldBindings = {{
    ZM_KEY_FIELD(RaceIsPlaying),
    ZM_KEY_FIELD(PlanetSurfaceRanges),
    ZM_KEY_FIELD(PlanetDensityRanges),
    ZM_KEY_FIELD(Password1),
    ZM_KEY_FIELD(Password2),
    ZM_KEY_FIELD(Password3),
    ZM_KEY_FIELD(Password4),
    ZM_KEY_FIELD(Password5),
    ZM_KEY_FIELD(Password6),
    ZM_KEY_FIELD(Password7),
    ZM_KEY_FIELD(Password8),
    ZM_KEY_FIELD(Password9),
    ZM_KEY_FIELD(Password10),
    ZM_KEY_FIELD(Password11),
    ZM_KEY_FIELD(PlanetCoreUsualFrequency),
    ZM_KEY_FIELD(PlanetCoreRangesUsual),
    ZM_KEY_FIELD(PlanetCoreRangesAlternate),
    ZM_KEY_FIELD(NativesOnPlanetFrequency),
    ZM_KEY_FIELD(NativeTypeFrequencies),
    ZM_KEY_FIELD(NativeGovFrequencies),
    ZM_KEY_FIELD(NativeRange),
    ZM_KEY_FIELD(OwnedPlanets),
    ZM_KEY_FIELD(OwnedBases),
    ZM_KEY_FIELD(NoAmorphousOnHomePlanets),
    ZM_KEY_FIELD(HomeworldsRange),
    ZM_KEY_FIELD(DefaultNativesHappy),
    ZM_KEY_FIELD(DefaultColonistHappy),
    ZM_KEY_FIELD(BaseHopsNumber),
    ZM_KEY_FIELD(BaseHopsFactor),
    ZM_KEY_FIELD(FreeShipsOnBases),
    ZM_KEY_FIELD(AdjustBasesTechs),
    ZM_KEY_FIELD(BaseHopsLimit),
    ZM_KEY_FIELD(HomeworldsRadius),
    ZM_KEY_FIELD(AllowWraparoundMap),
    ZM_KEY_FIELD(BorderWidth),
    ZM_KEY_FIELD(HomeworldClans),
    ZM_KEY_FIELD(CrystalsPreferDeserts),
    ZM_KEY_FIELD(HomeworldCash),
    ZM_KEY_FIELD(HomeworldCoreN),
    ZM_KEY_FIELD(HomeworldCoreT),
    ZM_KEY_FIELD(HomeworldCoreD),
    ZM_KEY_FIELD(HomeworldCoreM),
    ZM_KEY_FIELD(HomeworldSurfaceN),
    ZM_KEY_FIELD(HomeworldSurfaceT),
    ZM_KEY_FIELD(HomeworldSurfaceD),
    ZM_KEY_FIELD(HomeworldSurfaceM),
    ZM_KEY_FIELD(StartingEngineTech),
    ZM_KEY_FIELD(AllOwnedPlanetsTheSame),
    ZM_KEY_FIELD(BioSupport),
    ZM_KEY_FIELD(NearPlanetsNo),
    ZM_KEY_FIELD(MineTritanium),
    ZM_KEY_FIELD(FarPlanetsNo),
    ZM_KEY_FIELD(MineDuranium),
    ZM_KEY_FIELD(NearFarPlanetCheck),
    ZM_KEY_FIELD(NativeCashCheck),
    ZM_KEY_FIELD(MaxPlanetCounter),
    ZM_KEY_FIELD(NativeCash),
    ZM_KEY_FIELD(MineMolybdenium),
    ZM_KEY_FIELD(NativeCashSearchRadius),
    ZM_KEY_FIELD(CreateWormholes),
    ZM_KEY_FIELD(WormholeNumber),
    ZM_KEY_FIELD(WormholeUniDirChance),
    ZM_KEY_FIELD(WormholeStartMoveChance),
    ZM_KEY_FIELD(WormholeEndMoveChance),
    ZM_KEY_FIELD(WormholeStartRange),
    ZM_KEY_FIELD(WormholeEndRange),
    ZM_KEY_FIELD(WormholeInstabilityRange),
    ZM_KEY_FIELD(WormholeMassRange),
    ZM_KEY_FIELD(CreateMap),
    ZM_KEY_FIELD(PlanetsMinDistance),
    ZM_KEY_FIELD(MineCheck),
    ZM_KEY_FIELD(MaxMapCounter),
    ZM_KEY_FIELD(MineSearchRadius),
    ZM_KEY_FIELD(MaxMineTurns),
    ZM_KEY_FIELD(NearSearchRadius),
    ZM_KEY_FIELD(FarSearchRadius),
    ZM_KEY_FIELD(FreeShips),
    ZM_KEY_FIELD(FreeShipsNumber),
    ZM_KEY_FIELD(FreeShipsAllTheSame),
    ZM_KEY_FIELD(FreeShipsHull),
    ZM_KEY_FIELD(FreeShipsEngines),
    ZM_KEY_FIELD(FreeShipsBeams),
    ZM_KEY_FIELD(FreeShipsTubes),
    ZM_KEY_FIELD(BaseFreeDefence),
    ZM_KEY_FIELD(BaseFreeFighters),
    ZM_KEY_FIELD(BaseFreeHulls),
    ZM_KEY_FIELD(AllBasesTheSame),
    ZM_KEY_FIELD(StartingHullTech),
    ZM_KEY_FIELD(StartingBeamTech),
    ZM_KEY_FIELD(StartingTubeTech),
    ZM_KEY_FIELD(FreeShipsAmmo),
    ZM_KEY_FIELD(HomeworldDensityN),
    ZM_KEY_FIELD(HomeworldDensityT),
    ZM_KEY_FIELD(HomeworldDensityD),
    ZM_KEY_FIELD(HomeworldDensityM),
    ZM_KEY_FIELD(MaxHWCounter),
    ZM_KEY_FIELD(NoWormholesNearHomeworlds),
    ZM_KEY_FIELD(MinWormHomeDistance),
    ZM_KEY_FIELD(WraparoundRectangle),
    ZM_KEY_FIELD(NoWormholesNearPlanets),
    ZM_KEY_FIELD(MinWormPlanetDistance),
    ZM_KEY_FIELD(MinWormholesDistance),
    ZM_KEY_FIELD(MaxWormholesCounter),
    ZM_KEY_FIELD(MinWormholeLength),
    ZM_KEY_FIELD(BioSupportLevel),
    ZM_KEY_FIELD(PlanetsTempRange),
    ZM_KEY_FIELD(OwnedPlanetsTempRange),
    ZM_KEY_FIELD(AdjustPopulations),
    ZM_KEY_FIELD(CreateIonStorms),
    ZM_KEY_FIELD(IonStormsVoltageRange),
    ZM_KEY_FIELD(IonStormsRadiusRange),
    ZM_KEY_FIELD(IonStormsNumber),
    ZM_KEY_FIELD(NoIonStormsNearHomeworlds),
    ZM_KEY_FIELD(MinIonStormsHomeDistance),
    ZM_KEY_FIELD(IonStormsCenterRange),
    ZM_KEY_FIELD(DefaultHomePlanet),
    ZM_KEY_FIELD(AllPlayerPlanetsTheSame),
    ZM_KEY_FIELD(BaseFreeEngines),
    ZM_KEY_FIELD(BaseFreeBeams),
    ZM_KEY_FIELD(BaseFreeTorps),
    ZM_KEY_FIELD(PlayerRace),
    ZM_KEY_FIELD(MapTruehullByPlayerRace),
    ZM_KEY_FIELD(CrystalSinTempBehavior),
    ZM_KEY_FIELD(ClimateLimitsPopulation),
    ZM_KEY_FIELD(HomeworldMines),
    ZM_KEY_FIELD(HomeworldFactories),
    ZM_KEY_FIELD(HomeworldDefence),
    ZM_KEY_FIELD(HomeworldSupplies),
    ZM_KEY_FIELD(HomeworldColonistTax),
    ZM_KEY_FIELD(HomeworldColonistHappy),
    ZM_KEY_FIELD(ProvideHomeworlds),
    ZM_KEY_FIELD(Homeworlds),
    ZM_KEY_FIELD(MaxColTempSlope),
    ZM_KEY_FIELD(BindPlanetsToBases),
    ZM_KEY_FIELD(PlanetsNumber),
    ZM_KEY_FIELD(FixMapChecksums),
    ZM_KEY_FIELD(MapManipulativeAlgorithm),
    ZM_KEY_FIELD(InitialPassword),
}};

#undef ZM_KEY_FIELD

template <std::size_t N>
void StoreList(std::array<int32_t, N>& field, const std::vector<int32_t>& numbers) {
  ZM_ASSERT(numbers.size() == N);
  for (std::size_t i = 0; i < N; ++i) field[i] = numbers[i];
}

// Per-player values arrive for players 1..11 in order.
template <typename T>
void StorePlayers(std::array<T, kPlayerCount + 1>& field, const std::vector<int32_t>& numbers) {
  ZM_ASSERT(numbers.size() == static_cast<std::size_t>(kPlayerCount));
  for (int p = 1; p <= kPlayerCount; ++p) field[p] = static_cast<T>(numbers[p - 1]);
}

void StoreHullList(GeneratorSettings& settings, const std::vector<int32_t>& numbers) {
  ZM_ASSERT(numbers.size() <= settings.FreeShipsHull.size());
  settings.FreeShipsHull.fill(0);
  for (std::size_t i = 0; i < numbers.size(); ++i) settings.FreeShipsHull[i] = numbers[i];
  settings.FreeShipsHullCount = static_cast<int32_t>(numbers.size());
}

}  // namespace

const SettingsField* FindSettingsField(const char* name) {
  for (const FieldBinding& binding : kFieldBindings) {
    if (strcasecmp(binding.name, name) == 0) return &binding.field;
  }
  return nullptr;
}

void StoreKeyValue(GeneratorSettings& settings, const char* name, const KeyValue& value) {
  const SettingsField* field = FindSettingsField(name);
  ZM_ASSERT(field != nullptr);
  std::visit(
      [&](auto member) {
        auto& target = settings.*member;
        using Target = std::remove_reference_t<decltype(target)>;
        if constexpr (std::is_same_v<Target, bool>) {
          target = value.numbers.at(0) != 0;
        } else if constexpr (std::is_same_v<Target, int32_t>) {
          target = value.numbers.at(0);
        } else if constexpr (std::is_same_v<Target, std::string>) {
          target = value.text;
        } else if constexpr (std::is_same_v<Target, PlayerValues> || std::is_same_v<Target, PlayerSwitches>) {
          StorePlayers(target, value.numbers);
        } else if constexpr (std::is_same_v<Target, HullList>) {
          StoreHullList(settings, value.numbers);
        } else {
          StoreList(target, value.numbers);
        }
      },
      *field);
}

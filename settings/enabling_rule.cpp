#include "settings/enabling_rule.h"

#include <strings.h>

#include <array>
#include <initializer_list>

#include "core/messages.h"
#include "settings/generator_keys.h"
#include "settings/generator_settings.h"

namespace {

struct KeySwitch {
  const char* name;
  bool GeneratorSettings::*value;
  bool onValue;
  std::initializer_list<const char*> dependents;
};

const std::array<KeySwitch, 9> kSwitches = {{
    {"AllowWraparoundMap", &GeneratorSettings::AllowWraparoundMap, false, {"HomeworldsRange"}},
    {"BioSupport",
     &GeneratorSettings::BioSupport,
     true,
     {"BioSupportLevel", "PlanetsTempRange", "OwnedPlanetsTempRange"}},
    {"NearFarPlanetCheck",
     &GeneratorSettings::NearFarPlanetCheck,
     true,
     {"NearPlanetsNo", "FarPlanetsNo", "NearSearchRadius", "FarSearchRadius"}},
    {"NativeCashCheck", &GeneratorSettings::NativeCashCheck, true, {"NativeCash", "NativeCashSearchRadius"}},
    {"MineCheck",
     &GeneratorSettings::MineCheck,
     true,
     {"MineTritanium", "MineDuranium", "MineMolybdenium", "MineSearchRadius", "MaxMineTurns"}},
    {"CreateWormholes",
     &GeneratorSettings::CreateWormholes,
     true,
     {"WormholeNumber", "WormholeUniDirChance", "WormholeStartMoveChance", "WormholeEndMoveChance",
      "WormholeStartRange", "WormholeEndRange", "WormholeInstabilityRange", "WormholeMassRange",
      "NoWormholesNearHomeworlds", "MinWormHomeDistance", "NoWormholesNearPlanets", "MinWormPlanetDistance",
      "MinWormholesDistance", "MaxWormholesCounter", "MinWormholeLength"}},
    {"CreateMap",
     &GeneratorSettings::CreateMap,
     true,
     {"PlanetsMinDistance", "PlanetsNumber", "FixMapChecksums", "MapManipulativeAlgorithm"}},
    {"FreeShips",
     &GeneratorSettings::FreeShips,
     true,
     {"FreeShipsOnBases", "FreeShipsNumber", "FreeShipsAllTheSame", "FreeShipsHull", "FreeShipsEngines",
      "FreeShipsBeams", "FreeShipsTubes", "FreeShipsAmmo"}},
    {"CreateIonStorms",
     &GeneratorSettings::CreateIonStorms,
     true,
     {"IonStormsVoltageRange", "IonStormsRadiusRange", "IonStormsNumber", "NoIonStormsNearHomeworlds",
      "MinIonStormsHomeDistance", "IonStormsCenterRange"}},
}};

void RequireDependents(const KeySwitch& keySwitch) {
  for (const char* name : keySwitch.dependents) {
    GeneratorKey* key = FindGeneratorKey(name);
    ZM_ASSERT(key != nullptr);
    if (key->state == KeyWhenEnabled) key->state = KeyMissing;
  }
}

bool IsOn(const KeySwitch& keySwitch) { return Settings.*keySwitch.value == keySwitch.onValue; }

}  // namespace

void ApplySwitchAssignment(const char* key) {
  for (const KeySwitch& keySwitch : kSwitches) {
    if (strcasecmp(keySwitch.name, key) == 0 && IsOn(keySwitch)) RequireDependents(keySwitch);
  }
}

void ApplyUnreadSwitches() {
  for (const KeySwitch& keySwitch : kSwitches) {
    const GeneratorKey* key = FindGeneratorKey(keySwitch.name);
    ZM_ASSERT(key != nullptr);
    if (key->state == KeyMissing && IsOn(keySwitch)) RequireDependents(keySwitch);
  }
}

// The keys of the %ZENOMAP section of zenomap.src, one row each, in the
// order of the report of keys not read (InitialPassword, last, is never
// reported). Everything the program knows of a key comes from its row: the
// key table (settings/generator_keys.h), the field of GeneratorSettings and
// its start value (settings/generator_settings.h), where a value read is
// stored (settings/generator_fields.h) and the enabling rule
// (settings/enabling_rule.h). Adding a setting is adding a row here.
//
// ZM_KEY(Name, Field, Type, Min, Max, DefaultText, Need)
//   Name         the key as reports show it (matched without case) and the
//                name of its field in GeneratorSettings
//   Field        the field's type
//   Type         how a value is read (KeyType, settings/generator_keys.h)
//   Min, Max     the range of every number of a value (0, 0 for words)
//   DefaultText  shown in the report of keys not read; the field starts with
//                the value it reads as (checked while compiling)
//   Need         Required: reported when not read; Unreported: never
//                reported; If(Switch) / IfNot(Switch): reported when not
//                read only while the yes/no key Switch is Yes / No
//
// The tightened ranges (homeworld colonist tax, densities, mines,
// factories, defence, mine turns) keep every later setter within the
// planet fields it fills.
//
// Included with ZM_KEY defined; there is no include guard on purpose.

// clang-format off
// Races taking part.
ZM_KEY(RaceIsPlaying, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required)

// Planet surface minerals and mining densities.
ZM_KEY(PlanetSurfaceRanges, MineralRanges, KeyEightIntegers, 0, 32767, "0, 0, 0, 0, 250, 50, 40, 25", Required)
ZM_KEY(PlanetDensityRanges, MineralRanges, KeyEightIntegers, 1, 100, "10, 10, 10, 10, 100, 100, 100, 100", Required)

// Player passwords for the game header; "none" keeps the header's own.
ZM_KEY(Password1, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password2, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password3, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password4, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password5, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password6, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password7, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password8, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password9, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password10, std::string, KeyText, 0, 0, "none", Required)
ZM_KEY(Password11, std::string, KeyText, 0, 0, "none", Required)

// Planet cores: chance per mineral of the usual range (percent), the usual
// and the alternate ranges.
ZM_KEY(PlanetCoreUsualFrequency, MineralPercents, KeyFourIntegers, 0, 100, "65, 75, 85, 95", Required)
ZM_KEY(PlanetCoreRangesUsual, MineralRanges, KeyEightIntegers, 0, 32767, "0, 0, 0, 0, 700, 500, 500, 200", Required)
ZM_KEY(PlanetCoreRangesAlternate, MineralRanges, KeyEightIntegers, 0, 32767,
       "0, 0, 0, 0, 12000, 12000, 12000, 12000", Required)

// Natives.
ZM_KEY(NativesOnPlanetFrequency, int32_t, KeyInteger, 0, 1000, "60", Required)
ZM_KEY(NativeTypeFrequencies, NativeRaceValues, KeyNineIntegers, 0, 1000,
       "50, 50, 50, 50, 100, 50, 50, 50, 50", Required)
ZM_KEY(NativeGovFrequencies, NativeRaceValues, KeyNineIntegers, 0, 1000, "25, 50, 50, 50, 75, 50, 50, 50, 25", Required)
ZM_KEY(NativeRange, SettingsPair, KeyTwoIntegers, 0, 160000, "250, 10000", Required)

// Owned planets and starbases per player.
ZM_KEY(OwnedPlanets, PlayerValues, KeyPlayers, 0, 100, "1", Required)
ZM_KEY(OwnedBases, PlayerValues, KeyPlayers, 0, 100, "1", Required)
ZM_KEY(NoAmorphousOnHomePlanets, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(HomeworldsRange, SettingsRectangle, KeyFourIntegers, 0, 32767, "1200,1200,2800,2800", IfNot(AllowWraparoundMap))
ZM_KEY(DefaultNativesHappy, int32_t, KeyInteger, 0, 100, "80", Required)
ZM_KEY(DefaultColonistHappy, int32_t, KeyInteger, 0, 100, "80", Required)
ZM_KEY(BaseHopsNumber, int32_t, KeyInteger, 0, 32767, "0", Required)
ZM_KEY(BaseHopsFactor, int32_t, KeyInteger, 0, 32767, "100", Required)
ZM_KEY(FreeShipsOnBases, PlayerSwitches, KeyPlayersYesNo, 0, 0, "No", If(FreeShips))
ZM_KEY(AdjustBasesTechs, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(BaseHopsLimit, SettingsPair, KeyTwoIntegers, 0, 100, "0,100", Required)
ZM_KEY(HomeworldsRadius, int32_t, KeyInteger, 0, 1000, "400", Required)

// Map geometry (AllowWraparoundMap, WraparoundRectangle also come from
// zconfig.src).
ZM_KEY(AllowWraparoundMap, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(BorderWidth, int32_t, KeyInteger, 0, 1000, "0", Required)

// Homeworld start values per player.
ZM_KEY(HomeworldClans, PlayerValues, KeyPlayers, 0, 100000, "30000", Required)
ZM_KEY(CrystalsPreferDeserts, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(HomeworldCash, PlayerValues, KeyPlayers, 0, INT32_MAX, "15000", Required)
ZM_KEY(HomeworldCoreN, PlayerValues, KeyPlayers, 0, INT32_MAX, "4000", Required)
ZM_KEY(HomeworldCoreT, PlayerValues, KeyPlayers, 0, INT32_MAX, "2000", Required)
ZM_KEY(HomeworldCoreD, PlayerValues, KeyPlayers, 0, INT32_MAX, "3500", Required)
ZM_KEY(HomeworldCoreM, PlayerValues, KeyPlayers, 0, INT32_MAX, "1650", Required)
ZM_KEY(HomeworldSurfaceN, PlayerValues, KeyPlayers, 0, 32767, "2000", Required)
ZM_KEY(HomeworldSurfaceT, PlayerValues, KeyPlayers, 0, 32767, "300", Required)
ZM_KEY(HomeworldSurfaceD, PlayerValues, KeyPlayers, 0, 32767, "350", Required)
ZM_KEY(HomeworldSurfaceM, PlayerValues, KeyPlayers, 0, 32767, "150", Required)
ZM_KEY(StartingEngineTech, PlayerValues, KeyPlayers, 1, 10, "7", Required)
ZM_KEY(AllOwnedPlanetsTheSame, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(BioSupport, bool, KeyYesNo, 0, 0, "Yes", Required)

// Homeworld fairness checks: near/far planet counts, minerals, native cash.
ZM_KEY(NearPlanetsNo, SettingsPair, KeyTwoIntegers, 0, 100, "1,5", If(NearFarPlanetCheck))
ZM_KEY(MineTritanium, SettingsPair, KeyTwoIntegers, 0, 32767, "150,2000", If(MineCheck))
ZM_KEY(FarPlanetsNo, SettingsPair, KeyTwoIntegers, 0, 100, "5,15", If(NearFarPlanetCheck))
ZM_KEY(MineDuranium, SettingsPair, KeyTwoIntegers, 0, 32767, "100,1500", If(MineCheck))
ZM_KEY(NearFarPlanetCheck, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(NativeCashCheck, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(MaxPlanetCounter, int32_t, KeyInteger, 0, 32767, "100", Required)
ZM_KEY(NativeCash, SettingsPair, KeyTwoIntegers, 0, 32767, "1000,7000", If(NativeCashCheck))
ZM_KEY(MineMolybdenium, SettingsPair, KeyTwoIntegers, 0, 32767, "50,1000", If(MineCheck))
ZM_KEY(NativeCashSearchRadius, int32_t, KeyInteger, 0, 32767, "165", If(NativeCashCheck))

// Wormholes.
ZM_KEY(CreateWormholes, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(WormholeNumber, int32_t, KeyInteger, 0, 100, "25", If(CreateWormholes))
ZM_KEY(WormholeUniDirChance, int32_t, KeyInteger, 0, 100, "20", If(CreateWormholes))
ZM_KEY(WormholeStartMoveChance, int32_t, KeyInteger, 0, 100, "20", If(CreateWormholes))
ZM_KEY(WormholeEndMoveChance, int32_t, KeyInteger, 0, 100, "20", If(CreateWormholes))
ZM_KEY(WormholeStartRange, SettingsRectangle, KeyFourIntegers, 0, 32767, "1000,1000,3000,3000", If(CreateWormholes))
ZM_KEY(WormholeEndRange, SettingsRectangle, KeyFourIntegers, 0, 32767, "1000,1000,3000,3000", If(CreateWormholes))
ZM_KEY(WormholeInstabilityRange, SettingsPair, KeyTwoIntegers, 0, 100, "0,30", If(CreateWormholes))
ZM_KEY(WormholeMassRange, SettingsPair, KeyTwoIntegers, 0, 32767, "1,32000", If(CreateWormholes))

// Star map and search counters.
ZM_KEY(CreateMap, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(PlanetsMinDistance, int32_t, KeyInteger, 0, 1000, "6", If(CreateMap))
ZM_KEY(MineCheck, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(MaxMapCounter, int32_t, KeyInteger, 0, 1000, "20", Required)
ZM_KEY(MineSearchRadius, int32_t, KeyInteger, 0, 1000, "165", If(MineCheck))
ZM_KEY(MaxMineTurns, int32_t, KeyInteger, 1, 100, "20", If(MineCheck))
ZM_KEY(NearSearchRadius, int32_t, KeyInteger, 0, 1000, "84", If(NearFarPlanetCheck))
ZM_KEY(FarSearchRadius, int32_t, KeyInteger, 0, 1000, "165", If(NearFarPlanetCheck))

// Free ships. FreeShipsHull holds FreeShipsHullCount hull types at
// [0..count-1]; it starts empty, whatever its default text says
// (CheckSettings may put in hull 17).
ZM_KEY(FreeShips, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(FreeShipsNumber, PlayerValues, KeyPlayers, 0, 500, "2", If(FreeShips))
ZM_KEY(FreeShipsAllTheSame, bool, KeyYesNo, 0, 0, "Yes", If(FreeShips))
ZM_KEY(FreeShipsHull, HullList, KeyHullList, 1, 105, "17", If(FreeShips))
ZM_KEY(FreeShipsEngines, int32_t, KeyInteger, 1, 9, "6", If(FreeShips))
ZM_KEY(FreeShipsBeams, int32_t, KeyInteger, 1, 10, "6", If(FreeShips))
ZM_KEY(FreeShipsTubes, int32_t, KeyInteger, 1, 10, "6", If(FreeShips))

// Starbases: free defence, fighters, parts and tech levels per player.
ZM_KEY(BaseFreeDefence, PlayerValues, KeyPlayers, 0, 200, "10", Required)
ZM_KEY(BaseFreeFighters, PlayerValues, KeyPlayers, 0, 60, "20", Required)
ZM_KEY(BaseFreeHulls, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required)
ZM_KEY(AllBasesTheSame, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(StartingHullTech, PlayerValues, KeyPlayers, 1, 10, "1", Required)
ZM_KEY(StartingBeamTech, PlayerValues, KeyPlayers, 1, 10, "1", Required)
ZM_KEY(StartingTubeTech, PlayerValues, KeyPlayers, 1, 10, "1", Required)
ZM_KEY(FreeShipsAmmo, int32_t, KeyInteger, 0, 32767, "20", If(FreeShips))

// Homeworld mineral densities per player, and the search's attempt limit.
ZM_KEY(HomeworldDensityN, PlayerValues, KeyPlayers, 1, 100, "20", Required)
ZM_KEY(HomeworldDensityT, PlayerValues, KeyPlayers, 1, 100, "20", Required)
ZM_KEY(HomeworldDensityD, PlayerValues, KeyPlayers, 1, 100, "15", Required)
ZM_KEY(HomeworldDensityM, PlayerValues, KeyPlayers, 1, 100, "95", Required)
ZM_KEY(MaxHWCounter, int32_t, KeyInteger, 0, INT32_MAX, "50000", Required)

// Wormhole placement limits (WraparoundRectangle sits among them).
ZM_KEY(NoWormholesNearHomeworlds, bool, KeyYesNo, 0, 0, "Yes", If(CreateWormholes))
ZM_KEY(MinWormHomeDistance, int32_t, KeyInteger, 0, 1000, "100", If(CreateWormholes))
ZM_KEY(WraparoundRectangle, SettingsRectangle, KeyFourIntegers, 0, 32767, "1000,1000,3000,3000", Required)
ZM_KEY(NoWormholesNearPlanets, bool, KeyYesNo, 0, 0, "Yes", If(CreateWormholes))
ZM_KEY(MinWormPlanetDistance, int32_t, KeyInteger, 0, 1000, "10", If(CreateWormholes))
ZM_KEY(MinWormholesDistance, int32_t, KeyInteger, 0, 1000, "50", If(CreateWormholes))
ZM_KEY(MaxWormholesCounter, int32_t, KeyInteger, 0, INT32_MAX, "10000", If(CreateWormholes))
ZM_KEY(MinWormholeLength, int32_t, KeyInteger, 0, 1000, "50", If(CreateWormholes))

// Climate and populations.
ZM_KEY(BioSupportLevel, int32_t, KeyInteger, 0, 100, "50", If(BioSupport))
ZM_KEY(PlanetsTempRange, SettingsPair, KeyTwoIntegers, 0, 100, "0,100", If(BioSupport))
ZM_KEY(OwnedPlanetsTempRange, SettingsPair, KeyTwoIntegers, 0, 100, "15,84", If(BioSupport))
ZM_KEY(AdjustPopulations, bool, KeyYesNo, 0, 0, "Yes", Required)

// Ion storms.
ZM_KEY(CreateIonStorms, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(IonStormsVoltageRange, SettingsPair, KeyTwoIntegers, 0, 1000, "1,100", If(CreateIonStorms))
ZM_KEY(IonStormsRadiusRange, SettingsPair, KeyTwoIntegers, 0, 500, "10,150", If(CreateIonStorms))
ZM_KEY(IonStormsNumber, int32_t, KeyInteger, 1, 50, "5", If(CreateIonStorms))
ZM_KEY(NoIonStormsNearHomeworlds, bool, KeyYesNo, 0, 0, "Yes", If(CreateIonStorms))
ZM_KEY(MinIonStormsHomeDistance, int32_t, KeyInteger, 0, 1000, "150", If(CreateIonStorms))
ZM_KEY(IonStormsCenterRange, SettingsRectangle, KeyFourIntegers, 0, 32767, "1000,1000,3000,3000", If(CreateIonStorms))

// Further owned planets: the home planet template used where no
// HOMEPLANETn is given (clans, mines, factories, defence posts,
// megacredits, supplies, colonist happiness, colonist tax).
ZM_KEY(DefaultHomePlanet, HomePlanetTemplate, KeyEightIntegers, 0, 32767, "1000,10,100,5,0,0,80,6", Unreported)
ZM_KEY(AllPlayerPlanetsTheSame, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(BaseFreeEngines, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required)
ZM_KEY(BaseFreeBeams, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required)
ZM_KEY(BaseFreeTorps, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required)

// Race of each player slot and the keys shared with zconfig.src.
ZM_KEY(PlayerRace, PlayerValues, KeyElevenIntegers, 1, 11, "1,2,3,4,5,6,7,8,9,10,11", Required)
ZM_KEY(MapTruehullByPlayerRace, bool, KeyYesNo, 0, 0, "Yes", Required)
ZM_KEY(CrystalSinTempBehavior, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(ClimateLimitsPopulation, bool, KeyYesNo, 0, 0, "Yes", Required)

// Further homeworld start values per player.
ZM_KEY(HomeworldMines, PlayerValues, KeyPlayers, 0, 65535, "100", Required)
ZM_KEY(HomeworldFactories, PlayerValues, KeyPlayers, 0, 65535, "150", Required)
ZM_KEY(HomeworldDefence, PlayerValues, KeyPlayers, 0, 65535, "100", Required)
ZM_KEY(HomeworldSupplies, PlayerValues, KeyPlayers, 0, INT32_MAX, "1000", Required)
ZM_KEY(HomeworldColonistTax, PlayerValues, KeyPlayers, 0, 100, "6", Required)
ZM_KEY(HomeworldColonistHappy, PlayerValues, KeyPlayers, 0, INT32_MAX, "80", Required)

// Homeworlds given by planet id instead of searched.
ZM_KEY(ProvideHomeworlds, bool, KeyYesNo, 0, 0, "No", Required)
ZM_KEY(Homeworlds, PlayerValues, KeyElevenIntegers, 0, 500, "1,2,3,4,5,6,7,8,9,10,11", Required)
ZM_KEY(MaxColTempSlope, int32_t, KeyInteger, 0, 32767, "1000", Required)  // also from zconfig.src; no step uses it
ZM_KEY(BindPlanetsToBases, bool, KeyYesNo, 0, 0, "Yes", Required)

// Star map creation.
ZM_KEY(PlanetsNumber, int32_t, KeyInteger, 1, 500, "500", If(CreateMap))
ZM_KEY(FixMapChecksums, bool, KeyYesNo, 0, 0, "Yes", If(CreateMap))
ZM_KEY(MapManipulativeAlgorithm, bool, KeyYesNo, 0, 0, "No", If(CreateMap))

// The password every player gets in a new game header (first 10
// characters; never reported when absent).
ZM_KEY(InitialPassword, std::string, KeyText, 0, 0, "NOPASSWORD", Unreported)
// clang-format on

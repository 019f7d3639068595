// The keys of the %ZENOMAP section of zenomap.src, one row each, in the
// order of the report of keys not read (InitialPassword, last, is never
// reported). Everything the program knows of a key comes from its row: the
// key table (settings/generator_keys.h), the field of GeneratorSettings and
// its start value (settings/generator_settings.h), where a value read is
// stored (settings/generator_fields.h), the enabling rule
// (settings/enabling_rule.h), the comment above the key in
// examples/zenomap.src and the way zenotune's --target reads a sweep of it.
// Adding a setting is adding a row here; tests/settings/setting_rows_test.cpp
// then names what the example file and the manual page lack.
//
// ZM_KEY(Name, Field, Type, Min, Max, DefaultText, Need, Tune, Help)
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
//   Tune         which way the value makes the homeworld search harder
//                (KeyTune, settings/generator_keys.h): None, Larger,
//                Smaller, Band (a pair of bounds) or Inward (a rectangle)
//   Help         the comment above the key in examples/zenomap.src, lines
//                split at "\n"; "" for none. A numeric key's help names its
//                range as "Range Min..Max" (checked while compiling).
//
// The tightened ranges (homeworld colonist tax, densities, mines,
// factories, defence, mine turns) keep every later setter within the
// planet fields it fills. Homeworlds must lie HomeworldsRadius apart; a
// check passes when a count or a sum lies within its bounds; homeworlds lie
// inside HomeworldsRange when the map does not wrap; the Max...Counter keys
// bound the attempts. The search radii, PlanetsNumber and
// PlanetsMinDistance move the counts both ways and have no direction.
//
// Included with ZM_KEY defined; there is no include guard on purpose.

// clang-format off
// Races taking part.
ZM_KEY(RaceIsPlaying, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required, None,
       "Which races play, one word for all or eleven (players 1..11).")

// Planet surface minerals and mining densities.
ZM_KEY(PlanetSurfaceRanges, MineralRanges, KeyEightIntegers, 0, 32767, "0, 0, 0, 0, 250, 50, 40, 25", Required, None,
       "Surface minerals N,T,D,M: four minimums, then four maximums. Range 0..32767.")
ZM_KEY(PlanetDensityRanges, MineralRanges, KeyEightIntegers, 1, 100,
       "10, 10, 10, 10, 100, 100, 100, 100", Required, None,
       "Mineral densities N,T,D,M in percent: four minimums, then four maximums. Range 1..100.")

// Player passwords for the game header; "none" keeps the header's own.
ZM_KEY(Password1, std::string, KeyText, 0, 0, "none", Required, None,
       "Player passwords for the game host, first 10 characters kept.\n"
       "\"none\" (lower case) keeps InitialPassword for that player.")
ZM_KEY(Password2, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password3, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password4, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password5, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password6, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password7, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password8, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password9, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password10, std::string, KeyText, 0, 0, "none", Required, None, "")
ZM_KEY(Password11, std::string, KeyText, 0, 0, "none", Required, None, "")

// Planet cores: chance per mineral of the usual range (percent), the usual
// and the alternate ranges.
ZM_KEY(PlanetCoreUsualFrequency, MineralPercents, KeyFourIntegers, 0, 100, "65, 75, 85, 95", Required, None,
       "Chance in percent that a planet core of N,T,D,M lies in the usual range. Range 0..100.")
ZM_KEY(PlanetCoreRangesUsual, MineralRanges, KeyEightIntegers, 0, 32767,
       "0, 0, 0, 0, 700, 500, 500, 200", Required, None,
       "Usual core minerals N,T,D,M: four minimums, then four maximums. Range 0..32767.")
ZM_KEY(PlanetCoreRangesAlternate, MineralRanges, KeyEightIntegers, 0, 32767,
       "0, 0, 0, 0, 12000, 12000, 12000, 12000", Required, None,
       "Alternate (rich) core minerals N,T,D,M: four minimums, then four maximums. Range 0..32767.")

// Natives.
ZM_KEY(NativesOnPlanetFrequency, int32_t, KeyInteger, 0, 1000, "60", Required, None,
       "Chance in percent that a planet has natives (100 or more: every planet). Range 0..1000.")
ZM_KEY(NativeTypeFrequencies, NativeRaceValues, KeyNineIntegers, 0, 1000,
       "50, 50, 50, 50, 100, 50, 50, 50, 50", Required, None,
       "Relative weight of each native race 1..9. Range 0..1000.")
ZM_KEY(NativeGovFrequencies, NativeRaceValues, KeyNineIntegers, 0, 1000,
       "25, 50, 50, 50, 75, 50, 50, 50, 25", Required, None,
       "Relative weight of each native government 1..9. Range 0..1000.")
ZM_KEY(NativeRange, SettingsPair, KeyTwoIntegers, 0, 160000, "250, 10000", Required, None,
       "Lowest and highest number of native clans on a planet. Range 0..160000.")

// Owned planets and starbases per player.
ZM_KEY(OwnedPlanets, PlayerValues, KeyPlayers, 0, 100, "1", Required, None,
       "Planets each race owns at start, its homeworld included. Range 0..100.")
ZM_KEY(OwnedBases, PlayerValues, KeyPlayers, 0, 100, "1", Required, None,
       "Starbases each race owns at start (at most its OwnedPlanets). Range 0..100.")
ZM_KEY(NoAmorphousOnHomePlanets, bool, KeyYesNo, 0, 0, "No", Required, None,
       "Remove amorphous natives from the owned planets.")
ZM_KEY(HomeworldsRange, SettingsRectangle, KeyFourIntegers, 0, 32767,
       "1200,1200,2800,2800", IfNot(AllowWraparoundMap), Inward,
       "Rectangle x1,y1,x2,y2 in which homeworlds are searched (map without wrap-around). Range 0..32767.")
ZM_KEY(DefaultNativesHappy, int32_t, KeyInteger, 0, 100, "80", Required, None,
       "Happiness of natives on generated planets. Range 0..100.")
ZM_KEY(DefaultColonistHappy, int32_t, KeyInteger, 0, 100, "80", Required, None,
       "Happiness of colonists on generated planets. Range 0..100.")
ZM_KEY(BaseHopsNumber, int32_t, KeyInteger, 0, 32767, "0", Required, None,
       "How many times starbases may hop among a race's owned planets (0 or 1: never). Range 0..32767.")
ZM_KEY(BaseHopsFactor, int32_t, KeyInteger, 0, 32767, "100", Required, None,
       "Distance scale of a base hop: larger values let bases hop farther. Range 0..32767.")
ZM_KEY(FreeShipsOnBases, PlayerSwitches, KeyPlayersYesNo, 0, 0, "No", If(FreeShips), None,
       "Per race: also give free ships at every further starbase.")
ZM_KEY(AdjustBasesTechs, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Raise starbase tech levels where the planet's natives give a bonus.")
ZM_KEY(BaseHopsLimit, SettingsPair, KeyTwoIntegers, 0, 100, "0,100", Required, None,
       "Band of distances (percent lo,hi of the farthest) a base may hop to. Range 0..100.")
ZM_KEY(HomeworldsRadius, int32_t, KeyInteger, 0, 1000, "400", Required, Larger,
       "Smallest distance in light years between two homeworlds. Range 0..1000.")

// Map geometry (AllowWraparoundMap, WraparoundRectangle also come from
// zconfig.src).
ZM_KEY(AllowWraparoundMap, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "The map wraps around at the edges of WraparoundRectangle.")
ZM_KEY(BorderWidth, int32_t, KeyInteger, 0, 1000, "0", Required, None,
       "Gap in light years between the map's opposite edges when it wraps around. Range 0..1000.")

// Homeworld start values per player.
ZM_KEY(HomeworldClans, PlayerValues, KeyPlayers, 0, 100000, "30000", Required, None,
       "Colonist clans on each homeworld. Range 0..100000.")
ZM_KEY(CrystalsPreferDeserts, bool, KeyYesNo, 0, 0, "Yes", Required, None, "Crystalline natives prefer hot planets.")
ZM_KEY(HomeworldCash, PlayerValues, KeyPlayers, 0, INT32_MAX, "15000", Required, None,
       "Megacredits on each homeworld. Range 0..2147483647.")
ZM_KEY(HomeworldCoreN, PlayerValues, KeyPlayers, 0, INT32_MAX, "4000", Required, None,
       "Neutronium in each homeworld's core. Range 0..2147483647.")
ZM_KEY(HomeworldCoreT, PlayerValues, KeyPlayers, 0, INT32_MAX, "2000", Required, None,
       "Tritanium in each homeworld's core. Range 0..2147483647.")
ZM_KEY(HomeworldCoreD, PlayerValues, KeyPlayers, 0, INT32_MAX, "3500", Required, None,
       "Duranium in each homeworld's core. Range 0..2147483647.")
ZM_KEY(HomeworldCoreM, PlayerValues, KeyPlayers, 0, INT32_MAX, "1650", Required, None,
       "Molybdenum in each homeworld's core. Range 0..2147483647.")
ZM_KEY(HomeworldSurfaceN, PlayerValues, KeyPlayers, 0, 32767, "2000", Required, None,
       "Neutronium on each homeworld's surface. Range 0..32767.")
ZM_KEY(HomeworldSurfaceT, PlayerValues, KeyPlayers, 0, 32767, "300", Required, None,
       "Tritanium on each homeworld's surface. Range 0..32767.")
ZM_KEY(HomeworldSurfaceD, PlayerValues, KeyPlayers, 0, 32767, "350", Required, None,
       "Duranium on each homeworld's surface. Range 0..32767.")
ZM_KEY(HomeworldSurfaceM, PlayerValues, KeyPlayers, 0, 32767, "150", Required, None,
       "Molybdenum on each homeworld's surface. Range 0..32767.")
ZM_KEY(StartingEngineTech, PlayerValues, KeyPlayers, 1, 10, "7", Required, None,
       "Engine tech level of each race's starbases. Range 1..10.")
ZM_KEY(AllOwnedPlanetsTheSame, bool, KeyYesNo, 0, 0, "No", Required, None,
       "All further owned planets of a race get the values of its first one.")
ZM_KEY(BioSupport, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Owned and generated planets get temperatures that suit life.")

// Homeworld fairness checks: near/far planet counts, minerals, native cash.
ZM_KEY(NearPlanetsNo, SettingsPair, KeyTwoIntegers, 0, 100, "1,5", If(NearFarPlanetCheck), Band,
       "Lowest and highest number of planets within NearSearchRadius of a homeworld. Range 0..100.")
ZM_KEY(MineTritanium, SettingsPair, KeyTwoIntegers, 0, 32767, "150,2000", If(MineCheck), Band,
       "Lowest and highest minable tritanium within MineSearchRadius of a homeworld. Range 0..32767.")
ZM_KEY(FarPlanetsNo, SettingsPair, KeyTwoIntegers, 0, 100, "5,15", If(NearFarPlanetCheck), Band,
       "Lowest and highest number of planets within FarSearchRadius of a homeworld. Range 0..100.")
ZM_KEY(MineDuranium, SettingsPair, KeyTwoIntegers, 0, 32767, "100,1500", If(MineCheck), Band,
       "Lowest and highest minable duranium within MineSearchRadius of a homeworld. Range 0..32767.")
ZM_KEY(NearFarPlanetCheck, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Check the number of near and far planets around each homeworld.")
ZM_KEY(NativeCashCheck, bool, KeyYesNo, 0, 0, "Yes", Required, None, "Check the native income around each homeworld.")
ZM_KEY(MaxPlanetCounter, int32_t, KeyInteger, 0, 32767, "100", Required, Smaller,
       "Planet generations tried on one map before a new map is made. Range 0..32767.")
ZM_KEY(NativeCash, SettingsPair, KeyTwoIntegers, 0, 32767, "1000,7000", If(NativeCashCheck), Band,
       "Lowest and highest native income within NativeCashSearchRadius of a homeworld. Range 0..32767.")
ZM_KEY(MineMolybdenium, SettingsPair, KeyTwoIntegers, 0, 32767, "50,1000", If(MineCheck), Band,
       "Lowest and highest minable molybdenum within MineSearchRadius of a homeworld. Range 0..32767.")
ZM_KEY(NativeCashSearchRadius, int32_t, KeyInteger, 0, 32767, "165", If(NativeCashCheck), None,
       "Radius in light years of the native income check. Range 0..32767.")

// Wormholes.
ZM_KEY(CreateWormholes, bool, KeyYesNo, 0, 0, "Yes", Required, None, "Create wormholes (wormhole.txt).")
ZM_KEY(WormholeNumber, int32_t, KeyInteger, 0, 100, "25", If(CreateWormholes), None,
       "Number of wormholes. Range 0..100.")
ZM_KEY(WormholeUniDirChance, int32_t, KeyInteger, 0, 100, "20", If(CreateWormholes), None,
       "Chance in percent that a wormhole leads one way only. Range 0..100.")
ZM_KEY(WormholeStartMoveChance, int32_t, KeyInteger, 0, 100, "20", If(CreateWormholes), None,
       "Chance in percent that a wormhole's start drifts. Range 0..100.")
ZM_KEY(WormholeEndMoveChance, int32_t, KeyInteger, 0, 100, "20", If(CreateWormholes), None,
       "Chance in percent that a wormhole's end drifts. Range 0..100.")
ZM_KEY(WormholeStartRange, SettingsRectangle, KeyFourIntegers, 0, 32767,
       "1000,1000,3000,3000", If(CreateWormholes), None,
       "Rectangle x1,y1,x2,y2 for wormhole starts. Range 0..32767.")
ZM_KEY(WormholeEndRange, SettingsRectangle, KeyFourIntegers, 0, 32767, "1000,1000,3000,3000", If(CreateWormholes), None,
       "Rectangle x1,y1,x2,y2 for wormhole ends. Range 0..32767.")
ZM_KEY(WormholeInstabilityRange, SettingsPair, KeyTwoIntegers, 0, 100, "0,30", If(CreateWormholes), None,
       "Lowest and highest wormhole instability. Range 0..100.")
ZM_KEY(WormholeMassRange, SettingsPair, KeyTwoIntegers, 0, 32767, "1,32000", If(CreateWormholes), None,
       "Lowest and highest wormhole mass. Range 0..32767.")

// Star map and search counters.
ZM_KEY(CreateMap, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Create a new star map; No uses the xyplan.dat in the game directory.")
ZM_KEY(PlanetsMinDistance, int32_t, KeyInteger, 0, 1000, "6", If(CreateMap), None,
       "Smallest distance in light years between two planets of a new map. Range 0..1000.")
ZM_KEY(MineCheck, bool, KeyYesNo, 0, 0, "Yes", Required, None, "Check the minable minerals around each homeworld.")
ZM_KEY(MaxMapCounter, int32_t, KeyInteger, 0, 1000, "20", Required, Smaller,
       "New maps tried before the run gives up. Range 0..1000.")
ZM_KEY(MineSearchRadius, int32_t, KeyInteger, 0, 1000, "165", If(MineCheck), None,
       "Radius in light years of the mineral check. Range 0..1000.")
ZM_KEY(MaxMineTurns, int32_t, KeyInteger, 1, 100, "20", If(MineCheck), None,
       "Turns of mining that count towards the minable minerals. Range 1..100.")
ZM_KEY(NearSearchRadius, int32_t, KeyInteger, 0, 1000, "84", If(NearFarPlanetCheck), None,
       "Radius in light years of the near planet count. Range 0..1000.")
ZM_KEY(FarSearchRadius, int32_t, KeyInteger, 0, 1000, "165", If(NearFarPlanetCheck), None,
       "Radius in light years of the far planet count. Range 0..1000.")

// Free ships. FreeShipsHull holds FreeShipsHullCount hull types at
// [0..count-1]; it starts empty, whatever its default text says
// (CheckSettings may put in hull 17).
ZM_KEY(FreeShips, bool, KeyYesNo, 0, 0, "No", Required, None, "Give every race free ships at start.")
ZM_KEY(FreeShipsNumber, PlayerValues, KeyPlayers, 0, 500, "2", If(FreeShips), None,
       "Free ships per race at its homeworld (and per base with FreeShipsOnBases). Range 0..500.")
ZM_KEY(FreeShipsAllTheSame, bool, KeyYesNo, 0, 0, "Yes", If(FreeShips), None,
       "All races get free ships from the FreeShipsHull list, in turn.")
ZM_KEY(FreeShipsHull, HullList, KeyHullList, 1, 105, "17", If(FreeShips), None,
       "Hull types of the free ships, 1 to 20 of them. Range 1..105.")
ZM_KEY(FreeShipsEngines, int32_t, KeyInteger, 1, 9, "6", If(FreeShips), None,
       "Engine type of the free ships. Range 1..9.")
ZM_KEY(FreeShipsBeams, int32_t, KeyInteger, 1, 10, "6", If(FreeShips), None,
       "Beam type of the free ships. Range 1..10.")
ZM_KEY(FreeShipsTubes, int32_t, KeyInteger, 1, 10, "6", If(FreeShips), None,
       "Torpedo type of the free ships. Range 1..10.")

// Starbases: free defence, fighters, parts and tech levels per player.
ZM_KEY(BaseFreeDefence, PlayerValues, KeyPlayers, 0, 200, "10", Required, None,
       "Defence posts of each new starbase. Range 0..200.")
ZM_KEY(BaseFreeFighters, PlayerValues, KeyPlayers, 0, 60, "20", Required, None,
       "Fighters of each new starbase. Range 0..60.")
ZM_KEY(BaseFreeHulls, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required, None,
       "Per race: starbases hold free hulls.")
ZM_KEY(AllBasesTheSame, bool, KeyYesNo, 0, 0, "No", Required, None,
       "Further starbases are equipped like the homeworld's.")
ZM_KEY(StartingHullTech, PlayerValues, KeyPlayers, 1, 10, "1", Required, None,
       "Hull tech level of each race's starbases. Range 1..10.")
ZM_KEY(StartingBeamTech, PlayerValues, KeyPlayers, 1, 10, "1", Required, None,
       "Beam tech level of each race's starbases. Range 1..10.")
ZM_KEY(StartingTubeTech, PlayerValues, KeyPlayers, 1, 10, "1", Required, None,
       "Torpedo tech level of each race's starbases. Range 1..10.")
ZM_KEY(FreeShipsAmmo, int32_t, KeyInteger, 0, 32767, "20", If(FreeShips), None,
       "Torpedoes or fighters loaded on each free ship. Range 0..32767.")

// Homeworld mineral densities per player, and the search's attempt limit.
ZM_KEY(HomeworldDensityN, PlayerValues, KeyPlayers, 1, 100, "20", Required, None,
       "Neutronium density in percent on each homeworld. Range 1..100.")
ZM_KEY(HomeworldDensityT, PlayerValues, KeyPlayers, 1, 100, "20", Required, None,
       "Tritanium density in percent on each homeworld. Range 1..100.")
ZM_KEY(HomeworldDensityD, PlayerValues, KeyPlayers, 1, 100, "15", Required, None,
       "Duranium density in percent on each homeworld. Range 1..100.")
ZM_KEY(HomeworldDensityM, PlayerValues, KeyPlayers, 1, 100, "95", Required, None,
       "Molybdenum density in percent on each homeworld. Range 1..100.")
ZM_KEY(MaxHWCounter, int32_t, KeyInteger, 0, INT32_MAX, "50000", Required, Smaller,
       "Homeworld draws tried on one planet generation. Range 0..2147483647.")

// Wormhole placement limits (WraparoundRectangle sits among them).
ZM_KEY(NoWormholesNearHomeworlds, bool, KeyYesNo, 0, 0, "Yes", If(CreateWormholes), None,
       "Keep wormholes away from homeworlds.")
ZM_KEY(MinWormHomeDistance, int32_t, KeyInteger, 0, 1000, "100", If(CreateWormholes), None,
       "Smallest distance in light years between a wormhole and a homeworld. Range 0..1000.")
ZM_KEY(WraparoundRectangle, SettingsRectangle, KeyFourIntegers, 0, 32767, "1000,1000,3000,3000", Required, None,
       "Map rectangle x1,y1,x2,y2 (also from zconfig.src). Range 0..32767.")
ZM_KEY(NoWormholesNearPlanets, bool, KeyYesNo, 0, 0, "Yes", If(CreateWormholes), None,
       "Keep wormholes away from planets.")
ZM_KEY(MinWormPlanetDistance, int32_t, KeyInteger, 0, 1000, "10", If(CreateWormholes), None,
       "Smallest distance in light years between a wormhole and a planet. Range 0..1000.")
ZM_KEY(MinWormholesDistance, int32_t, KeyInteger, 0, 1000, "50", If(CreateWormholes), None,
       "Smallest distance in light years between two wormholes. Range 0..1000.")
ZM_KEY(MaxWormholesCounter, int32_t, KeyInteger, 0, INT32_MAX, "10000", If(CreateWormholes), None,
       "Wormhole draws tried before the wormholes are given up. Range 0..2147483647.")
ZM_KEY(MinWormholeLength, int32_t, KeyInteger, 0, 1000, "50", If(CreateWormholes), None,
       "Shortest distance in light years between a wormhole's two ends. Range 0..1000.")

// Climate and populations.
ZM_KEY(BioSupportLevel, int32_t, KeyInteger, 0, 100, "50", If(BioSupport), None,
       "How strongly BioSupport pulls temperatures towards life, in percent. Range 0..100.")
ZM_KEY(PlanetsTempRange, SettingsPair, KeyTwoIntegers, 0, 100, "0,100", If(BioSupport), None,
       "Lowest and highest temperature of generated planets. Range 0..100.")
ZM_KEY(OwnedPlanetsTempRange, SettingsPair, KeyTwoIntegers, 0, 100, "15,84", If(BioSupport), None,
       "Lowest and highest temperature of owned planets. Range 0..100.")
ZM_KEY(AdjustPopulations, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Limit native populations to what the planet's climate supports.")

// Ion storms.
ZM_KEY(CreateIonStorms, bool, KeyYesNo, 0, 0, "No", Required, None, "Create ion storms at start (grey.hst).")
ZM_KEY(IonStormsVoltageRange, SettingsPair, KeyTwoIntegers, 0, 1000, "1,100", If(CreateIonStorms), None,
       "Lowest and highest ion storm voltage. Range 0..1000.")
ZM_KEY(IonStormsRadiusRange, SettingsPair, KeyTwoIntegers, 0, 500, "10,150", If(CreateIonStorms), None,
       "Lowest and highest ion storm radius in light years. Range 0..500.")
ZM_KEY(IonStormsNumber, int32_t, KeyInteger, 1, 50, "5", If(CreateIonStorms), None,
       "Number of ion storms. Range 1..50.")
ZM_KEY(NoIonStormsNearHomeworlds, bool, KeyYesNo, 0, 0, "Yes", If(CreateIonStorms), None,
       "Keep ion storms away from homeworlds.")
ZM_KEY(MinIonStormsHomeDistance, int32_t, KeyInteger, 0, 1000, "150", If(CreateIonStorms), None,
       "Smallest distance in light years between an ion storm and a homeworld. Range 0..1000.")
ZM_KEY(IonStormsCenterRange, SettingsRectangle, KeyFourIntegers, 0, 32767,
       "1000,1000,3000,3000", If(CreateIonStorms), None,
       "Rectangle x1,y1,x2,y2 for ion storm centres. Range 0..32767.")

// Further owned planets: the home planet template used where no
// HOMEPLANETn is given (clans, mines, factories, defence posts,
// megacredits, supplies, colonist happiness, colonist tax).
ZM_KEY(DefaultHomePlanet, HomePlanetTemplate, KeyEightIntegers, 0, 32767, "1000,10,100,5,0,0,80,6", Unreported, None,
       "Owned planets without HOMEPLANETn: clans, mines, factories, defence, megacredits, supplies, happiness, tax. "
       "Range 0..32767, tax 0..100.")
ZM_KEY(AllPlayerPlanetsTheSame, bool, KeyYesNo, 0, 0, "No", Required, None,
       "Every race's owned planets get the values of race 1's.")
ZM_KEY(BaseFreeEngines, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required, None,
       "Per race: starbases hold free engines.")
ZM_KEY(BaseFreeBeams, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required, None,
       "Per race: starbases hold free beams.")
ZM_KEY(BaseFreeTorps, PlayerSwitches, KeyPlayersYesNo, 0, 0, "Yes", Required, None,
       "Per race: starbases hold free torpedo launchers.")

// Race of each player slot and the keys shared with zconfig.src.
ZM_KEY(PlayerRace, PlayerValues, KeyElevenIntegers, 1, 11, "1,2,3,4,5,6,7,8,9,10,11", Required, None,
       "Race of each player slot 1..11 (also from zconfig.src). Range 1..11.")
ZM_KEY(MapTruehullByPlayerRace, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Free ship hulls follow the slot's PlayerRace (also from zconfig.src).")
ZM_KEY(CrystalSinTempBehavior, bool, KeyYesNo, 0, 0, "No", Required, None,
       "Host climate option, kept for zconfig.src; the generator does not use it.")
ZM_KEY(ClimateLimitsPopulation, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "The climate limits populations (also from zconfig.src).")

// Further homeworld start values per player.
ZM_KEY(HomeworldMines, PlayerValues, KeyPlayers, 0, 65535, "100", Required, None,
       "Mines on each homeworld. Range 0..65535.")
ZM_KEY(HomeworldFactories, PlayerValues, KeyPlayers, 0, 65535, "150", Required, None,
       "Factories on each homeworld. Range 0..65535.")
ZM_KEY(HomeworldDefence, PlayerValues, KeyPlayers, 0, 65535, "100", Required, None,
       "Defence posts on each homeworld. Range 0..65535.")
ZM_KEY(HomeworldSupplies, PlayerValues, KeyPlayers, 0, INT32_MAX, "1000", Required, None,
       "Supplies on each homeworld. Range 0..2147483647.")
ZM_KEY(HomeworldColonistTax, PlayerValues, KeyPlayers, 0, 100, "6", Required, None,
       "Colonist tax in percent on each homeworld. Range 0..100.")
ZM_KEY(HomeworldColonistHappy, PlayerValues, KeyPlayers, 0, INT32_MAX, "80", Required, None,
       "Colonist happiness on each homeworld. Range 0..2147483647.")

// Homeworlds given by planet id instead of searched.
ZM_KEY(ProvideHomeworlds, bool, KeyYesNo, 0, 0, "No", Required, None,
       "Use the planets listed in Homeworlds instead of searching.")
ZM_KEY(Homeworlds, PlayerValues, KeyElevenIntegers, 0, 500, "1,2,3,4,5,6,7,8,9,10,11", Required, None,
       "Planet id of each player's homeworld with ProvideHomeworlds. Range 0..500.")
ZM_KEY(MaxColTempSlope, int32_t, KeyInteger, 0, 32767, "1000", Required, None,
       "Host climate option, kept for zconfig.src; the generator does not use it. Range 0..32767.")
ZM_KEY(BindPlanetsToBases, bool, KeyYesNo, 0, 0, "Yes", Required, None,
       "Owned planets carrying starbases come first in each race's list.")

// Star map creation.
ZM_KEY(PlanetsNumber, int32_t, KeyInteger, 1, 500, "500", If(CreateMap), None,
       "Number of planets on a new map. Range 1..500.")
ZM_KEY(FixMapChecksums, bool, KeyYesNo, 0, 0, "Yes", If(CreateMap), None,
       "Adjust a new map until its coordinate sums match the host's checksums.")
ZM_KEY(MapManipulativeAlgorithm, bool, KeyYesNo, 0, 0, "No", If(CreateMap), None,
       "Build the map around the homeworlds instead of searching for them.")

// The password every player gets in a new game header (first 10
// characters; never reported when absent).
ZM_KEY(InitialPassword, std::string, KeyText, 0, 0, "NOPASSWORD", Unreported, None,
       "The password every player gets in the new game, first 10 characters.")
// clang-format on

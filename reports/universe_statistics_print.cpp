// The report of a UniverseStatistics record.
#include <cstdint>

#include "core/status.h"
#include "gamedata/planets.h"
#include "reports/universe_statistics.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

// Label k names the value pair 2k (homeworlds) and 2k + 1 (ordinary planets); the order must
// follow the record's.
constexpr const char* kPairLabels[6] = {"Near", "Far ", "Cash", "Trit", "Dur ", "Moly"};
// Neutronium comes first here, so Trit has index 1, while in kPairLabels it has index 3.
constexpr const char* kMineralLabels[4] = {"Neut", "Trit", "Dur ", "Moly"};
// Indexed by the result of ClimateClass, so the order must match its classes 0 to 4.
constexpr const char* kClimateNames[5] = {"Desert", "Tropical", "Warm", "Cool", "Arctic"};

// 100 x part / whole, 0 when whole is 0.
double Percent(double part, double whole) { return whole != 0 ? 100.0 * part / whole : 0.0; }

void Empty(MessageSink& out) { out.Info("%s", ""); }

// Uses the same race test as the measuring code: when no race needs a homeworld, no homeworld is
// collected and the Home averages are all 0.
bool AnyHomeworld(const GeneratorSettings& settings) {
  for (int race = 1; race <= kPlayerCount; ++race)
    if (RaceNeedsHomeworld(settings, race)) return true;
  return false;
}

void PrintSurroundings(const UniverseStatistics& s, const GeneratorSettings& settings, MessageSink& out) {
  if (AnyHomeworld(settings)) {
    out.Info("* Homeworlds statistics");
    out.Info("              Home      Uni   Home/Uni");
    // For k = 2 this reads values 4 and 5; a Home of 12 beside a Uni of 8 prints 150.00 %.
    for (int k = 0; k < 6; ++k)
      out.Info("%s    : %8.2f %8.2f %8.2f %%", kPairLabels[k], s[2 * k], s[2 * k + 1], Percent(s[2 * k], s[2 * k + 1]));
    return;
  }
  out.Info("* Universe statistics");
  out.Info("              Uni   ");
  // Only the odd values are read, as they hold the averages around ordinary planets.
  for (int k = 0; k < 6; ++k) out.Info("%s    : %8.2f ", kPairLabels[k], s[2 * k + 1]);
}

// Midpoint of a range of the settings.
double Middle(int32_t low, int32_t high) { return low + (high - low) * 0.5; }

void PrintMinerals(const UniverseStatistics& s, const GeneratorSettings& settings, MessageSink& out) {
  Empty(out);
  out.Info("* Universe minerals");
  out.Info("           Universe              Expected            Uni/Exp");
  out.Info("           Core   Density        Core   Density      Core     Density");
  for (int m = 0; m < 4; ++m) {
    // The setting is a percentage: f is the weight of the usual core range, and 1 - f goes to the
    // alternate one.
    const double f = settings.PlanetCoreUsualFrequency[m] / 100.0;
    // Index m holds the low end of a range and m + 4 the high end. With f = 0.8, a usual range of
    // 100..200 and an alternate one of 0..50, the result is 0.8 x 150 + 0.2 x 25 = 125.
    const double core =
        f * Middle(settings.PlanetCoreRangesUsual[m], settings.PlanetCoreRangesUsual[m + 4]) +
        (1 - f) * Middle(settings.PlanetCoreRangesAlternate[m], settings.PlanetCoreRangesAlternate[m + 4]);
    const double density = Middle(settings.PlanetDensityRanges[m], settings.PlanetDensityRanges[m + 4]);
    // Core and density alternate from value 12 on, so m = 2 reads 16 and 17.
    const double averageCore = s[12 + 2 * m];
    const double averageDensity = s[13 + 2 * m];
    out.Info("%s : %8.2f %7.2f %%    %8.2f %7.2f %%    %6.2f %% %7.2f %%", kMineralLabels[m], averageCore,
             averageDensity, core, density, Percent(averageCore, core), Percent(averageDensity, density));
  }
}

// One block of nine lines: counts at first..first+8 over the planets with
// natives beside the weights over their sum.
void PrintNativeShares(const UniverseStatistics& s, int first, const NativeRaceValues& weights, int weightSum,
                       const char* (*nameOf)(uint32_t), MessageSink& out) {
  out.Info("                 Universe  Expected    Uni/Exp");
  for (int k = 0; k < 9; ++k) {
    // The divisor is the number of planets with natives, not of all planets: 20 of 100 give 20 %.
    const double universe = Percent(s[first + k], s[kStatNativePlanets]);
    // The weight sum comes from the record; averaging leaves it unchanged as long as every sample
    // used the same settings. A weight of 10 in a sum of 40 expects 25 %, and 20 % measured
    // against that prints 80.00 %.
    const double expected = Percent(weights[k], s[weightSum]);
    // Races and governments are numbered from 1, while the weights and counts are indexed from 0,
    // hence k + 1. A weight of 0 makes the last column 0.
    out.Info("%14s :  %5.2f %%   %5.2f %%  %8.2f %%", nameOf(static_cast<uint32_t>(k + 1)), universe, expected,
             Percent(universe, expected));
  }
}

void PrintNatives(const UniverseStatistics& s, const GeneratorSettings& settings, MessageSink& out) {
  Empty(out);
  out.Info("* Natives races");
  // The first value, the weights, their sum and the name function must all belong to the same
  // group; the governments below pass their own four.
  PrintNativeShares(s, kStatNativeRaces, settings.NativeTypeFrequencies, kStatNativeTypeWeights, NativeRaceNameOf, out);
  Empty(out);
  out.Info("* Natives governments");
  PrintNativeShares(s, kStatNativeGovernments, settings.NativeGovFrequencies, kStatNativeGovWeights,
                    NativeGovernmentNameOf, out);
}

void PrintClimate(const UniverseStatistics& s, int32_t planetsNumber, MessageSink& out) {
  Empty(out);
  out.Info("* Climate statistic");
  // These are shares of all present planets, so planetsNumber must fit the measured counts: 125 of
  // 500 print 25.00 %.
  for (int k = 0; k < 5; ++k)
    out.Info("%10s : %5.2f %%", kClimateNames[k], Percent(s[kStatClimate + k], planetsNumber));
  Empty(out);
  out.Info("Mean temperature (std dev.): %5.1f (%.2f) F", s[kStatMeanTemperature], s[kStatTemperatureDeviation]);
}

int PlayingRaces(const GeneratorSettings& settings) {
  int races = 0;
  // Counts the playing races by their own flag, whether or not they need a homeworld.
  for (int race = 1; race <= kPlayerCount; ++race) races += settings.RaceIsPlaying[race] ? 1 : 0;
  return races;
}

// 1,000,000 x count / area, divided once so that a density on a rounding
// boundary prints as that value. A rectangle without area shows densities
// of 0 rather than infinities.
double PerMillionSquareLY(double count, int64_t area) {
  // The standard map checks the scale: 500 planets on 4,000,000 square LY give 125.0, and 11 races
  // give 2.75.
  return area != 0 ? 1000000.0 * count / static_cast<double>(area) : 0.0;
}

void PrintSurface(const GeneratorSettings& settings, int32_t planetsNumber, MessageSink& out) {
  const SettingsRectangle& r = settings.WraparoundRectangle;
  // One side is widened before multiplying so that the product is formed in 64 bits; sides of 2000
  // and 2000 give 4,000,000, which is 100 % of the standard area.
  const int64_t area = static_cast<int64_t>(r[3] - r[1]) * (r[2] - r[0]);
  Empty(out);
  out.Info("* Universe surface");
  out.Info("%10d square LY ( %5.2f %% of standard area).", static_cast<int>(area),
           Percent(static_cast<double>(area), 4000000.0));
  out.Info("%6.1f planets per 10^6 square LYs ( standard is %6.1f ).", PerMillionSquareLY(planetsNumber, area), 125.0);
  out.Info("%6.2f races per 10^6 square LYs ( standard is %6.2f ).", PerMillionSquareLY(PlayingRaces(settings), area),
           2.75);
}

}  // namespace

void PrintUniverseStatistics(const UniverseStatistics& statistics, const GeneratorSettings& settings,
                             int32_t planetsNumber, MessageSink& out) {
  out.Info("Displaying statistics...");
  // PrintSurroundings prints no blank line of its own, unlike the blocks after it, so its
  // separator is printed here.
  Empty(out);
  PrintSurroundings(statistics, settings, out);
  PrintMinerals(statistics, settings, out);
  PrintNatives(statistics, settings, out);
  PrintClimate(statistics, planetsNumber, out);
  PrintSurface(settings, planetsNumber, out);
  Empty(out);
}

}  // namespace zenomap

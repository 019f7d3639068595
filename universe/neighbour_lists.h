// Each present planet's present neighbours within the largest search radius
// of the homeworld checks, nearest first. Built once per map from the
// distance table, so that the near and far counts and the cash and mine sums
// of every planet generation read a few short lists instead of all pairs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "settings/generator_settings.h"
#include "universe/distance_table.h"
#include "universe/planet_flags.h"

namespace zenomap {

struct Neighbour {
  uint16_t Id;
  uint32_t DistanceSquared;
};

// The largest squared search radius the settings ask for (NearSearchRadius,
// FarSearchRadius, NativeCashSearchRadius, MineSearchRadius), whether or not
// their checks are switched on.
uint32_t SearchReachSquared(const GeneratorSettings& settings);

// Squared radius of a search radius setting.
constexpr uint32_t SquaredRadius(uint32_t radius) { return radius * radius; }

class NeighbourLists {
 public:
  // REQUIRES: the table has measured the current map (DistanceTable::
  // Measure). For every present planet p, lists every other present planet
  // j with distances[p][j] <= reachSquared, by distance and then by id.
  // Remembers the length of every list within each search radius of the
  // settings. Finds the pairs through a grid of cells where it can, else as
  // BuildAllPairs. Allocates only on the first call of an object.
  void Build(const DistanceTable& distances, uint32_t reachSquared, const GeneratorSettings& settings);
  // The same from every pair of present planets the table holds, whatever
  // wrote it: the plain form.
  void BuildAllPairs(const PlanetFlags& present, const DistanceTable& distances, uint32_t reachSquared,
                     const GeneratorSettings& settings);

  // The squared reach of the last Build (0 before the first).
  uint32_t ReachSquared() const { return reach_; }

  // REQUIRES: planet 1..500; radiusSquared <= ReachSquared() (else
  // AssertionFailed). The present neighbours of the planet with a squared
  // distance <= radiusSquared, nearest first. Empty for a planet that was not
  // present when the lists were built.
  std::span<const Neighbour> Within(int planet, uint32_t radiusSquared) const {
    if (planet >= 1 && planet <= kPlanetCount && radiusSquared <= reach_) {
      for (const KnownRadius& known : known_) {
        if (known.RadiusSquared != radiusSquared || !known.Known) continue;
        const Neighbour* first = entries_.data() + listStart_[planet];
        return {first, first + known.Lengths[planet]};
      }
    }
    return WithinAnyRadius(planet, radiusSquared);
  }

  // Within(planet, radiusSquared) for many planets, the radius looked up
  // once. Valid while the lists are not built again.
  class ListsWithin {
   public:
    std::span<const Neighbour> Of(int planet) const {
      if (lengths_ == nullptr || planet < 1 || planet > kPlanetCount) return lists_.Within(planet, radiusSquared_);
      const Neighbour* first = lists_.entries_.data() + lists_.listStart_[planet];
      return {first, first + (*lengths_)[planet]};
    }

   private:
    friend class NeighbourLists;
    ListsWithin(const NeighbourLists& lists, uint32_t radiusSquared,
                const std::array<uint16_t, kPlanetCount + 1>* lengths)
        : lists_(lists), radiusSquared_(radiusSquared), lengths_(lengths) {}
    const NeighbourLists& lists_;
    uint32_t radiusSquared_;
    const std::array<uint16_t, kPlanetCount + 1>* lengths_;
  };
  ListsWithin WithinRadius(uint32_t radiusSquared) const {
    if (radiusSquared <= reach_) {
      for (const KnownRadius& known : known_)
        if (known.RadiusSquared == radiusSquared && known.Known) return {*this, radiusSquared, &known.Lengths};
    }
    return {*this, radiusSquared, nullptr};
  }

 private:
  // The length of every list within one search radius, so that the checks of
  // each planet generation find the end of a list without a search.
  struct KnownRadius {
    bool Known = false;
    uint32_t RadiusSquared = 0;
    std::array<uint16_t, kPlanetCount + 1> Lengths{};
  };
  static constexpr int kKnownRadii = 4;

  void AppendNeighbours(int p, const DistanceTable::Row& row, uint32_t reachSquared, const uint16_t* ids,
                        int32_t count);
  void AppendNeighboursOfFullMap(int p, const DistanceTable::Row& row, uint32_t reachSquared);
  void LearnSearchRadii(const GeneratorSettings& settings);
  // Within for a radius that is none of the settings' (and the checks of
  // the requirements).
  std::span<const Neighbour> WithinAnyRadius(int planet, uint32_t radiusSquared) const;
  void StartEntries();
  // Closes the list of planet p: its end, and its order.
  void EndList(int p);
  // False when the grid cannot find the pairs: a reach as wide as the
  // distance of a planet not in use, or a map the grid cannot hold.
  bool BuildByGrid(const MeasuredMap& map, uint32_t reachSquared);
  template <bool kShortRange>
  void FindLaterPairs(const PlanetGrid& grid, const MeasuredMap& map, int p, uint32_t reachSquared);
  void ListPairs();

  // The lists of all planets, one after the other; the list of planet p is
  // entries_[listStart_[p] .. listStart_[p + 1]).
  std::vector<Neighbour> entries_;
  // The close pairs of a grid build, each once.
  struct ClosePair {
    uint16_t First, Second;
    uint32_t DistanceSquared;
  };
  std::vector<ClosePair> pairs_;
  // The lists of a grid build as keys of distance and id while they sort.
  std::vector<uint64_t> listKeys_;
  std::array<uint32_t, kPlanetCount + 2> listStart_{};
  uint32_t reach_ = 0;
  std::array<KnownRadius, kKnownRadii> known_{};
};

}  // namespace zenomap

/*
 * Fills one row of squared distances from a chosen planet to all planets in the dense arrays.
 * AddDensePlanet builds the arrays, and SquaredDistanceRow then picks the 16-bit SSE2 path when
 * the wrap periods fit it, or else the plain loop. Both paths must give equal values for each
 * planet below Count.
 */
#include "universe/distance_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/messages.h"

namespace zenomap {

namespace {

#if defined(__SSE2__)

// With coordinates of 0..32767 every difference fits 16 bits; so does a wrap
// period of 0..32767 less a difference. The sum of two squares of 16-bit
// values is below 2^31, so the multiply-add of pairs gives it exactly.
bool FitsShortLanes(const WrapPeriods& wrap) {
  // Without wrap-around the periods are never used, so their size does not matter.
  if (!wrap.Wraps) return true;
  return wrap.Width >= 0 && wrap.Width <= INT16_MAX && wrap.Height >= 0 && wrap.Height <= INT16_MAX;
}

// |a - b|, then with wrap-around the way across the seam when shorter.
template <bool kWrap>
__m128i AxisDistances(__m128i from, __m128i to, __m128i period) {
  const __m128i difference = _mm_sub_epi16(from, to);
  // The larger of d and -d is |d|; negation cannot overflow because d lies within -32767..32767.
  __m128i distance = _mm_max_epi16(difference, _mm_sub_epi16(_mm_setzero_si128(), difference));
  // With a period of 2000, a distance of 1900 becomes 100. A distance longer than the period turns
  // negative, which the squaring cancels, as in the plain form.
  if constexpr (kWrap) distance = _mm_min_epi16(distance, _mm_sub_epi16(period, distance));
  return distance;
}

template <bool kWrap>
void ShortLaneRow(const WrapPeriods& wrap, const DensePlanets& planets, int32_t from, uint32_t* row) {
  const __m128i x = _mm_set1_epi16(planets.X[from]), y = _mm_set1_epi16(planets.Y[from]);
  const __m128i width = _mm_set1_epi16(static_cast<int16_t>(kWrap ? wrap.Width : 0));
  const __m128i height = _mm_set1_epi16(static_cast<int16_t>(kWrap ? wrap.Height : 0));
  // The last group may run past Count: 500 planets read and write up to index 503. X and Y have
  // room for that, and the caller's row must too.
  for (int32_t k = 0; k < planets.Count; k += 8) {
    const __m128i dx = AxisDistances<kWrap>(x, _mm_load_si128(reinterpret_cast<const __m128i*>(&planets.X[k])), width);
    const __m128i dy = AxisDistances<kWrap>(y, _mm_load_si128(reinterpret_cast<const __m128i*>(&planets.Y[k])), height);
    // Interleaving puts each planet's dx and dy side by side, so multiply-add yields dx*dx + dy*dy
    // in one 32-bit lane: 3 and 4 give 25. The low half holds planets k to k+3, the high half the
    // next four.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + k),
                     _mm_madd_epi16(_mm_unpacklo_epi16(dx, dy), _mm_unpacklo_epi16(dx, dy)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + k + 4),
                     _mm_madd_epi16(_mm_unpackhi_epi16(dx, dy), _mm_unpackhi_epi16(dx, dy)));
  }
}

#endif

}  // namespace

void AddDensePlanet(DensePlanets& planets, uint16_t id, uint16_t x, uint16_t y) {
  // The coordinate limits make the casts to int16_t below lossless.
  ZM_ASSERT(planets.Count < kPlanetCount && x <= INT16_MAX && y <= INT16_MAX);
  planets.Ids[planets.Count] = id;
  planets.X[planets.Count] = static_cast<int16_t>(x);
  planets.Y[planets.Count] = static_cast<int16_t>(y);
  ++planets.Count;
}

void SquaredDistanceRowPlain(const WrapPeriods& wrap, const DensePlanets& planets, int32_t from, uint32_t* row) {
  for (int32_t k = 0; k < planets.Count; ++k)
    row[k] = PointDistanceSquared(wrap, planets.X[from], planets.Y[from], planets.X[k], planets.Y[k]);
}

void SquaredDistanceRow(const WrapPeriods& wrap, const DensePlanets& planets, int32_t from, uint32_t* row) {
#if defined(__SSE2__)
  // Periods beyond 16 bits, or a build without SSE2, fall through to the plain loop.
  if (FitsShortLanes(wrap)) {
    if (wrap.Wraps) return ShortLaneRow<true>(wrap, planets, from, row);
    return ShortLaneRow<false>(wrap, planets, from, row);
  }
#endif
  SquaredDistanceRowPlain(wrap, planets, from, row);
}

}  // namespace zenomap

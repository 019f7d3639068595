// The generator behind every random decision: the lagged-Fibonacci RANMAR
// generator of Marsaglia and Zaman with its initialisation RMARIN, exactly as
// published, seeded once per run from one integer.
//
// Every value of the published generator is a multiple of 2^-24 in [0, 1),
// so the generator works in integers of 24 bits, where "add 1 when below 0"
// becomes a mask, and it works out the values a block at a time. A draw
// then only takes the next value of the block: it has no branch on the
// random data and costs a few instructions. The sequence is the published
// one, value for value.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace zenomap {

// Valid seeds: 0 .. kMaxSeed.
constexpr int32_t kMaxSeed = 942408895;

// What the published initialisation prints for a seed pair out of range:
// two lines, the second without a line end of its own.
inline constexpr char kSeedRangeText[] =
    "RMARIN: The first random number seed must have a value between 0 and 31328\n"
    "        The second random number seed must have a value between 0 and 30081";

// The most values a DrawRun can ask to have ahead at once.
constexpr int32_t kMostAhead = 64;

// One generator and where it is in its sequence. Until it is seeded every
// value is 0, as the published generator gives with its zero state. It
// cannot be copied: a copy would fork the sequence unseen.
class Random {
 public:
  Random() = default;
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  // RMARIN: fills the generator's table from the seed pair. Returns 0, or 1
  // (generator unchanged, nothing printed) when ij is outside 0..31328 or kl
  // outside 0..30081.
  int Initialize(int32_t ij, int32_t kl);
  // Initialize(seed mod 31328, seed div 31328), both truncating toward zero.
  int Seed(int32_t seed);

  // RANMAR: the next uniform value u, 0 <= u < 1, a multiple of 2^-24.
  double Uniform() { return NextValue() * 0x1p-24; }

  // The integer part of Uniform() * n, truncated toward zero: 0..n-1 for
  // n >= 1, 0 for n = 0, a value in (n, 0] for negative n. Below 2^29 the
  // product of the 24-bit value and n is exact in integers; beyond, and for
  // negative n, it is the rounded product of Uniform() * n (scaling n by
  // 2^-24 is exact). The choice depends on n only, never on the drawn value.
  int32_t Below(int32_t n) { return ScaledBelow(NextValue(), n); }

  // REQUIRES: 0 <= n < 2^29, limit >= 0. Draws Below(n) until accept(value)
  // holds, at most limit times; value then holds the accepted draw. Returns
  // the number of draws refused before it, or limit when every draw was
  // refused. The draws are those of a loop of Below(n), in the same order;
  // the loop keeps the block pointer and its bound in registers and counts
  // with the pointer alone.
  template <typename Accept>
  int32_t DrawUntilAccepted(int32_t n, int32_t limit, Accept&& accept, int32_t& value);

 private:
  friend class DrawRun;
  // The lags of the published sequence, and the values worked out per block
  // (a multiple of the vector width).
  static constexpr int kLongLag = 97;
  static constexpr int kBlock = 1024;

  static int32_t ScaledBelow(int32_t value, int32_t n) {
    if (static_cast<uint32_t>(n) < (1u << 29)) return static_cast<int32_t>((int64_t{value} * n) >> 24);
    return static_cast<int32_t>(value * (0x1p-24 * static_cast<double>(n)));
  }
  int32_t NextValue() {
    if (next_ == end_) FillValuesAhead();
    return *next_++;
  }
  const int32_t* BlockStart() const { return values_.data() + kMostAhead; }
  const int32_t* BlockEnd() const { return values_.data() + kMostAhead + kBlock; }
  // Works out the next block of values and points ahead at it.
  void FillValuesAhead();
  // Works out the next block behind the values still ahead, so that at least
  // kMostAhead values are ahead, and points ahead at them.
  void FillBehindValuesAhead();
  void FillBlock();

  // x(n) for the last 97 values of n, oldest first, then room for a block.
  // Entries are kept modulo 2^32, which keeps them right modulo 2^24: only
  // the value masks them.
  alignas(16) std::array<uint32_t, kLongLag + kBlock> x_{};
  int32_t c_ = 0;        // c(n) of the last value worked out
  bool filled_ = false;  // Initialize has filled the table
  // Room for the values a DrawRun still has ahead when a block ends, then
  // the block; the values ahead are next_ up to end_.
  std::array<int32_t, kMostAhead + kBlock> values_{};
  const int32_t* next_ = BlockEnd();
  const int32_t* end_ = BlockEnd();
};

template <typename Accept>
int32_t Random::DrawUntilAccepted(int32_t n, int32_t limit, Accept&& accept, int32_t& value) {
  int32_t refused = 0;
  while (refused < limit) {
    if (next_ == end_) FillValuesAhead();
    const int32_t* const first = next_;
    const int32_t* const stop = first + std::min<std::ptrdiff_t>(end_ - first, limit - refused);
    for (const int32_t* next = first; next != stop; ++next) {
      const auto drawn = static_cast<int32_t>((int64_t{*next} * n) >> 24);
      if (accept(drawn)) {
        next_ = next + 1;
        value = drawn;
        return refused + static_cast<int32_t>(next - first);
      }
    }
    next_ = stop;
    refused += static_cast<int32_t>(stop - first);
  }
  return limit;
}

// Draws of Random::Below, in the same order and with the same values, for a
// stretch of code that knows how many draws each of its steps takes at most:
// Reserve(most) makes sure that many values are ahead, and the draws after
// it take them through a pointer of the run's own, without a check per
// draw. The values not taken stay ahead for the draws after the run; the
// generator must not be drawn from otherwise while the run lasts.
class DrawRun {
 public:
  explicit DrawRun(Random& random) : random_(random), next_(random.next_), end_(random.end_), reserved_(random.next_) {}
  DrawRun(const DrawRun&) = delete;
  DrawRun& operator=(const DrawRun&) = delete;
  ~DrawRun() { random_.next_ = next_; }

  // REQUIRES: 0 <= most <= kMostAhead; the draws since the last Reserve
  // took no more values than it reserved (the process stops otherwise).
  void Reserve(int32_t most) {
    if (next_ > reserved_) ReservationExceeded();
    if (end_ - next_ < most) FillBehind();
    reserved_ = next_ + most;
  }
  int32_t Below(int32_t n) { return Random::ScaledBelow(*next_++, n); }

 private:
  [[noreturn]] static void ReservationExceeded();
  void FillBehind() {
    random_.next_ = next_;
    random_.FillBehindValuesAhead();
    next_ = random_.next_;
    end_ = random_.end_;
  }

  Random& random_;
  const int32_t* next_;
  const int32_t* end_;
  const int32_t* reserved_;
};

// A seed formed from the local time of day and the day of the year.
int32_t TimeSeed();
// The same formula for given clock values (tm fields: seconds 0..60,
// minutes 0..59, hours 0..23, day of year 0..365).
int32_t TimeSeedFor(int seconds, int minutes, int hours, int dayOfYear);

}  // namespace zenomap

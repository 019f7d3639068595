#include "random/ranmar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zenomap {

namespace {

// The published generator in units of 2^-24: the lagged sequence x(n) =
// x(n - 97) - x(n - 33) and the arithmetic sequence c(n) = c(n - 1) - cd,
// both "plus 1 when below 0", give the value x(n) - c(n), plus 1 when below
// 0. The table U[96], U[95], ..., U[0] of RMARIN holds x(-96) .. x(0), and
// the step that writes U[i97] from U[j97] is the next x.
constexpr int kShortLag = 33;
constexpr uint32_t kOne = 1u << 24;
constexpr uint32_t kFraction = kOne - 1;
constexpr int32_t kC = 362436, kCd = 7654321, kCm = 16777213;

constexpr int kWidth = 4;

using Lanes = uint32_t __attribute__((vector_size(4 * kWidth)));
using SignedLanes = int32_t __attribute__((vector_size(4 * kWidth)));

// One table entry: 24 bits from the combined sequences of the seed pair.
double NextTableEntry(int& i, int& j, int& k, int& l) {
  double s = 0.0, t = 0.5;
  for (int bit = 0; bit < 24; ++bit) {
    int m = (((i * j) % 179) * k) % 179;
    i = j;
    j = k;
    k = m;
    l = (53 * l + 1) % 169;
    if ((l * m) % 64 >= 32) s += t;
    t *= 0.5;
  }
  return s;
}

int32_t StepC(int32_t c, int32_t step) {
  c -= step;
  return c < 0 ? c + kCm : c;
}

Lanes Load(const uint32_t* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

}  // namespace

// The next block from x(n - 96) .. x(n) in x_[0..96] and c(n).
void Random::FillBlock() {
  static_assert(kBlock % kWidth == 0);
  SignedLanes c;
  int32_t scalar = c_;
  for (int lane = 0; lane < kWidth; ++lane) c[lane] = scalar = StepC(scalar, kCd);
  const int32_t widthStep = (kWidth * static_cast<int64_t>(kCd)) % kCm;
  // The table is aligned to the vector width (alignas), so the loads need
  // no unaligned form.
  uint32_t* const x = static_cast<uint32_t*>(__builtin_assume_aligned(x_.data(), sizeof(Lanes)));
  int32_t* const block = values_.data() + kMostAhead;
#pragma GCC unroll 4
  for (int k = 0; k < kBlock; k += kWidth) {
    const Lanes next = Load(&x[k]) - Load(&x[k + kLongLag - kShortLag]);
    std::memcpy(&x[k + kLongLag], &next, sizeof next);
    const Lanes value = (next - __builtin_convertvector(c, Lanes)) & kFraction;
    std::memcpy(&block[k], &value, sizeof value);
    c -= widthStep;
    c += (c >> 31) & kCm;  // plus cm where c went below 0
  }
  c_ = c[kWidth - 1] + widthStep;
  if (c_ >= kCm) c_ -= kCm;
  std::memmove(x_.data(), x_.data() + kBlock, kLongLag * sizeof x_[0]);
}

void Random::FillValuesAhead() {
  // Before a table is filled every value is 0, as the published generator
  // gives with its zero state.
  if (filled_) FillBlock();
  next_ = BlockStart();
  end_ = BlockEnd();
}

void Random::FillBehindValuesAhead() {
  const std::ptrdiff_t left = end_ - next_;
  if (left >= kMostAhead) return;
  int32_t* const carried = values_.data() + kMostAhead - left;
  std::memmove(carried, next_, static_cast<std::size_t>(left) * sizeof *carried);
  FillValuesAhead();
  next_ = carried;
}

int Random::Initialize(int32_t ij, int32_t kl) {
  if (ij < 0 || ij > 31328 || kl < 0 || kl > 30081) return 1;
  int i = (ij / 177) % 177 + 2;
  int j = ij % 177 + 2;
  int k = (kl / 169) % 178 + 1;
  int l = kl % 169;
  for (int entry = 0; entry < kLongLag; ++entry)
    x_[kLongLag - 1 - entry] = static_cast<uint32_t>(NextTableEntry(i, j, k, l) * kOne);
  c_ = kC;
  filled_ = true;
  next_ = end_ = BlockEnd();
  return 0;
}

int Random::Seed(int32_t seed) { return Initialize(seed % 31328, seed / 31328); }

void DrawRun::ReservationExceeded() {
  std::fputs("DrawRun: more draws than reserved\n", stderr);
  std::abort();
}

int32_t TimeSeedFor(int seconds, int minutes, int hours, int dayOfYear) {
  double s = seconds + 1.0, m = minutes + 1.0, h = hours + 1.0, d = dayOfYear + 1.0;
  double a = std::trunc((s + m / 60.0 + h / 3600.0 + d / 86400.0) / 61.01090277777778 * 31328.0);
  double b = std::trunc((86400.0 * d + 3600.0 * h + 60.0 * m + s) / 31712460.0 * 30081.0);
  // At the very last second of a leap year A reaches 31328, which would make
  // the seed one past the valid range; keep it on the last valid value.
  if (a > 31327.0) a = 31327.0;
  return static_cast<int32_t>(a + 31328.0 * b);
}

int32_t TimeSeed() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSeedFor(local.tm_sec, local.tm_min, local.tm_hour, local.tm_yday);
}

}  // namespace zenomap

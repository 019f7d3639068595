#include "random/ranmar.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

struct RanmarState {
  std::array<double, 97> U{};
  double c = 0, cd = 0, cm = 0;
  int i97 = 0, j97 = 0;
  bool initialised = false;
};

RanmarState state;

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

}  // namespace

int RMARIN(int32_t ij, int32_t kl) {
  state.initialised = true;
  if (ij < 0 || ij > 31328 || kl < 0 || kl > 30081) {
    std::fputs("RMARIN: The first random number seed must have a value between 0 and 31328\n", stdout);
    std::fputs("        The second random number seed must have a value between 0 and 30081", stdout);
    return 1;
  }
  int i = (ij / 177) % 177 + 2;
  int j = ij % 177 + 2;
  int k = (kl / 169) % 178 + 1;
  int l = kl % 169;
  for (double& entry : state.U) entry = NextTableEntry(i, j, k, l);
  state.c = 362436.0 / 16777216.0;
  state.cd = 7654321.0 / 16777216.0;
  state.cm = 16777213.0 / 16777216.0;
  state.i97 = 96;
  state.j97 = 32;
  return 0;
}

double RANMAR() {
  double u = state.U[state.i97] - state.U[state.j97];
  if (u < 0.0) u += 1.0;
  state.U[state.i97] = u;
  if (--state.i97 < 0) state.i97 = 96;
  if (--state.j97 < 0) state.j97 = 96;
  state.c -= state.cd;
  if (state.c < 0.0) state.c += state.cm;
  u -= state.c;
  if (u < 0.0) u += 1.0;
  return u;
}

int SeedRandom(int32_t seed) { return RMARIN(seed % 31328, seed / 31328); }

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

int32_t RandomBelow(int32_t n) { return static_cast<int32_t>(RANMAR() * static_cast<double>(n)); }

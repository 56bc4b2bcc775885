// Park-Miller generator, multiplier 48271, modulus 2^31 - 1.
#include "platform/random.h"

#include <cstdlib>

namespace {
constexpr int64_t Multiplier = 48271;
constexpr int64_t Modulus = 2147483647;
int32_t state = 4660;
}  // namespace

int RandomRaw() {
  // The product needs 64 bits. From 4660 the first step gives 48271 * 4660 = 224942860, and the
  // next product is already far beyond 32 bits. A state of 0 would stay 0.
  state = static_cast<int32_t>((Multiplier * static_cast<int64_t>(state)) % Modulus);
  return state;
}

double RandomUnit() {
  // 29 + 27 bits of two steps make one real below 1.
  double hi = static_cast<double>(RandomRaw() & 0x1FFFFFFC);
  // lo / 2^27 is below 4 and fills the two low bits that hi leaves clear, so the sum stays below
  // 2^29.
  double lo = static_cast<double>(RandomRaw() & 0x1FFFFFF8);
  return (hi + lo / 134217728.0) / 536870912.0;
}

double RandomFloat(double a, double b) {
  double u = RandomUnit();
  return b > a ? u * (b - a) + a : u * (a - b) + b;
}

int RandomInt(int a, int b) {
  double u = RandomUnit();
  // For (5, 3) the span is 3 and low is 3; u = 0.5 gives 1 + 3 = 4.
  int64_t span = std::llabs(static_cast<int64_t>(b) - a) + 1;
  int64_t low = a < b ? a : b;
  return static_cast<int>(static_cast<int64_t>(u * static_cast<double>(span)) + low);
}

void SetRandomState(int32_t s) { state = s; }
int32_t GetRandomState() { return state; }

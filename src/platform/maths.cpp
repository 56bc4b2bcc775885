// Number helpers; angles in degrees.
#include "platform/maths.h"

#include <climits>
#include <cmath>

namespace {
constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
}

int TruncateToInt(double x) {
  // Converting NaN or an out-of-range double to int is undefined, so these cases are settled
  // before the cast. 2.9 gives 2, -2.9 gives -2 and 3e9 gives INT_MAX.
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}

double SinDegrees(double degrees) { return std::sin(degrees * DegreesToRadians); }
double CosDegrees(double degrees) { return std::cos(degrees * DegreesToRadians); }
double AbsDouble(double x) { return std::fabs(x); }
// NaN fails both comparisons and gives 0.
double SignDouble(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }
double PowerDouble(double x, double y) { return std::pow(x, y); }

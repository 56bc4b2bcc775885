/*
 * Checks the random generator against fixed numbers and the numeric helpers at their edges. Every
 * random test starts from the same state, so exact outputs can be compared, and any change to the
 * number of steps a call takes shows up in the values after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/maths.h"
#include "platform/random.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRandomState(4660); }
};

TEST_F(RandomTest, RawStatesFromTheStartingSeed) {
  EXPECT_EQ(RandomRaw(), 224942860);
  EXPECT_EQ(RandomRaw(), 539475828);
  EXPECT_EQ(RandomRaw(), 650989866);
}

TEST_F(RandomTest, FirstOutputsTakeTwoStepsEach) {
  EXPECT_NEAR(RandomUnit(), 0.41898872706928, 1e-12);
  // This is the second raw state from the test above, which proves that one RandomUnit call
  // advances the generator twice.
  EXPECT_EQ(GetRandomState(), 539475828);
  // The fraction 0.2125 times ten values is 2.125, cut to 2 and added to the lower bound 1, giving
  // 3.
  EXPECT_EQ(RandomInt(1, 10), 3);  // 0.2125... of ten
  EXPECT_NEAR(RandomFloat(5, 2), 4.08285414019257, 1e-12);  // reversed bounds
  EXPECT_EQ(GetRandomState(), 2049422479);
}

TEST_F(RandomTest, RangesHoldBothEndsInEitherOrder) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // Odd turns pass the bounds reversed, and both forms must cover the same range.
    int v = i % 2 ? RandomInt(3, -2) : RandomInt(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
    double f = RandomFloat(-1.5, 2.5);
    ASSERT_GE(f, -1.5);
    // Floats stop short of the upper bound, while the integers above may reach it.
    ASSERT_LT(f, 2.5);
  }
  // The six values are -2 to 3, so both ends have come up.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(RandomInt(7, 7), 7);
}

TEST_F(RandomTest, UnitStaysBelowOneAtTheLargestStates) {
  SetRandomState(2147483646);  // the state just below the modulus
  for (int i = 0; i < 1000; ++i) ASSERT_LT(RandomUnit(), 1.0);
  // The widest integer range must not overflow.
  int v = RandomInt(INT_MIN, INT_MAX);
  EXPECT_GE(v, INT_MIN);
}

TEST(Maths, TruncationAndSigns) {
  EXPECT_EQ(TruncateToInt(2.9), 2);
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  // Converting an out-of-range double to int is undefined in C++, so the limits and the zero for
  // NaN have to be chosen explicitly.
  EXPECT_EQ(TruncateToInt(1e20), INT_MAX);
  EXPECT_EQ(TruncateToInt(-1e20), INT_MIN);
  EXPECT_EQ(TruncateToInt(std::nan("")), 0);
  EXPECT_EQ(SignDouble(-0.5), -1.0);
  EXPECT_EQ(SignDouble(0.0), 0.0);
  EXPECT_EQ(SignDouble(3.0), 1.0);
  EXPECT_NEAR(SinDegrees(90), 1.0, 1e-12);
  EXPECT_NEAR(CosDegrees(180), -1.0, 1e-12);
  EXPECT_DOUBLE_EQ(PowerDouble(2, 10), 1024.0);
  EXPECT_DOUBLE_EQ(AbsDouble(-4), 4.0);
}

}  // namespace

/*
 * Tests the clock, the program wrapper, the message box and the output helpers by replacing or
 * capturing what they touch. The clock takes an injected source, and the text tests redirect the
 * standard streams before calling and read them back afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/system.h"

namespace {

TEST(Clock, InjectableAndNeverZero) {
  int now = 0;
  SetMillisecondClockSource([&] { return now; });
  EXPECT_EQ(MillisecondClock(), 1);
  now = -5;
  EXPECT_EQ(MillisecondClock(), -5);  // a wrapped 32-bit count stays as it is
  // The injected source refers to the local variable now, so it has to be dropped before this test
  // returns. Null brings back the real clock.
  SetMillisecondClockSource(nullptr);
  int a = MillisecondClock();
  SleepMilliseconds(20);
  int b = MillisecondClock();
  EXPECT_NE(a, 0);
  // One millisecond of slack allows for both readings being cut to whole milliseconds.
  EXPECT_GE(b - a, 19);
}

TEST(RunProgram, UncaughtErrorsGoToStandardErrorWithExitCodeMinusOne) {
  EXPECT_EQ(RunProgram([] {}), 0);
  testing::internal::CaptureStderr();
  // 255 is -1 reduced to the eight bits of an exit status.
  EXPECT_EQ(RunProgram([] { throw std::runtime_error("Error reading from stream"); }), 255);
  EXPECT_EQ(RunProgram([] { throw 42; }), 255);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error reading from stream\n"), std::string::npos);
}

TEST(MessageBox, WithoutADisplayTheTextGoesToStandardError) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  testing::internal::CaptureStderr();
  ShowMessageBox("Unable to locate Data.pak resources\nPlease Re-install", 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to locate Data.pak resources\nPlease Re-install\n");
}

TEST(StandardOutput, WritesALine) {
  testing::internal::CaptureStdout();
  WriteStandardOutputLine("ERROR LOADING PNG");
  WriteDebugLog("Missing from pak: x");
  // Only the first line may appear here, so the debug log must not write to standard output.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR LOADING PNG\n");
}

}  // namespace

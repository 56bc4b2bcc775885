#pragma once
// A millisecond countdown that runs in game time: a slow frame counts as 16 ms,
// and while slow motion runs every other countdown goes at a quarter speed.
#include <cstdint>
#include <string>

#include "platform/object.h"

class TCountDown {
 public:
  int64_t Time = 0;      // full duration in ms
  int64_t TimeLeft = 0;  // 0: expired, or never started
  int64_t Elapsed = 0;   // clock at the last step; 0: not started

  static Ref<TCountDown> Create(float seconds);
  void Reset();
  // Called once per frame while the countdown should run.
  void CountDown();
  // Minutes and seconds left, "MM:SS".
  std::string TimeCode() const;
  double Percentage(double x) const;   // fraction left, times x
  double Percentage2(double x) const;  // fraction done, times x
};

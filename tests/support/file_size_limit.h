#pragma once
// Runs a piece of code in a forked child whose files may not grow past a few
// bytes, as on a full disk, and hands back what it wrote to standard error.
#include <chrono>
#include <functional>

#include "support/child_run.h"

using LimitedRun = ChildRun;

inline LimitedRun RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& fn) {
  return RunInChild(fn, std::chrono::seconds(60), bytes);
}

#pragma once
// Runs a piece of code in a forked child and waits at most a budget of wall
// time for it: code that may never return then fails its test in seconds
// instead of holding the whole test program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

struct TimedRun {
  bool finished = false;  // within the budget
  int exitCode = -1;      // fn's answer; -1 when the child did not exit on its own
};

inline TimedRun RunWithinTime(std::chrono::milliseconds budget, const std::function<int()>& fn) {
  TimedRun run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) _exit(fn());
  const auto deadline = std::chrono::steady_clock::now() + budget;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return run;
    }
    usleep(1000);
  }
  run.finished = true;
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

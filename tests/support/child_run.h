#pragma once
// Runs a piece of code in a forked child, hands back what it wrote to
// standard error, and kills it when it has not ended by a deadline, so a test
// of something that could hang fails instead of holding the whole run.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>

struct ChildRun {
  int exitCode = -1;  // fn's answer; -1 when the child did not exit on its own
  bool timedOut = false;
  std::string stderrText;
};

// fileSizeLimit, when given, keeps every file the child writes to that many
// bytes, as on a full disk; standard error goes through a pipe, which the
// limit does not touch.
inline ChildRun RunInChild(const std::function<int()>& fn, std::chrono::milliseconds timeout,
                           rlim_t fileSizeLimit = RLIM_INFINITY) {
  ChildRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (dup2(pipeEnds[1], 2) < 0) _exit(100);
    if (fileSizeLimit != RLIM_INFINITY) {
      std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the child
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(101);
    }
    _exit(fn());
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  auto left = [&] {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(ms.count() > 0 ? ms.count() : 0);
  };
  int status = 0;
  bool reaped = false;
  for (bool open = true; !reaped;) {
    if (open) {
      pollfd wait{pipeEnds[0], POLLIN, 0};
      if (poll(&wait, 1, std::min(left(), 50)) > 0) {
        char buffer[4096];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) run.stderrText.append(buffer, static_cast<size_t>(n));
        if (n <= 0) open = false;
      }
    } else {
      usleep(1000);
    }
    reaped = waitpid(child, &status, WNOHANG) == child;
    if (!reaped && left() == 0) {
      run.timedOut = true;
      kill(child, SIGKILL);
      reaped = waitpid(child, &status, 0) == child;
      break;
    }
  }
  // What the child wrote just before it ended.
  for (char buffer[4096]; !run.timedOut;) {
    pollfd ready{pipeEnds[0], POLLIN, 0};
    if (poll(&ready, 1, 0) <= 0) break;
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.stderrText.append(buffer, static_cast<size_t>(n));
  }
  close(pipeEnds[0]);
  if (reaped && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

#pragma once
// Runs a piece of code in a forked child whose files may not grow past a few
// bytes, as on a full disk, and hands back what it wrote to standard error.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

struct LimitedRun {
  int exitCode = -1;  // fn's answer; -1 when the child did not exit on its own
  std::string stderrText;
};

// Standard error goes through a pipe, which the limit does not touch.
inline LimitedRun RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& fn) {
  LimitedRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (dup2(pipeEnds[1], 2) < 0) _exit(100);
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the child
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(101);
    _exit(fn());
  }
  close(pipeEnds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.stderrText.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

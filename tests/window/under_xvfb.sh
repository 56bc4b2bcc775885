#!/bin/sh
# Runs a test program on SDL's X11 driver in a 1920 x 1080 Xvfb screen, which
# has no GPU and only Mesa's software GL. Without xvfb-run (scripts/setup
# installs it) the test is reported skipped.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing (scripts/setup installs it): the window tests are skipped"
  exit 77
fi
SDL_VIDEODRIVER=x11 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"

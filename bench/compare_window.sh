#!/bin/sh
# Level 10, the busiest, in a 1920 x 1080 window on Xvfb (no GPU), and the
# headless play frame, for two builds one after the other on this machine:
#   bench/compare_window.sh BASE_TREE NEW_TREE
# Each tree is a source tree with its RelWithDebInfo build in build/. A build
# without bench_window_bench gets this tree's bench compiled against its
# libraries. ROUNDS=2 runs the pair twice. BASE_LEVEL=16 measures the same
# level in a tree from before the levels were reordered. Needs xvfb-run
# (scripts/setup).
set -e
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 2 ] || { echo "usage: $0 BASE_TREE NEW_TREE" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run scripts/setup" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

window_bench() {  # tree -> path of a window bench built against it
  tree="$(cd "$1" && pwd)"
  if [ -x "$tree/build/bench_window_bench" ]; then
    echo "$tree/build/bench_window_bench"
    return
  fi
  out="$work/window_bench_$(echo "$tree" | tr '/' '_')"
  b="$tree/build"
  g++ -O2 -g -std=c++20 -I"$tree/src" -I"$tree/tests" -I"$here/tests" -DKAGEROU_DATAPAK="\"$b/game/Data.pak\"" \
    "$here/bench/window_bench.cpp" -o "$out" \
    "$b/libgame.a" "$b/libarchive.a" "$b/libdisplay.a" "$b/libtext.a" "$b/libphysics.a" "$b/libplatform.a" \
    $(pkg-config --libs sdl2 vorbisfile) -lfreeimage -lchipmunk -lbenchmark_main -lbenchmark -lpthread -lm
  echo "$out"
}

base_bench="$(window_bench "$1")"
new_bench="$(window_bench "$2")"
rounds="${ROUNDS:-1}"
i=0
while [ "$i" -lt "$rounds" ]; do
  i=$((i + 1))
  for side in base new; do
    if [ "$side" = base ]; then tree="$1"; bench="$base_bench"; level="${BASE_LEVEL:-10}"
    else tree="$2"; bench="$new_bench"; level="${NEW_LEVEL:-10}"; fi
    echo "=== $side: $tree (round $i), load: $(cut -d' ' -f1-3 /proc/loadavg)"
    BENCH_LEVEL="$level" xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" --benchmark_counters_tabular=true 2>&1 |
      grep -E "^(BM_|Benchmark|---)" || true
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$tree/build/bench_play_frame_bench" \
      --benchmark_filter="BM_PlayFrame/level:$level/" 2>&1 | grep -E "^BM_" || true
  done
done
echo "=== done, load: $(cut -d' ' -f1-3 /proc/loadavg)"

// levelloudness <Data.pak> [level...]: plays the levels (all of the archive
// when none is named) in real time with the start click alone, each through
// its result panel, and measures the sound written by SDL's disk audio
// driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE names the file).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/effects/frame_time.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/ninjas/ninja_shape.h"
#include "game/startup_resources.h"
#include "game/startup_shared.h"
#include "level_player.h"
#include "pcm_peaks.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/audio_device.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {

// The clock starts at the first call and runs on across levels. The added 1 makes the first
// reading 1, so 0 never comes back as a time.
int RealMilliseconds() {
  static const auto start = std::chrono::steady_clock::now();
  const auto since = std::chrono::steady_clock::now() - start;
  return 1 + static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// Once built in main, this clears the folder on every later return, early failures included. The
// error_code overload keeps a failed removal from throwing out of the destructor.
struct RemovedAtEnd {
  std::filesystem::path path;
  ~RemovedAtEnd() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: levelloudness <Data.pak> [level...]\n");
    return 2;
  }
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const char* file = std::getenv("SDL_DISKAUDIOFILE");
  // The null test on driver must come first, since building a std::string from a null pointer is
  // undefined.
  if (!driver || std::string(driver) != "disk" || !file) {
    std::fprintf(stderr, "levelloudness: set SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE\n");
    return 2;
  }
  // The final 0 keeps a video driver the caller has already set.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare file name has an empty parent path, and create_directories would throw on that.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  // The listener's saves go to a folder of this run's own, gone at the end.
  std::string pattern = (std::filesystem::temp_directory_path() / "kagerou-loudness-XXXXXX").string();
  // mkdtemp replaces the X's in place, so from here on pattern holds the real folder name.
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "levelloudness: no temporary folder for the saves\n");
    return 1;
  }
  const RemovedAtEnd saves{pattern};
  SaveFolder = pattern + "/";
  CurrentPlayerName = "Listener";

  // Half of the 1680 by 1050 given to SetupLetterbox, which matches the 0.5 scales.
  ScreenWidth = 840;
  ScreenHeight = 525;
  ScreenScaleX = ScreenScaleY = ImageScale = 0.5;
  if (!OpenGraphics(ScreenWidth, ScreenHeight, 0, 60, 0)) {
    std::fprintf(stderr, "levelloudness: no offscreen window\n");
    return 1;
  }
  SetupLetterbox(1680, 1050, 3);
  SetBlendMode(ALPHABLEND);
  PakStreamFactory = std::make_shared<PakStream>();
  OpenPak(argv[1], PakDataKey, PakPositionKey);
  CreateGameObjects();
  LoadGameResources();
  InitChipmunk();
  BuildNinjaShape();
  FrameTimer = TFrameTime::Create();
  InitAudio();
  if (!AudioDeviceOpen()) {
    std::fprintf(stderr, "levelloudness: the disk audio driver does not open\n");
    return 1;
  }

  std::vector<int> levels;
  for (int i = 2; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
  if (levels.empty()) {
    // Probes LV001, LV002 and so on, and ends at the first number the archive lacks, so levels
    // after a gap are not played.
    for (int level = 1; OpenPakEntry("Levels\\LV" + ZeroPad(level, 3) + ".LEV"); ++level) levels.push_back(level);
  }
  for (int level : levels) {
    TLevelPlayer player;
    // Each clock read also lets the player act, which is how input reaches the game while
    // PlayLevels holds control. The lambda refers to this iteration's player, so the source is
    // reset before that player goes out of scope.
    SetMillisecondClockSource([&player] {
      const int now = RealMilliseconds();
      player.Act(now);
      return now;
    });
    std::printf("levelloudness: level %d\n", level);
    // Shows progress at once even when output is piped, as a level plays in real time.
    std::fflush(stdout);
    PlayLevels(level);
    SetMillisecondClockSource(nullptr);
  }
  // Has to come before MeasurePcmFile, which would otherwise read an incomplete recording.
  ShutdownAudio();  // closes and flushes the file
  CloseGraphicsMode();

  const std::optional<TPcmPeaks> peaks = MeasurePcmFile(file);
  if (!peaks) {
    std::fprintf(stderr, "levelloudness: cannot read %s\n", file);
    return 1;
  }
  // Raising the peak to at least 1 avoids log10(0): silence prints -90.31 dBFS, and a peak of
  // 16384 prints -6.02.
  std::printf("levelloudness: %lld frames (%.1f s), peak %d of 32767 (%.2f dBFS), %lld samples clipped in %lld frames\n",
              static_cast<long long>(peaks->frames), peaks->frames / 44100.0, peaks->peak,
              20.0 * std::log10(std::max(1, peaks->peak) / 32767.0), static_cast<long long>(peaks->clipped),
              static_cast<long long>(peaks->clippedFrames));
  // A single clipped sample makes the exit status 1, the same as a failed run.
  return peaks->clipped == 0 ? 0 : 1;
}

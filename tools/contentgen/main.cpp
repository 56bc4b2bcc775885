// contentgen <content folder>: writes every generated picture, sound and tune.
#include <cstdio>
#include <exception>

#include "jobs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: contentgen <content folder>\n");
    return 2;
  }
  try {
    ContentFolder out(argv[1]);
    MakeNinjaFrames(out);
    MakeEffectFrames(out);
    MakePowerPictures(out);
    MakeHudPictures(out);
    MakeBackdrops(out);
    MakeStoryPictures(out);
    MakeLevelBackgrounds(out);
    MakeSounds(out);
    MakeMusic(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contentgen: %s\n", e.what());
    return 1;
  }
  return 0;
}

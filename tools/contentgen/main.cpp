// contentgen <content folder>: writes every generated picture, sound and tune.
#include <cstdio>
#include <exception>
#include <future>
#include <vector>

#include "jobs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: contentgen <content folder>\n");
    return 2;
  }
  try {
    ContentFolder out(argv[1]);
    // The jobs share nothing but the folder, so they run side by side.
    std::vector<std::future<void>> jobs;
    for (auto job : {MakeMusic, MakeSounds, MakeNinjaFrames, MakeEffectFrames, MakePowerPictures, MakeHudPictures,
                     MakeBackdrops, MakeStoryPictures, MakeLevelBackgrounds})
      jobs.push_back(std::async(std::launch::async, job, std::cref(out)));
    for (auto& job : jobs) job.get();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contentgen: %s\n", e.what());
    return 1;
  }
  return 0;
}

#pragma once
// One entry per kind of content; each writes its files under the content folder.
#include <cstdio>
#include <string>

#include "output.h"

void MakeNinjaFrames(const ContentFolder& out);
void MakeEffectFrames(const ContentFolder& out);
void MakePowerPictures(const ContentFolder& out);
void MakeHudPictures(const ContentFolder& out);
void MakeBackdrops(const ContentFolder& out);
void MakeStoryPictures(const ContentFolder& out);
void MakeLevelBackgrounds(const ContentFolder& out);
void MakeSounds(const ContentFolder& out);
void MakeMusic(const ContentFolder& out);

// "Name" + three-digit number + ".png", numbering from 1.
inline std::string Numbered(const std::string& base, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return base + digits + ".png";
}

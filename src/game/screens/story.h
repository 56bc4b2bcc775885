#pragma once
// The intro story: the night sky, ten rising lines and four pictures slid in
// by clicks, ending in a fade to black.
#include <string>

// restartTitleMusic 1: the title music plays again afterwards when music is on.
void ShowIntroStory(int restartTitleMusic);

// One centred line that fades out near the bottom and above fadeTop; nothing
// is drawn above the screen. The alpha is left as set.
void DrawStoryLine(const std::string& text, int x, int y, double fadeTop);  // small font
void DrawStoryTitle(const std::string& text, int x, int y, double fadeTop);  // big font

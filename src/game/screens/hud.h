#pragma once
// The bottom bar of the play screen and the counters over the playfield.
#include <string>

// Draws the bar, power discs, shurikens, saved count, score and time, and runs
// the bar's frame logic (slow-motion purchase, time blips, disc flash cycle,
// ripple and plant animations). Leaves alpha 1, blend 3 and scale 1. Returns 0.
int DrawHud();

// "0012345" -> "0,012,345": groups 1, 3 and 3 of a ZeroPad(score, 7) text.
std::string FormatScore(const std::string& digits);

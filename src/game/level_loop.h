#pragma once
// The level loop: plays consecutive levels from firstLevel on; returns 0.
int PlayLevels(int firstLevel);

// Stacked obstacles come to rest before the level is first shown: 100 physics
// updates with heavy damping, then as many without.
void SettleWorld();

// Where the level title rests while the level waits for its first click.
inline constexpr int kLevelTitleRestY = 450;

// The level title centred at height y, with "(Click to Start)" under it on
// level 1 (which lifts both a little).
void DrawLevelTitleAt(int level, int y);

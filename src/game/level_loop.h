#pragma once
// The level loop: plays consecutive levels from firstLevel on; returns 0.
int PlayLevels(int firstLevel);

// Stacked obstacles come to rest before the level is first shown: 100 physics
// updates with heavy damping, then as many without.
void SettleWorld();

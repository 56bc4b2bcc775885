#pragma once
// The level loop: plays consecutive levels from firstLevel on; returns 0.
int PlayLevels(int firstLevel);

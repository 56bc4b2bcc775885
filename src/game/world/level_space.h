#pragma once
// The physics space of a new level: static body, borders and pair callbacks.

// Replaces StaticBody and LevelSpace; the previous space goes with
// everything in it.
void BuildLevelSpace();

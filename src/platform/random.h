#pragma once
// The one random generator: Park-Miller (48271, 2^31 - 1), state from 4660,
// never reseeded by the game, so every run sees the same sequence.
#include <cstdint>

int RandomRaw();                       // advances the state and returns it
double RandomUnit();                   // 0 <= u < 1, two steps of the state
double RandomFloat(double a, double b);
int RandomInt(int a, int b);           // both ends included, bounds in either order
void SetRandomState(int32_t state);    // for tests
int32_t GetRandomState();

#pragma once
// The end of every frame of the intro story and the credits.
class TCountDown;

// Back to the whole field at scale 1, the fade to black while one runs, the
// quit keys, then the frame's pacing.
void EndSceneFrame(int fading, const TCountDown& fade);

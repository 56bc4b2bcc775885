#pragma once
// The larger steps of the play frame, each in a file of its own.

// 1 when nobody is left on the field or to release, or the time is up.
int LevelIsOverNow();
// Every entrance, in list order, releases one ninja with a glow and sparks
// while any are left; at most one wave per 500 ms, and only once started.
void RunReleaseWave();
// Moves ShownScore towards RunScore with a rising blip.
void RunScoreCounter();
// When P was pressed or the window is inactive: the pause, until P, Esc or
// Space; then every running countdown is given the paused time back.
void RunPauseIfAsked();
// Switches slow motion off.
void StopSlowMotion();

#pragma once
// The program's main routine: loads everything, then hands over to the
// screens. Never returns; it ends the process.
[[noreturn]] void GameMain();

// The level test hook: with a file "LEV.TEST" in the game's folder, plays
// the level its first line names and ends the program; else returns 0.
int RunTestLevel();
// Whether a regular file "LEV.TEST" is there to be the test hook.
bool HasTestLevelFile();

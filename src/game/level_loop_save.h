#pragma once
// The run's score and shurikens against the current player's file.

// Writes the run into the player file: name, shurikens held, and the score
// earned (not the shown one, which may still be counting) and level reached
// where they beat what the file holds.
void RecordRunInPlayerFile(int levelReached);
// Sets shurikens and both scores back to what the player file holds (0 when
// there is no file).
void RestoreRunFromPlayerFile();

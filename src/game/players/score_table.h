#pragma once
// The high-score table: every player file in the save folder, best first.

// Rebuilds ScoreTable from the save folder, and CurrentEntry when the current
// player's file is among them; makes a zero file for a new current player.
int LoadScoreTable();

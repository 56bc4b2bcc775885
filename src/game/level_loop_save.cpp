/*
 * Moves results between the run's globals and the current player's file, loading the file first in
 * both directions.
 */
#include "game/level_loop_save.h"

#include "game/globals.h"
#include "game/players/score_entry.h"

namespace {
Ref<TScoreEntry> ReadPlayerFile() {
  Ref<TScoreEntry> entry = TScoreEntry::Create("", 0, 0);
  entry->LoadScore(CurrentPlayerName + ".NJA");
  return entry;
}
}  // namespace

void RecordRunInPlayerFile(int levelReached) {
  Ref<TScoreEntry> entry = ReadPlayerFile();
  entry->PlayerName = CurrentPlayerName;
  entry->Shurikens = ShurikensHeld;
  // With 500 on file, a run of 300 leaves 500; the shurikens above are overwritten even by a
  // smaller number.
  if (RunScore > entry->Score) entry->Score = RunScore;
  if (levelReached > entry->Level) entry->Level = levelReached;
  entry->SaveScore();
}

void RestoreRunFromPlayerFile() {
  Ref<TScoreEntry> entry = ReadPlayerFile();
  ShurikensHeld = entry->Shurikens;
  ShownScore = entry->Score;
  RunScore = ShownScore;
}

#include "game/startup_player.h"

#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/score_entry.h"
#include "platform/files.h"

void PrepareSaveFolder() {
  SaveFolder = GetUserDocumentsDir() + "\\Kagerou\\";
  const std::string folder = SaveFolder.substr(0, SaveFolder.size() - 1);
  // The documents folder itself may be missing on a fresh account.
  if (GetFileKind(folder) == 0) MakeDirectory(SaveFolder, 1);
}

void LoadCurrentPlayer() {
  LoadLastPlayer();
  CurrentEntry = TScoreEntry::Create(CurrentPlayerName, 0, 0);
  // A damaged file keeps what could be read and is left as it is on disk;
  // the game goes on with the fields read.
  if (CurrentEntry->LoadScore(CurrentPlayerName + ".NJA") != PlayerFileState::Damaged) CurrentEntry->SaveScore();
}

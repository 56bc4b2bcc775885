#include "game/startup_player.h"

#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/score_entry.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/system.h"

void PrepareSaveFolder() {
  const std::string documents = GetUserDocumentsDir();
  if (documents.empty()) {
    SaveFolder.clear();
    ShowMessageBox("Problem: No home folder was found, so nothing will be saved", 0);
    return;
  }
  SaveFolder = documents + "\\Kagerou\\";
  const std::string folder = SaveFolder.substr(0, SaveFolder.size() - 1);
  // Only the game's own folder: the documents folder is there already.
  if (GetFileKind(folder) == 0) MakeDirectory(folder, 0);
  RemoveStaleSaveFiles(ResolveGamePath(folder));
}

void LoadCurrentPlayer() {
  LoadLastPlayer();
  CurrentEntry = TScoreEntry::Create(CurrentPlayerName, 0, 0);
  // A damaged file keeps what could be read and is left as it is on disk;
  // the game goes on with the fields read.
  if (CurrentEntry->LoadScore(CurrentPlayerName + ".NJA") != PlayerFileState::Damaged) CurrentEntry->SaveScore();
}

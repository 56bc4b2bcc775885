#include "game/players/score_table.h"

#include "archive/directory.h"
#include "game/globals.h"
#include "game/players/player_name.h"
#include "game/players/save_folder.h"
#include "game/players/score_entry.h"
#include "platform/files.h"
#include "platform/strings.h"

int LoadScoreTable() {
  ScoreTable.Clear();
  if (!HasSaveFolder()) return 0;
  if (GetFileKind(SaveFolder + CurrentPlayerName + ".NJA") == 0)
    TScoreEntry::Create(CurrentPlayerName, 0, 0)->SaveScore();
  const std::string current = StringToUpper(CurrentPlayerName);
  // The listing comes reversed and each entry goes to the front, so the
  // table keeps the folder's own order for equal scores.
  Ref<TList<std::string>> names = ListFiles(SaveFolder, ".NJA");
  for (const std::string& name : *names) {
    auto entry = TScoreEntry::Create("", 0, 0);
    if (ReadScoreFile(SaveFolder + name, *entry) != PlayerFileState::Whole) continue;
    // A name that cannot be saved back to its own file stays out of the table.
    if (!IsSafePlayerName(entry->PlayerName)) continue;
    ScoreTable.AddFirst(entry);
    if (StringToUpper(entry->PlayerName) == current) CurrentEntry = entry;
  }
  ScoreTable.Sort([](const Ref<TScoreEntry>& a, const Ref<TScoreEntry>& b) { return a->Compare(*b); });
  return 0;
}

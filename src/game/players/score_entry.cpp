/*
 * Moves one player's record between memory and its file. LoadScore goes through ReadScoreFile to
 * ReadScoreStream, which takes the fields in the order SaveScore writes them; FileName carries the
 * path from a load to later saves.
 */
#include "game/players/score_entry.h"

#include "game/globals.h"
#include "game/players/player_name.h"
#include "game/players/replace_file.h"
#include "game/players/save_folder.h"
#include "platform/files.h"
#include "platform/system.h"

// Negative sorts this entry first: 500 points at level 3 come before 500 at level 2. Names play no
// part, so equal score and level give 0.
int TScoreEntry::Compare(const TScoreEntry& other) const {
  if (Score > other.Score) return -1;
  if (Score < other.Score) return 1;
  if (Level > other.Level) return -1;
  if (Level < other.Level) return 1;
  return 0;
}

Ref<TScoreEntry> TScoreEntry::Create(const std::string& name, int level, int score) {
  auto entry = std::make_shared<TScoreEntry>();
  entry->PlayerName = name;
  entry->Level = level;
  entry->Score = score;
  return entry;
}

PlayerFileState ReadScoreStream(TStream& stream, TScoreEntry& entry) {
  std::string name;
  if (!ReadPlayerNameLine(stream, name, true)) return PlayerFileState::Damaged;
  entry.PlayerName = name;
  try {
    entry.Level = stream.ReadInt();
    entry.Score = stream.ReadInt();
    // Older files end after the score.
    if (stream.Pos() < stream.Size()) entry.Shurikens = stream.ReadInt();
  } catch (const TStreamReadException&) {
    return PlayerFileState::Damaged;
  }
  return PlayerFileState::Whole;
}

PlayerFileState ReadScoreFile(const std::string& path, TScoreEntry& entry) {
  if (GetFileKind(path) != 1) return PlayerFileState::Missing;
  // Noted before the file is opened, so an entry from a damaged file has its path too.
  entry.FileName = path;
  Ref<TStream> stream = OpenPlainFileForReading(path, kLargestPlayerFile);
  if (!stream) return PlayerFileState::Damaged;
  const PlayerFileState state = ReadScoreStream(*stream, entry);
  stream->Close();
  return state;
}

PlayerFileState TScoreEntry::LoadScore(const std::string& fileName) {
  // A refused file name counts as missing and shows no message.
  if (!HasSaveFolder() || !StaysInSaveFolder(fileName)) return PlayerFileState::Missing;
  const PlayerFileState state = ReadScoreFile(SaveFolder + fileName, *this);
  if (state == PlayerFileState::Damaged)
    ShowMessageBox("Problem: " + std::string(TStreamReadException().what()) + " (" + fileName + ")", 0);
  return state;
}

int TScoreEntry::SaveScore() {
  if (!HasSaveFolder()) return 0;  // start-up has said so once
  const std::string path = FileName.empty() ? SaveFolder + PlayerName + ".NJA" : FileName;
  // A new entry never takes the place of a file it was not read from.
  if (FileName.empty() && (!IsSafePlayerName(PlayerName) || GetFileKind(path) != 0)) {
    ReportFailedSave(PlayerName + ".NJA");
    return 0;
  }
  // FileName is set only after a successful write. From then on the entry's own file no longer
  // counts as taken, while a failed first save leaves the entry new and the next try is checked
  // again.
  if (ReplaceFile(path, [this](TStream& stream) {
        stream.WriteLine(PlayerName);
        stream.WriteInt(Level);
        stream.WriteInt(Score);
        stream.WriteInt(Shurikens);
      }))
    FileName = path;
  return 0;
}

#include "game/players/score_entry.h"

#include "game/globals.h"
#include "game/players/player_name.h"
#include "game/players/replace_file.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/system.h"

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

bool ReadScoreFile(const std::string& path, TScoreEntry& entry) {
  if (GetFileKind(path) != 1) return false;
  Ref<TStream> stream = OpenFileForReading(path);
  if (!stream) return false;
  TScoreEntry read = entry;
  try {
    read.PlayerName = stream->ReadLine();
    read.Level = stream->ReadInt();
    read.Score = stream->ReadInt();
    // Older files end after the score.
    if (stream->Pos() < stream->Size()) read.Shurikens = stream->ReadInt();
  } catch (const TStreamReadException&) {
    stream->Close();
    return false;
  }
  stream->Close();
  entry = read;
  return true;
}

int TScoreEntry::LoadScore(const std::string& fileName) {
  if (!IsSafePlayerName(fileName)) return 0;
  ReadScoreFile(SaveFolder + fileName, *this);
  return 0;
}

int TScoreEntry::SaveScore() {
  if (!IsSafePlayerName(PlayerName)) return 0;
  try {
    ReplaceFile(SaveFolder + PlayerName + ".NJA", [this](TStream& stream) {
      stream.WriteLine(PlayerName);
      stream.WriteInt(Level);
      stream.WriteInt(Score);
      stream.WriteInt(Shurikens);
    });
  } catch (const TStreamWriteException& e) {
    ShowMessageBox(std::string("Problem: ") + e.what(), 0);
  }
  return 0;
}

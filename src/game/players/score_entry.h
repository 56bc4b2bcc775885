#pragma once
// One player's record and his file in the save folder: the name as a line
// (bytes, CR LF), then Level, Score and Shurikens as little-endian int32.
#include <string>

#include "platform/object.h"

class TScoreEntry {
 public:
  std::string PlayerName;
  int Level = 0;  // the level played next; 0: never started a game
  int Score = 0;
  int Shurikens = 0;

  // Score table order: higher Score first, then higher Level.
  int Compare(const TScoreEntry& other) const;
  static Ref<TScoreEntry> Create(const std::string& name, int level, int score);
  // Reads SaveFolder + fileName; a missing or damaged file leaves the entry as it was.
  int LoadScore(const std::string& fileName);
  // Writes SaveFolder + PlayerName + ".NJA", replacing the old file only once
  // the new one is complete.
  int SaveScore();
};

// Reads a player file into entry; false, with entry unchanged, when the path
// is not a readable player file (missing, a folder, or too short).
bool ReadScoreFile(const std::string& path, TScoreEntry& entry);

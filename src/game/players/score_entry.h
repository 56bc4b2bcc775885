#pragma once
// One player's record and his file in the save folder: the name as a line
// (bytes, CR LF), then Level, Score and Shurikens as little-endian int32.
#include <string>

#include "platform/object.h"
#include "platform/stream.h"

// What reading a player file found.
enum class PlayerFileState {
  Missing,  // nothing there, or a folder
  Damaged,  // there, but not readable whole (a pipe or device, a file too large
            // to be a player's, a fault in it): the fields before the fault were read
  Whole,
};

class TScoreEntry {
 public:
  std::string PlayerName;
  int Level = 0;  // the level played next; 0: never started a game
  int Score = 0;
  int Shurikens = 0;
  // The file the entry was read from, "" for a new entry: saves go back there,
  // whatever name the file holds.
  std::string FileName;

  // Score table order: higher Score first, then higher Level.
  int Compare(const TScoreEntry& other) const;
  static Ref<TScoreEntry> Create(const std::string& name, int level, int score);
  // Reads SaveFolder + fileName; a damaged file is reported as a problem.
  PlayerFileState LoadScore(const std::string& fileName);
  // Writes the file the entry was read from, else SaveFolder + PlayerName +
  // ".NJA" when nothing is there yet, replacing the old file only once the
  // new one is complete. A save refused (another file has the name) or
  // failed is reported as a problem; without a save folder nothing happens.
  int SaveScore();
};

// Reads a player file into entry without a word. The fields read before a
// fault keep their new values, the others stay as they were. A name line
// longer than a name can be is a fault.
PlayerFileState ReadScoreStream(TStream& stream, TScoreEntry& entry);
// The same for the file at path, which becomes the entry's FileName when it
// is there.
PlayerFileState ReadScoreFile(const std::string& path, TScoreEntry& entry);

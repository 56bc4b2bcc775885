#pragma once
// The level file ".LEV": counts, time limit, placed obstacles with their
// settings, background, music, title, power stocks and joint records.
#include <string>
#include <vector>

#include "game/world/obstacle.h"
#include "platform/stream.h"

struct TObstacleRecord {
  std::string Name;
  int X = 0;
  int Y = 0;
  int Rotation = 0;
  float Scale = 0;
  int FlipX = 0;
  int FlipY = 0;
  int ZIndex = 0;
  TObstacleStats Stats;
};

struct TJointRecord {
  int OB1 = 0, OB2 = 0;
  int JPX1 = 0, JPY1 = 0, JPX2 = 0, JPY2 = 0;
  int AnchorX = 0, AnchorY = 0;
  int MinDis = 0, MaxDis = 0;
  int JointType = 0;
};

struct TLevelFile {
  static constexpr int CurrentVersion = 1;
  int Version = 0;
  int NinjasToRelease = 0;
  int NinjasNeeded = 0;
  int LevelSeconds = 0;
  std::vector<TObstacleRecord> Obstacles;
  std::string Background;
  std::string Music;
  std::string Title;
  int Stocks[5] = {};
  std::vector<TJointRecord> Joints;
};

enum class LevelReadResult { Ok, OtherVersion, Damaged };

// Reads the whole file first so a damaged one is refused before anything of
// the running level is touched. A version other than the current one stops
// after the version word.
LevelReadResult ReadLevelFile(TStream& stream, TLevelFile& level, std::string& error);

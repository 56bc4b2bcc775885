/*
 * Decodes a level stream field by field, in file order, into a TLevelFile without touching the
 * running world. ReadLevelFile takes the version, counts, obstacle records, three text lines,
 * stocks and joints in turn, and both record counts pass CountFits before a vector is sized from
 * them. A TStreamReadException from a number and a false from a text line both end as Damaged,
 * with the reason in error.
 */
#include "game/world/level_file.h"

#include <cstdint>

#include "game/world/file_counts.h"

namespace {

// The smallest obstacle record: two empty lines and 72 bytes.
constexpr int64_t MinObstacleRecordBytes = 2 + 72;
// Eleven 4-byte integers make one joint: 11 * 4 = 44.
constexpr int64_t JointRecordBytes = 44;

// Unlike the stream's own ReadLine, a line that the data ends inside of is
// damage here, not an empty line.
bool ReadFullLine(TStream& s, std::string& line) {
  if (s.Eof()) return false;
  line = s.ReadLine();
  return true;
}

// The order of these reads is the file format, so moving one shifts every value after it. Eighteen
// 4-byte numbers stand between the two lines, which gives the 72 bytes of the minimum record.
bool ReadObstacleRecord(TStream& s, TObstacleRecord& r) {
  if (!ReadFullLine(s, r.Name)) return false;
  r.X = s.ReadInt();
  r.Y = s.ReadInt();
  r.Rotation = s.ReadInt();
  r.Scale = s.ReadFloat();
  r.FlipX = s.ReadInt();
  r.FlipY = s.ReadInt();
  r.ZIndex = s.ReadInt();
  TObstacleStats& st = r.Stats;
  st.ForeGround = s.ReadInt();
  st.Mobility = s.ReadInt();
  st.Mass = s.ReadFloat();
  st.Friction = s.ReadFloat();
  st.Elasticity = s.ReadFloat();
  st.RotND = s.ReadInt();
  st.RotSP = s.ReadFloat();
  st.Speed = s.ReadFloat();
  st.TargetX = s.ReadInt();
  st.TargetY = s.ReadInt();
  st.OBID = s.ReadInt();  // stored before the trigger line
  return ReadFullLine(s, st.Trigger);
}

}  // namespace

LevelReadResult ReadLevelFile(TStream& s, TLevelFile& level, std::string& error) {
  // Clears what an earlier read left in level. After Damaged it holds only the part read so far,
  // so its contents count only after Ok.
  level = TLevelFile{};
  try {
    level.Version = s.ReadInt();
    if (level.Version != TLevelFile::CurrentVersion) {
      error = "level file version " + std::to_string(level.Version) + " is not 1";
      return LevelReadResult::OtherVersion;
    }
    level.NinjasToRelease = s.ReadInt();
    level.NinjasNeeded = s.ReadInt();
    level.LevelSeconds = s.ReadInt();
    int obstacles = s.ReadInt();
    // Tested before the resize, so a damaged count cannot ask for a huge vector: 10 obstacles need
    // at least 10 * 74 = 740 bytes.
    if (!CountFits(s, obstacles, MinObstacleRecordBytes, "obstacle", error))
      return LevelReadResult::Damaged;
    level.Obstacles.resize(obstacles);
    for (TObstacleRecord& r : level.Obstacles) {
      if (!ReadObstacleRecord(s, r)) {
        error = "level file ends inside an obstacle record";
        return LevelReadResult::Damaged;
      }
    }
    if (!ReadFullLine(s, level.Background) || !ReadFullLine(s, level.Music) ||
        !ReadFullLine(s, level.Title)) {
      error = "level file ends before its background, music and title";
      return LevelReadResult::Damaged;
    }
    for (int& stock : level.Stocks) stock = s.ReadInt();
    int joints = s.ReadInt();
    if (!CountFits(s, joints, JointRecordBytes, "joint", error)) return LevelReadResult::Damaged;
    level.Joints.resize(joints);
    for (TJointRecord& j : level.Joints) {
      j.OB1 = s.ReadInt();
      j.OB2 = s.ReadInt();
      j.JPX1 = s.ReadInt();
      j.JPY1 = s.ReadInt();
      j.JPX2 = s.ReadInt();
      j.JPY2 = s.ReadInt();
      j.AnchorX = s.ReadInt();
      j.AnchorY = s.ReadInt();
      j.MinDis = s.ReadInt();
      j.MaxDis = s.ReadInt();
      j.JointType = s.ReadInt();
    }
  } catch (const TStreamReadException&) {
    error = "level file ends early";
    return LevelReadResult::Damaged;
  }
  return LevelReadResult::Ok;
}

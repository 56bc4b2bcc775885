/*
 * Turns level records into the bytes that ReadLevelFile takes back, so a test can describe a level
 * by its fields and then damage or cut the result. LevelBytes writes the header, obstacles, three
 * text lines, stocks and joints in file order. Placement fills one obstacle with plain physics
 * values, and SmallLevel joins two of them with one joint as a base that tests use whole or
 * change. Both counts come from the vector sizes, so a wrong count has to be patched into the
 * finished bytes.
 */
#pragma once
// Writes a level file in memory, for the loader tests.
#include "bytes.h"
#include "game/world/level_file.h"

// Values carry no tags, so their order is the format: one swapped or missing field shifts whatever
// follows it. Version is written as given and doesn't change the layout.
inline std::string LevelBytes(const TLevelFile& level) {
  Bytes b;
  b.Int(level.Version).Int(level.NinjasToRelease).Int(level.NinjasNeeded).Int(level.LevelSeconds);
  b.Int(static_cast<int>(level.Obstacles.size()));
  for (const TObstacleRecord& r : level.Obstacles) {
    const TObstacleStats& st = r.Stats;
    b.Line(r.Name).Int(r.X).Int(r.Y).Int(r.Rotation).Float(r.Scale).Int(r.FlipX).Int(r.FlipY);
    b.Int(r.ZIndex).Int(st.ForeGround).Int(st.Mobility).Float(st.Mass).Float(st.Friction);
    b.Float(st.Elasticity).Int(st.RotND).Float(st.RotSP).Float(st.Speed).Int(st.TargetX);
    b.Int(st.TargetY).Int(st.OBID).Line(st.Trigger);
  }
  b.Line(level.Background).Line(level.Music).Line(level.Title);
  for (int s : level.Stocks) b.Int(s);
  b.Int(static_cast<int>(level.Joints.size()));
  // Eleven ints make 44 bytes a joint, which the level file test uses to find the joint count from
  // the end.
  for (const TJointRecord& j : level.Joints)
    for (int v : {j.OB1, j.OB2, j.JPX1, j.JPY1, j.JPX2, j.JPY2, j.AnchorX, j.AnchorY, j.MinDis,
                  j.MaxDis, j.JointType})
      b.Int(v);
  return b.str();
}

inline TObstacleRecord Placement(const std::string& name, int x, int y) {
  TObstacleRecord r;
  r.Name = name;
  r.X = x;
  r.Y = y;
  r.Scale = 1.0f;
  r.ZIndex = 1;
  r.Stats.Friction = 0.8f;
  r.Stats.Elasticity = 0.1f;
  r.Stats.Mass = 10;
  return r;
}

// Two placements and a joint: small, but every section of the file is used.
inline TLevelFile SmallLevel() {
  TLevelFile level;
  level.Version = 1;
  level.NinjasToRelease = 10;
  level.NinjasNeeded = 4;
  level.LevelSeconds = 90;
  TObstacleRecord a = Placement("Obstacles\\Plank", 300, 400);
  a.Rotation = 30;
  a.Scale = 1.5f;
  a.FlipX = 1;
  a.ZIndex = 7;
  a.Stats.ForeGround = 1;
  a.Stats.Mobility = 2;
  a.Stats.RotND = 45;
  a.Stats.RotSP = 999;
  a.Stats.Speed = 2.5f;
  a.Stats.TargetX = 11;
  a.Stats.TargetY = 12;
  a.Stats.OBID = 5;
  a.Stats.Trigger = "A";
  level.Obstacles.push_back(a);
  level.Obstacles.push_back(Placement("Obstacles\\Ledge", 800, 900));
  level.Background = "Backgrounds\\Garden.png";
  level.Music = "Level1.ogg";
  level.Title = "Small";
  for (int i = 0; i < 5; ++i) level.Stocks[i] = i + 1;
  TJointRecord j;
  j.OB1 = 5;
  j.OB2 = 0;
  // The values run from 1 to 8 up to MaxDis, so a swap of two of these fields shows.
  j.JPX1 = 1;
  j.JPY1 = 2;
  j.JPX2 = 3;
  j.JPY2 = 4;
  j.AnchorX = 5;
  j.AnchorY = 6;
  j.MinDis = 7;
  j.MaxDis = 8;
  j.JointType = 1;
  level.Joints.push_back(j);
  return level;
}

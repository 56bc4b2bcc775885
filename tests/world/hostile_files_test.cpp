// The level and obstacle files of tests/hostile once aborted, hung or
// overflowed the loaders; each must now be refused (or fall back) quickly.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/world/level_space.h"
#include "game/world/obstacle_motion.h"
#include "game/world/placement.h"
#include "loose_files.h"
#include "world_fixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A file that can't be opened gives an empty string, not an error, because both iterators then
// stand at the end. Binary mode keeps line ends and control bytes as stored.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes whatever entries the folder holds, and a missing folder throws, so the test fails instead
// of passing over nothing.
std::vector<fs::path> FilesIn(const std::string& kind) {
  std::vector<fs::path> files;
  fs::path folder = fs::path(KAGEROU_SOURCE_DIR) / "tests" / "hostile" / kind;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // directory_iterator promises no order, and the level test pairs files with its table by index.
  std::sort(files.begin(), files.end());
  return files;
}

class HostileFilesTest : public WorldTest {
 protected:
  // Run after the frames, to catch a solver that threw a body away without crashing. The sum of
  // both distances is tested, so (60000, 50000) fails although each part is below 1e5. The checks
  // don't stop the loop, so one run names each stray obstacle.
  static void ExpectEveryBodyInTheWorld(const std::string& file) {
    for (const Ref<TObstacle>& o : ObstacleList) {
      if (!o->Body) continue;
      CPVect p = o->Body->GetPosition();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << file << " " << o->Name;
      EXPECT_LT(std::fabs(p.x) + std::fabs(p.y), 1e5) << file << " " << o->Name;
    }
  }

  LooseFolder folder;
};

// One row of the level table. The message is looked for as a part of the output, so a row may
// leave out a name or the exact numbers.
struct Expected {
  const char* file;
  const char* message;  // on standard error; "" for a level that loads whole
};

// A bad piece must cost the level that piece and no more: loading still ends with level 950
// current, and 20 frames then run on what is left.
TEST_F(HostileFilesTest, LevelsAreRefusedPieceByPieceAndStaySolvable) {
  // Rows follow the sorted file names, so a new file needs its row at the same place.
  // "ledge-scale-10000.lev" comes before "ledge-scale-100000.lev" because "." sorts before "0".
  const std::vector<Expected> table = {
      {"chipmunk-groove-far.lev", "Joint of obstacle 99 left out of the level: first point"},
      {"chipmunk-pivot-joint-anchor-2e9.lev", "Joint of obstacle 1 left out of the level: anchor"},
      {"chipmunk-pivot-target-2e9.lev", "left out of the level: target"},
      {"chipmunk-unsolvable-pivot.lev", "Switch left out of the level: mass 2.15935e+29"},
      {"flip-overflow.lev", ""},
      {"found-chipmunk-unsolvable-01e17bb0.lev", "Switch left out of the level: position"},
      {"found-chipmunk-unsolvable-46379686.lev", "Switch left out of the level: mass"},
      {"found-flip-overflow-1d6caee1.lev", "Boulder left out of the level: scale"},
      {"found-timeout-scale-eb48337c.lev", "left out of the level: scale"},
      {"ledge-scale-10000.lev", "left out of the level: scale 10000 is out of range"},
      {"ledge-scale-100000.lev", "left out of the level: scale 100000 is out of range"},
      {"ledge-scale-minus-1e5.lev", "left out of the level: scale -100000 is out of range"},
  };
  std::vector<fs::path> files = FilesIn("level");
  // Fatal on purpose: with more files than rows, table[i] would read past the end.
  ASSERT_EQ(files.size(), table.size());
  for (size_t i = 0; i < files.size(); ++i) {
    const Expected& e = table[i];
    ASSERT_EQ(files[i].filename(), e.file);
    folder.Write("Levels/LV950.LEV", ReadFile(files[i]));
    // GoogleTest allows one stderr capture at a time, so nothing may leave the loop between here
    // and GetCapturedStderr.
    testing::internal::CaptureStderr();
    Clock::time_point start = Clock::now();
    StartLevel(950);
    Clock::time_point loaded = Clock::now();
    RunFrames(20);
    Clock::time_point stepped = Clock::now();
    std::string said = testing::internal::GetCapturedStderr();
    // Loading includes decoding the level's picture and music.
    EXPECT_LT(loaded - start, std::chrono::milliseconds(1000)) << e.file;
    EXPECT_LT(stepped - loaded, std::chrono::milliseconds(250)) << e.file;
    EXPECT_EQ(CurrentLevel, 950) << e.file;
    // The else belongs to this if because the EXPECT macros guard themselves against a dangling
    // else.
    if (*e.message) EXPECT_NE(said.find(e.message), std::string::npos) << e.file << ": " << said;
    else EXPECT_EQ(said.find("left out"), std::string::npos) << e.file << ": " << said;
    ExpectEveryBodyInTheWorld(e.file);
  }
}

TEST_F(HostileFilesTest, ObstacleTemplatesAreRefusedAsDamaged) {
  // A 20 by 20 square, with one triangle that covers half of it.
  TemplateFields box{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                     {{{{-10, -10}, {10, -10}, {10, 10}}}},
                     {}};
  for (const char* kind : {"obs", "tri"}) {
    for (const fs::path& file : FilesIn(kind)) {
      std::string bytes = ReadFile(file);
      bool outline = std::string(kind) == "obs";
      // The hostile bytes replace one file and the box supplies the other, so a refusal can come
      // from the hostile file alone.
      folder.Template("Hostile", outline ? bytes : ObsBytes(box), outline ? TriBytes(box) : bytes);
      // Built before the clock starts, so the 500 ms cover the direct load, two placements and
      // five frames.
      BuildLevelSpace();
      Clock::time_point start = Clock::now();
      testing::internal::CaptureStderr();
      EXPECT_FALSE(TObstacle::LoadObstacle("Fix\\Hostile")) << file;
      // The refusal must hold on the placement path too, for both mobilities, and leave nothing in
      // ObstacleList.
      for (int mobility : {0, 2}) {
        TObstacleStats stats;
        stats.Mobility = mobility;
        PlaceObstacle("Fix\\Hostile", 500, 500, 0, 1, 0, 0, 1, stats);
      }
      RunFrames(5);
      std::string said = testing::internal::GetCapturedStderr();
      EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << file;
      std::string damaged = std::string("Obstacle file pak::Fix\\Hostile.") +
                            (outline ? "OBS" : "TRI") + " is damaged";
      EXPECT_NE(said.find(damaged), std::string::npos)
          << file << ": " << said;
      EXPECT_TRUE(ObstacleList.IsEmpty()) << file;
    }
  }
}

}  // namespace

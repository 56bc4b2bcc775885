#pragma once
// The engine tests' own levels, tests/support/levels/LVnnn.txt, compiled as
// loose level files, so the game's levels can change without them. A suite
// that uses them adds the level compiler's sources (see tests/world).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/world/level.h"
#include "level_source.h"

// Compiles fixture level `number` into <folder>/Levels, where a loose level
// file is looked for when the folder is the working folder.
inline ::testing::AssertionResult CompileFixtureLevel(const std::string& folder, int number) {
  const std::string name = "LV" + std::to_string(number);
  std::filesystem::create_directories(folder + "/Levels");
  std::string error;
  if (!CompileLevel(std::string(KAGEROU_SOURCE_DIR) + "/tests/support/levels/" + name + ".txt",
                    folder + "/Levels/" + name + ".LEV", error))
    return ::testing::AssertionFailure() << error;
  return ::testing::AssertionSuccess();
}

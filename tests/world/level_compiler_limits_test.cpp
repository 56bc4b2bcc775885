// The level compiler stops on exactly the values the game would leave out:
// only those that reach the physics space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_source.h"
#include "support/temp_folder.h"

namespace {

// Both strings are C literals, so an expected success is the empty string, not a null pointer, and
// the loop may dereference error freely.
struct Case {
  const char* what;
  const char* lines;  // after the title and the ninjas
  const char* error;  // "" when the level compiles
};

// The cases come mostly in pairs that put one number where the game uses it and where it does not.
// Mass 1e30 compiles on an obstacle with no mobility given but stops the compiler at mobility 2,
// and rotsp 1e9 passes at mobility 2 but not at mobility 1.
TEST(LevelCompilerLimits, StopsOnlyOnValuesThatReachTheSpace) {
  const std::vector<Case> cases = {
      {"static mass", "obstacle Ledge x=100 y=100 mass=1e30\n", ""},
      {"moving mass", "obstacle Crate x=100 y=100 mobility=2 mass=1e30\n", "mass out of range"},
      {"speed without trigger", "obstacle Crate x=100 y=100 mobility=2 speed=1e9\n", ""},
      {"speed of a switched obstacle",
       "obstacle Crate x=100 y=100 mobility=2 trigger=B speed=1e9\nobstacle Switch x=500 y=100 "
       "trigger=B\n",
       "speed out of range"},
      {"spin of mobility 2", "obstacle Crate x=100 y=100 mobility=2 rotsp=1e9\n", ""},
      {"spin of mobility 1", "obstacle Crate x=100 y=100 mobility=1 rotsp=1e9\n", "rotsp out of range"},
      {"pivot target", "obstacle Crate x=100 y=100 mobility=2 target=99999,5\n",
       "target outside the field"},
      {"pivot's unused points", "obstacle Crate x=100 y=100 id=1\njoint pivot ob1=1 p1=99999,0 anchor=5,5\n",
       ""},
      {"pivot's anchor", "obstacle Crate x=100 y=100 id=1\njoint pivot ob1=1 anchor=99999,5\n",
       "joint point outside the field"},
      {"pin's unused anchor",
       "obstacle Crate x=100 y=100 id=1\nobstacle Crate x=200 y=100 id=2\njoint pin ob1=1 ob2=2 "
       "anchor=99999,5\n",
       ""},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    // The same file is rewritten for each case behind a fixed valid header, so a failure can only
    // come from the case's own lines.
    folder.Write("LV001.txt", std::string("title T\nninjas 1 needed 1 seconds 10\n") + c.lines);
    std::string error;
    bool compiled = CompileLevel(folder / "LV001.txt", folder / "LV001.LEV", error);
    // An empty error makes !*c.error true, so compiling must succeed exactly then.
    EXPECT_EQ(compiled, !*c.error) << c.what << ": " << error;
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
  }
}

}  // namespace

// Reading recorded solutions, and the input a replay makes of them.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "replay_player.h"
#include "solution_file.h"

namespace {

TEST(SolutionFileTest, ReadsEveryActionWithCommentsAndBlankLines) {
  // Also covers a '\r' line ending, a comment after spaces, a fractional coordinate and two steps
  // on the same frame.
  const std::string text =
      "# the first wave\n"
      "\n"
      "60 click 840 40\r\n"
      "  # indented comment\n"
      "120 place waterrun 700 860\n"
      "130 place tower 1000.5 800\n"
      "200 hold right 500 850\n"
      "210 release\n"
      "220 move 10 20\n"
      "230 key p\n"
      "230 key escape\n"
      "240 hold left 1 2\n"
      "250 key space\n";
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolution(text, steps, error)) << error;
  // Thirteen lines less two comments and one blank leave ten steps. ASSERT, because the checks
  // below index into the list.
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].Frame, 60);
  EXPECT_EQ(steps[0].Action, SolutionStep::Click);
  EXPECT_EQ(steps[0].X, 840);
  EXPECT_EQ(steps[0].Y, 40);
  EXPECT_EQ(steps[1].Action, SolutionStep::Place);
  // Powers are numbered by their place in the parser's name list: waterrun is third and so 2,
  // tower is last and so 4.
  EXPECT_EQ(steps[1].Power, 2);
  EXPECT_EQ(steps[2].Power, 4);
  EXPECT_FLOAT_EQ(steps[2].X, 1000.5f);
  EXPECT_EQ(steps[3].Action, SolutionStep::Hold);
  EXPECT_EQ(steps[3].Button, 2);
  EXPECT_EQ(steps[4].Action, SolutionStep::Release);
  EXPECT_EQ(steps[5].Action, SolutionStep::Move);
  EXPECT_EQ(steps[6].KeyCode, KEY_P);
  EXPECT_EQ(steps[7].KeyCode, KEY_ESCAPE);
  EXPECT_EQ(steps[8].Button, 1);
  EXPECT_EQ(steps[9].KeyCode, KEY_SPACE);
}

TEST(SolutionFileTest, RefusesABadLineNamingIt) {
  // Apart from the last case, a line with a valid frame uses 60, later than the good step, so the
  // order rule cannot be the cause. Only fragments of the reasons are compared, which leaves their
  // wording some freedom.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"click 840 40", "no frame number"},
      {"-1 click 840 40", "no frame number"},
      {"60", "no action"},
      {"60 jump 1 2", "unknown action"},
      {"60 click 840", "inside the field"},
      {"60 click 1680 40", "inside the field"},
      {"60 click 10 -1", "inside the field"},
      {"60 place climb 10 10", "unknown power"},
      {"60 hold middle 10 10", "left or right"},
      {"60 key enter", "unknown key"},
      {"60 release now", "extra text"},
      {"60 click 1 2 3", "extra text"},
      {"30 click 1 2", "frame order"},  // after a step at frame 50
  };
  for (const auto& c : cases) {
    std::vector<SolutionStep> steps;
    std::string error;
    EXPECT_FALSE(ReadSolution(std::string("50 move 1 1\n") + c.line + "\n", steps, error)) << c.line;
    EXPECT_NE(error.find("line 2: "), std::string::npos) << c.line << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
    EXPECT_TRUE(steps.empty());
  }
}

TEST(SolutionFileTest, AMissingFileIsAnError) {
  std::vector<SolutionStep> steps;
  std::string error;
  // The path has to appear in the error, since there is no line number to point at.
  EXPECT_FALSE(ReadSolutionFile("/nonexistent/LV999.txt", steps, error));
  EXPECT_NE(error.find("LV999"), std::string::npos);
}

// Which buttons are held after each frame's input.
TEST(ReplayPlayerTest, ExpandsStepsIntoButtonsOverConsecutiveFrames) {
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ReadSolution("10 click 5 5\n20 place dash 500 500\n30 hold right 9 9\n33 release\n",
                           steps, error));
  const ReplayPlayer player(steps);
  EXPECT_EQ(player.LastFrame(), 33);
  // The input state is shared by the whole program: cleared here so that buttons from an earlier
  // test do not count, and again at the end for the tests that follow.
  ResetInputState();
  // The click at 10 holds left for that frame alone. The drag at 20 keeps it down through 21, and
  // it is up at 22. The hold at 30 lasts until the release at 33.
  const struct {
    int frame;
    bool left, right;
  } expected[] = {{9, false, false},  {10, true, false}, {11, false, false}, {20, true, false},
                  {21, true, false},  {22, false, false}, {30, false, true}, {32, false, true},
                  {33, false, false}};
  // The next frame to feed. The inner loop also feeds the frames between two rows, each once and
  // in order: going from row 11 to row 20 feeds 12 to 20. Skipping them could miss the frame in
  // which a button is released.
  int fed = 0;
  for (const auto& e : expected) {
    while (fed <= e.frame) player.Feed(fed++);
    EXPECT_EQ(IsMouseButtonDown(1) != 0, e.left) << "frame " << e.frame;
    EXPECT_EQ(IsMouseButtonDown(2) != 0, e.right) << "frame " << e.frame;
  }
  ResetInputState();
}

}  // namespace

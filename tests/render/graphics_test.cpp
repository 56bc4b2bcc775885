// Opening and closing graphics modes, and the start-up test seams.
#include "render_fixture.h"

namespace {

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no video driver";
  }
  void TearDown() override {
    SetOpenGraphicsFilter(nullptr);
    ClearDesktopOverride();
    CloseGraphicsMode();
  }
};

}  // namespace

TEST_F(Graphics, WindowOpensAndClosesTwiceSafely) {
  Ref<TGraphics> g = OpenGraphics(200, 100, 0, 60, 0);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->width, 200);
  EXPECT_EQ(GetGraphicsWidth(), 200);
  EXPECT_EQ(GetGraphicsHeight(), 100);
  Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 200);
  PresentFrame(-1);
  EXPECT_EQ(IsAppSuspended(), 0);  // a fresh window does not pause the game
  CloseGraphicsMode();
  CloseGraphicsMode();
  EXPECT_EQ(GetGraphicsWidth(), 0);
  EXPECT_FALSE(ReadFramePixels());
  PresentFrame(-1);  // without a mode it only polls
}

TEST_F(Graphics, FilterFailsChosenAttempts) {
  std::vector<int> seen;
  SetOpenGraphicsFilter([&](int attempt, int w, int h, int depth) {
    seen.push_back(attempt);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    (void)depth;
    return attempt == 2;
  });
  EXPECT_FALSE(OpenGraphics(64, 48, 0, 60, 0));
  EXPECT_TRUE(OpenGraphics(64, 48, 0, 60, 0));
  EXPECT_FALSE(OpenGraphics(64, 48, 0, 60, 0));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(Graphics, ImpossibleModesFail) {
  EXPECT_FALSE(OpenGraphics(0, 100, 0, 60, 0));
  EXPECT_FALSE(OpenGraphics(100, -5, 0, 60, 0));
  // The system would pick its closest mode, of another depth: not a success.
  EXPECT_FALSE(OpenGraphics(640, 480, 8, 60, 0));
  EXPECT_EQ(GetGraphicsWidth(), 0);
}

TEST_F(Graphics, DesktopOverride) {
  EXPECT_GT(GetDesktopWidth(), 0);
  EXPECT_GT(GetDesktopDepth(), 0);
  SetDesktopOverride(1280, 1024, 16);
  EXPECT_EQ(GetDesktopWidth(), 1280);
  EXPECT_EQ(GetDesktopHeight(), 1024);
  EXPECT_EQ(GetDesktopDepth(), 16);
  ClearDesktopOverride();
  EXPECT_NE(GetDesktopHeight(), 0);
}

// Full screen at the desktop's own mode is what start-up asks for first.
TEST_F(Graphics, FullScreenAtDesktopMode) {
  const int w = GetDesktopWidth(), h = GetDesktopHeight(), depth = GetDesktopDepth();
  Ref<TGraphics> g = OpenGraphics(w, h, depth, 60, 0);
  ASSERT_TRUE(g) << w << "x" << h << "x" << depth;
  EXPECT_EQ(GetGraphicsWidth(), w);
}

// Loading a whole template: outline, triangles and picture with its handle.
#include "loose_files.h"
#include "world_fixture.h"

namespace {

// Writes one template whose handle is off centre, so that a handle left out or applied twice
// changes the numbers.
class ObstacleLoaderTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TemplateFields t{{{0, 0}, {40, 0}, {0, 20}}, {{{{0, 0}, {40, 0}, {0, 20}}}}, {}};
    t.handleX = 10;
    t.handleY = -4;
    folder.Template("Handled", ObsBytes(t), TriBytes(t));  // a 160 x 40 picture
  }
  LooseFolder folder;
};

// The handle is half the picture plus the template's own: 160 / 2 + 10 = 90 and 40 / 2 - 4 = 16.
// At scale 0.5 these halve to 45 and 8, while 1.5 leaves them alone.
TEST_F(ObstacleLoaderTest, TheHandleShrinksWithThePictureButNeverGrows) {
  struct Case {
    double imageScale;
    float width, handleX, handleY;
  };
  for (const Case& c : {Case{1.0, 160, 90, 16}, Case{1.5, 160, 90, 16}, Case{0.5, 80, 45, 8}}) {
    // Takes effect while the template loads, so it must be set first.
    ImageScale = c.imageScale;
    Ref<TObstacle> o = TObstacle::LoadObstacle("Fix\\Handled");
    ASSERT_TRUE(o && o->IMG) << c.imageScale;
    EXPECT_EQ(o->IMG->width, c.width);
    EXPECT_FLOAT_EQ(o->IMG->handle_x, c.handleX) << c.imageScale;
    EXPECT_FLOAT_EQ(o->IMG->handle_y, c.handleY) << c.imageScale;
  }
}

// Names match in any letter case, yet each load owns its triangles and picture, so changing one
// obstacle can't alter another.
TEST_F(ObstacleLoaderTest, AFreshCopyForEveryLoad) {
  Ref<TObstacle> a = TObstacle::LoadObstacle("Fix\\Handled");
  Ref<TObstacle> b = TObstacle::LoadObstacle("fix\\handled");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Name, "FIX\\HANDLED");
  EXPECT_EQ(b->Name, "FIX\\HANDLED");
  EXPECT_NE(a->TriShell[0], b->TriShell[0]);
  EXPECT_NE(a->IMG, b->IMG);
  EXPECT_EQ(a->MoveSpeed, 15);
  EXPECT_EQ(a->HandleX, 10);
  // The handle leaves the outline and the triangles alike.
  EXPECT_EQ(a->Shell.back(), NewVect(-10, 4));
  EXPECT_EQ(a->TriShell[0]->Shell[0], NewVect(-10, 4));
}

}  // namespace

// Placing, measuring and wrapping text, seen through a render hook that
// records every glyph instead of drawing it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "text/draw_text.h"

namespace {

// One glyph as a hook was told of it. The status names the layer: 4 for shadow, 2 for border, 1
// for face. The blend is the mode in force during the call, so a test can tell which blend each
// layer was drawn in.
struct GlyphCall {
  int status, code;
  float x, y, scaleX, scaleY;
  int blend;
};

// Gathers everything in call order and never clears itself, so a test that draws twice clears
// glyphs in between or gets both runs mixed.
class Recorder : public iTextRendererFXBase {
 public:
  int DrawTextBegin(const Ref<TDrawTextAction>& a) override {
    lines.push_back({a->Text, a->X, a->Y});
    return 0;
  }
  int DrawTextEnd(const Ref<TDrawTextAction>&) override {
    ++ends;
    return 0;
  }
  int DrawShadowChar(const Ref<TDrawCharAction>& a) override { return Record(*a); }
  int DrawBorderChar(const Ref<TDrawCharAction>& a) override { return Record(*a); }
  int DrawFaceChar(const Ref<TDrawCharAction>& a) override { return Record(*a); }

  // Picks one layer's glyphs and keeps their order, so index 1 is the second glyph drawn in that
  // layer.
  std::vector<GlyphCall> Pass(int status) const {
    std::vector<GlyphCall> out;
    for (const GlyphCall& g : glyphs) {
      if (g.status == status) out.push_back(g);
    }
    return out;
  }

  struct Line {
    std::string text;
    float x, y;
  };
  std::vector<Line> lines;
  std::vector<GlyphCall> glyphs;
  int ends = 0;
  // Runs after the glyph is recorded, so the recorder's own entry holds the values from before the
  // change. It may alter the action, hand the glyph back by clearing Handled, or throw.
  std::function<void(TDrawCharAction&)> tweak;

 private:
  int Record(TDrawCharAction& a) {
    // Copied before tweak can touch the action. The blend is no part of the action and has to be
    // read from the draw state now, since later layers may change it.
    glyphs.push_back({a.Status, a.Char, a.X, a.Y, a.CurrentScaleX, a.CurrentScaleY, GetBlendMode()});
    a.Handled = 1;  // nothing reaches the screen
    if (tweak) tweak(a);
    return 0;
  }
};

// A font built in memory: "A" advances 10 and is drawn 10 wide, "B" advances
// 12 and is drawn 11 wide, the space is 30 high.
class DrawTextTest : public testing::Test {
 protected:
  void SetUp() override {
    // Scale, rotation and blend are set through free functions and outlive a test, so each test
    // begins from a reset state.
    ResetDrawState();
    font_ = std::make_shared<TBitmapFont>();
    // The pen's advance is multiplied by Mini up to 1, so 1 makes the advances below come out
    // unchanged.
    font_->Mini = 1.0f;
    recorder_ = std::make_shared<Recorder>();
    font_->RenderFX = recorder_;
    AddGlyph('A', 10, 10);
    // Advance and drawn width differ on purpose: a measurement that ends on "B" shows which of the
    // two was used.
    AddGlyph('B', 12, 11);
    AddGlyph(' ', 8, 8, 30);
  }

  // Gives each layer an entry of its own with equal metrics, so a test can spoil one layer and
  // leave the others. The image is blank but must exist, because an entry without a picture is not
  // passed to the hook.
  void AddGlyph(int c, int advance, int drawWidth, int drawHeight = 20) {
    TPrivateBitmapFont& data = *font_->PrivateData;
    for (TGlyphTable* table : {&data.Shadow, &data.Border, &data.Face}) {
      auto entry = std::make_shared<TBitMapChar>();
      entry->Charwidth = advance;
      entry->DrawWidth = drawWidth;
      entry->DrawHeight = drawHeight;
      entry->Image = std::make_shared<TImage>();
      (*table)[c] = entry;
    }
  }

  std::vector<float> FaceXs() const {
    std::vector<float> xs;
    for (const GlyphCall& g : recorder_->Pass(eDrawCharStatus::Face)) xs.push_back(g.x);
    return xs;
  }

  Ref<TBitmapFont> font_;
  Ref<Recorder> recorder_;
};

// Without kerning "AB" sums to 10 + 12 = 22; the last advance, 12, is then exchanged for the drawn
// width, 11, which gives 21. The kerning is added to each advance and the sum is cut to a whole
// number after every glyph.
TEST_F(DrawTextTest, WidthEndsAtDrawnEdgeOfLastGlyph) {
  struct WidthCase {
    std::string text;
    float hkf;
    int width;
  };
  const WidthCase cases[] = {
      {"AB", 0.0f, 21},   {"AB", 1.5f, 23},  // 11.5 truncates to 11, 24.5 to 24, then -12 + 11
      {"", 0.0f, 0},      {"A", 0.0f, 10},
      {"A\nB", 0.0f, 21},  // a line feed adds nothing
      {"AxB", 0.0f, 21},   // neither does a code without a glyph
      {"A ", 0.0f, 18},
  };
  for (const WidthCase& c : cases) {
    font_->Kerning->SetHKerning(c.hkf);
    EXPECT_EQ(font_->GetTxtWidth(c.text), c.width) << c.text << " " << c.hkf;
  }
  // The height comes from the space, 30, not from the letters, which are 20 high.
  EXPECT_EQ(font_->GetFontHeight(), 30);
}

// "AB" is 21 wide, so it starts at 100 - 10.5 = 89.5. The half is kept and not rounded to a whole
// pixel, and "B" follows 10 further on.
TEST_F(DrawTextTest, CentredTextStartsHalfItsWidthLeft) {
  font_->DrawCenteredText("AB", 100, 40, 1);
  EXPECT_THAT(FaceXs(), testing::ElementsAre(89.5f, 99.5f));
}

// The order matters for the picture: what is drawn later covers what came before, so the face has
// to be last. With the final argument 1 each layer switches to its own blend.
TEST_F(DrawTextTest, LayersRunShadowBorderFaceEachInItsBlend) {
  font_->SetShadowBlend(EConstBlend::Shade);
  font_->SetBorderBlend(EConstBlend::Light);
  font_->SetFaceBlend(EConstBlend::Solid);
  SetBlendMode(EConstBlend::Alpha);
  SetScale(2.0f, 3.0f);
  font_->DrawText("AB", 5, 7, 1);

  std::vector<int> order;
  for (const GlyphCall& g : recorder_->glyphs) order.push_back(g.status);
  EXPECT_THAT(order, testing::ElementsAre(4, 4, 2, 2, 1, 1));
  const auto& g = recorder_->glyphs;
  EXPECT_EQ(g[0].blend, EConstBlend::Shade);
  EXPECT_EQ(g[2].blend, EConstBlend::Light);
  EXPECT_EQ(g[4].blend, EConstBlend::Solid);
  // The shadow pass leaves the action's scale alone; the others carry it.
  EXPECT_EQ(g[0].scaleX, 0.0f);
  EXPECT_EQ(g[2].scaleX, 2.0f);
  EXPECT_EQ(g[5].scaleY, 3.0f);
  // Every pass advances alike, by the face's advance times the scale.
  EXPECT_EQ(g[1].x, 25.0f);
  // The pen starts at 5 and "A" advances 10 at a horizontal scale of 2: 5 + 20 = 25.
  EXPECT_EQ(g[3].x, 25.0f);
  EXPECT_EQ(g[5].x, 25.0f);
  // The caller's blend is put back after the three layers have changed it.
  EXPECT_EQ(GetBlendMode(), EConstBlend::Alpha);
  EXPECT_EQ(recorder_->lines.size(), 1u);
  EXPECT_EQ(recorder_->ends, 1);
}

// A final argument of 0 makes the layers' own blends count for nothing, even though one was set
// for the shadow.
TEST_F(DrawTextTest, WithoutSetBlendAllLayersUseTheBlendInForce) {
  font_->SetShadowBlend(EConstBlend::Shade);
  SetBlendMode(EConstBlend::Light);
  font_->DrawText("A", 0, 0, 0);
  for (const GlyphCall& g : recorder_->glyphs) EXPECT_EQ(g.blend, EConstBlend::Light);
  EXPECT_EQ(GetBlendMode(), EConstBlend::Light);
}

// Two glyphs in all and two in the face pass together prove that neither of the other layers
// reached the hook.
TEST_F(DrawTextTest, SwitchedOffLayersAreSkippedButFaceAlwaysDrawn) {
  font_->SetDrawShadow(0);
  font_->SetDrawBorder(0);
  font_->DrawText("AB", 0, 0, 1);
  EXPECT_EQ(recorder_->glyphs.size(), 2u);
  EXPECT_TRUE(recorder_->Pass(eDrawCharStatus::Face).size() == 2);
}

// A hook that sets something up at the start of a text can rely on the matching end call, even
// when no glyph comes between. The blend must survive this path as well.
TEST_F(DrawTextTest, EmptyTextStillCallsBeginAndEnd) {
  SetBlendMode(EConstBlend::Shade);
  font_->DrawText("", 3, 4, 1);
  ASSERT_EQ(recorder_->lines.size(), 1u);
  EXPECT_EQ(recorder_->lines[0].x, 3.0f);
  EXPECT_EQ(recorder_->ends, 1);
  EXPECT_TRUE(recorder_->glyphs.empty());
  EXPECT_EQ(GetBlendMode(), EConstBlend::Shade);
}

// The second line starts at 60 + 30 + 2 = 92: the line height is that of the space, and the
// vertical kerning is added to it. The pen returns to the x the text began at.
TEST_F(DrawTextTest, LineFeedMovesDownByLineHeightAndKerning) {
  font_->Kerning->SetVKerning(2.0f);
  font_->DrawText("A\nB", 50, 60, 1);
  const auto face = recorder_->Pass(eDrawCharStatus::Face);
  ASSERT_EQ(face.size(), 2u);
  EXPECT_EQ(face[1].x, 50.0f);
  EXPECT_EQ(face[1].y, 92.0f);

  // Without a space glyph the line height is 0: only the kerning moves.
  font_->PrivateData->Face[' '] = nullptr;
  recorder_->glyphs.clear();
  font_->DrawText("A\nB", 50, 60, 1);
  EXPECT_EQ(recorder_->Pass(eDrawCharStatus::Face)[1].y, 62.0f);
}

// At 90 degrees the 10 units that "A" advances to the right point downwards, from (100, 100) to
// (100, 110). The step to the next line is not turned with them: it stays 30 straight down.
TEST_F(DrawTextTest, RotatedLineTurnsAboutItsStart) {
  SetRotation(90.0f);
  font_->DrawText("AB\nA", 100, 100, 1);
  const auto face = recorder_->Pass(eDrawCharStatus::Face);
  ASSERT_EQ(face.size(), 3u);
  EXPECT_NEAR(face[1].x, 100.0f, 1e-4);  // clockwise on screen: below the first
  EXPECT_NEAR(face[1].y, 110.0f, 1e-4);
  EXPECT_NEAR(face[2].x, 100.0f, 1e-4);  // the next line starts straight below
  EXPECT_NEAR(face[2].y, 130.0f, 1e-4);

  // A hair of rotation places glyphs exactly as none.
  SetRotation(0.005f);
  // The first drawing's glyphs would otherwise be counted along with these.
  recorder_->glyphs.clear();
  font_->DrawText("AB", 100, 100, 1);
  EXPECT_THAT(FaceXs(), testing::ElementsAre(100.0f, 110.0f));
  EXPECT_EQ(recorder_->Pass(eDrawCharStatus::Face)[1].y, 100.0f);
}

TEST_F(DrawTextTest, PenScalesWithShrinkOfPicturesNeverEnlarged) {
  // Mini above 1 does not enlarge the pictures, so it must not spread the
  // pen either; 0 leaves every glyph at the line's start.
  struct MiniCase {
    float mini;
    float secondX;
  };
  for (const MiniCase c : {MiniCase{1.0f, 10.0f}, MiniCase{0.5f, 5.0f}, MiniCase{1.5f, 10.0f},
                           MiniCase{1.0285714f, 10.0f}, MiniCase{0.0f, 0.0f}}) {
    // Changed after the glyphs were made, which works because Mini is read while drawing.
    font_->Mini = c.mini;
    recorder_->glyphs.clear();
    font_->DrawText("AB\nA", 0, 0, 1);
    const auto face = recorder_->Pass(eDrawCharStatus::Face);
    ASSERT_EQ(face.size(), 3u);
    EXPECT_FLOAT_EQ(face[1].x, c.secondX) << c.mini;
    // The line step shrinks like the advance: 15 at Mini 0.5, but still 30 at 1.5, where the
    // factor stops at 1.
    EXPECT_FLOAT_EQ(face[2].y, 30.0f * std::min(c.mini, 1.0f)) << c.mini;
  }
}

// The border pass calls the hook for the two "A" only, yet the missing "B" still moves the pen by
// 12, so the last border glyph lands at 10 + 12 = 22, right under its face.
TEST_F(DrawTextTest, LayerWithoutPictureKeepsTheRestOfTheLineInPlace) {
  font_->PrivateData->Border['B']->Image = nullptr;  // as after a damaged picture
  font_->DrawText("ABA", 0, 0, 1);
  const auto border = recorder_->Pass(eDrawCharStatus::Border);
  ASSERT_EQ(border.size(), 2u);
  EXPECT_EQ(border[1].x, 22.0f);
  EXPECT_EQ(FaceXs().back(), 22.0f);
}

// The "z" has no entry in the tables, so the second "A" follows directly at 10.
TEST_F(DrawTextTest, CodesWithoutFaceAreSkippedWithoutMovingThePen) {
  font_->DrawText("AzA", 0, 0, 1);
  EXPECT_THAT(FaceXs(), testing::ElementsAre(0.0f, 10.0f));
}

// The pen moves by the code the hook leaves behind, not by the one in the text: "A" turned into
// "B" advances 12 instead of 10.
TEST_F(DrawTextTest, HookMayChangeTheCodeItDraws) {
  recorder_->tweak = [](TDrawCharAction& a) {
    if (a.Char == 'A') a.Char = 'B';
  };
  font_->DrawText("AA", 0, 0, 1);
  EXPECT_THAT(FaceXs(), testing::ElementsAre(0.0f, 12.0f));

  // A code outside the tables is neither drawn nor advanced by.
  recorder_->glyphs.clear();
  recorder_->tweak = [](TDrawCharAction& a) {
    a.Char = 70000;
    // Undoes the recorder's own mark, so the font has to deal with the impossible code itself
    // instead of taking the glyph as done.
    a.Handled = 0;
  };
  EXPECT_NO_THROW(font_->DrawText("AA", 0, 0, 1));
  EXPECT_THAT(FaceXs(), testing::ElementsAre(0.0f, 0.0f));
}

// The hooks share one action object, so the second recorder gets the x that the first one moved by
// 1000. Its three glyphs are the three layers of "A".
TEST_F(DrawTextTest, EveryHookOfTheChainSeesTheSameGlyph) {
  auto second = std::make_shared<Recorder>();
  recorder_->ChainFX = second;
  recorder_->tweak = [](TDrawCharAction& a) { a.X += 1000; };
  font_->DrawText("A", 0, 0, 1);
  ASSERT_EQ(second->glyphs.size(), 3u);
  EXPECT_EQ(second->glyphs[0].x, 1000.0f);
  EXPECT_TRUE(second->lines.empty());  // only the head hears of the text
}

// A fifth "C" would end at 4 * 20 + 19 = 99, which already reaches the limit, so it wraps. A fifth
// "D" ends at 98 and stays. The sixth "D" goes down because of the line feed. Lines are 30 apart,
// the height of the space.
TEST_F(DrawTextTest, MaxWidthWrapsBeforeTheGlyphThatNoLongerFits) {
  Ref<TGraphics> graphics = OpenGraphics(640, 480, 0, 60);
  if (!graphics) GTEST_SKIP() << "no graphics mode";
  AddGlyph('C', 20, 19);
  AddGlyph('D', 20, 18);
  // Advances 20: after four, a drawn width of 19 reaches 99 (100 - |sx|).
  font_->DrawTextMaxWidth("CCCCCCC", 10, 20, 100, 1);
  font_->DrawTextMaxWidth("DDDDD\nD", 10, 200, 100, 1);
  CloseGraphicsMode();

  std::vector<std::string> texts;
  std::vector<float> ys;
  for (const auto& line : recorder_->lines) {
    texts.push_back(line.text);
    ys.push_back(line.y);
  }
  EXPECT_THAT(texts, testing::ElementsAre("CCCC", "CCC", "DDDDD", "D"));
  EXPECT_THAT(ys, testing::ElementsAre(20.0f, 50.0f, 200.0f, 230.0f));
}

// The width of 1000 rules out wrapping, so only the line feeds make lines. The line at 460 is
// still drawn, although it reaches below the screen's 480.
TEST_F(DrawTextTest, MaxWidthStopsBelowTheScreen) {
  Ref<TGraphics> graphics = OpenGraphics(640, 480, 0, 60);
  if (!graphics) GTEST_SKIP() << "no graphics mode";
  font_->DrawTextMaxWidth("A\nA\nA\nA", 0, 400, 1000, 1);
  CloseGraphicsMode();
  // Lines at 400, 430, 460; the fourth would start at 490.
  EXPECT_EQ(recorder_->lines.size(), 3u);
}

// The guarded call has one exception type for its failures: a null font gives an exception without
// a font object, and a foreign exception is wrapped with its type and text in the message.
TEST_F(DrawTextTest, GuardedDrawTurnsFailuresIntoTextExceptions) {
  try {
    DrawBitmapText(nullptr, "A", 0, 0, 1);
    ADD_FAILURE() << "no exception";
  } catch (const TDrawTextException& e) {
    EXPECT_EQ(e.ToString(), "Can't draw text becouse the bitmapfont is null.");
    EXPECT_FALSE(e.GetFontObject());
  }

  recorder_->tweak = [](TDrawCharAction&) { throw std::runtime_error("boom"); };
  try {
    DrawBitmapText(font_, "A", 0, 0, 1);
    ADD_FAILURE() << "no exception";
  } catch (const TDrawTextException& e) {
    EXPECT_EQ(e.ToString(),
              "There was an unhandled exception inside this drawtext operation. "
              "The exception source is: std::runtime_error:boom");
  }
  // Outside the guard the hook's own exception passes unchanged.
  EXPECT_THROW(font_->DrawText("A", 0, 0, 1), std::runtime_error);
  // With the throwing hook gone the same call succeeds, which it reports as 0.
  recorder_->tweak = nullptr;
  EXPECT_EQ(DrawBitmapText(font_, "A", 0, 0, 1), 0);
}

// The point is put at its distance from the centre in the direction of the angle, whatever
// direction it had before. For (-10, 0) at 30 degrees that is (8.66, 5), where a rotation would
// give (-8.66, -5).
TEST(TextGeometry, PointAtAngleKeepsDistanceInTheAngleDirection) {
  struct AngleCase {
    float angle, px, py, cx, cy, x, y;
  };
  const AngleCase cases[] = {
      {90, 10, 0, 0, 0, 0, 10},
      {30, -10, 0, 0, 0, 8.660254f, 5},  // not a rotation of a point left of the centre
      {0.01f, 3, 4, 0, 0, 3, 4},         // inside the dead band: unchanged
      {180, 15, 5, 5, 5, -5, 5},
  };
  for (const AngleCase& c : cases) {
    const Ref<TDrawingPoint> p =
        PointAtAngle(c.angle, *MakeDrawingPoint(c.px, c.py), *MakeDrawingPoint(c.cx, c.cy));
    EXPECT_NEAR(p->X, c.x, 1e-4) << c.angle;
    EXPECT_NEAR(p->Y, c.y, 1e-4) << c.angle;
  }
}

// Halves move away from zero on both sides, so 2.5 gives 3 where rounding to even would give 2,
// and -2.5 gives -3.
TEST(TextGeometry, RoundHalfAwayFromZero) {
  const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.4, 0}, {0.0, 0}, {7.5001, 8}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(RoundHalfAway(x), expected) << x;
}

// A Ref is a shared pointer, so plain assignment would make both names see X = 9. Clone has to
// return a new object with the old values.
TEST(TextGeometry, RecordsCloneByValue) {
  Ref<TRectangle> r = MakeRectangle(1, 2, 3, 4);
  Ref<TRectangle> copy = r->Clone();
  r->X = 9;
  EXPECT_EQ(copy->X, 1.0f);
  EXPECT_EQ(copy->Height, 4.0f);
  Ref<TDrawingPoint> p = MakeDrawingPoint(5, 6);
  EXPECT_NE(p->Clone(), p);
  EXPECT_EQ(p->Clone()->Y, 6.0f);
}

}  // namespace

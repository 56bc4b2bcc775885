// Text drawn with the generated fonts through the letterbox, read back from
// the frame: centring, layer order, measured width and placement on screens
// of other shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "display/letterbox.h"
#include "font_fixture.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "support/artefact.h"
#include "text/draw_text.h"

namespace {

constexpr uint32_t Background = 0x305A9A;  // a mid blue, unlike any layer colour

struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // pixels, inclusive
  bool Empty() const { return right < left; }
};

int ChannelDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    d += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
  }
  return d;
}

InkBox FindInk(const Ref<TPixmap>& frame, int threshold = 24) {
  InkBox box;
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      if (ChannelDistance(frame->ReadPixel(x, y), Background) > threshold) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

// Sets up a screen as the game does: letterboxed field, the image scale as
// the fonts' shrink and the drawing scale that makes up for it.
class TextOnScreen : public testing::Test {
 protected:
  bool Open(int width, int height) {
    CloseGraphicsMode();
    if (!OpenGraphics(width, height, 0, 60)) return false;
    ResetDrawState();
    InitLetterbox();
    SetupLetterbox(1680.0f, 1050.0f, 3);
    imageScale_ = std::min(width / 1680.0, height / 1050.0);
    const float s = imageScale_ < 1 ? static_cast<float>(1 / imageScale_) : 1.0f;
    SetScale(s, s);
    SetBlendMode(ALPHABLEND);
    const int r = (Background >> 16) & 255, g = (Background >> 8) & 255, b = Background & 255;
    SetClearColor(r, g, b);
    SetLetterboxBorderColor(r, g, b);  // only the text differs from the background
    ClearLetterboxScreen();
    return true;
  }
  void TearDown() override {
    CloseGraphicsMode();
    SetLetterboxBorderColor(0, 0, 0);
  }

  Ref<TBitmapFont> Font(const std::string& path) {
    auto font = std::make_shared<TBitmapFont>();
    font->Mini = static_cast<float>(imageScale_);
    font->Load(path, FILTEREDIMAGE);
    EXPECT_EQ(font->FontLoaded(), 1) << path;
    return font;
  }

  // Field units of a pixel edge.
  static float FieldX(float px) { return px * GetVirtualWidth() / GetGraphicsWidth() - LetterboxOffsetX; }
  static float FieldY(float py) { return py * GetVirtualHeight() / GetGraphicsHeight() - LetterboxOffsetY; }

  double imageScale_ = 1;
};

// The letters are centred; their soft shadow falls to the right of them, so
// it is left out of the measure.
TEST_F(TextOnScreen, CentredTextIsCentredOnItsPoint) {
  if (!Open(1680, 1050)) GTEST_SKIP() << "no graphics mode";
  for (const std::string& path : {SmallFontPath(), BigFontPath()}) {
    for (const std::string text : {"Kagerou", "Press Enter to Begin", "Level 7: The Mountain"}) {
      ClearLetterboxScreen();
      Ref<TBitmapFont> font = Font(path);
      font->SetDrawShadow(0);
      font->DrawCenteredText(text, 840, 400, 1);
      const InkBox ink = FindInk(ReadFramePixels());
      ASSERT_FALSE(ink.Empty()) << text;
      const int leftMargin = 840 - ink.left;
      const int rightMargin = ink.right + 1 - 840;
      EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << path << ": " << text;
    }
  }
}

TEST_F(TextOnScreen, FaceOverBorderOverShadow) {
  if (!Open(1680, 1050)) GTEST_SKIP() << "no graphics mode";
  Ref<TBitmapFont> font = Font(BigFontPath());
  font->DrawText("H", 100, 100, 1);
  const Ref<TPixmap> frame = ReadFramePixels();
  const Ref<TPixmap> face = ImagePixels(font->GetFaceImage('H'), 0);
  const Ref<TPixmap> border = ImagePixels(font->GetBorderImage('H'), 0);
  const Ref<TPixmap> shadow = ImagePixels(font->GetShadowImage('H'), 0);
  const uint32_t faceColour = face->ReadPixel(face->width / 2, face->height / 2) & 0xFFFFFF;

  int faceOnly = 0, borderOnly = 0, shadowOnly = 0;
  for (int y = 0; y < face->height; ++y) {
    for (int x = 0; x < face->width; ++x) {
      const uint32_t drawn = frame->ReadPixel(100 + x, 100 + y);
      const uint32_t fa = face->ReadPixel(x, y) >> 24, ba = border->ReadPixel(x, y) >> 24,
                     sa = shadow->ReadPixel(x, y) >> 24;
      if (fa == 255) {
        EXPECT_LE(ChannelDistance(drawn, faceColour), 3) << x << "," << y;
        ++faceOnly;
      } else if (fa == 0 && ba == 255) {
        EXPECT_LE(ChannelDistance(drawn, border->ReadPixel(x, y)), 3) << x << "," << y;
        ++borderOnly;
      } else if (fa == 0 && ba == 0 && sa > 64) {
        // The shadow darkens the background and nothing lies over it.
        EXPECT_LT(drawn & 0xFF, Background & 0xFF) << x << "," << y;
        EXPECT_GT(ChannelDistance(drawn, border->ReadPixel(x, y)), 12) << x << "," << y;
        ++shadowOnly;
      }
    }
  }
  EXPECT_GT(faceOnly, 100);
  EXPECT_GT(borderOnly, 50);
  EXPECT_GT(shadowOnly, 20);
}

// Empty columns at the left or right of a glyph picture.
int EmptyColumns(const Ref<TImage>& image, bool fromLeft) {
  const Ref<TPixmap> p = ImagePixels(image, 0);
  for (int i = 0; i < p->width; ++i) {
    const int x = fromLeft ? i : p->width - 1 - i;
    for (int y = 0; y < p->height; ++y) {
      if (p->ReadPixel(x, y) >> 24) return i;
    }
  }
  return p->width;
}

TEST_F(TextOnScreen, MeasuredWidthMatchesTheInkOnEveryScreen) {
  const std::string text = "Score: 0,012,450 In the Dojo";
  auto reference = std::make_shared<TBitmapFont>();
  reference->Mini = 1.0f;
  reference->Load(SmallFontPath(), FILTEREDIMAGE);
  ASSERT_EQ(reference->FontLoaded(), 1);
  const int leftEmpty = EmptyColumns(reference->GetBorderImage(text.front()), true);
  const int rightEmpty = EmptyColumns(reference->GetBorderImage(text.back()), false);
  const int letters = reference->GetTxtWidth(text) - leftEmpty - rightEmpty;

  // 1920 x 1200 gives the fonts a shrink above 1, 1280 x 1024 one below.
  for (const auto& [w, h] : {std::pair{1680, 1050}, std::pair{1920, 1200}, std::pair{1280, 1024}}) {
    if (!Open(w, h)) GTEST_SKIP() << "no graphics mode of " << w << " x " << h;
    Ref<TBitmapFont> font = Font(SmallFontPath());
    EXPECT_EQ(font->GetTxtWidth(text), reference->GetTxtWidth(text));
    font->SetDrawShadow(0);
    font->DrawText(text, 200, 300, 1);
    const InkBox ink = FindInk(ReadFramePixels());
    ASSERT_FALSE(ink.Empty());
    const float inkWidth = FieldX(ink.right + 1.0f) - FieldX(static_cast<float>(ink.left));
    EXPECT_NEAR(inkWidth, letters, 2.5f) << w << " x " << h;
    EXPECT_NEAR(FieldX(static_cast<float>(ink.left)), 200 + leftEmpty, 2.0f) << w << " x " << h;
  }
}

TEST_F(TextOnScreen, TextLandsOnTheSameFieldPositionOnWideAndTallScreens) {
  struct Placed {
    float left, top, right, bottom;
  };
  std::vector<Placed> placed;
  for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 1024}}) {
    if (!Open(w, h)) GTEST_SKIP() << "no graphics mode of " << w << " x " << h;
    Font(BigFontPath())->DrawText("Ninja", 600, 500, 1);
    const InkBox ink = FindInk(ReadFramePixels());
    ASSERT_FALSE(ink.Empty());
    placed.push_back({FieldX(static_cast<float>(ink.left)), FieldY(static_cast<float>(ink.top)),
                      FieldX(ink.right + 1.0f), FieldY(ink.bottom + 1.0f)});
  }
  EXPECT_NEAR(placed[0].left, placed[1].left, 2.0f);
  EXPECT_NEAR(placed[0].top, placed[1].top, 2.0f);
  EXPECT_NEAR(placed[0].right, placed[1].right, 3.0f);
  EXPECT_NEAR(placed[0].bottom, placed[1].bottom, 3.0f);
}

TEST_F(TextOnScreen, PixelRoundingPutsGlyphsOnWholeScreenPixels) {
  if (!Open(1920, 1080)) GTEST_SKIP() << "no graphics mode";
  FontFileBuilder file;
  file.Record('A', "FACE", SolidPng(10, 10, 0xFFFFFFFF), {0, 0, 10, 10, 10});
  auto font = std::make_shared<TBitmapFont>();
  font->Mini = 1.0f;
  font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE);

  // Pixels of a row that are neither white nor background: partly covered.
  auto partlyCovered = [](const Ref<TPixmap>& frame, int y) {
    int n = 0;
    for (int x = 90; x < 140; ++x) {
      const uint32_t p = frame->ReadPixel(x, y) & 0xFFFFFF;
      if (p != 0xFFFFFF && p != Background) ++n;
    }
    return n;
  };

  font->PhisicalPixelRounding = 1;
  font->DrawText("AA", 10.3f, 20.2f, 1);
  const Ref<TPixmap> frame = ReadFramePixels();
  EXPECT_EQ(partlyCovered(frame, 25), 0);
  // Field x 10.3 is 103.63 units from the screen's edge: pixel 106.6, so
  // the glyphs start on pixel 107, 10 pixels each; the bar does not shift them.
  EXPECT_EQ(frame->ReadPixel(106, 25) & 0xFFFFFF, Background);
  EXPECT_EQ(frame->ReadPixel(107, 25) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(frame->ReadPixel(126, 25) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(frame->ReadPixel(127, 25) & 0xFFFFFF, Background);
  EXPECT_EQ(frame->ReadPixel(110, 20) & 0xFFFFFF, Background);
  EXPECT_EQ(frame->ReadPixel(110, 21) & 0xFFFFFF, 0xFFFFFFu);
  // The drawing space, origin, viewport and scale are put back.
  EXPECT_NEAR(GetVirtualWidth(), 1866.6666f, 1e-3);
  float ox, oy;
  GetOrigin(ox, oy);
  EXPECT_FLOAT_EQ(ox, LetterboxOffsetX);
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  EXPECT_EQ(vx, 93);
  EXPECT_EQ(vw, 1680);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(sy, 1.0f);
}

// On a screen half the field's size the pictures are shrunk by Mini at load
// and the drawing scale makes up for it; a rounded glyph comes out the size
// of an unrounded one, and where the pen puts the next one.
TEST_F(TextOnScreen, PixelRoundedGlyphsAreShrunkOnceOnASmallScreen) {
  if (!Open(840, 525)) GTEST_SKIP() << "no graphics mode";
  FontFileBuilder file;
  file.Record('A', "FACE", SolidPng(28, 28, 0xFFFFFFFF), {0, 0, 28, 28, 28});
  for (int rounding : {0, 1}) {
    SCOPED_TRACE(rounding);
    ClearLetterboxScreen();
    auto font = std::make_shared<TBitmapFont>();
    font->Mini = 0.5f;
    font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE);
    font->PhisicalPixelRounding = rounding;
    font->DrawText("AA", 200, 200, 1);
    const InkBox ink = FindInk(ReadFramePixels());
    ASSERT_FALSE(ink.Empty());
    // 28 glyph pixels are 28 field units, 14 screen pixels: two glyphs side by side.
    EXPECT_NEAR(ink.right + 1 - ink.left, 28, 1);
    EXPECT_NEAR(ink.bottom + 1 - ink.top, 14, 1);
    EXPECT_NEAR(ink.left, 100, 1);
  }
}

// A picture of both fonts for a person to look at.
TEST_F(TextOnScreen, SampleLinesArtefact) {
  if (!Open(1680, 1050)) GTEST_SKIP() << "no graphics mode";
  Font(BigFontPath())->DrawCenteredText("Kagerou", 840, 60, 1);
  Font(BigFontPath())->DrawText("Press Enter to Begin", 300, 220, 1);
  Ref<TBitmapFont> small = Font(SmallFontPath());
  small->DrawText("The quick brown fox jumps over the lazy dog.", 60, 420, 1);
  small->DrawText("0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", 60, 480, 1);
  small->DrawText("Score: 0,012,450   In the Dojo   03/10   01:59", 60, 540, 1);
  Font(BigFontPath())->DrawText("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz", 60, 640, 1);

  EXPECT_TRUE(SaveArtefact(ReadFramePixels(), "text_sample_lines"));
}

// The texts of a few screens at their places, over stand-ins for the panels
// they sit in, to see that the fonts' sizes suit the layouts.
TEST_F(TextOnScreen, ScreenLayoutsArtefact) {
  if (!Open(1680, 1050)) GTEST_SKIP() << "no graphics mode";
  Ref<TBitmapFont> small = Font(SmallFontPath());
  Ref<TBitmapFont> big = Font(BigFontPath());

  big->DrawText("Kagerou", 460, 5, 1);
  small->DrawCenteredText("\"Player One\"", 840, 150, 1);
  for (int row = 0; row < 3; ++row) {
    const float y = 315 + 50 * row;
    SetColor(196, 221, 255);
    SetAlpha(row == 1 ? 0.5f : 0.0f);
    DrawRect(181, y + 8, 1317, 50);
    SetColor(255, 255, 255);
    SetAlpha(1);
    small->DrawText("0" + std::to_string(row + 1) + ": Player", 185, y, 1);
    small->DrawText("07", 895, y, 1);
    small->DrawText("0,012,450", 1265, y, 1);
  }
  big->DrawText("Level Complete!", 530, 500, 1);
  small->DrawText("Press 'space' for next Level!", 565, 615, 1);

  SetColor(60, 40, 30);
  DrawRect(0, 900, 1680, 150);
  SetColor(255, 255, 255);
  small->DrawText("In the Dojo", 920, 920, 1);
  small->DrawText("3/10", 990, 970, 1);
  small->DrawText("01:59", 1398, 942, 1);
  small->DrawText("Score: 0,012,450", 1300, 10, 1);

  EXPECT_TRUE(SaveArtefact(ReadFramePixels(), "text_screen_layouts"));
}

}  // namespace

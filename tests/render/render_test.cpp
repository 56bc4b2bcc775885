// Drawing into a real back buffer on the offscreen driver and reading it back.
#include <chrono>
#include "render_fixture.h"

TEST_F(RenderTest, BlendModesTintAndAlpha) {
  const struct {
    const char* name;
    int blend;
    int r, g, b;    // tint
    float alpha;
    uint32_t picture;
    int er, eg, eb; // expected over a background of (200, 100, 50)
  } cases[] = {
      {"alpha", ALPHABLEND, 255, 255, 255, 0.5f, 0xFFFFFFFF, 228, 178, 153},
      {"alpha of the picture", ALPHABLEND, 255, 255, 255, 1, 0x80000000, 100, 50, 25},
      {"solid ignores alpha", SOLIDBLEND, 255, 255, 255, 0.25f, 0xFF0000FF, 0, 0, 255},
      {"tint", SOLIDBLEND, 255, 0, 128, 1, 0xFFFFFFFF, 255, 0, 128},
      {"light adds", LIGHTBLEND, 255, 255, 255, 0.5f, 0xFF0080FF, 200, 164, 178},
      {"no alpha shows nothing", ALPHABLEND, 255, 255, 255, 0, 0xFFFFFFFF, 200, 100, 50},
      {"light at no alpha adds nothing", LIGHTBLEND, 255, 255, 255, 0.001f, 0xFFFFFFFF, 200, 100, 50},
      {"shade multiplies", SHADEBLEND, 255, 255, 255, 1, 0xFF808080, 100, 50, 25},
      {"mask hides faint pixels", MASKBLEND, 255, 255, 255, 0.5f, 0x40FFFFFF, 200, 100, 50},
      {"mask shows the rest whole", MASKBLEND, 255, 255, 255, 0.5f, 0xC0FFFFFF, 255, 255, 255},
  };
  // Upright pictures take the rotating blit, turned ones in uneven units the
  // general triangles: both must blend alike.
  for (const float rotation : {0.0f, 90.0f}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", rotation " << rotation);
      ResetDrawState();
      SetVirtualResolution(kWidth / 2, kHeight);  // 2 pixels per unit across
      SetClearColor(200, 100, 50);
      ClearScreen();
      SetBlendMode(c.blend);
      SetColor(c.r, c.g, c.b);
      SetAlpha(c.alpha);
      SetRotation(rotation);
      Ref<TImage> picture = Solid(20, 20, c.picture);
      CentreImageHandle(picture);
      DrawImage(picture, 20, 20);  // pixels x 20..60, y 10..30
      const Ref<TPixmap> frame = ReadFramePixels();
      EXPECT_TRUE(PixelIs(frame, 40, 20, c.er, c.eg, c.eb));
      EXPECT_TRUE(PixelIs(frame, 64, 20, 200, 100, 50));  // outside the picture
      EXPECT_TRUE(PixelIs(frame, 40, 33, 200, 100, 50));
    }
  }
}

// An opaque picture at full alpha may be copied rather than blended; what
// shows must not change: the tint, blending again at half alpha, the corners
// of a turned picture, and a single see-through pixel.
TEST_F(RenderTest, OpaquePicturesDrawAsBlended) {
  Ref<TImage> white = Solid(20, 20, 0xFFFFFFFF);
  CentreImageHandle(white);
  auto holed = std::make_shared<TPixmap>(20, 20);
  std::fill(holed->pixels.begin(), holed->pixels.end(), 0xFFFFFFFFu);
  holed->WritePixel(10, 10, 0x00FFFFFFu);
  Ref<TImage> hole = LoadImage(holed, 0);
  CentreImageHandle(hole);
  const struct {
    const char* name;
    Ref<TImage> picture;
    int r, g, b;
    float alpha, rotation;
    int x, y;        // pixel looked at; the picture covers 70..90 x 50..70
    int er, eg, eb;  // over a background of (200, 100, 50)
  } cases[] = {
      {"whole", white, 255, 255, 255, 1, 0, 80, 60, 255, 255, 255},
      {"tinted", white, 255, 0, 128, 1, 0, 80, 60, 255, 0, 128},
      {"half alpha after a whole draw", white, 255, 255, 255, 0.5f, 0, 80, 60, 228, 178, 153},
      {"turned: the corner of its box", white, 255, 255, 255, 1, 45, 71, 51, 200, 100, 50},
      {"turned: its middle", white, 255, 255, 255, 1, 45, 80, 60, 255, 255, 255},
      {"one see-through pixel", hole, 255, 255, 255, 1, 0, 80, 60, 200, 100, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDrawState();
    SetClearColor(200, 100, 50);
    ClearScreen();
    SetBlendMode(ALPHABLEND);
    SetColor(c.r, c.g, c.b);
    SetAlpha(c.alpha);
    SetRotation(c.rotation);
    DrawImage(c.picture, 80, 60);
    const Ref<TPixmap> frame = ReadFramePixels();
    EXPECT_TRUE(PixelIs(frame, c.x, c.y, c.er, c.eg, c.eb));
    EXPECT_TRUE(PixelIs(frame, 95, 60, 200, 100, 50));  // beside it
  }
}

TEST_F(RenderTest, ImageTurnsClockwiseAboutCentredHandle) {
  Ref<TImage> image = RedGreen(40, 10);
  CentreImageHandle(image);
  SetRotation(90);
  DrawImage(image, 80, 60);
  const Ref<TPixmap> frame = ReadFramePixels();
  SaveArtefact(frame, "render_rotated");
  EXPECT_TRUE(PixelIs(frame, 80, 50, 255, 0, 0));  // the left half now points up
  EXPECT_TRUE(PixelIs(frame, 80, 70, 0, 255, 0));
  EXPECT_TRUE(PixelIs(frame, 65, 60, 0, 0, 0));    // where it lay before turning
  EXPECT_TRUE(PixelIs(frame, 80, 82, 0, 0, 0));
}

TEST_F(RenderTest, NegativeScaleMirrorsAboutHandle) {
  Ref<TImage> image = RedGreen(40, 10);  // handle top-left
  SetScale(-1, 2);
  DrawImage(image, 80, 20);
  const Ref<TPixmap> frame = ReadFramePixels();
  EXPECT_TRUE(PixelIs(frame, 75, 35, 255, 0, 0));  // left half now right of the middle
  EXPECT_TRUE(PixelIs(frame, 45, 35, 0, 255, 0));
  EXPECT_TRUE(PixelIs(frame, 85, 25, 0, 0, 0));
  EXPECT_TRUE(PixelIs(frame, 60, 42, 0, 0, 0));  // 10 high, doubled: rows 20 to 39
}

TEST_F(RenderTest, VirtualResolutionStretchesEachAxisApart) {
  SetVirtualResolution(80, 240);  // 2 pixels per unit across, half a pixel down
  SetColor(255, 255, 0);
  DrawRect(10, 40, 20, 40);  // pixels x 20..60, y 20..40
  Ref<TImage> bar = Solid(20, 4, 0xFFFFFFFF);
  CentreImageHandle(bar);
  SetRotation(90);           // turning in stretched units: pixels x 76..84, y 55..65
  SetBlendMode(ALPHABLEND);  // tint and alpha hold on this path too
  SetColor(0, 255, 255);
  SetAlpha(0.5f);
  DrawImage(bar, 40, 120);
  const Ref<TPixmap> frame = ReadFramePixels();
  SaveArtefact(frame, "render_virtual");
  EXPECT_TRUE(PixelIs(frame, 22, 22, 255, 255, 0));
  EXPECT_TRUE(PixelIs(frame, 58, 38, 255, 255, 0));
  EXPECT_TRUE(PixelIs(frame, 62, 30, 0, 0, 0));
  EXPECT_TRUE(PixelIs(frame, 40, 42, 0, 0, 0));
  EXPECT_TRUE(PixelIs(frame, 80, 60, 0, 128, 128));
  EXPECT_TRUE(PixelIs(frame, 80, 52, 0, 0, 0));
  EXPECT_TRUE(PixelIs(frame, 72, 60, 0, 0, 0));
}

TEST_F(RenderTest, ViewportIsAbsoluteWhileOriginMovesDrawing) {
  SetOrigin(50, 0);
  SetViewport(0, 0, 60, 120);
  SetColor(0, 0, 255);
  DrawRect(0, 0, 100, 100);  // lands at x 50..150, clipped at 60
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(w, 60);
  const Ref<TPixmap> frame = ReadFramePixels();
  EXPECT_TRUE(PixelIs(frame, 52, 50, 0, 0, 255));
  EXPECT_TRUE(PixelIs(frame, 58, 50, 0, 0, 255));
  EXPECT_TRUE(PixelIs(frame, 62, 50, 0, 0, 0));
  EXPECT_TRUE(PixelIs(frame, 45, 50, 0, 0, 0));
}

TEST_F(RenderTest, ClearScreenFillsOnlyTheViewport) {
  SetVirtualResolution(80, 60);  // 2 pixels per unit
  SetClearColor(0, 255, 0);
  SetViewport(10, 10, 20, 20);   // pixels 20..60
  ClearScreen();
  int r, g, b;
  GetClearColor(r, g, b);
  EXPECT_EQ(g, 255);
  const Ref<TPixmap> frame = ReadFramePixels();
  EXPECT_TRUE(PixelIs(frame, 21, 21, 0, 255, 0));
  EXPECT_TRUE(PixelIs(frame, 58, 58, 0, 255, 0));
  EXPECT_TRUE(PixelIs(frame, 18, 30, 0, 0, 0));
  EXPECT_TRUE(PixelIs(frame, 30, 62, 0, 0, 0));

  SetViewport(0, 0, 0, 0);  // an empty viewport draws and clears nothing
  SetClearColor(255, 0, 0);
  ClearScreen();
  EXPECT_TRUE(PixelIs(ReadFramePixels(), 30, 30, 0, 255, 0));
}

TEST_F(RenderTest, StartStateAndWholeSpaceViewport) {
  int r, g, b, x, y, w, h;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetBlendMode(), SOLIDBLEND);
  EXPECT_EQ(GetVirtualWidth(), kWidth);
  SetVirtualResolution(1680, 1050);
  GetViewport(x, y, w, h);  // never set: it follows the whole space
  EXPECT_EQ(w, 1680);
  EXPECT_EQ(h, 1050);
  SetAlpha(3);
  EXPECT_EQ(GetAlpha(), 1.0f);
  SetAlpha(-1);
  EXPECT_EQ(GetAlpha(), 0.0f);
}

// Pictures may be loaded before any mode and outlive a mode change.
TEST_F(RenderTest, TexturesAreMadeAgainForANewMode) {
  Ref<TImage> image = Solid(10, 10, 0xFFFF00FF);
  DrawImage(image, 0, 0);
  EXPECT_TRUE(PixelIs(ReadFramePixels(), 5, 5, 255, 0, 255));
  CloseGraphicsMode();
  ASSERT_TRUE(OpenGraphics(kWidth, kHeight, 0, 60, 0));
  DrawImage(image, 20, 0);
  EXPECT_TRUE(PixelIs(ReadFramePixels(), 25, 5, 255, 0, 255));
  DrawImage(nullptr, 0, 0);  // a null image draws nothing
  DrawImage(image, 0, 0, 3);
}

TEST_F(RenderTest, DrawsTheFrameAsked) {
  auto first = std::make_shared<TPixmap>(8, 8), second = std::make_shared<TPixmap>(8, 8);
  std::fill(first->pixels.begin(), first->pixels.end(), 0xFFFF0000u);
  std::fill(second->pixels.begin(), second->pixels.end(), 0xFF0000FFu);
  Ref<TImage> image = CreateImageFromPixmaps({first, second}, 0);
  DrawImage(image, 0, 0, 1);
  DrawImage(image, 10, 0, 0);
  const Ref<TPixmap> frame = ReadFramePixels();
  EXPECT_TRUE(PixelIs(frame, 4, 4, 0, 0, 255));
  EXPECT_TRUE(PixelIs(frame, 14, 4, 255, 0, 0));
}

TEST_F(RenderTest, ShapesAndPlainText) {
  SetColor(255, 255, 255);
  DrawLine(10, 100, 50, 100);
  PlotPoint(5, 5);
  DrawOval(100, 10, 40, 20);
  DrawPlainText("HI 42", 10, 40);
  const Ref<TPixmap> frame = ReadFramePixels();
  SaveArtefact(frame, "render_shapes");
  EXPECT_TRUE(PixelIs(frame, 30, 100, 255, 255, 255));
  EXPECT_TRUE(PixelIs(frame, 5, 5, 255, 255, 255));
  EXPECT_TRUE(PixelIs(frame, 120, 20, 255, 255, 255));  // the oval's centre
  EXPECT_TRUE(PixelIs(frame, 101, 11, 0, 0, 0));        // its bounding box's corner
  int lit = 0;
  for (int y = 40; y < 47; ++y)
    for (int x = 10; x < 40; ++x) lit += (frame->ReadPixel(x, y) & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 20);
  EXPECT_TRUE(PixelIs(frame, 10, 40, 255, 255, 255));  // H's top-left pixel
  EXPECT_TRUE(PixelIs(frame, 11, 40, 0, 0, 0));
}

// A picture blown up far past the screen (a spark flying into the viewer)
// still fills what it covers, quickly, and one placed off the clip draws nothing.
TEST_F(RenderTest, HugelyEnlargedPicturesFillOnlyWhatShows) {
  const float kHugeScale = 4000;
  auto image = RedGreen(16, 16);
  CentreImageHandle(image);
  SetClearColor(0, 0, 255);
  ClearScreen();
  SetRotation(30);
  SetScale(kHugeScale, kHugeScale);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) DrawImage(image, kWidth / 2.0f, kHeight / 2.0f);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  SetScale(1, 1);
  SetRotation(0);
  DrawImage(image, -500, -500);  // wholly outside
  auto frame = ReadFramePixels();
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 2000);
  // The centre sits on the red-green seam turned by 30 degrees: left of it red, right green.
  EXPECT_TRUE(PixelIs(frame, 10, kHeight / 2, 255, 0, 0));
  EXPECT_TRUE(PixelIs(frame, kWidth - 10, kHeight / 2, 0, 255, 0));
}

// Only a draw that replaces every pixel of the viewport may stand in for a clear.
TEST_F(RenderTest, ImageCoversViewportOnlyWhenEveryPixelIsReplaced) {
  const struct {
    const char* name;
    int w, h;
    uint32_t picture;
    float x, y, alpha, rotation, scale;
    int blend;
    bool drawnBefore, covers;
  } cases[] = {
      {"opaque over it all", kWidth, kHeight, 0xFF102030, 0, 0, 1, 0, 1, ALPHABLEND, true, true},
      {"larger, hanging over", kWidth + 10, kHeight + 10, 0xFF102030, -5, -5, 1, 0, 1, ALPHABLEND, true, true},
      {"solid ignores alpha", kWidth, kHeight, 0xFF102030, 0, 0, 0.5f, 0, 1, SOLIDBLEND, true, true},
      {"not drawn before", kWidth, kHeight, 0xFF102030, 0, 0, 1, 0, 1, ALPHABLEND, false, false},
      {"see-through picture", kWidth, kHeight, 0x80102030, 0, 0, 1, 0, 1, ALPHABLEND, true, false},
      {"half alpha", kWidth, kHeight, 0xFF102030, 0, 0, 0.5f, 0, 1, ALPHABLEND, true, false},
      {"added light", kWidth, kHeight, 0xFF102030, 0, 0, 1, 0, 1, LIGHTBLEND, true, false},
      {"short of the right edge", kWidth - 1, kHeight, 0xFF102030, 0, 0, 1, 0, 1, ALPHABLEND, true, false},
      {"half a pixel in", kWidth + 1, kHeight + 1, 0xFF102030, -0.5f, -0.5f, 1, 0, 1, ALPHABLEND, true, false},
      {"turned", kWidth * 2, kHeight * 2, 0xFF102030, -40, -60, 1, 1, 1, ALPHABLEND, true, false},
      {"scaled to fractions", kWidth, kHeight, 0xFF102030, 0, 0, 1, 0, 1.005f, ALPHABLEND, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDrawState();
    Ref<TImage> picture = Solid(c.w, c.h, c.picture);
    if (c.drawnBefore) DrawImage(picture, -1000, -1000);  // makes its texture, draws nothing
    SetBlendMode(c.blend);
    SetAlpha(c.alpha);
    SetRotation(c.rotation);
    SetScale(c.scale, c.scale);
    EXPECT_EQ(ImageCoversViewport(picture, c.x, c.y), c.covers);
  }
}

// A filtered picture drawn enlarged or shrunk, upright and inside the clip, is
// stretched once and kept: each draw must still land where and as large as
// asked, and a new size must not show the old one.
TEST_F(RenderTest, StretchedPicturesKeepTheirPlaceAndSize) {
  auto p = std::make_shared<TPixmap>(10, 10);
  std::fill(p->pixels.begin(), p->pixels.end(), 0xFF2080C0u);
  Ref<TImage> picture = LoadImage(p, FILTEREDIMAGE);
  const struct {
    float scaleX, scaleY, x, y, alpha;
    int left, top, right, bottom;  // the pixels covered, edges included
  } cases[] = {
      {3, 2, 10, 10, 1, 10, 10, 39, 29},
      {3, 2, 10, 10, 1, 10, 10, 39, 29},  // the kept one again
      {4.2f, 0.6f, 20.5f, 40.3f, 1, 20, 40, 61, 45},
      {0.5f, 0.5f, 0, 0, 1, 0, 0, 4, 4},
      {2, 2, 100, 50, 0.5f, 100, 50, 119, 69},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scaleX << " x " << c.scaleY << " at " << c.x << ", " << c.y);
    ResetDrawState();
    SetClearColor(200, 100, 50);
    ClearScreen();
    SetBlendMode(ALPHABLEND);
    SetAlpha(c.alpha);
    SetScale(c.scaleX, c.scaleY);
    DrawImage(picture, c.x, c.y);
    const Ref<TPixmap> frame = ReadFramePixels();
    const int r = c.alpha == 1 ? 0x20 : 116, g = c.alpha == 1 ? 0x80 : 114, b = c.alpha == 1 ? 0xC0 : 121;
    // Inside, the edges are blends of the picture and the see-through rim the filter reads beyond it.
    EXPECT_TRUE(PixelIs(frame, (c.left + c.right) / 2, (c.top + c.bottom) / 2, r, g, b));
    EXPECT_TRUE(PixelIs(frame, c.right + 1, (c.top + c.bottom) / 2, 200, 100, 50));
    EXPECT_TRUE(PixelIs(frame, (c.left + c.right) / 2, c.bottom + 1, 200, 100, 50));
    if (c.left > 0) {
      EXPECT_TRUE(PixelIs(frame, c.left - 1, (c.top + c.bottom) / 2, 200, 100, 50));
    }
    if (c.top > 0) {
      EXPECT_TRUE(PixelIs(frame, (c.left + c.right) / 2, c.top - 1, 200, 100, 50));
    }
    EXPECT_FALSE(PixelIs(frame, c.right, c.bottom, 200, 100, 50, 0));
    EXPECT_FALSE(PixelIs(frame, c.left, c.top, 200, 100, 50, 0));
  }
}

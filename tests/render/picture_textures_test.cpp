// Opaque pictures take the window's pixel format on the software renderer;
// every way of drawing one must give the very pixels the ARGB8888 texture
// gave: copied, blended, added, tinted, turned, mirrored, enlarged, shrunk,
// and cut by the viewport or the window's edge.
#include "render_fixture.h"

#include "platform/graphics.h"

namespace {

// A picture with detail in every channel, so filtering shows.
Ref<TImage> Opaque(int w, int h, int flags) {
  auto p = std::make_shared<TPixmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p->WritePixel(x, y, 0xFF000000u | static_cast<uint32_t>((x * 37) & 0xFF) << 16 |
                              static_cast<uint32_t>((y * 53) & 0xFF) << 8 | static_cast<uint32_t>((x * y) & 0xFF));
  return LoadImage(p, flags);
}

struct Draw {
  const char* name;
  int blend;
  float alpha;
  int r, g, b;
  float scaleX, scaleY, rotation;
  float x, y;
  bool viewport;
};

// Draws the picture the same way into a fresh mode (so fresh textures) of
// the given texture format, and returns the frame.
constexpr int kWidth = 160, kHeight = 120;  // the fixture's window

Ref<TPixmap> DrawnWith(int windowFormat, const Draw& d, int flags) {
  SetDrawingShortcuts(windowFormat);
  if (!OpenGraphics(kWidth, kHeight, 0, 60, 0)) return nullptr;
  ResetDrawState();
  SetVirtualResolution(kWidth * 0.875f, kHeight * 0.875f);  // 8 pixels for 7 units
  SetClearColor(200, 100, 50);
  ClearScreen();
  if (d.viewport) SetViewport(13, 9, 91, 70);
  SetBlendMode(d.blend);
  SetAlpha(d.alpha);
  SetColor(d.r, d.g, d.b);
  SetScale(d.scaleX, d.scaleY);
  SetRotation(d.rotation);
  Ref<TImage> picture = Opaque(41, 29, flags);
  CentreImageHandle(picture);
  // Twice: the second draw meets textures made by the first (stretched ones too).
  DrawImage(picture, d.x, d.y);
  DrawImage(picture, d.x + 3.3f, d.y + 2.1f);
  return ReadFramePixels();
}

}  // namespace

TEST_F(RenderTest, OpaquePicturesInWindowFormatDrawTheSamePixels) {
  const Draw draws[] = {
      {"copied", ALPHABLEND, 1, 255, 255, 255, 1, 1, 0, 50, 40, false},
      {"copied, enlarged", ALPHABLEND, 1, 255, 255, 255, 1.3f, 1.7f, 0, 50, 40, false},
      {"copied, shrunk", ALPHABLEND, 1, 255, 255, 255, 0.6f, 0.45f, 0, 50, 40, false},
      {"enlarged across the viewport's edge", ALPHABLEND, 1, 255, 255, 255, 1.5f, 1.5f, 0, 20, 15, true},
      {"enlarged across the window's edge", ALPHABLEND, 1, 255, 255, 255, 1.5f, 1.5f, 0, 5, 100, false},
      {"at half alpha", ALPHABLEND, 0.5f, 255, 255, 255, 1, 1, 0, 50, 40, false},
      {"at half alpha, enlarged", ALPHABLEND, 0.37f, 255, 255, 255, 1.2f, 1.2f, 0, 50, 40, true},
      {"tinted", ALPHABLEND, 1, 255, 128, 40, 1, 1, 0, 50, 40, false},
      {"added", LIGHTBLEND, 0.6f, 255, 255, 255, 1, 1, 0, 50, 40, false},
      {"added, enlarged", LIGHTBLEND, 0.8f, 200, 255, 90, 1.4f, 1.1f, 0, 50, 40, true},
      {"multiplied", SHADEBLEND, 1, 255, 255, 255, 1, 1, 0, 50, 40, false},
      {"solid", SOLIDBLEND, 0.3f, 255, 255, 255, 1.1f, 1, 0, 50, 40, false},
      {"masked", MASKBLEND, 1, 255, 255, 255, 1, 1, 0, 50, 40, false},
      {"turned", ALPHABLEND, 1, 255, 255, 255, 1, 1, 33, 50, 40, false},
      {"turned a quarter", ALPHABLEND, 0.7f, 255, 255, 255, 1.2f, 1.2f, 90, 50, 40, true},
      {"mirrored", ALPHABLEND, 1, 255, 255, 255, -1, 1, 0, 50, 40, false},
      {"mirrored, enlarged, added", LIGHTBLEND, 0.5f, 255, 255, 255, -1.3f, -1.2f, 0, 50, 40, false},
      {"far larger than the window", ALPHABLEND, 1, 255, 255, 255, 9, 9, 10, 50, 40, false},
  };
  for (const int flags : {static_cast<int>(FILTEREDIMAGE), 0}) {
    for (const Draw& d : draws) {
      SCOPED_TRACE(testing::Message() << d.name << (flags ? ", filtered" : ", unfiltered"));
      const Ref<TPixmap> before = DrawnWith(0, d, flags);
      const Ref<TPixmap> after = DrawnWith(1, d, flags);
      ASSERT_TRUE(before && after);
      int differing = 0;
      for (size_t i = 0; i < before->pixels.size(); ++i) differing += before->pixels[i] != after->pixels[i];
      EXPECT_EQ(differing, 0);
    }
  }
  SetDrawingShortcuts(1);
}

// Enlarged and shrunk pictures cut by the viewport are stretched once, cut as
// the renderer cuts them: placements all over the viewport's edges.
TEST_F(RenderTest, PicturesCutByTheViewportDrawTheSamePixels) {
  int differingDraws = 0;
  for (int i = 0; i < 80; ++i) {
    const float scale = 0.55f + 0.023f * static_cast<float>((i * 7) % 60);
    const float x = 2.0f + 1.37f * static_cast<float>((i * 11) % 97);
    const float y = 1.0f + 1.13f * static_cast<float>((i * 13) % 89);
    const float alpha = i % 3 == 0 ? 0.6f : 1.0f;
    const int blend = i % 4 == 1 ? LIGHTBLEND : ALPHABLEND;
    const Draw d{"", blend, alpha, 255, 255, 255, scale, scale * (i % 2 ? 1.0f : 1.21f), 0, x, y, true};
    const Ref<TPixmap> before = DrawnWith(0, d, FILTEREDIMAGE);
    const Ref<TPixmap> after = DrawnWith(1, d, FILTEREDIMAGE);
    ASSERT_TRUE(before && after);
    if (before->pixels != after->pixels) {
      ++differingDraws;
      ADD_FAILURE() << "scale " << scale << " at " << x << ", " << y << " blend " << blend << " alpha " << alpha;
    }
  }
  EXPECT_EQ(differingDraws, 0);
  SetDrawingShortcuts(1);
}

// Drawn by the software renderer, a picture's pixels live in its texture
// alone until something reads them: then they read exactly as loaded, and
// the copy stays. A mode that closes hands them back first.
TEST_F(RenderTest, FramePixelsLiveInTheTextureUntilRead) {
  auto seeThrough = std::make_shared<TPixmap>(7, 5);
  for (size_t i = 0; i < seeThrough->pixels.size(); ++i) seeThrough->pixels[i] = 0x01020304u * static_cast<uint32_t>(i);
  for (const Ref<TImage>& picture : {Opaque(9, 6, FILTEREDIMAGE), LoadImage(seeThrough, 0)}) {
    const std::vector<uint32_t> loaded = picture->pixmaps[0]->pixels;
    DrawImage(picture, 10, 10);
    EXPECT_FALSE(picture->pixmaps[0]) << "the copy beside the texture is kept";
    const Ref<TPixmap> read = ImagePixels(picture, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, loaded);
    EXPECT_EQ(picture->pixmaps[0], read);  // kept from now on
  }
  // The pixel test reads them too.
  Ref<TImage> a = Opaque(8, 8, 0), b = Opaque(8, 8, 0);
  DrawImage(a, 0, 0);
  DrawImage(b, 0, 0);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 0, b, 4, 4, 0), 1);
  EXPECT_EQ(ImagesOverlap(a, 0, 0, 0, b, 9, 0, 0), 0);

  Ref<TImage> drawn = Opaque(12, 10, FILTEREDIMAGE);
  const std::vector<uint32_t> loaded = drawn->pixmaps[0]->pixels;
  ResetDrawState();
  SetClearColor(0, 0, 0);
  ClearScreen();
  DrawImage(drawn, 0, 0);
  const Ref<TPixmap> first = ReadFramePixels();
  ASSERT_FALSE(drawn->pixmaps[0]);
  CloseGraphicsMode();
  ASSERT_TRUE(drawn->pixmaps[0]);
  EXPECT_EQ(drawn->pixmaps[0]->pixels, loaded);
  ASSERT_TRUE(OpenGraphics(kWidth, kHeight, 0, 60, 0));
  ResetDrawState();
  ClearScreen();
  DrawImage(drawn, 0, 0);
  EXPECT_EQ(ReadFramePixels()->pixels, first->pixels);
}

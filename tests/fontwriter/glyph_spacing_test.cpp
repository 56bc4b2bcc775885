// The written fonts space their letters as the typeface does: each glyph is
// drawn alone within its text through the game's text drawing, and where its
// ink lands is held against FreeType's own layout of the same letters
// (advances and bearings; the font file holds no kerning pairs).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "text/bitmap_font.h"
#include "text/draw_text.h"

namespace {

constexpr int kWidth = 1600, kHeight = 160;
constexpr int kInk = 128;  // coverage that counts as ink, in the drawing and in FreeType's bitmaps

// Draws only the face glyph at one place of the text, the pen still moving
// over the others.
class OnlyOneGlyph : public iTextRendererFXBase {
 public:
  explicit OnlyOneGlyph(int keep) : keep_(keep) {}
  int DrawFaceChar(const Ref<TDrawCharAction>& a) override {
    a->Handled = seen_++ != keep_;
    return 0;
  }

 private:
  int keep_, seen_ = 0;
};

// The typeface at a pixel size, as FreeType lays it out.
class Typeface {
 public:
  explicit Typeface(int pixels) {
    ok_ = FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, KAGEROU_FONT_FACE, 0, &face_) == 0 &&
          FT_Set_Pixel_Sizes(face_, 0, pixels) == 0;
  }
  ~Typeface() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  bool Ok() const { return ok_; }
  int Advance(char c) {
    Load(c);
    return static_cast<int>(face_->glyph->advance.x >> 6);
  }
  // First column of ink from the pen; none when the glyph has no ink.
  std::optional<int> InkLeft(char c) {
    Load(c);
    const FT_Bitmap& b = face_->glyph->bitmap;
    for (unsigned x = 0; x < b.width; ++x) {
      for (unsigned y = 0; y < b.rows; ++y) {
        if (b.buffer[y * b.pitch + x] >= kInk) return face_->glyph->bitmap_left + static_cast<int>(x);
      }
    }
    return std::nullopt;
  }

 private:
  void Load(char c) { FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER); }
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  bool ok_ = false;
};

// First column of the frame where the face's red channel shows ink.
std::optional<int> DrawnInkLeft(const Ref<TPixmap>& frame) {
  for (int x = 0; x < frame->width; ++x) {
    for (int y = 0; y < frame->height; ++y) {
      if (((frame->ReadPixel(x, y) >> 16) & 255) >= kInk) return x;
    }
  }
  return std::nullopt;
}

struct FontCase {
  const char* file;
  int pixels;
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.file << " at " << c.pixels << " px"; }

class GlyphSpacing : public testing::TestWithParam<FontCase> {
 protected:
  void TearDown() override { CloseGraphicsMode(); }
};

TEST_P(GlyphSpacing, LettersSitWhereTheTypefacePutsThem) {
  if (!OpenGraphics(kWidth, kHeight, 0, 60)) GTEST_SKIP() << "no graphics mode";
  ResetDrawState();
  SetVirtualResolution(kWidth, kHeight);
  SetBlendMode(ALPHABLEND);
  SetClearColor(0, 0, 0);

  Typeface typeface(GetParam().pixels);
  ASSERT_TRUE(typeface.Ok()) << KAGEROU_FONT_FACE;
  auto font = std::make_shared<TBitmapFont>();
  font->Mini = 1.0f;
  font->Load(std::string(KAGEROU_CONTENT_DIR "/Extras/") + GetParam().file, FILTEREDIMAGE);
  ASSERT_EQ(font->FontLoaded(), 1);
  font->SetDrawShadow(0);
  font->SetDrawBorder(0);

  const std::vector<std::string> texts = {
      "Ninja", "In the Dojo", "Kagerou", "Level Complete!", "Press Enter to Begin", "The quick brown fox",
      "jumps over the lazy dog.", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz",
      "0123456789", "Score: 0,012,450 03/10 01:59", "!\"#$%&'()*+,-./:;<=>?", "@[\\]^_`{|}~ fj yj Tj"};
  int worst = 0;
  for (const std::string& text : texts) {
    // Pen position and drawn ink of the last inked letter.
    int pen = 0, lastPen = 0;
    size_t lastIndex = 0;
    std::optional<int> lastDrawn, lastTypeface;
    for (size_t i = 0; i < text.size(); ++i) {
      const std::optional<int> inkLeft = typeface.InkLeft(text[i]);
      if (inkLeft) {
        ClearScreen();
        font->RenderFX = std::make_shared<OnlyOneGlyph>(static_cast<int>(i));
        font->DrawText(text, 20, 10, 1);
        const std::optional<int> drawn = DrawnInkLeft(ReadFramePixels());
        ASSERT_TRUE(drawn) << text << " at " << i;
        if (lastDrawn) {
          const int drawnGap = *drawn - *lastDrawn;
          const int typefaceGap = pen + *inkLeft - (lastPen + *lastTypeface);
          worst = std::max(worst, std::abs(drawnGap - typefaceGap));
          EXPECT_LE(std::abs(drawnGap - typefaceGap), 1)
              << "\"" << text << "\": " << text.substr(lastIndex, i + 1 - lastIndex) << " drawn " << drawnGap << " px apart, "
              << "the typeface " << typefaceGap;
        }
        lastDrawn = drawn;
        lastTypeface = inkLeft;
        lastPen = pen;
        lastIndex = i;
      }
      pen += typeface.Advance(text[i]);
    }
  }
  RecordProperty("worst_pair_difference_px", worst);
}

INSTANTIATE_TEST_SUITE_P(BothFonts, GlyphSpacing,
                         testing::Values(FontCase{"NinjaFont.fmf", KAGEROU_SMALL_FONT_PIXELS},
                                         FontCase{"BigNinjaFont.fmf", KAGEROU_BIG_FONT_PIXELS}),
                         [](const auto& info) { return info.param.pixels == KAGEROU_SMALL_FONT_PIXELS ? "Small" : "Big"; });

}  // namespace

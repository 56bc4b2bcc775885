/*
 * Turns a character into three coverage maps of equal size. RenderGlyphLayers copies FreeType's
 * bitmap into a float mask, grows that into the border, shifts and blurs the border into the
 * shadow, and rounds to bytes only at the end. The face's glyph slot is shared state that each
 * FT_Load_Char overwrites, so nothing read from it outlives the next load. GlyphLead has to run
 * first, because its result goes into the style that the rendering uses.
 */
#include "glyph_layers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

struct Mask {
  int width = 0, height = 0;
  std::vector<float> a;
  Mask(int w, int h) : width(w), height(h), a(static_cast<size_t>(w) * h, 0.0f) {}
  // Reads outside the mask count as empty, which lets the filters run past the edges. ref has no
  // such check and needs a position inside.
  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return a[static_cast<size_t>(y) * width + x];
  }
  float& ref(int x, int y) { return a[static_cast<size_t>(y) * width + x]; }
};

// FreeType keeps these in 1/64 pixel, hence the shift by 6. The descender is negative below the
// baseline and is turned into a depth: -320 gives 5.
int Ascent(FT_Face face) { return static_cast<int>(face->size->metrics.ascender >> 6); }
int Descent(FT_Face face) { return static_cast<int>(-(face->size->metrics.descender >> 6)); }

// Grows the letter by a disc of the given radius, with a soft rim.
Mask Dilate(const Mask& src, int radius) {
  Mask out(src.width, src.height);
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      float best = 0.0f;
      for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
          // The weight falls from 1 to 0 across the rim: with radius 2, an offset of 1 pixel
          // weighs 1, of 2 pixels 0.5 and of 3 pixels 0. Taking the maximum rather than a sum
          // keeps the result within 0 to 1.
          const float weight = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
          if (weight > 0.0f) best = std::max(best, src.at(x + dx, y + dy) * weight);
        }
      }
      out.ref(x, y) = best;
    }
  }
  return out;
}

// Reading from x - shift moves the picture right and down. The divisor is the full box even at the
// canvas edge (25 for radius 2), so the shadow fades out there.
Mask ShiftAndBlur(const Mask& src, int shift, int radius, float opacity) {
  Mask out(src.width, src.height);
  const float area = static_cast<float>((2 * radius + 1) * (2 * radius + 1));
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      float sum = 0.0f;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) sum += src.at(x - shift + dx, y - shift + dy);
      }
      out.ref(x, y) = sum / area * opacity;
    }
  }
  return out;
}

uint8_t ToByte(float a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)); }

std::vector<uint8_t> Coverage(const Mask& m) {
  std::vector<uint8_t> out(m.a.size());
  std::transform(m.a.begin(), m.a.end(), out.begin(), ToByte);
  return out;
}

}  // namespace

int GlyphCanvasHeight(FT_Face face, const TGlyphStyle& style) {
  // Nothing here depends on the character, so all glyphs of a font get the same height and the
  // same baseline row.
  return style.pad + style.border + Ascent(face) + Descent(face) + style.border +
         style.shadowOffset + style.shadowBlur + style.pad;
}

int GlyphLead(FT_Face face, const TGlyphStyle& style) {
  // Starting at 0 means that only ink left of the pen adds to the lead: a leftmost of -2 with pad
  // 1 and border 2 gives 5.
  int leftmost = 0;
  for (unsigned long code = 33; code <= 126; ++code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
    if (face->glyph->bitmap.width > 0) leftmost = std::min(leftmost, face->glyph->bitmap_left);
  }
  return style.pad + style.border - leftmost;
}

TGlyphLayers RenderGlyphLayers(FT_Face face, unsigned long code, const TGlyphStyle& style) {
  if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) {
    throw std::runtime_error("FreeType cannot render character " + std::to_string(code));
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int advance = static_cast<int>(std::lround(slot->advance.x / 64.0));

  TGlyphLayers layers;
  layers.height = GlyphCanvasHeight(face, style);
  layers.charwidth = advance;

  // Room right of the border for the shadow's shift and blur.
  const int shadowRoom = style.pad + style.shadowOffset + style.shadowBlur;
  const int inkWidth = static_cast<int>(bitmap.width);
  const int inkLeft = style.lead + slot->bitmap_left;
  // The wider of two needs wins: an advance of 10 with lead 5 asks for 20, but ink from column 6,
  // 12 wide, with border 2 and shadow room 5 asks for 25. The floor of 1 keeps the canvas from
  // being empty, which EncodePng would reject.
  layers.width = std::max({1, advance + 2 * style.lead, inkLeft + inkWidth + style.border + shadowRoom});

  Mask faceMask(layers.width, layers.height);
  // bitmap_top counts upwards from the baseline to the bitmap's first row, so it is taken off the
  // baseline's row.
  const int top = style.pad + style.border + Ascent(face) - slot->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= faceMask.height) continue;  // ink beyond the font's ascent or descent
    for (int col = 0; col < inkWidth; ++col) {
      const int x = inkLeft + col;
      // Only the left side needs a test, since the width above already includes the ink's right
      // end.
      if (x >= 0) faceMask.ref(x, y) = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
    }
  }
  // With a border of 1 or more this covers the letter as well as the ring around it, and the
  // shadow is cast from that larger shape.
  const Mask borderMask = Dilate(faceMask, style.border);
  const Mask shadowMask = ShiftAndBlur(borderMask, style.shadowOffset, style.shadowBlur, style.shadowAlpha);
  layers.shadow = Coverage(shadowMask);
  layers.border = Coverage(borderMask);
  layers.face = Coverage(faceMask);
  return layers;
}

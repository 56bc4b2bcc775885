// Writes a ".fmf" bitmap font for the characters 32 to 126 from a TrueType
// font: usage  fontwriter <font.ttf> <pixel size> <output.fmf>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "fmf_writer.h"
#include "glyph_layers.h"
#include "png_writer.h"

namespace {

struct TLayerColor {
  uint8_t r, g, b;
};

// A light face on a dark border reads over any background.
constexpr TLayerColor ShadowColor{0, 0, 0};
constexpr TLayerColor BorderColor{28, 18, 12};
constexpr TLayerColor FaceColor{255, 246, 222};

// Every pixel gets the full colour and only alpha follows the coverage. PNG stores colour
// unmultiplied by alpha, so soft edges don't darken.
std::string LayerPng(const TGlyphLayers& glyph, const std::vector<uint8_t>& coverage, TLayerColor color) {
  std::vector<uint8_t> rgba(coverage.size() * 4);
  for (size_t i = 0; i < coverage.size(); ++i) {
    rgba[i * 4 + 0] = color.r;
    rgba[i * 4 + 1] = color.g;
    rgba[i * 4 + 2] = color.b;
    rgba[i * 4 + 3] = coverage[i];
  }
  return EncodePng(glyph.width, glyph.height, rgba);
}

// Integer division with a floor of 1 keeps the effects visible in small fonts: 48 pixels gives
// border 3, offset 3 and blur 2, while 10 pixels gives 1 for each. The lead stays 0 until Run
// measures it.
TGlyphStyle StyleForSize(int pixels) {
  TGlyphStyle style;
  style.border = std::max(1, pixels / 14);
  style.shadowOffset = std::max(1, pixels / 16);
  style.shadowBlur = std::max(1, pixels / 24);
  return style;
}

// Returns the exit status. A character that cannot be rendered leaves as an exception, which main
// reports.
int Run(const std::string& fontPath, int pixels, const std::string& outPath) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "fontwriter: FreeType does not start\n");
    return 1;
  }
  FT_Face face;
  // A width of 0 tells FreeType to use the height for both.
  if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, pixels) != 0) {
    std::fprintf(stderr, "fontwriter: cannot open %s at %d pixels\n", fontPath.c_str(), pixels);
    // This also releases a face that opened but refused the pixel size, as FreeType destroys the
    // faces of a library along with it.
    FT_Done_FreeType(library);
    return 1;
  }

  // Text mode on Windows would expand each 0x0A byte inside the PNG data.
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "fontwriter: cannot write %s\n", outPath.c_str());
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 1;
  }

  TGlyphStyle style = StyleForSize(pixels);
  // The lead builds on the border and pad, so it comes after StyleForSize, and before the first
  // glyph because all canvases must share it.
  style.lead = GlyphLead(face, style);
  for (int code = 32; code <= 126; ++code) {
    const TGlyphLayers glyph = RenderGlyphLayers(face, static_cast<unsigned long>(code), style);
    TGlyphMetrics metrics;
    metrics.drawWidth = glyph.width;
    metrics.drawHeight = glyph.height;
    metrics.charwidth = glyph.charwidth;
    WriteGlyphRecord(out, code, "SHADOW", LayerPng(glyph, glyph.shadow, ShadowColor), metrics);
    WriteGlyphRecord(out, code, "BORDER", LayerPng(glyph, glyph.border, BorderColor), metrics);
    WriteGlyphRecord(out, code, "FACE", LayerPng(glyph, glyph.face, FaceColor), metrics);
  }
  // Closing flushes what is still buffered, so the test of the stream below also catches a late
  // failure such as a full disk.
  out.close();
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!out) {
    std::fprintf(stderr, "fontwriter: writing %s failed\n", outPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fontwriter <font.ttf> <pixel size> <output.fmf>\n");
    return 2;
  }
  const int pixels = std::atoi(argv[2]);
  // atoi yields 0 for text that is no number, so the lower bound turns that away too.
  if (pixels < 4 || pixels > 512) {
    std::fprintf(stderr, "fontwriter: pixel size %s out of range\n", argv[2]);
    return 2;
  }
  try {
    return Run(argv[1], pixels, argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontwriter: %s\n", e.what());
    return 1;
  }
}

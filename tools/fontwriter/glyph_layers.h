#pragma once
// Renders one character into the three layers of a bitmap font glyph: a soft
// shadow, a dark border around the letter and the letter's face. All three
// share one canvas whose top-left corner sits on the pen, so the layers line
// up with draw offsets of 0. The reader pins a face picture's corner to the
// pen, so the canvas itself carries the letter's side bearing: its advance
// starts a fixed lead into the canvas and the ink sits at its bearing from
// there, as the typeface spaces it.
#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

struct TGlyphStyle {
  int border = 2;        // border thickness in pixels
  int shadowOffset = 2;  // shadow shift right and down
  int shadowBlur = 2;    // box blur radius of the shadow
  int pad = 1;           // empty columns beside the letter and its shadow
  float shadowAlpha = 0.6f;
  int lead = 0;          // columns before the advance, the same in every glyph (GlyphLead)
};

struct TGlyphLayers {
  int width = 0;
  int height = 0;
  int charwidth = 0;  // the advance
  // Coverage per pixel, 0-255, rows from the top.
  std::vector<uint8_t> shadow, border, face;
};

// Line height of every glyph canvas for this face and style.
int GlyphCanvasHeight(FT_Face face, const TGlyphStyle& style);

// The lead that keeps the border of every character from 33 to 126 inside
// its canvas, letters that reach left of the pen included.
int GlyphLead(FT_Face face, const TGlyphStyle& style);

// Every canvas is the advance with the lead on both sides, so a measured text
// is centred on its advances; it widens where the ink or the shadow reaches
// further right. The face must have its pixel size set. Throws std::runtime_error when
// FreeType cannot render the character.
TGlyphLayers RenderGlyphLayers(FT_Face face, unsigned long code, const TGlyphStyle& style);

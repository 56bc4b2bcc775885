#pragma once
// Building small font files in memory, record by record.
#include <cstdint>
#include <string>

#include "platform/stream.h"
#include "text/bitmap_font.h"

struct GlyphMetrics {
  int offsetX = 0, offsetY = 0, width = 0, height = 0, advance = 0;
};

// A complete PNG of one colour (0xAARRGGBB).
std::string SolidPng(int width, int height, uint32_t argb = 0xFFFFFFFF);

class FontFileBuilder {
 public:
  FontFileBuilder& Int(int32_t value);
  FontFileBuilder& Line(const std::string& text);  // text and LF
  FontFileBuilder& Raw(const std::string& bytes);
  // One whole record as the font file lays it out.
  FontFileBuilder& Record(int code, const std::string& tag, const std::string& png, GlyphMetrics m);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

Ref<TStream> StreamOver(const std::string& bytes);

// The fonts that the build generates for the game.
std::string SmallFontPath();
std::string BigFontPath();

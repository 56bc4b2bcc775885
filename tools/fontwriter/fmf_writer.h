#pragma once
// Writing the records of a ".fmf" font file.
#include <cstdint>
#include <ostream>
#include <string>

struct TGlyphMetrics {
  int32_t drawOffsetX = 0;
  int32_t drawOffsetY = 0;
  int32_t drawWidth = 0;
  int32_t drawHeight = 0;
  int32_t charwidth = 0;
};

// tag is "SHADOW", "BORDER" or "FACE"; png a complete PNG file.
void WriteGlyphRecord(std::ostream& out, int32_t code, const std::string& tag,
                      const std::string& png, const TGlyphMetrics& metrics);

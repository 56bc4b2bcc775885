/*
 * Fills a glyph's five metrics from 20 bytes in fixed order; the pointer and url forms forward to
 * the reference form, and a missing stream leaves the metrics unchanged.
 */
#include "text/bitmap_char.h"

int TBitMapChar::LoadDrawRenderingData(TStream& source) {
  DrawOffsetX = source.ReadInt();
  DrawOffsetY = source.ReadInt();
  DrawWidth = source.ReadInt();
  DrawHeight = source.ReadInt();
  Charwidth = source.ReadInt();
  return 0;
}

int TBitMapChar::LoadDrawRenderingData(const Ref<TStream>& source) {
  return source ? LoadDrawRenderingData(*source) : 0;
}

int TBitMapChar::LoadDrawRenderingData(const std::string& source) {
  Ref<TStream> stream = OpenUrlStream(source, 1, 0);
  if (!stream) return 0;
  LoadDrawRenderingData(*stream);
  stream->Close();
  return 0;
}

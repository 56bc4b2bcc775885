#pragma once
// One glyph of one layer: its picture and the metrics that place it, in
// pixels of the picture as the font file stores it.
#include <string>

#include "platform/image.h"
#include "platform/object.h"
#include "platform/stream.h"

class TBitMapChar {
 public:
  // Reads the five metrics as little-endian int32s; a stream is read in place.
  int LoadDrawRenderingData(TStream& source);
  int LoadDrawRenderingData(const Ref<TStream>& source);
  int LoadDrawRenderingData(const std::string& source);

  int DrawOffsetX = 0;
  int DrawOffsetY = 0;
  int DrawWidth = 0;
  int DrawHeight = 0;
  int Charwidth = 0;  // the advance
  Ref<TImage> Image;
};

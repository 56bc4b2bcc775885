#pragma once
// Pixel buffers and the image library (FreeImage) wrapper.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/stream.h"

// 32-bit RGBA pixels, row by row from the top, no padding.
class TPixmap {
 public:
  TPixmap(int width, int height);
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB
  uint32_t ReadPixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void WritePixel(int x, int y, uint32_t argb) { pixels[static_cast<size_t>(y) * width + x] = argb; }
  Ref<TPixmap> Copy() const;
};

// Decodes a picture (format taken from the content) into a pixmap; a stream is
// read from its current position and left just after the picture. Null on failure.
Ref<TPixmap> LoadPixmap(const std::string& url);
Ref<TPixmap> LoadPixmap(Ref<TStream> stream);
// Pixels of exactly (r, g, b) become transparent, all others opaque.
Ref<TPixmap> MaskPixmapColor(const Ref<TPixmap>& pixmap, int r, int g, int b);
// Writes a PNG file (tools and test artefacts).
bool SavePixmapPNG(const Ref<TPixmap>& pixmap, const std::string& path);

// A bitmap of the image library.
class TFreeImage {
 public:
  ~TFreeImage();
  static Ref<TFreeImage> CreateFromPixmap(const Ref<TPixmap>& pixmap);
  int width = 0;
  int height = 0;
  // A new bitmap of the given size; filter 1 is bicubic. Null when none results.
  Ref<TFreeImage> rescale(int width, int height, int filter);
  Ref<TPixmap> getPixmap();
  void Free();
  void* bitmap = nullptr;  // the library's handle
};
Ref<TFreeImage> LoadFreeImageBitmap(const std::string& url);
Ref<TFreeImage> LoadFreeImageBitmap(Ref<TStream> stream);

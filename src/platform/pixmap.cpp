/*
 * Creates pixel buffers and turns one key colour into transparency. The masking pass reads only
 * the source pixmap and writes to a separate one, so the neighbour averages never see pixels that
 * were already replaced.
 */
#include "platform/pixmap.h"

#include <algorithm>

// A negative side becomes 0 and gives an empty buffer. The product is taken in size_t so that
// large sides do not overflow int.
TPixmap::TPixmap(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), 0) {}

Ref<TPixmap> TPixmap::Copy() const { return std::make_shared<TPixmap>(*this); }

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFF;

// Mean colour of the 8 neighbours that are not the mask colour; the pixel's
// own colour when all of them are. Keeps filtered edges from bleeding the key.
uint32_t NeighbourMean(const TPixmap& p, int x, int y, uint32_t key) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
      const uint32_t c = p.ReadPixel(nx, ny) & kRgbMask;
      if (c == key) continue;
      r += (c >> 16) & 0xFF;
      g += (c >> 8) & 0xFF;
      b += c & 0xFF;
      ++n;
    }
  }
  if (n == 0) return key;
  // The top byte stays 0, so the pixel is transparent yet still carries a colour for filtering.
  // Two neighbours with red 255 and 0 give 255 / 2 = 127.
  return static_cast<uint32_t>((r / n) << 16 | (g / n) << 8 | (b / n));
}

}  // namespace

Ref<TPixmap> MaskPixmapColor(const Ref<TPixmap>& pixmap, int r, int g, int b) {
  if (!pixmap) return nullptr;
  // Components wrap to 8 bits, so 256 counts as 0.
  const uint32_t key = static_cast<uint32_t>((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
  auto out = std::make_shared<TPixmap>(pixmap->width, pixmap->height);
  for (int y = 0; y < pixmap->height; ++y) {
    for (int x = 0; x < pixmap->width; ++x) {
      const uint32_t c = pixmap->ReadPixel(x, y) & kRgbMask;
      out->WritePixel(x, y, c == key ? NeighbourMean(*pixmap, x, y, key) : (0xFF000000u | c));
    }
  }
  return out;
}

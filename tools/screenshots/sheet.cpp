/*
 * Shrinks frames to fixed-size tiles and copies them onto one grid image sized by their number.
 */
#include "sheet.h"

#include <algorithm>

namespace {

constexpr int kColumns = 5;
constexpr int kTileWidth = 420, kTileHeight = 262;  // a quarter of the field
constexpr int kGap = 8;
constexpr uint32_t kBackground = 0xFF202020;

}  // namespace

Ref<TPixmap> SheetTile(const Ref<TPixmap>& frame) {
  Ref<TFreeImage> full = TFreeImage::CreateFromPixmap(frame);
  if (!full) return nullptr;
  Ref<TFreeImage> small = full->rescale(kTileWidth, kTileHeight, 1);
  return small ? small->getPixmap() : nullptr;
}

Ref<TPixmap> LevelSheet(const std::vector<Ref<TPixmap>>& tiles) {
  const int count = static_cast<int>(tiles.size());
  // At least 1 even without tiles, since the code below divides by it.
  const int columns = std::clamp(count, 1, kColumns);
  // Rounds up: 7 tiles in 5 columns give (7 + 4) / 5 = 2 rows.
  const int rows = std::max(1, (count + columns - 1) / columns);
  auto sheet = std::make_shared<TPixmap>(kGap + columns * (kTileWidth + kGap), kGap + rows * (kTileHeight + kGap));
  std::fill(sheet->pixels.begin(), sheet->pixels.end(), kBackground);
  for (int i = 0; i < count; ++i) {
    const Ref<TPixmap>& tile = tiles[i];
    const int left = kGap + (i % columns) * (kTileWidth + kGap);
    const int top = kGap + (i / columns) * (kTileHeight + kGap);
    // Crops a larger tile before it spills over its neighbour; a smaller one leaves background
    // showing.
    for (int y = 0; y < std::min(tile->height, kTileHeight); ++y) {
      for (int x = 0; x < std::min(tile->width, kTileWidth); ++x) {
        // Forces the top byte to 0xFF, as in kBackground.
        sheet->WritePixel(left + x, top + y, tile->ReadPixel(x, y) | 0xFF000000);
      }
    }
  }
  return sheet;
}

#pragma once
// One picture of all the levels: small copies of their pictures in rows.
#include <vector>

#include "platform/pixmap.h"

// A level's picture shrunk to a tile of the sheet; null when the image
// library cannot shrink it.
Ref<TPixmap> SheetTile(const Ref<TPixmap>& frame);
// The tiles in reading order, level 1 at the top left.
Ref<TPixmap> LevelSheet(const std::vector<Ref<TPixmap>>& tiles);

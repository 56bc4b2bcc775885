#pragma once
// FreeImage bitmaps to and from pixmaps; for the platform's own files only.
#include "platform/pixmap.h"
#include "platform/stream.h"

struct FIBITMAP;

// A 32-bit bitmap of the picture at the stream's position, the stream left
// just after it; null (and the stream where it was) when it cannot be decoded.
FIBITMAP* DecodePicture(TStream& stream);
Ref<TPixmap> PixmapFromBitmap(FIBITMAP* dib);
FIBITMAP* BitmapFromPixmap(const TPixmap& pixmap);

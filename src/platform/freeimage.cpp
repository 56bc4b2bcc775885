// Picture decoding and rescaling through FreeImage.
#include <FreeImage.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/picture_decode.h"
#include "platform/pixmap.h"
#include "platform/png_length.h"

namespace {

// The static's initialiser runs once, on the first call, even when several threads arrive
// together; later calls cost a check. Both ways to a new bitmap, decoding and conversion from a
// pixmap, come through here first.
void EnsureFreeImage() {
  static const bool initialised = [] {
    FreeImage_Initialise(FALSE);
    return true;
  }();
  (void)initialised;
}

// The bytes of the picture at the stream's position: just the PNG when it is
// one (fonts hold many in one stream), else everything to the end.
std::vector<uint8_t> ReadPictureBytes(TStream& stream) {
  std::vector<uint8_t> bytes;
  const int64_t start = stream.Pos();
  const int64_t left = stream.Size() - start;
  // A stream at or past its end gives an empty vector.
  if (left <= 0) return bytes;
  // The offsets PngLength asks for count from the picture, not from the stream, so start is added.
  // Its probing moves the stream, hence the seek back to start before the real read. A length of 0
  // counts as "not a PNG".
  const uint64_t png = PngLength(
      [&stream, start](uint64_t offset, uint8_t* out, size_t count) {
        stream.Seek(start + static_cast<int64_t>(offset));
        return stream.Read(out, static_cast<int>(count)) == static_cast<int>(count);
      },
      static_cast<uint64_t>(left));
  stream.Seek(start);
  bytes.resize(static_cast<size_t>(png > 0 ? png : static_cast<uint64_t>(left)));
  size_t got = 0;
  while (got < bytes.size()) {
    // Read takes an int count, so a longer picture is fetched in pieces of at most INT_MAX bytes.
    const int want = static_cast<int>(std::min<size_t>(bytes.size() - got, INT_MAX));
    const int n = stream.Read(bytes.data() + got, want);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // After a short read the size drops to what arrived; DecodePicture uses that size to place the
  // stream.
  bytes.resize(got);
  return bytes;
}

// Takes over the bitmap: it is unloaded as soon as a converted copy replaces it, so callers must
// go on with the result alone. Null passes through, which lets a failed load be handed straight
// in.
FIBITMAP* To32Bits(FIBITMAP* dib) {
  if (!dib) return nullptr;
  if (FreeImage_GetImageType(dib) != FIT_BITMAP) {
    // Pictures with 16-bit samples are not FIT_BITMAP; TRUE scales their values into 8 bits. The
    // result may still have fewer than 32 bits per pixel, so the depth check follows.
    FIBITMAP* standard = FreeImage_ConvertToType(dib, FIT_BITMAP, TRUE);
    FreeImage_Unload(dib);
    dib = standard;
    if (!dib) return nullptr;
  }
  if (FreeImage_GetBPP(dib) != 32) {
    FIBITMAP* wide = FreeImage_ConvertTo32Bits(dib);
    FreeImage_Unload(dib);
    dib = wide;
  }
  return dib;
}

}  // namespace

// The caller owns the returned bitmap and must unload it. With a picture of 40 bytes at position
// 100, success leaves the stream at 140 and failure puts it back at 100.
FIBITMAP* DecodePicture(TStream& stream) {
  EnsureFreeImage();
  const int64_t start = stream.Pos();
  std::vector<uint8_t> bytes = ReadPictureBytes(stream);
  FIBITMAP* dib = nullptr;
  // The game's pictures are PNG; FreeImage's other readers are not safe on
  // damaged files, so they are never asked.
  if (bytes.size() <= UINT32_MAX && IsDrawablePng(bytes.data(), bytes.size())) {
    // The memory handle reads from the vector's buffer without copying it, so bytes must stay
    // alive and unchanged until the handle is closed. The decoded bitmap has storage of its own.
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
    dib = To32Bits(FreeImage_LoadFromMemory(FIF_PNG, memory, PNG_IGNOREGAMMA));
    FreeImage_CloseMemory(memory);
  }
  if (!dib) {
    stream.Seek(start);
    return nullptr;
  }
  stream.Seek(start + static_cast<int64_t>(bytes.size()));
  return dib;
}

// Copies the pixels and leaves the bitmap with the caller. Null or another depth than 32 bits
// gives null, as the loops below step four bytes per pixel.
Ref<TPixmap> PixmapFromBitmap(FIBITMAP* dib) {
  if (!dib || FreeImage_GetBPP(dib) != 32) return nullptr;
  const int w = static_cast<int>(FreeImage_GetWidth(dib));
  const int h = static_cast<int>(FreeImage_GetHeight(dib));
  auto pixmap = std::make_shared<TPixmap>(w, h);
  for (int y = 0; y < h; ++y) {
    const BYTE* line = FreeImage_GetScanLine(dib, h - 1 - y);  // FreeImage stores bottom-up
    uint32_t* row = pixmap->pixels.data() + static_cast<size_t>(y) * w;
#if FREEIMAGE_COLORORDER == FREEIMAGE_COLORORDER_BGR && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(row, line, static_cast<size_t>(w) * 4);  // B, G, R, A bytes are 0xAARRGGBB already
#else
    for (int x = 0; x < w; ++x, line += 4) {
      // Widened before the shift, since an alpha of 128 or more moved up 24 bits does not fit an
      // int. A=255, R=16, G=32, B=48 gives 0xFF102030.
      row[x] = static_cast<uint32_t>(line[FI_RGBA_ALPHA]) << 24 | static_cast<uint32_t>(line[FI_RGBA_RED]) << 16 |
               static_cast<uint32_t>(line[FI_RGBA_GREEN]) << 8 | line[FI_RGBA_BLUE];
    }
#endif
  }
  return pixmap;
}

// The reverse of PixmapFromBitmap, with the same flip of rows. The caller owns the result; an
// empty pixmap gives null.
FIBITMAP* BitmapFromPixmap(const TPixmap& pixmap) {
  EnsureFreeImage();
  if (pixmap.width <= 0 || pixmap.height <= 0) return nullptr;
  FIBITMAP* dib = FreeImage_Allocate(pixmap.width, pixmap.height, 32, FI_RGBA_RED_MASK,
                                     FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
  if (!dib) return nullptr;
  for (int y = 0; y < pixmap.height; ++y) {
    BYTE* line = FreeImage_GetScanLine(dib, pixmap.height - 1 - y);
    for (int x = 0; x < pixmap.width; ++x, line += 4) {
      const uint32_t c = pixmap.ReadPixel(x, y);
      // The casts keep the low eight bits: 0x80FF4020 splits into alpha 0x80, red 0xFF, green 0x40
      // and blue 0x20.
      line[FI_RGBA_ALPHA] = static_cast<BYTE>(c >> 24);
      line[FI_RGBA_RED] = static_cast<BYTE>(c >> 16);
      line[FI_RGBA_GREEN] = static_cast<BYTE>(c >> 8);
      line[FI_RGBA_BLUE] = static_cast<BYTE>(c);
    }
  }
  return dib;
}

Ref<TPixmap> LoadPixmap(Ref<TStream> stream) {
  if (!stream) return nullptr;
  FIBITMAP* dib = DecodePicture(*stream);
  Ref<TPixmap> pixmap = PixmapFromBitmap(dib);
  // The pixmap holds a copy, so the bitmap can go whether or not the conversion worked.
  if (dib) FreeImage_Unload(dib);
  return pixmap;
}

Ref<TPixmap> LoadPixmap(const std::string& url) { return LoadPixmap(OpenUrlForReading(url)); }

bool SavePixmapPNG(const Ref<TPixmap>& pixmap, const std::string& path) {
  if (!pixmap) return false;
  FIBITMAP* dib = BitmapFromPixmap(*pixmap);
  if (!dib) return false;
  const bool saved = FreeImage_Save(FIF_PNG, dib, path.c_str(), PNG_DEFAULT) != 0;
  FreeImage_Unload(dib);
  return saved;
}

// --- TFreeImage ---

namespace {

// Hands the bitmap to the new object, whose destructor unloads it; callers must not unload it
// themselves. Null in gives null out, so the results of decoding and rescaling need no check
// before.
Ref<TFreeImage> Wrap(FIBITMAP* dib) {
  if (!dib) return nullptr;
  auto image = std::make_shared<TFreeImage>();
  image->bitmap = dib;
  image->width = static_cast<int>(FreeImage_GetWidth(dib));
  image->height = static_cast<int>(FreeImage_GetHeight(dib));
  return image;
}

}  // namespace

TFreeImage::~TFreeImage() { Free(); }

void TFreeImage::Free() {
  if (bitmap) FreeImage_Unload(static_cast<FIBITMAP*>(bitmap));
  // Clearing the pointer lets the destructor run after an explicit Free without unloading twice,
  // and makes later rescale and getPixmap calls return null.
  bitmap = nullptr;
}

Ref<TFreeImage> TFreeImage::CreateFromPixmap(const Ref<TPixmap>& pixmap) {
  return pixmap ? Wrap(BitmapFromPixmap(*pixmap)) : nullptr;
}

// Gives a new image with its own bitmap; this one keeps its size and pixels.
Ref<TFreeImage> TFreeImage::rescale(int w, int h, int filter) {
  if (!bitmap || w <= 0 || h <= 0) return nullptr;
  // The filter numbers are FreeImage's own; anything else is taken as bicubic.
  const FREE_IMAGE_FILTER f =
      (filter >= FILTER_BOX && filter <= FILTER_LANCZOS3) ? static_cast<FREE_IMAGE_FILTER>(filter) : FILTER_BICUBIC;
  return Wrap(FreeImage_Rescale(static_cast<FIBITMAP*>(bitmap), w, h, f));
}

Ref<TPixmap> TFreeImage::getPixmap() { return PixmapFromBitmap(static_cast<FIBITMAP*>(bitmap)); }

Ref<TFreeImage> LoadFreeImageBitmap(Ref<TStream> stream) {
  return stream ? Wrap(DecodePicture(*stream)) : nullptr;
}

Ref<TFreeImage> LoadFreeImageBitmap(const std::string& url) {
  return LoadFreeImageBitmap(OpenUrlForReading(url));
}

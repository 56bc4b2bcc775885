/*
 * Looks up a font's glyphs by character code and prepares their pictures at load time. The getters
 * go through one bounds-checked lookup into the face, border and shadow tables, which the font
 * file reader fills. That reader also passes each picture through SLoadImage, which applies Mini
 * once, so Mini has to be set before loading.
 */
#include "text/bitmap_font.h"

#include "platform/draw.h"

int EConstBlend::GetCurrent() { return GetBlendMode(); }

// Existing glyphs keep their codes and the new slots are null. The reader tests only the size of
// Face before indexing all three tables, so they must grow together.
void TPrivateBitmapFont::WidenTables() {
  Face.resize(WideTable);
  Border.resize(WideTable);
  Shadow.resize(WideTable);
}

// The pointer is borrowed: the table keeps ownership. Code 300 gives null in a 256-entry table.
const TBitMapChar* GlyphEntry(const TGlyphTable& table, int c) {
  if (c < 0 || c >= static_cast<int>(table.size())) return nullptr;
  return table[c].get();
}

namespace {

Ref<TImage> ImageOf(const TGlyphTable& table, int c) {
  const TBitMapChar* e = GlyphEntry(table, c);
  return e ? e->Image : nullptr;
}

Ref<TRectangle> InfoOf(const TGlyphTable& table, int c) {
  const TBitMapChar* e = GlyphEntry(table, c);
  if (!e) return nullptr;
  return MakeRectangle(static_cast<float>(e->DrawOffsetX), static_cast<float>(e->DrawOffsetY),
                       static_cast<float>(e->DrawWidth), static_cast<float>(e->DrawHeight));
}

Ref<TDrawingPoint> OffsetOf(const TGlyphTable& table, int c) {
  const TBitMapChar* e = GlyphEntry(table, c);
  // A missing glyph counts as no offset here, whereas InfoOf returns null for it.
  if (!e) return MakeDrawingPoint(0, 0);
  return MakeDrawingPoint(static_cast<float>(e->DrawOffsetX), static_cast<float>(e->DrawOffsetY));
}

}  // namespace

const TBitMapChar* TBitmapFont::FaceEntry(int c) const { return GlyphEntry(PrivateData->Face, c); }

Ref<TImage> TBitmapFont::GetFaceImage(uint8_t c) const { return ImageOf(PrivateData->Face, c); }
Ref<TImage> TBitmapFont::GetBorderImage(uint8_t c) const { return ImageOf(PrivateData->Border, c); }
Ref<TImage> TBitmapFont::GetShadowImage(uint8_t c) const { return ImageOf(PrivateData->Shadow, c); }
Ref<TRectangle> TBitmapFont::GetFaceInfo(uint8_t c) const { return InfoOf(PrivateData->Face, c); }
Ref<TRectangle> TBitmapFont::GetBorderInfo(uint8_t c) const { return InfoOf(PrivateData->Border, c); }
Ref<TRectangle> TBitmapFont::GetShadowInfo(uint8_t c) const { return InfoOf(PrivateData->Shadow, c); }

int TBitmapFont::GetCharOffset(uint8_t c) const {
  const TBitMapChar* e = FaceEntry(c);
  return e ? e->Charwidth : 0;
}

Ref<TDrawingPoint> TBitmapFont::GetCharBorderOffset(uint8_t c) const {
  return OffsetOf(PrivateData->Border, c);
}
Ref<TDrawingPoint> TBitmapFont::GetCharShadowOffset(uint8_t c) const {
  return OffsetOf(PrivateData->Shadow, c);
}

namespace {

// Shrinks once at load with a bicubic filter, so drawing never resamples down.
template <class Source>
Ref<TImage> LoadShrunk(const Source& source, int flags, float mini) {
  // Written as a negation so that a NaN factor also takes the unshrunk path.
  if (!(mini < 1.0f)) return LoadImage(source, flags);

  Ref<TImage> img = LoadImage(source, -1);
  const Ref<TPixmap> original = ImagePixels(img, 0);
  if (!original) return nullptr;
  Ref<TFreeImage> bitmap = TFreeImage::CreateFromPixmap(original->Copy());
  if (!bitmap) return nullptr;

  // Sizes truncate: 15 pixels at 0.5 become 7, and 1 pixel becomes 0. A zero side, as with the
  // default Mini of 0, skips rescaling and returns the full-size picture loaded with -1 instead of
  // flags.
  const int w = static_cast<int>(bitmap->width * mini);
  const int h = static_cast<int>(bitmap->height * mini);
  Ref<TFreeImage> shrunk = (w > 0 && h > 0) ? bitmap->rescale(w, h, 1) : nullptr;
  if (!shrunk) {
    bitmap->Free();
    return img;
  }
  Ref<TPixmap> pixels = shrunk->getPixmap();
  // Null pixels give a null result, but both bitmaps are still freed.
  Ref<TImage> result = pixels ? LoadImage(pixels->Copy(), flags) : nullptr;
  shrunk->Free();
  bitmap->Free();
  return result;
}

}  // namespace

Ref<TImage> TBitmapFont::SLoadImage(const Ref<TStream>& source, int flags) const {
  return LoadShrunk(source, flags, Mini);
}
Ref<TImage> TBitmapFont::SLoadImage(const std::string& source, int flags) const {
  return LoadShrunk(source, flags, Mini);
}
Ref<TImage> TBitmapFont::SLoadImage(const Ref<TPixmap>& source, int flags) const {
  return LoadShrunk(source, flags, Mini);
}

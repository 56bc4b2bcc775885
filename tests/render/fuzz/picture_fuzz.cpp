// Picture decoding, as the game's pictures and the fonts' glyphs are read.
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ref<TStream> stream = FuzzStream(data, size);
  Ref<TPixmap> pixmap = LoadPixmap(stream);
  stream->Seek(0);
  if (Ref<TFreeImage> bitmap = LoadFreeImageBitmap(stream)) bitmap->rescale(7, 5, 0);
  if (pixmap) MaskPixmapColor(pixmap, 0, 0, 0);
  return 0;
}

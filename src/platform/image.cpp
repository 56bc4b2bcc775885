/*
 * Turns pixmaps into images. The url and stream loaders decode to a pixmap first, and
 * CreateImageFromPixmaps does the building for every loader. The shared centring switch is read
 * there, so changing it affects only images built later.
 */
#include "platform/image.h"

namespace {

int gAutoCentre = 0;

// Only -1 selects both flags; 0 stays 0 and sets neither.
int ResolveFlags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

}  // namespace

Ref<TImage> CreateImageFromPixmaps(const std::vector<Ref<TPixmap>>& frames, int flags) {
  if (frames.empty() || !frames[0]) return nullptr;
  for (const Ref<TPixmap>& frame : frames) {
    if (!frame || frame->width != frames[0]->width || frame->height != frames[0]->height) return nullptr;
  }
  auto image = std::make_shared<TImage>();
  image->width = frames[0]->width;
  image->height = frames[0]->height;
  image->flags = ResolveFlags(flags);
  image->pixmaps = frames;
  // One empty slot per frame, so a frame number indexes pixmaps and textures alike.
  image->textures.resize(frames.size());
  if (gAutoCentre) CentreImageHandle(image);
  return image;
}

Ref<TImage> LoadImage(Ref<TPixmap> pixmap, int flags) {
  if (!pixmap) return nullptr;
  return CreateImageFromPixmaps({pixmap}, flags);
}

Ref<TImage> LoadImage(Ref<TStream> stream, int flags) { return LoadImage(LoadPixmap(stream), flags); }

Ref<TImage> LoadImage(const std::string& url, int flags) { return LoadImage(LoadPixmap(url), flags); }

void SetImageHandle(const Ref<TImage>& image, float x, float y) {
  if (!image) return;
  image->handle_x = x;
  image->handle_y = y;
}

void CentreImageHandle(const Ref<TImage>& image) {
  // Halves stay fractional: a 5 pixel wide image gets handle x 2.5.
  if (image) SetImageHandle(image, image->width * 0.5f, image->height * 0.5f);
}

void SetAutoCentreHandle(int on) { gAutoCentre = on; }
int GetAutoCentreHandle() { return gAutoCentre; }

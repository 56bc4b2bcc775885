/*
 * Loads pictures at their on-screen size when ImageScale is below 1, and divides that factor out
 * again when the drawing scale is set, so callers can think in unshrunk sizes.
 */
#include "game/globals.h"
#include "game/startup_shared.h"
#include "platform/draw.h"
#include "platform/pixmap.h"

Ref<TImage> LoadScaledImage(const std::string& source, int flags) {
  if (source.empty()) return nullptr;
  if (ImageScale >= 1) return LoadImage(source, flags);
  // Shrunk once here to its on-screen size, so drawing stays sharp and cheap.
  Ref<TFreeImage> original = LoadFreeImageBitmap(source);
  if (!original) return nullptr;
  Ref<TFreeImage> resized = original->rescale(static_cast<int>(original->width * ImageScale),
                                              static_cast<int>(original->height * ImageScale), 1);
  Ref<TImage> image;
  if (resized) {
    Ref<TPixmap> pixels = resized->getPixmap();
    if (pixels) image = LoadImage(pixels, flags);  // a pixmap of its own already: no copy needed
    resized->Free();
  }
  original->Free();
  return image;
}

void SetScaledScale(float sx, float sy) {
  // With ImageScale 0.5 a picture 200 wide is kept 100 wide, and a wanted scale of 1 becomes 2,
  // which restores the 200.
  if (ImageScale >= 1)
    SetScale(sx, sy);
  else
    SetScale(static_cast<float>(sx / ImageScale), static_cast<float>(sy / ImageScale));
}

void LoadAnimFrames(const std::string& base, int first, int count, std::vector<Ref<TImage>>& frames,
                    int centre) {
  for (int i = 1; i <= count; ++i) {
    Ref<TImage> frame = LoadScaledImage(base + ZeroPad(i, 3) + ".png", 2);
    if (frame && centre == 1) CentreImageHandle(frame);
    // Files count from 001 but slots from first: with first 20, file 001 lands in slot 20. A slot
    // past the end is skipped.
    size_t slot = static_cast<size_t>(first + i - 1);
    if (slot < frames.size()) frames[slot] = frame;
  }
}

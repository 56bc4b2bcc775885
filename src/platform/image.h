#pragma once
// Images: one or more frames with a handle (the image point placed at the
// draw position; scale and rotation act about it).
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/pixmap.h"

enum ImageFlags { MASKEDIMAGE = 1, FILTEREDIMAGE = 2 };  // -1: both

class TImageTexture;  // the renderer's side, made on first draw

class TImage {
 public:
  TImage() = default;
  TImage(const TImage&) = delete;  // its textures know it by address
  TImage& operator=(const TImage&) = delete;
  int width = 0;
  int height = 0;
  float handle_x = 0;
  float handle_y = 0;
  int flags = 0;
  // One per frame. Once the software renderer has the frame in a texture it
  // reads from, the copy here goes (null) until something reads the pixels.
  std::vector<Ref<TPixmap>> pixmaps;
  std::vector<Ref<TImageTexture>> textures;
  int Frames() const { return static_cast<int>(pixmaps.size()); }
};

// Null on failure. A stream is read from its current position and left just
// after the picture. Automatic centring, when on, centres the handle.
Ref<TImage> LoadImage(const std::string& url, int flags = -1);
Ref<TImage> LoadImage(Ref<TStream> stream, int flags = -1);
Ref<TImage> LoadImage(Ref<TPixmap> pixmap, int flags = -1);
// An image of several frames from pixmaps of one size.
Ref<TImage> CreateImageFromPixmaps(const std::vector<Ref<TPixmap>>& frames, int flags = -1);
void SetImageHandle(const Ref<TImage>& image, float x, float y);
void CentreImageHandle(const Ref<TImage>& image);
void SetAutoCentreHandle(int on);
int GetAutoCentreHandle();

// The frame's pixels (for pixel tests and the like); null without that frame.
Ref<TPixmap> ImagePixels(const Ref<TImage>& image, int frame);

// Pixel test of two placed frames under the current scale and rotation:
// 1 when an opaque pixel of one covers an opaque pixel of the other.
int ImagesOverlap(const Ref<TImage>& image1, float x1, float y1, int frame1,
                  const Ref<TImage>& image2, float x2, float y2, int frame2);

#pragma once
// The SDL side of drawing: the open window and renderer, textures made from
// image frames on first draw, and how the drawing state maps onto SDL.
#include <SDL.h>

#include <string>

#include "platform/draw_transform.h"
#include "platform/image.h"

class TImageTexture {
 public:
  ~TImageTexture();
  SDL_Texture* texture = nullptr;
  SDL_Texture* maskTexture = nullptr;  // alpha cut to all or nothing, for mask blending
  bool opaque = false;                 // every pixel of the frame has full alpha
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;  // of texture
  // An opaque frame in the window's format blends at partial alpha through
  // other code in SDL, which rounds otherwise; this twin in ARGB8888 keeps
  // such draws as they always were.
  SDL_Texture* argbTexture = nullptr;
  // The frame filtered once to the last size it was drawn at, for the
  // software renderer, which would otherwise filter it into new surfaces on
  // every draw.
  SDL_Texture* stretchedTexture = nullptr;
  int stretchedW = 0, stretchedH = 0;
  SDL_Rect stretchedPart{0, 0, 0, 0};  // of the frame
  Uint32 stretchedFormat = SDL_PIXELFORMAT_UNKNOWN;
  unsigned generation = 0;             // the graphics mode it belongs to
  // Set while the texture holds the only copy of the frame's pixels.
  TImage* owner = nullptr;
  int frame = 0;
};

struct TRenderTarget {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // null while no graphics mode is open
  int width = 0, height = 0;         // back buffer, pixels
  unsigned generation = 0;           // grows with every mode opened
  bool fullscreen = false;
  bool vsync = false;
  bool software = false;             // SDL's software renderer
  bool framebufferInMemory = false;  // and its window framebuffer in plain memory
  Uint32 windowFormat = SDL_PIXELFORMAT_UNKNOWN;
  std::string description;
};
TRenderTarget& RenderTarget();

// The frame's texture for the open mode; null without a mode or on failure.
// argb asks for it in ARGB8888, for blending at partial alpha.
SDL_Texture* FrameTexture(TImage& image, int frame, bool masked, bool argb = false);
// A part of a filtered frame stretched to w x h pixels, as the software
// renderer would stretch it on every draw; made once and kept while the same
// is asked. Null when none is to be had (then the frame's own texture serves).
SDL_Texture* StretchedFrameTexture(TImage& image, int frame, const SDL_Rect& part, int w, int h, bool argb);
// The software renderer's cut of a scaled copy of source onto target by the
// clip rectangle: the part of the source it stretches and where that shows.
// False when nothing shows.
bool CutScaledBlit(const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& clip, SDL_Rect& part,
                   SDL_Rect& shown);
// Shortcuts of the software renderer that draw the same pixels cheaper:
// opaque pictures in the window's format, enlarged pictures cut by the
// viewport stretched once. Off, pictures draw as they did before them.
bool DrawingShortcuts();
// Before the mode's textures go: every frame whose only copy of its pixels
// is its texture gets a copy again.
void KeepFramePixels();
Ref<TPixmap> ImagePixels(TImage& image, int frame);
// Whether the frame's texture (made by FrameTexture) has no see-through pixel.
bool FrameIsOpaque(const TImage& image, int frame);
// The viewport as clip rectangle; false when nothing of it is on screen.
bool ApplyViewportClip();
// Blend and colour for untextured drawing from the drawing state.
void ApplyShapeColour();
SDL_Color ShapeColour();
SDL_BlendMode SdlBlendMode(int mode);
// A placement for drawing at (x, y) plus the origin under the current state.
TPlacement PlaceAt(float x, float y, float width, float height, float handleX, float handleY);
// A filled polygon in back-buffer pixels (convex, as a fan) in the shape colour.
void FillConvex(const TPoint2* points, int count);

/*
 * Turns image frames into SDL textures on first draw, caches them per frame, and maps the drawing
 * state onto SDL's clip, blend mode, colour and placement. With the software renderer and the
 * shortcuts on, a frame's pixmap is dropped once its texture holds the same pixels; SoleCopies
 * lists those textures, and ImagePixels reads the pixels back when something asks for them. A slot
 * made under an earlier mode's generation is replaced, not drawn. KeepFramePixels therefore has to
 * run before a mode closes, or frames without a pixmap have nothing to be rebuilt from.
 */
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "platform/draw.h"
#include "platform/draw_state.h"

TRenderTarget& RenderTarget() {
  // Never destroyed: images held in globals may be released after it at exit.
  static TRenderTarget* target = new TRenderTarget;
  return *target;
}

namespace {

// Textures that hold the only copy of their frame's pixels.
std::unordered_set<TImageTexture*>& SoleCopies() {
  static auto* textures = new std::unordered_set<TImageTexture*>;  // outlives images released at exit
  return *textures;
}

}  // namespace

TImageTexture::~TImageTexture() {
  // Comes before the early return below: the set holds raw pointers and must forget this one even
  // when its mode is gone.
  SoleCopies().erase(this);
  // A closed mode took its textures with its renderer.
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer || t.generation != generation) return;
  if (texture) SDL_DestroyTexture(texture);
  if (maskTexture) SDL_DestroyTexture(maskTexture);
  if (stretchedTexture) SDL_DestroyTexture(stretchedTexture);
  if (argbTexture) SDL_DestroyTexture(argbTexture);
}

namespace {

// Read when a texture is made, so a change leaves existing textures as they are.
bool gShortcuts = true;

// An opaque picture in the window's own format is a plain copy for the
// software renderer, where ARGB8888 is converted pixel by pixel on every draw.
// RGB888 keeps ARGB8888's byte order, its alpha byte unused, so the same
// pixels upload unchanged.
Uint32 TextureFormat(bool opaque) {
  const TRenderTarget& t = RenderTarget();
  if (opaque && gShortcuts && t.software && t.windowFormat == SDL_PIXELFORMAT_RGB888)
    return SDL_PIXELFORMAT_RGB888;
  return SDL_PIXELFORMAT_ARGB8888;
}

// On the software renderer textures are streaming, so their pixels can be
// read where they lie instead of keeping a copy of them.
SDL_Texture* MakeTexture(const void* pixels, int w, int h, int pitch, bool filtered, Uint32 format) {
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer || w <= 0 || h <= 0) return nullptr;
  const int access = t.software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* tex = SDL_CreateTexture(t.renderer, format, access, w, h);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixels, pitch);
  SDL_SetTextureScaleMode(tex, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
}

SDL_Texture* MakeTexture(const TPixmap& pixmap, bool filtered, Uint32 format) {
  return MakeTexture(pixmap.pixels.data(), pixmap.width, pixmap.height, pixmap.width * 4, filtered, format);
}

// The frame's pixels as 0xAARRGGBB rows: its copy, or else its texture's own
// (RGB888 keeps ARGB8888's byte order and full alpha in its unused byte).
class TFramePixels {
 public:
  // The pixmap wins when there is one; otherwise the texture stays locked for this object's
  // lifetime and must not be drawn meanwhile. data stays null when neither can be read, as with a
  // static texture, since SDL locks only streaming ones.
  TFramePixels(TImage& image, int frame) {
    if (const Ref<TPixmap>& p = image.pixmaps[frame]) {
      data = p->pixels.data();
      pitch = p->width * 4;
      return;
    }
    if (frame >= static_cast<int>(image.textures.size()) || !image.textures[frame]) return;
    locked = image.textures[frame]->texture;
    void* at = nullptr;
    if (!locked || SDL_LockTexture(locked, nullptr, &at, &pitch) != 0) {
      locked = nullptr;
      return;
    }
    data = at;
  }
  ~TFramePixels() {
    if (locked) SDL_UnlockTexture(locked);
  }
  TFramePixels(const TFramePixels&) = delete;
  TFramePixels& operator=(const TFramePixels&) = delete;
  const void* data = nullptr;
  int pitch = 0;

 private:
  SDL_Texture* locked = nullptr;
};

// A copy of the frame's pixels read back from its texture.
Ref<TPixmap> ReadBack(TImage& image, int frame) {
  TFramePixels from(image, frame);
  if (!from.data) return nullptr;
  auto pixmap = std::make_shared<TPixmap>(image.width, image.height);
  const bool noAlpha = image.textures[frame]->format != SDL_PIXELFORMAT_ARGB8888;
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = pixmap->pixels.data() + static_cast<size_t>(y) * image.width;
    // Copied row by row because the texture's pitch may be wider than width x 4 bytes.
    std::memcpy(row, static_cast<const uint8_t*>(from.data) + static_cast<size_t>(y) * from.pitch,
                static_cast<size_t>(image.width) * 4);
    // The alpha byte means nothing in a format without alpha, so it is set to full: 0x00123456
    // becomes 0xFF123456.
    if (noAlpha)
      for (int x = 0; x < image.width; ++x) row[x] |= 0xFF000000u;
  }
  return pixmap;
}

bool AllOpaque(const TPixmap& pixmap) {
  for (uint32_t c : pixmap.pixels)
    if ((c >> 24) != 0xFF) return false;
  return true;
}

// Alpha from 0x80 up becomes full and anything lower becomes 0, the colour kept: 0x80123456 gives
// 0xFF123456, 0x7F123456 gives 0x00123456. Works on a copy, so the frame's own pixels keep their
// soft edges.
TPixmap CutAlpha(const TPixmap& pixmap) {
  TPixmap cut = pixmap;
  for (uint32_t& c : cut.pixels) c = (c >> 24) >= 0x80 ? (c | 0xFF000000u) : (c & 0x00FFFFFFu);
  return cut;
}

}  // namespace

void SetDrawingShortcuts(int on) { gShortcuts = on != 0; }
bool DrawingShortcuts() { return gShortcuts; }

// masked is settled first, so argb has no effect with it. The texture returned belongs to the
// frame's slot, whose destructor destroys it; callers only borrow it.
SDL_Texture* FrameTexture(TImage& image, int frame, bool masked, bool argb) {
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer || frame < 0 || frame >= image.Frames()) return nullptr;
  if (image.textures.size() < image.pixmaps.size()) image.textures.resize(image.pixmaps.size());
  Ref<TImageTexture>& slot = image.textures[frame];
  if (!slot || slot->generation != t.generation) {
    if (!image.pixmaps[frame]) return nullptr;
    slot = std::make_shared<TImageTexture>();
    slot->generation = t.generation;
  }
  const bool filtered = (image.flags & FILTEREDIMAGE) != 0;
  if (masked) {
    if (!slot->maskTexture) {
      // May bring back a dropped pixmap, which the frame then keeps beside its textures.
      const Ref<TPixmap> pixels = ImagePixels(image, frame);
      if (pixels) slot->maskTexture = MakeTexture(CutAlpha(*pixels), filtered, SDL_PIXELFORMAT_ARGB8888);
    }
    return slot->maskTexture;
  }
  if (!slot->texture) {
    if (!image.pixmaps[frame]) return nullptr;
    slot->opaque = AllOpaque(*image.pixmaps[frame]);
    slot->format = TextureFormat(slot->opaque);
    slot->texture = MakeTexture(*image.pixmaps[frame], filtered, slot->format);
    // The software renderer's texture holds the same pixels where they can be read.
    if (slot->texture && t.software && gShortcuts) {
      // Dropped only once the texture exists. KeepFramePixels finds its way back through the raw
      // owner pointer, so the image must stay at its address while the texture is listed.
      image.pixmaps[frame] = nullptr;
      slot->owner = &image;
      slot->frame = frame;
      SoleCopies().insert(slot.get());
    }
  }
  if (argb && slot->format != SDL_PIXELFORMAT_ARGB8888) {
    if (!slot->argbTexture) {
      TFramePixels pixels(image, frame);
      if (pixels.data)
        slot->argbTexture =
            MakeTexture(pixels.data, image.width, image.height, pixels.pitch, filtered, SDL_PIXELFORMAT_ARGB8888);
    }
    return slot->argbTexture;
  }
  return slot->texture;
}

Ref<TPixmap> ImagePixels(const Ref<TImage>& image, int frame) {
  if (!image || frame < 0 || frame >= image->Frames()) return nullptr;
  return ImagePixels(*image, frame);
}

// Does not check frame; the overload above does. The result is the image's own pixmap, not a copy,
// and writing to it does not change textures already made.
Ref<TPixmap> ImagePixels(TImage& image, int frame) {
  Ref<TPixmap>& pixels = image.pixmaps[frame];
  if (!pixels) {
    // Something reads this frame's pixels: from now on it keeps a copy.
    pixels = ReadBack(image, frame);
    // The texture goes on being drawn but is no longer the only copy. After a failed read-back it
    // stays listed.
    if (pixels && image.textures[frame]) SoleCopies().erase(image.textures[frame].get());
  }
  return pixels;
}

void KeepFramePixels() {
  // Loops over a copy of the set, because ImagePixels erases from the real one and would
  // invalidate the iterator.
  const std::unordered_set<TImageTexture*> textures = SoleCopies();
  for (TImageTexture* texture : textures)
    if (texture->owner && !texture->owner->pixmaps[texture->frame]) ImagePixels(*texture->owner, texture->frame);
  SoleCopies().clear();
}

// Keeps one stretched texture per frame, so a frame drawn by turns at two sizes is stretched again
// on each call.
SDL_Texture* StretchedFrameTexture(TImage& image, int frame, const SDL_Rect& part, int w, int h, bool argb) {
  const TRenderTarget& t = RenderTarget();
  if (!t.software || (image.flags & FILTEREDIMAGE) == 0 || w <= 0 || h <= 0) return nullptr;
  if (part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > image.width ||
      part.y + part.h > image.height)
    return nullptr;
  // Called for what it sets up: the slot used below and the format of its texture.
  if (!FrameTexture(image, frame, false, argb)) return nullptr;
  TImageTexture& slot = *image.textures[frame];
  const Uint32 format = argb ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : slot.format;
  if (slot.stretchedTexture && slot.stretchedW == w && slot.stretchedH == h && slot.stretchedFormat == format &&
      SDL_RectEquals(&slot.stretchedPart, &part))
    return slot.stretchedTexture;
  if (slot.stretchedTexture) SDL_DestroyTexture(slot.stretchedTexture);
  slot.stretchedTexture = nullptr;
  TFramePixels pixels(image, frame);
  if (!pixels.data) return nullptr;
  // This surface borrows the frame's pixels without copying them, so it has to be freed before
  // pixels goes out of scope and unlocks the texture.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels.data), image.width, image.height,
                                                         32, pixels.pitch, format);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  if (from && to && SDL_SoftStretchLinear(from, &part, to, nullptr) == 0) {
    slot.stretchedTexture = SDL_CreateTexture(t.renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (slot.stretchedTexture) SDL_UpdateTexture(slot.stretchedTexture, nullptr, to->pixels, to->pitch);
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  // Recorded even when stretching failed; the null texture then keeps the test above from
  // matching, and the next call tries again.
  slot.stretchedW = w;
  slot.stretchedH = h;
  slot.stretchedFormat = format;
  slot.stretchedPart = part;
  return slot.stretchedTexture;
}

// source must have a width and height above 0, since both scales divide by them.
bool CutScaledBlit(const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& clip, SDL_Rect& part,
                   SDL_Rect& shown) {
  // SDL's own arithmetic, step by step, so that the cut is the pixel it makes.
  const double scaleW = static_cast<double>(target.w) / source.w;
  const double scaleH = static_cast<double>(target.h) / source.h;
  // Works relative to the clip's corner, and moves the source edges in by what the clip cuts off,
  // divided by the scale. Across, a source 0..10 drawn to 0..100 under a clip from 50 to 150 has
  // scale 10 and dx0 = -50, so sx0 becomes 5: source 5..10 shows at 50..100.
  double dx0 = target.x - clip.x, dy0 = target.y - clip.y;
  double dx1 = dx0 + target.w, dy1 = dy0 + target.h;
  double sx0 = source.x, sy0 = source.y;
  double sx1 = sx0 + source.w, sy1 = sy0 + source.h;
  if (dx0 < 0) {
    sx0 -= dx0 / scaleW;
    dx0 = 0;
  }
  if (dx1 > clip.w) {
    sx1 -= (dx1 - clip.w) / scaleW;
    dx1 = clip.w;
  }
  if (dy0 < 0) {
    sy0 -= dy0 / scaleH;
    dy0 = 0;
  }
  if (dy1 > clip.h) {
    sy1 -= (dy1 - clip.h) / scaleH;
    dy1 = clip.h;
  }
  dx0 += clip.x;
  dx1 += clip.x;
  dy0 += clip.y;
  dy1 += clip.y;
  // Start and size are rounded separately, not the two edges: 2.5 to 5.4 gives start 3 and size 3,
  // where rounded edges would give size 2. The intersections below trim whatever this pushes past
  // the source's end or the clip.
  SDL_Rect s{static_cast<int>(SDL_round(sx0)), static_cast<int>(SDL_round(sy0)),
             static_cast<int>(SDL_round(sx1 - sx0)), static_cast<int>(SDL_round(sy1 - sy0))};
  SDL_Rect d{static_cast<int>(SDL_round(dx0)), static_cast<int>(SDL_round(dy0)),
             static_cast<int>(SDL_round(dx1 - dx0)), static_cast<int>(SDL_round(dy1 - dy0))};
  const SDL_Rect whole{0, 0, source.x + source.w, source.y + source.h};
  if (!SDL_IntersectRect(&whole, &s, &part) || !SDL_IntersectRect(&clip, &d, &shown)) return false;
  return shown.w > 0 && shown.h > 0 && part.w > 0 && part.h > 0;
}

// The flag is set when FrameTexture makes the plain texture; before that, or with only a mask
// texture made, the answer is false.
bool FrameIsOpaque(const TImage& image, int frame) {
  if (frame < 0 || frame >= static_cast<int>(image.textures.size()) || !image.textures[frame]) return false;
  return image.textures[frame]->opaque;
}

bool ApplyViewportClip() {
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer) return false;
  int x, y, w, h;
  GetViewport(x, y, w, h);
  // Each edge is rounded by itself, so viewports that touch in game units share a pixel edge: at
  // 1.5 pixels per unit, x = 1 and w = 1 gives 2 to 3, and a neighbour at x = 2 starts at 3.
  const double kx = PixelsPerUnitX(), ky = PixelsPerUnitY();
  const long left = std::max(0L, std::lround(x * kx));
  const long top = std::max(0L, std::lround(y * ky));
  const long right = std::min<long>(t.width, std::lround((static_cast<double>(x) + w) * kx));
  const long bottom = std::min<long>(t.height, std::lround((static_cast<double>(y) + h) * ky));
  // The previous clip rectangle is still set here, so the caller has to skip its drawing.
  if (right <= left || bottom <= top) return false;
  const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top)};
  SDL_RenderSetClipRect(t.renderer, &clip);
  return true;
}

SDL_BlendMode SdlBlendMode(int mode) {
  switch (mode) {
    case SOLIDBLEND: return SDL_BLENDMODE_NONE;
    case LIGHTBLEND: return SDL_BLENDMODE_ADD;
    case SHADEBLEND: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;  // alpha, and mask over cut-out textures
  }
}

SDL_Color ShapeColour() {
  const TDrawState& s = DrawState();
  // Solid and mask drawing ignore alpha.
  const bool usesAlpha = s.blend != SOLIDBLEND && s.blend != MASKBLEND;
  // Rounded to nearest: alpha 0.5 gives 127.5, so 128.
  const Uint8 a = usesAlpha ? static_cast<Uint8>(std::lround(s.alpha * 255.0f)) : 255;
  return {static_cast<Uint8>(s.red), static_cast<Uint8>(s.green), static_cast<Uint8>(s.blue), a};
}

void ApplyShapeColour() {
  SDL_Renderer* r = RenderTarget().renderer;
  const SDL_Color c = ShapeColour();
  SDL_SetRenderDrawBlendMode(r, SdlBlendMode(DrawState().blend));
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

TPlacement PlaceAt(float x, float y, float width, float height, float handleX, float handleY) {
  const TDrawState& s = DrawState();
  TPlacement p;
  p.width = width;
  p.height = height;
  p.handleX = handleX;
  p.handleY = handleY;
  p.scaleX = s.scaleX;
  p.scaleY = s.scaleY;
  p.rotation = s.rotation;
  p.x = x + s.originX;
  p.y = y + s.originY;
  p.unitX = PixelsPerUnitX();
  p.unitY = PixelsPerUnitY();
  return p;
}

void FillConvex(const TPoint2* points, int count) {
  if (count < 3) return;
  // Needed for the blend mode, which SDL takes from the renderer when geometry has no texture; the
  // colour comes from the vertices.
  ApplyShapeColour();
  const SDL_Color c = ShapeColour();
  std::vector<SDL_Vertex> vertices(count);
  for (int i = 0; i < count; ++i) vertices[i] = {{points[i].x, points[i].y}, c, {0, 0}};
  std::vector<int> indices;
  indices.reserve(static_cast<size_t>(count - 2) * 3);
  // Every triangle starts at point 0: five points give (0,1,2), (0,2,3) and (0,3,4), the (5 - 2) x
  // 3 indices reserved above. A concave outline would be filled outside its edges.
  for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(RenderTarget().renderer, nullptr, vertices.data(), count, indices.data(),
                     static_cast<int>(indices.size()));
}

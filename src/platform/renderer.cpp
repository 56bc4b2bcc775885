#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw.h"
#include "platform/draw_state.h"

TRenderTarget& RenderTarget() {
  // Never destroyed: images held in globals may be released after it at exit.
  static TRenderTarget* target = new TRenderTarget;
  return *target;
}

TImageTexture::~TImageTexture() {
  // A closed mode took its textures with its renderer.
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer || t.generation != generation) return;
  if (texture) SDL_DestroyTexture(texture);
  if (maskTexture) SDL_DestroyTexture(maskTexture);
  if (stretchedTexture) SDL_DestroyTexture(stretchedTexture);
  if (argbTexture) SDL_DestroyTexture(argbTexture);
}

namespace {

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

SDL_Texture* MakeTexture(const TPixmap& pixmap, bool filtered, Uint32 format) {
  SDL_Renderer* r = RenderTarget().renderer;
  if (!r || pixmap.width <= 0 || pixmap.height <= 0) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, pixmap.width, pixmap.height);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixmap.pixels.data(), pixmap.width * 4);
  SDL_SetTextureScaleMode(tex, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
}

bool AllOpaque(const TPixmap& pixmap) {
  for (uint32_t c : pixmap.pixels)
    if ((c >> 24) != 0xFF) return false;
  return true;
}

TPixmap CutAlpha(const TPixmap& pixmap) {
  TPixmap cut = pixmap;
  for (uint32_t& c : cut.pixels) c = (c >> 24) >= 0x80 ? (c | 0xFF000000u) : (c & 0x00FFFFFFu);
  return cut;
}

}  // namespace

void SetDrawingShortcuts(int on) { gShortcuts = on != 0; }
bool DrawingShortcuts() { return gShortcuts; }

SDL_Texture* FrameTexture(TImage& image, int frame, bool masked, bool argb) {
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer || frame < 0 || frame >= image.Frames() || !image.pixmaps[frame]) return nullptr;
  if (image.textures.size() < image.pixmaps.size()) image.textures.resize(image.pixmaps.size());
  Ref<TImageTexture>& slot = image.textures[frame];
  if (!slot || slot->generation != t.generation) {
    slot = std::make_shared<TImageTexture>();
    slot->generation = t.generation;
  }
  const bool filtered = (image.flags & FILTEREDIMAGE) != 0;
  if (masked) {
    if (!slot->maskTexture)
      slot->maskTexture = MakeTexture(CutAlpha(*image.pixmaps[frame]), filtered, SDL_PIXELFORMAT_ARGB8888);
    return slot->maskTexture;
  }
  if (!slot->texture) {
    slot->opaque = AllOpaque(*image.pixmaps[frame]);
    slot->format = TextureFormat(slot->opaque);
    slot->texture = MakeTexture(*image.pixmaps[frame], filtered, slot->format);
  }
  if (argb && slot->format != SDL_PIXELFORMAT_ARGB8888) {
    if (!slot->argbTexture)
      slot->argbTexture = MakeTexture(*image.pixmaps[frame], filtered, SDL_PIXELFORMAT_ARGB8888);
    return slot->argbTexture;
  }
  return slot->texture;
}

SDL_Texture* StretchedFrameTexture(TImage& image, int frame, const SDL_Rect& part, int w, int h, bool argb) {
  const TRenderTarget& t = RenderTarget();
  if (!t.software || (image.flags & FILTEREDIMAGE) == 0 || w <= 0 || h <= 0) return nullptr;
  if (part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > image.width ||
      part.y + part.h > image.height)
    return nullptr;
  if (!FrameTexture(image, frame, false, argb)) return nullptr;
  TImageTexture& slot = *image.textures[frame];
  const Uint32 format = argb ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : slot.format;
  if (slot.stretchedTexture && slot.stretchedW == w && slot.stretchedH == h && slot.stretchedFormat == format &&
      SDL_RectEquals(&slot.stretchedPart, &part))
    return slot.stretchedTexture;
  if (slot.stretchedTexture) SDL_DestroyTexture(slot.stretchedTexture);
  slot.stretchedTexture = nullptr;
  TPixmap& pixmap = *image.pixmaps[frame];
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixmap.pixels.data(), pixmap.width, pixmap.height, 32,
                                                         pixmap.width * 4, format);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  if (from && to && SDL_SoftStretchLinear(from, &part, to, nullptr) == 0) {
    slot.stretchedTexture = SDL_CreateTexture(t.renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (slot.stretchedTexture) SDL_UpdateTexture(slot.stretchedTexture, nullptr, to->pixels, to->pitch);
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  slot.stretchedW = w;
  slot.stretchedH = h;
  slot.stretchedFormat = format;
  slot.stretchedPart = part;
  return slot.stretchedTexture;
}

bool CutScaledBlit(const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& clip, SDL_Rect& part,
                   SDL_Rect& shown) {
  // SDL's own arithmetic, step by step, so that the cut is the pixel it makes.
  const double scaleW = static_cast<double>(target.w) / source.w;
  const double scaleH = static_cast<double>(target.h) / source.h;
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
  SDL_Rect s{static_cast<int>(SDL_round(sx0)), static_cast<int>(SDL_round(sy0)),
             static_cast<int>(SDL_round(sx1 - sx0)), static_cast<int>(SDL_round(sy1 - sy0))};
  SDL_Rect d{static_cast<int>(SDL_round(dx0)), static_cast<int>(SDL_round(dy0)),
             static_cast<int>(SDL_round(dx1 - dx0)), static_cast<int>(SDL_round(dy1 - dy0))};
  const SDL_Rect whole{0, 0, source.x + source.w, source.y + source.h};
  if (!SDL_IntersectRect(&whole, &s, &part) || !SDL_IntersectRect(&clip, &d, &shown)) return false;
  return shown.w > 0 && shown.h > 0 && part.w > 0 && part.h > 0;
}

bool FrameIsOpaque(const TImage& image, int frame) {
  if (frame < 0 || frame >= static_cast<int>(image.textures.size()) || !image.textures[frame]) return false;
  return image.textures[frame]->opaque;
}

bool ApplyViewportClip() {
  const TRenderTarget& t = RenderTarget();
  if (!t.renderer) return false;
  int x, y, w, h;
  GetViewport(x, y, w, h);
  const double kx = PixelsPerUnitX(), ky = PixelsPerUnitY();
  const long left = std::max(0L, std::lround(x * kx));
  const long top = std::max(0L, std::lround(y * ky));
  const long right = std::min<long>(t.width, std::lround((static_cast<double>(x) + w) * kx));
  const long bottom = std::min<long>(t.height, std::lround((static_cast<double>(y) + h) * ky));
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
  ApplyShapeColour();
  const SDL_Color c = ShapeColour();
  std::vector<SDL_Vertex> vertices(count);
  for (int i = 0; i < count; ++i) vertices[i] = {{points[i].x, points[i].y}, c, {0, 0}};
  std::vector<int> indices;
  indices.reserve(static_cast<size_t>(count - 2) * 3);
  for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(RenderTarget().renderer, nullptr, vertices.data(), count, indices.data(),
                     static_cast<int>(indices.size()));
}

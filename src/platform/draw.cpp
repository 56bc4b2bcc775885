// Drawing pictures and shapes under the global drawing state.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/draw_transform.h"
#include "platform/renderer.h"

namespace {

void DrawTexturedQuad(SDL_Texture* texture, const TPlacement& p) {
  // Tint and alpha go in the vertex colours here, so the texture stays plain.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Color c = ShapeColour();
  const auto corners = MapImageCorners(p);
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, uv[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(RenderTarget().renderer, texture, vertices, 4, indices, 6);
}

// The clip rectangle in force; the whole back buffer when none is set.
SDL_Rect ClipInForce() {
  SDL_Rect clip;
  SDL_RenderGetClipRect(RenderTarget().renderer, &clip);
  if (clip.w <= 0 || clip.h <= 0) SDL_GetRendererOutputSize(RenderTarget().renderer, &clip.w, &clip.h);
  return clip;
}

// Where the picture lands against the clip rectangle: off it altogether, or so
// much larger that a blit would build a surface of its whole enlarged size
// (the software renderer does) when only the triangles inside need filling.
enum class Coverage { Outside, Ordinary, Huge };

Coverage CoverageOf(const TPlacement& p) {
  const auto corners = MapImageCorners(p);
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const TPoint2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  const SDL_Rect clip = ClipInForce();
  if (!(right > clip.x && left < clip.x + clip.w && bottom > clip.y && top < clip.y + clip.h)) return Coverage::Outside;
  const float huge = 2.0f * static_cast<float>(std::max(clip.w, clip.h));
  return (right - left > huge || bottom - top > huge) ? Coverage::Huge : Coverage::Ordinary;
}

// A rectangle the clip rectangle leaves whole, in the whole pixels the
// renderer makes of it: drawn stretched beforehand, it blits the same pixels.
bool WhollyInside(const SDL_FRect& r) {
  const SDL_Rect clip = ClipInForce();
  const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
  const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
  return x >= clip.x && y >= clip.y && x + w <= clip.x + clip.w && y + h <= clip.y + clip.h;
}

// Cuts a convex polygon to one side of an axis-parallel line.
template <class Inside, class Cross>
std::vector<TPoint2> ClipPolygon(const std::vector<TPoint2>& in, Inside inside, Cross cross) {
  std::vector<TPoint2> out;
  for (size_t i = 0; i < in.size(); ++i) {
    const TPoint2& a = in[i];
    const TPoint2& b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) out.push_back(cross(a, b));
  }
  return out;
}

// An enlarged picture drawn as only the part of its quad inside the clip
// rectangle, so the rasteriser never sees coordinates far off the screen.
void DrawClippedQuad(SDL_Texture* texture, const TPlacement& p) {
  const SDL_Rect clip = ClipInForce();
  const auto corners = MapImageCorners(p);
  std::vector<TPoint2> poly(corners.begin(), corners.end());
  const float edges[4] = {static_cast<float>(clip.x - 1), static_cast<float>(clip.y - 1),
                          static_cast<float>(clip.x + clip.w + 1), static_cast<float>(clip.y + clip.h + 1)};
  auto crossX = [](float x) {
    return [x](const TPoint2& a, const TPoint2& b) {
      const float t = (x - a.x) / (b.x - a.x);
      return TPoint2{x, a.y + t * (b.y - a.y)};
    };
  };
  auto crossY = [](float y) {
    return [y](const TPoint2& a, const TPoint2& b) {
      const float t = (y - a.y) / (b.y - a.y);
      return TPoint2{a.x + t * (b.x - a.x), y};
    };
  };
  poly = ClipPolygon(poly, [&](const TPoint2& q) { return q.x >= edges[0]; }, crossX(edges[0]));
  poly = ClipPolygon(poly, [&](const TPoint2& q) { return q.y >= edges[1]; }, crossY(edges[1]));
  poly = ClipPolygon(poly, [&](const TPoint2& q) { return q.x <= edges[2]; }, crossX(edges[2]));
  poly = ClipPolygon(poly, [&](const TPoint2& q) { return q.y <= edges[3]; }, crossY(edges[3]));
  if (poly.size() < 3) return;

  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Color c = ShapeColour();
  // Fanned from the centre: the software renderer turns two triangles that
  // make an upright rectangle into a blit of whole texels, which would show
  // a single texel where a fraction of the picture covers the screen.
  TPoint2 centre;
  for (const TPoint2& q : poly) centre = {centre.x + q.x / poly.size(), centre.y + q.y / poly.size()};
  poly.insert(poly.begin(), centre);
  std::vector<SDL_Vertex> vertices;
  for (const TPoint2& q : poly) {
    TPoint2 at;
    if (!UnmapToPicture(p, q.x, q.y, at)) return;
    vertices.push_back({{q.x, q.y}, c, {at.x / p.width, at.y / p.height}});
  }
  std::vector<int> indices;
  for (size_t i = 1; i < poly.size(); ++i) {
    const int next = i + 1 < poly.size() ? int(i + 1) : 1;
    indices.insert(indices.end(), {0, int(i), next});
  }
  SDL_RenderGeometry(RenderTarget().renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                     int(indices.size()));
}

// An upright enlarged or shrunk picture: the software renderer would stretch
// it anew on every draw, filtering the part that shows; stretched once
// beforehand, the same pixels only need copying.
void UseStretched(TImage& image, int frame, bool partialAlpha, SDL_Texture*& texture, SDL_FRect& dst) {
  // Whole pixels, as the renderer takes the rectangle.
  const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
  if (at.w == image.width && at.h == image.height) return;
  const SDL_Rect whole{0, 0, image.width, image.height};
  SDL_Rect part = whole, shown = at;
  if (!WhollyInside(dst)) {
    if (!DrawingShortcuts()) return;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(RenderTarget().renderer, &outW, &outH);
    // Past the window's edge the renderer stretches it whole and cuts the copy.
    const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > outW || at.y + at.h > outH;
    if (!pastEdge && !CutScaledBlit(whole, at, ClipInForce(), part, shown)) return;
  }
  if (SDL_Texture* stretched = StretchedFrameTexture(image, frame, part, shown.w, shown.h, partialAlpha)) {
    texture = stretched;
    SDL_SetTextureBlendMode(texture, SdlBlendMode(GetBlendMode()));
    dst = {static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w),
           static_cast<float>(shown.h)};
  }
}

}  // namespace

void DrawImage(const Ref<TImage>& image, float x, float y, int frame) {
  if (!image || !ApplyViewportClip()) return;
  const int blend = GetBlendMode();
  // Blended or added at no alpha, a picture changes no pixel: fading
  // particles spend much of their life so, often turned and enlarged.
  if ((blend == ALPHABLEND || blend == LIGHTBLEND) && ShapeColour().a == 0) return;
  const bool partialAlpha = blend == ALPHABLEND && ShapeColour().a != 255;
  SDL_Texture* texture = FrameTexture(*image, frame, blend == MASKBLEND, partialAlpha);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SdlBlendMode(blend));
  const TPlacement p = PlaceAt(x, y, static_cast<float>(image->width), static_cast<float>(image->height),
                               image->handle_x, image->handle_y);
  const Coverage coverage = CoverageOf(p);
  if (coverage == Coverage::Outside) return;
  if (coverage == Coverage::Huge) {
    DrawClippedQuad(texture, p);
    return;
  }
  TRotatedRect r;
  if (!PlaceAsRotatedRect(p, r)) {
    DrawTexturedQuad(texture, p);
    return;
  }
  const bool upright = !Turns(r.angle) && !r.flipX && !r.flipY;
  SDL_FRect dst{r.x, r.y, r.w, r.h};
  if (upright && blend != MASKBLEND) UseStretched(*image, frame, partialAlpha, texture, dst);
  const SDL_Color c = ShapeColour();
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Blending an opaque upright picture at full alpha only copies it, and the
  // software renderer's copy is several times faster (a level background).
  if (blend == ALPHABLEND && c.a == 255 && upright && FrameIsOpaque(*image, frame))
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const SDL_FPoint pivot{r.pivotX, r.pivotY};
  const int flip = (r.flipX ? SDL_FLIP_HORIZONTAL : 0) | (r.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(RenderTarget().renderer, texture, nullptr, &dst, r.angle, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

bool ImageCoversViewport(const Ref<TImage>& image, float x, float y, int frame) {
  if (!image || !ApplyViewportClip()) return false;
  const int blend = GetBlendMode();
  if (blend != ALPHABLEND && blend != SOLIDBLEND) return false;
  if (blend == ALPHABLEND && (ShapeColour().a != 255 || !FrameIsOpaque(*image, frame))) return false;
  const TPlacement p = PlaceAt(x, y, static_cast<float>(image->width), static_cast<float>(image->height),
                               image->handle_x, image->handle_y);
  TRotatedRect r;
  if (!PlaceAsRotatedRect(p, r) || Turns(r.angle)) return false;
  // Whole pixels only: a fractional edge may leave a column of the clear showing.
  for (const float v : {r.x, r.y, r.w, r.h})
    if (v != std::floor(v)) return false;
  const SDL_Rect clip = ClipInForce();
  return r.x <= clip.x && r.y <= clip.y && r.x + r.w >= clip.x + clip.w && r.y + r.h >= clip.y + clip.h;
}

void DrawRect(float x, float y, float w, float h) {
  if (!ApplyViewportClip()) return;
  const TPlacement p = PlaceAt(x, y, w, h, 0, 0);
  const auto corners = MapImageCorners(p);
  if (Turns(p.rotation)) {
    FillConvex(corners.data(), 4);
    return;
  }
  const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
  const float top = std::min(corners[0].y, corners[2].y), bottom = std::max(corners[0].y, corners[2].y);
  ApplyShapeColour();
  const SDL_FRect rect{left, top, right - left, bottom - top};
  SDL_RenderFillRectF(RenderTarget().renderer, &rect);
}

void DrawOval(float x, float y, float w, float h) {
  if (!ApplyViewportClip()) return;
  const TPlacement p = PlaceAt(x, y, w, h, 0, 0);
  constexpr int kSides = 48;
  TPoint2 rim[kSides];
  for (int i = 0; i < kSides; ++i) {
    const double a = 2.0 * M_PI * i / kSides;
    rim[i] = MapPicturePoint(p, static_cast<float>(w * 0.5 * (1 + std::cos(a))),
                             static_cast<float>(h * 0.5 * (1 + std::sin(a))));
  }
  FillConvex(rim, kSides);
}

void DrawLine(float x1, float y1, float x2, float y2, int drawLastPixel) {
  if (!ApplyViewportClip()) return;
  // Scale and rotation act about the first point.
  const TPlacement p = PlaceAt(x1, y1, 0, 0, 0, 0);
  const TPoint2 a = MapPicturePoint(p, 0, 0);
  TPoint2 b = MapPicturePoint(p, x2 - x1, y2 - y1);
  if (!drawLastPixel) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::max(std::fabs(dx), std::fabs(dy));
    if (length < 1) return;
    b.x -= dx / length;
    b.y -= dy / length;
  }
  ApplyShapeColour();
  SDL_RenderDrawLineF(RenderTarget().renderer, a.x, a.y, b.x, b.y);
}

void PlotPoint(float x, float y) {
  if (!ApplyViewportClip()) return;
  const TPoint2 at = MapPicturePoint(PlaceAt(x, y, 0, 0, 0, 0), 0, 0);
  ApplyShapeColour();
  SDL_RenderDrawPointF(RenderTarget().renderer, std::floor(at.x), std::floor(at.y));
}

void ClearScreen() {
  SDL_Renderer* r = RenderTarget().renderer;
  // SDL's own clear ignores clipping; a clear fills only the viewport.
  if (!ApplyViewportClip()) return;
  SDL_Rect clip;
  SDL_RenderGetClipRect(r, &clip);
  int red, green, blue;
  GetClearColor(red, green, blue);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 255);
  SDL_RenderFillRect(r, &clip);
}

/*
 * Draws, wraps and measures text with a bitmap font. The drawing calls all end in DrawTextLine,
 * which stores scale and rotation in the font's RenderStatus and then runs the shadow, border and
 * face passes, so the face lies on top. The passes share the DrawPass loop and differ only in
 * their PassKind. For each picture DrawGlyph turns the pen position around the line's start and
 * either draws directly or lets the RenderFX chain decide. RenderStatus has to be filled before a
 * pass runs, because the passes take their scale from it.
 */
#include "text/draw_text.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/maths.h"

namespace {

using HookMethod = int (iTextRendererFXBase::*)(const Ref<TDrawCharAction>&);

// What differs between the three passes.
struct PassKind {
  // A member pointer, so one constant PassKind serves every font: it names the layer, and the font
  // being drawn supplies the table.
  TGlyphTable TPrivateBitmapFont::*table;
  HookMethod hook;
  int status;
  bool rounding;      // may snap to screen pixels
  bool reportsScale;  // fills the action's CurrentScale
};

const PassKind ShadowPass{&TPrivateBitmapFont::Shadow, &iTextRendererFXBase::DrawShadowChar,
                          eDrawCharStatus::Shadow, false, false};
const PassKind BorderPass{&TPrivateBitmapFont::Border, &iTextRendererFXBase::DrawBorderChar,
                          eDrawCharStatus::Border, true, true};
const PassKind FacePass{&TPrivateBitmapFont::Face, &iTextRendererFXBase::DrawFaceChar,
                        eDrawCharStatus::Face, true, true};

// Draws the glyph so that it starts on and spans whole screen pixels. While
// the drawing space is switched to pixels, the origin and the viewport (kept
// in drawing units, such as the letterbox's) are switched with it. The size
// comes from the drawing scale alone: a picture shrunk by Mini at load is
// not shrunk a second time.
void DrawRounded(const Ref<TImage>& image, float x, float y) {
  const float vw = GetVirtualWidth();
  const float vh = GetVirtualHeight();
  const int gw = GetGraphicsWidth();
  const int gh = GetGraphicsHeight();
  // The ratios below need positive sizes; without them the glyph is drawn unrounded.
  if (vw <= 0 || vh <= 0 || gw <= 0 || gh <= 0) {
    DrawImage(image, x, y, 0);
    return;
  }
  // Pixels per drawing unit: 1920 pixels across 800 units give 2.4.
  const double toPixelX = gw / static_cast<double>(vw);
  const double toPixelY = gh / static_cast<double>(vh);
  float ox, oy, oldX, oldY;
  GetOrigin(ox, oy);
  GetScale(oldX, oldY);
  int clipX, clipY, clipW, clipH;
  GetViewport(clipX, clipY, clipW, clipH);
  // The origin is folded into the position here, since it is set to 0 for the drawing: x 10 with
  // origin 5 at 2.4 lands on pixel 36.
  const double px = (x + ox) * toPixelX;
  const double py = (y + oy) * toPixelY;

  SetVirtualResolution(static_cast<float>(gw), static_cast<float>(gh));
  SetOrigin(0, 0);
  // Both edges are rounded and the size is their difference, so the right edge stays true. At 1.5
  // pixels per unit, a clip from 1 to 2 runs from pixel 2 to 3, width 1; rounding the width by
  // itself would give 2 and end at pixel 4.
  const int left = RoundHalfAway(clipX * toPixelX);
  const int top = RoundHalfAway(clipY * toPixelY);
  SetViewport(left, top, RoundHalfAway((clipX + clipW) * toPixelX) - left,
              RoundHalfAway((clipY + clipH) * toPixelY) - top);
  double kx = oldX * toPixelX;
  double ky = oldY * toPixelY;
  // Adjusts the scale until the picture covers whole pixels: width 15 at 1.5 would be 22.5, is
  // rounded to 23, and the scale becomes 23/15. An empty side keeps its scale to avoid dividing by
  // zero.
  if (image->width > 0) kx = RoundHalfAway(kx * image->width) / static_cast<double>(image->width);
  if (image->height > 0) ky = RoundHalfAway(ky * image->height) / static_cast<double>(image->height);
  SetScale(static_cast<float>(kx), static_cast<float>(ky));
  DrawImage(image, static_cast<float>(RoundHalfAway(px)), static_cast<float>(RoundHalfAway(py)), 0);

  // Puts back the four settings changed above, so the next glyph and the caller work in drawing
  // units again.
  SetVirtualResolution(vw, vh);
  SetOrigin(ox, oy);
  SetViewport(clipX, clipY, clipW, clipH);
  SetScale(oldX, oldY);
}

// Draws one glyph of a pass, through the hooks when there are any; returns
// the code the pass goes on with (a hook may change it).
int DrawGlyph(const PassKind& kind, TBitmapFont& font, const TBitMapChar& glyph, int c,
              const TDrawingPoint& pen, const TDrawingPoint& lineOrigin, float sx, float sy, float rot,
              bool hooks, bool rounding) {
  const Ref<TDrawingPoint> pos = PointAtAngle(rot, pen, lineOrigin);
  if (!hooks) {
    if (rounding) {
      DrawRounded(glyph.Image, pos->X, pos->Y);
    } else {
      DrawImage(glyph.Image, pos->X, pos->Y, 0);
    }
    return c;
  }

  auto action = std::make_shared<TDrawCharAction>();
  action->Char = c;
  action->X = pos->X;
  action->Y = pos->Y;
  // Gives null for a font that no shared pointer owns, where shared_from_this would throw.
  action->font = font.weak_from_this().lock();
  action->Status = kind.status;
  if (kind.reportsScale) {
    action->CurrentScaleX = sx;
    action->CurrentScaleY = sy;
  }
  // The whole chain gets the same action, so each effect sees the changes of those before it.
  // Setting Handled does not stop the walk; it only prevents the drawing below.
  for (Ref<iTextRendererFXBase> fx = font.RenderFX; fx; fx = fx->ChainFX) ((*fx).*kind.hook)(action);

  c = action->Char;
  const TPrivateBitmapFont& data = *font.PrivateData;
  // Looked up again because an effect may have replaced the code. The picture comes from this
  // pass's layer, but the code must also have a face entry, and the position is the one the
  // effects left in the action.
  const TBitMapChar* chosen = GlyphEntry(data.*kind.table, c);
  if (action->Handled == 0 && GlyphEntry(data.Face, c) && chosen && chosen->Image) {
    DrawImage(chosen->Image, action->X, action->Y, 0);
  }
  return c;
}

int DrawPass(const PassKind& kind, const std::string& text, float x, float y, TBitmapFont& font) {
  TPrivateBitmapFont& data = *font.PrivateData;
  const TGlyphTable& face = data.Face;
  const TGlyphTable& layer = data.*kind.table;
  const float sx = data.RenderStatus->ScaleX;
  const float sy = data.RenderStatus->ScaleY;
  const float rot = data.RenderStatus->Rotation;
  const float hkf = font.Kerning->GetHKerning();
  const float vkf = font.Kerning->GetVKerning();
  const bool hooks = font.RenderFX != nullptr;
  // Effects switch rounding off, since they may place glyphs between pixels.
  const bool rounding = kind.rounding && font.PhisicalPixelRounding != 0 && !hooks;

  TDrawingPoint pen = *MakeDrawingPoint(x, y);
  TDrawingPoint lineOrigin = pen;

  for (unsigned char byte : text) {
    int c = byte;
    if (c >= static_cast<int>(face.size())) continue;
    if (c == 10) {
      const TBitMapChar* space = GlyphEntry(face, 32);
      const float h = space ? static_cast<float>(space->DrawHeight) : 0.0f;
      // A line is as high as the space glyph plus the vertical kerning, both scaled: height 20 and
      // kerning 2 at 0.5 move the pen down 11. Without a space glyph only the kerning counts.
      pen.Y += h * sy + vkf * sy;
      pen.X = x;
      // Rotation turns around the start of the current line, so each new line gets its own centre.
      lineOrigin = pen;
      continue;
    }
    // A layer without a picture for this code draws nothing here but still
    // advances, so the rest of the line stays on top of the other layers.
    const TBitMapChar* glyph = GlyphEntry(layer, c);
    if (glyph && glyph->Image) {
      // The returned code decides the advance below, so a character swapped by an effect also
      // takes its own width.
      c = DrawGlyph(kind, font, *glyph, c, pen, lineOrigin, sx, sy, rot, hooks, rounding);
    }

    // Every layer advances by the face's advance, so the three stay together.
    if (const TBitMapChar* advance = GlyphEntry(face, c)) {
      // The pen moves along the unrotated line; DrawGlyph applies the rotation. Charwidth 12 with
      // kerning 1 at scale 1.5 advances 19.5.
      pen.X += advance->Charwidth * sx + hkf * sx;
    }
  }
  return 0;
}

// Puts the blend mode back however the drawing ends.
struct BlendRestore {
  int mode;
  ~BlendRestore() { SetBlendMode(mode); }
};

// DrawTextLine builds a separate action for the begin and the end call and reads neither back, so
// changing X or Y in it does not move the text.
Ref<TDrawTextAction> MakeTextAction(const std::string& text, float x, float y, TBitmapFont& font) {
  auto action = std::make_shared<TDrawTextAction>();
  action->Text = text;
  action->X = x;
  action->Y = y;
  action->Font = font.weak_from_this().lock();
  return action;
}

std::string ClassName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = (status == 0 && name) ? name : type.name();
  // The demangled name is allocated with malloc and must be released with free; on failure it is
  // null, which free accepts.
  std::free(name);
  return result;
}

}  // namespace

int TPrivateBitmapFont::DrawShadowText(const std::string& text, float x, float y, TBitmapFont& font) {
  return DrawPass(ShadowPass, text, x, y, font);
}

int TPrivateBitmapFont::DrawBorderText(const std::string& text, float x, float y, TBitmapFont& font) {
  return DrawPass(BorderPass, text, x, y, font);
}

int TPrivateBitmapFont::DrawFaceText(const std::string& text, float x, float y, TBitmapFont& font) {
  return DrawPass(FacePass, text, x, y, font);
}

int TPrivateBitmapFont::DrawTextLine(const std::string& text, float x, float y, int setBlend,
                                     TBitmapFont& font) {
  // Only the first effect of the chain is called here; the glyph hooks walk the chain themselves.
  if (font.RenderFX) font.RenderFX->DrawTextBegin(MakeTextAction(text, x, y, font));

  // Read after the begin hook, so a blend mode set there is the one restored.
  RenderStatus->OldBlend = GetBlendMode();
  {
    // The block ends before DrawTextEnd is called, so that hook already sees the restored blend
    // mode.
    BlendRestore restore{RenderStatus->OldBlend};
    float sx, sy;
    GetScale(sx, sy);
    // The metrics are stored for full-size pictures, so the shrink has to be applied to the pen:
    // Charwidth 20 at drawing scale 2 and shrink 0.5 advances 20.
    RenderStatus->ScaleX = sx * font.DrawShrink();
    RenderStatus->ScaleY = sy * font.DrawShrink();
    RenderStatus->Rotation = GetRotation();

    if (DrawShadow != 0) {
      // With any other setBlend value all three passes use the caller's current blend mode.
      if (setBlend == 1) SetBlendMode(ShadowBlend);
      DrawShadowText(text, x, y, font);
    }
    if (DrawBorder != 0) {
      if (setBlend == 1) SetBlendMode(BorderBlend);
      DrawBorderText(text, x, y, font);
    }
    if (setBlend == 1) SetBlendMode(FaceBlend);
    DrawFaceText(text, x, y, font);
  }

  if (font.RenderFX) font.RenderFX->DrawTextEnd(MakeTextAction(text, x, y, font));
  return 0;
}

int TBitmapFont::DrawText(const std::string& text, float x, float y, int setBlend) {
  PrivateData->DrawTextLine(text, x, y, setBlend, *this);
  return 0;
}

int TBitmapFont::DrawCenteredText(const std::string& text, float x, float y, int setBlend) {
  // Dividing by 2.0 keeps the half: width 41 around x 100 starts at 79.5.
  PrivateData->DrawTextLine(text, static_cast<float>(x - GetTxtWidth(text) / 2.0), y, setBlend, *this);
  return 0;
}

// Breaks between characters, not words, collecting glyphs in line until the next one would not
// fit. Each finished line is drawn by its own DrawText call, so effects get a begin and an end per
// line.
int TBitmapFont::DrawTextMaxWidth(const std::string& text, float x, float y, double maxWidth,
                                  int setBlend) {
  float sx, sy;
  GetScale(sx, sy);
  const float hkf = Kerning->GetHKerning();
  const float vkf = Kerning->GetVKerning();
  const int faceLength = static_cast<int>(PrivateData->Face.size());

  std::string line;
  double lineWidth = 0;
  float lineY = y;
  for (unsigned char byte : text) {
    const int c = byte;
    if (c != 10 && c < faceLength) {
      const TBitMapChar* glyph = FaceEntry(c);
      // A character without a face glyph is dropped and takes no room.
      if (!glyph) continue;
      const double d = glyph->DrawWidth * sx + hkf * sx;
      // The fit is tested with the glyph's drawn width, while the line grows by advances. One
      // scaled unit is kept free: with maxWidth 100, scale 1 and 90 used, a width of 8 fits and 9
      // wraps.
      if (lineWidth + d >= maxWidth - std::fabs(sx)) {
        DrawText(line, x, lineY, setBlend);
        // An empty line means that a single glyph is already too wide; it then stays on this line
        // instead of leaving a blank one above.
        if (!line.empty()) lineY += GetFontHeight() * sy + vkf * sy;
        line.assign(1, static_cast<char>(byte));
        lineWidth = glyph->Charwidth * sx + hkf * sx;
      } else {
        line.push_back(static_cast<char>(byte));
        lineWidth += glyph->Charwidth * sx + hkf * sx;
      }
    } else {
      // A line feed always moves down, even after an empty line, so blank lines in the text are
      // kept.
      DrawText(line, x, lineY, setBlend);
      lineY += GetFontHeight() * sy + vkf * sy;
      line.clear();
      lineWidth = 0;
    }
    // Once the next line would start below the graphics height, the rest of the text, including
    // the characters collected so far, is not drawn.
    if (lineY > GetGraphicsHeight()) return 0;
  }
  if (!line.empty()) DrawText(line, x, lineY, setBlend);
  return 0;
}

// Measures in unscaled glyph units and treats the text as one line.
int TBitmapFont::GetTxtWidth(const std::string& text) const {
  const float hkf = Kerning->GetHKerning();
  int width = 0;
  int last = 0;
  for (unsigned char byte : text) {
    const TBitMapChar* glyph = FaceEntry(byte);
    if (!glyph) continue;
    last = byte;
    // The sum is cut to a whole number after every glyph, so a kerning of 0.5 adds nothing: two
    // glyphs of 10 give 20, not 21.
    width = static_cast<int>((width + glyph->Charwidth) + hkf);
  }
  // The text ends at the drawn edge of its last glyph, not at its advance.
  if (const TBitMapChar* glyph = FaceEntry(last)) width = width - glyph->Charwidth + glyph->DrawWidth;
  return width;
}

int TBitmapFont::GetFontHeight() const {
  const TBitMapChar* space = FaceEntry(32);
  return space ? space->DrawHeight : 0;
}

int DrawBitmapText(const Ref<TBitmapFont>& font, const std::string& text, int x, int y,
                   int setBlend) {
  if (!font) throw TDrawTextException("Can't draw text becouse the bitmapfont is null.", nullptr);
  const std::string prefix =
      "There was an unhandled exception inside this drawtext operation. The exception source is: ";
  try {
    // Whatever the drawing throws leaves here as a TDrawTextException whose text names the actual
    // class of the cause, because typeid looks at the thrown object and not at the handler's type.
    font->DrawText(text, static_cast<float>(x), static_cast<float>(y), setBlend);
  } catch (const TDrawTextException& e) {
    throw TDrawTextException(prefix + ClassName(typeid(e)) + ":" + e.ToString(), nullptr);
  } catch (const std::exception& e) {
    throw TDrawTextException(prefix + ClassName(typeid(e)) + ":" + e.what(), nullptr);
  } catch (...) {
    throw TDrawTextException(prefix + "unknown:", nullptr);
  }
  return 0;
}

Ref<TDrawingPoint> PointAtAngle(float angle, const TDrawingPoint& point, const TDrawingPoint& centre) {
  // Near zero the point is returned exactly, sparing unrotated text the rounding of the root and
  // the trigonometry.
  if (angle >= -0.01f && angle <= 0.01f) return MakeDrawingPoint(point.X, point.Y);
  const double dx = point.X - centre.X;
  const double dy = point.Y - centre.Y;
  // Only the distance is kept, and the point is set down at that distance in the direction of the
  // angle. This suits a pen to the right of its line's start: 3 units away at 90 degrees becomes 3
  // units along Y.
  const double d = PowerDouble(PowerDouble(dx, 2) + PowerDouble(dy, 2), 0.5);
  return MakeDrawingPoint(static_cast<float>(centre.X + d * CosDegrees(angle)),
                          static_cast<float>(centre.Y + d * SinDegrees(angle)));
}

// Adding half in the direction of the sign before truncating sends 2.5 to 3 and -2.5 to -3.
int RoundHalfAway(double x) { return TruncateToInt(x + 0.5 * SignDouble(x)); }

#pragma once
// A bitmap font: for every character code up to three glyphs, a shadow, a
// border and a face, each a picture with the metrics that place it.
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/object.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "text/bitmap_char.h"
#include "text/font_kerning.h"
#include "text/render_fx.h"
#include "text/text_geometry.h"

class TBitmapFont;

class EConstBlend {
 public:
  static constexpr int Mask = 1;
  static constexpr int Solid = 2;
  static constexpr int Alpha = 3;
  static constexpr int Light = 4;
  static constexpr int Shade = 5;
  static int GetCurrent();
};

// Drawing state held for the length of one text drawing.
class TRenderStatus {
 public:
  int OldBlend = 0;
  float Rotation = 0.0f;
  float ScaleX = 0.0f, ScaleY = 0.0f;  // the drawing scale times the font's shrink
};

using TGlyphTable = std::vector<Ref<TBitMapChar>>;
// The entry of a code in a table, null when there is none or the code is outside it.
const TBitMapChar* GlyphEntry(const TGlyphTable& table, int c);
using TFontProgress = std::function<int(float percent)>;

class TPrivateBitmapFont {
 public:
  static constexpr int SmallTable = 256;
  static constexpr int WideTable = 65536;

  int DrawFaceText(const std::string& text, float x, float y, TBitmapFont& font);
  int DrawBorderText(const std::string& text, float x, float y, TBitmapFont& font);
  int DrawShadowText(const std::string& text, float x, float y, TBitmapFont& font);
  int DrawTextLine(const std::string& text, float x, float y, int setBlend, TBitmapFont& font);

  // Grows the three tables together to hold every UTF-16 code.
  void WidenTables();

  TGlyphTable Shadow = TGlyphTable(SmallTable);
  TGlyphTable Border = TGlyphTable(SmallTable);
  TGlyphTable Face = TGlyphTable(SmallTable);
  TFontProgress Progress;
  int DrawShadow = 1;
  int DrawBorder = 1;
  int FontLoaded = 0;
  int ShadowBlend = EConstBlend::Alpha;
  int FaceBlend = EConstBlend::Alpha;
  int BorderBlend = EConstBlend::Alpha;
  Ref<TRenderStatus> RenderStatus = std::make_shared<TRenderStatus>();
};

class TBitmapFont : public std::enable_shared_from_this<TBitmapFont> {
 public:
  void SetDrawShadow(int on) { PrivateData->DrawShadow = on; }
  int GetDrawShadow() const { return PrivateData->DrawShadow; }
  void SetDrawBorder(int on) { PrivateData->DrawBorder = on; }
  int GetDrawBorder() const { return PrivateData->DrawBorder; }
  void SetProgressFunction(TFontProgress progress) { PrivateData->Progress = std::move(progress); }

  // Reads a ".fmf" font file from a path (resolved by the stream layer) or an
  // open stream; flags are the image flags of the glyph pictures.
  int Load(const std::string& source, int flags);
  int Load(const Ref<TStream>& source, int flags);
  int FontLoaded() const { return PrivateData->FontLoaded; }

  // Drawing and measuring (draw_text.cpp).
  int DrawText(const std::string& text, float x, float y, int setBlend);
  int DrawCenteredText(const std::string& text, float x, float y, int setBlend);
  int DrawTextMaxWidth(const std::string& text, float x, float y, double maxWidth, int setBlend);
  int GetTxtWidth(const std::string& text) const;
  int GetFontHeight() const;

  Ref<TImage> GetFaceImage(uint8_t c) const;
  Ref<TImage> GetBorderImage(uint8_t c) const;
  Ref<TImage> GetShadowImage(uint8_t c) const;
  Ref<TRectangle> GetFaceInfo(uint8_t c) const;
  Ref<TRectangle> GetBorderInfo(uint8_t c) const;
  Ref<TRectangle> GetShadowInfo(uint8_t c) const;
  int GetCharOffset(uint8_t c) const;
  Ref<TDrawingPoint> GetCharBorderOffset(uint8_t c) const;
  Ref<TDrawingPoint> GetCharShadowOffset(uint8_t c) const;

  void SetFaceBlend(int blend) { PrivateData->FaceBlend = blend; }
  int GetFaceBlend() const { return PrivateData->FaceBlend; }
  void SetBorderBlend(int blend) { PrivateData->BorderBlend = blend; }
  int GetBorderBlend() const { return PrivateData->BorderBlend; }
  void SetShadowBlend(int blend) { PrivateData->ShadowBlend = blend; }
  int GetShadowBlend() const { return PrivateData->ShadowBlend; }

  // One glyph picture, shrunk by Mini when that is below 1.
  Ref<TImage> SLoadImage(const Ref<TStream>& source, int flags) const;
  Ref<TImage> SLoadImage(const std::string& source, int flags) const;
  Ref<TImage> SLoadImage(const Ref<TPixmap>& source, int flags) const;

  // The factor by which the pictures were shrunk at load, and so the one that
  // scales the pen: Mini below 1, else 1 (pictures are never enlarged).
  float DrawShrink() const { return Mini < 1.0f ? Mini : 1.0f; }

  // The face entry of a code, null when there is none or the code is outside the table.
  const TBitMapChar* FaceEntry(int c) const;

  float Mini = 0.0f;
  Ref<TFontKerning> Kerning = std::make_shared<TFontKerning>();
  int UseMask = 0;
  int MaskColorRed = 0, MaskColorGreen = 0, MaskColorBlue = 0;
  int PhisicalPixelRounding = 0;
  Ref<iTextRendererFXBase> RenderFX;
  Ref<TPrivateBitmapFont> PrivateData = std::make_shared<TPrivateBitmapFont>();
};

// Creates a font, loads it with filtered pictures; null when it did not load.
Ref<TBitmapFont> LoadBitmapFont(const std::string& source, TFontProgress progress = {});
Ref<TBitmapFont> LoadBitmapFont(const Ref<TStream>& source, TFontProgress progress = {});

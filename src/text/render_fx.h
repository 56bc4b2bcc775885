#pragma once
// Render hooks: a chain of objects that see every text drawing and every
// glyph before it is drawn, and may move, change or draw it themselves.
#include <string>

#include "platform/object.h"

class TBitmapFont;

class eDrawCharStatus {
 public:
  static constexpr int Face = 1;
  static constexpr int Border = 2;
  static constexpr int Shadow = 4;
};

class TDrawTextAction {
 public:
  std::string Text;
  float X = 0.0f, Y = 0.0f;
  Ref<TBitmapFont> Font;
};

class TDrawCharAction {
 public:
  int Char = 0;
  float X = 0.0f, Y = 0.0f;  // where the glyph's handle lands
  float CurrentScaleX = 0.0f, CurrentScaleY = 0.0f;
  Ref<TBitmapFont> font;
  int Handled = 0;  // not 0: the pass does not draw the glyph itself
  int Status = 0;   // an eDrawCharStatus value
};

class iTextRendererFXBase {
 public:
  virtual ~iTextRendererFXBase() = default;
  virtual int DrawTextBegin(const Ref<TDrawTextAction>&) { return 0; }
  virtual int DrawTextEnd(const Ref<TDrawTextAction>&) { return 0; }
  virtual int DrawShadowChar(const Ref<TDrawCharAction>&) { return 0; }
  virtual int DrawBorderChar(const Ref<TDrawCharAction>&) { return 0; }
  virtual int DrawFaceChar(const Ref<TDrawCharAction>&) { return 0; }

  Ref<iTextRendererFXBase> ChainFX;
};

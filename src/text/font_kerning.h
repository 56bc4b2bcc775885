#pragma once
// Extra spacing of a font, in glyph pixels.
#include "platform/object.h"

class TPrivateFontKerning {
 public:
  float HKF = 0.0f;  // after every glyph
  float VKF = 0.0f;  // between lines
};

class TFontKerning {
 public:
  void SetHKerning(float value) { PrivateData->HKF = value; }
  void SetVKerning(float value) { PrivateData->VKF = value; }
  float GetHKerning() const { return PrivateData->HKF; }
  float GetVKerning() const { return PrivateData->VKF; }

  Ref<TPrivateFontKerning> PrivateData = std::make_shared<TPrivateFontKerning>();
};

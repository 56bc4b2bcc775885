#pragma once
// The drawing state is global: colour, alpha, blend, scale, rotation,
// origin (added to every draw position), viewport (absolute clip rectangle in
// virtual units) and clear colour.
#include <string>

#include "platform/image.h"

enum BlendModes { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlendMode(int mode);
int GetBlendMode();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);  // clockwise on screen
float GetRotation();
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int w, int h);
void GetViewport(int& x, int& y, int& w, int& h);
void SetClearColor(int r, int g, int b);
void GetClearColor(int& r, int& g, int& b);
void ClearScreen();  // fills the viewport in force with the clear colour

// Stretches a w x h drawing space over the whole back buffer (x and y apart).
void SetVirtualResolution(float width, float height);
float GetVirtualWidth();
float GetVirtualHeight();

// A null image draws nothing.
void DrawImage(const Ref<TImage>& image, float x, float y, int frame = 0);
// Whether that draw would replace every pixel of the viewport (an opaque
// upright picture over it all, in whole pixels), so a clear under it is wasted.
// Known once the frame has been drawn before.
bool ImageCoversViewport(const Ref<TImage>& image, float x, float y, int frame = 0);
void DrawRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2, int drawLastPixel = 1);
void DrawOval(float x, float y, float w, float h);
void PlotPoint(float x, float y);
void DrawPlainText(const std::string& text, float x, float y);

// Restores every drawing setting to its start value (tests).
void ResetDrawState();

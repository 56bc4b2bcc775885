#pragma once
// A cairo picture with alpha and the small drawing helpers every job shares.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "output.h"
#include "xorshift.h"

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};

inline Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
inline Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Shade(Rgb c, double f) { return f < 1 ? Mix({0, 0, 0}, c, f) : Mix(c, {1, 1, 1}, f - 1); }

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Save(const ContentFolder& folder, const std::string& relative) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A soft round light: full colour at the centre fading to nothing at radius.
void SoftDot(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha, double core = 0.0);
// Fills the whole canvas with a vertical gradient of two or three colours.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
void VerticalGradient3(cairo_t* cr, double y0, double y1, Rgb top, Rgb mid, Rgb bottom, double midAt);
// Centred text in the default bold face.
void CentredText(cairo_t* cr, const std::string& text, double cx, double baseline, double size);
// Strokes the current path with a dark, round-jointed edge, then fills it
// with face: lettering that reads over any background.
void InkedFill(cairo_t* cr, double edgeWidth, double edgeAlpha, Rgb face);

// Deterministic numbers so every build draws the same pictures.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed ? seed : 1) {}
  uint32_t Next() { return XorShift32(state_); }
  double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }

 private:
  uint32_t state_;
};

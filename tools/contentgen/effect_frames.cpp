// Spark and droplet pictures, and the water and man-eating plant frames that
// the scene draws in place of those obstacles' own pictures.
#include "canvas.h"
#include "jobs.h"

namespace {

// Sized as the level generator's water and plant templates, so the frames
// cover their outlines: water 300 x 80 with its surface near the top, the
// plant 90 x 110 with its mouth at its left edge, where a caught ninja is held.
constexpr int kWaterW = 300, kWaterH = 80, kSurface = 11;
constexpr int kPlantW = 90, kPlantH = 110;

void Spark(const ContentFolder& out) {
  constexpr int size = 64;
  Canvas c(size, size);
  SoftDot(c.cr(), size / 2.0, size / 2.0, size / 2.0, Hex(0xffffff), 1.0, 0.12);
  SoftDot(c.cr(), size / 2.0, size / 2.0, size / 5.0, Hex(0xffffff), 1.0, 0.5);
  c.Save(out, "Extras/spark.png");
}

// Also the guard towers' arrow, so it reads as a bright bead at any turn.
void Droplet(const ContentFolder& out) {
  constexpr int size = 40;
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  double m = size / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_radial(m - 4, m - 5, 1, m, m, 15);
  AddStop(g, 0, Hex(0xffffff));
  AddStop(g, 0.35, Hex(0xbfe6ff));
  AddStop(g, 1, Hex(0x2a7fd4), 0.85);
  cairo_set_source(cr, g);
  cairo_move_to(cr, m, m - 16);
  cairo_curve_to(cr, m + 4, m - 8, m + 13, m - 1, m + 13, m + 5);
  cairo_arc(cr, m, m + 5, 13, 0, kPi);
  cairo_curve_to(cr, m - 13, m - 1, m - 4, m - 8, m, m - 16);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Hex(0xffffff), 0.9);
  cairo_arc(cr, m - 5, m + 2, 3, 0, 2 * kPi);
  cairo_fill(cr);
  c.Save(out, "Extras/Droplet.png");
}

double SurfaceY(double x, double phase) {
  return kSurface + 2.4 * std::sin(2 * kPi * x / 75 + phase) + 1.3 * std::sin(2 * kPi * x / 33 - 2 * phase);
}

void Water(const ContentFolder& out, int index) {
  Canvas c(kWaterW, kWaterH);
  cairo_t* cr = c.cr();
  double phase = 2 * kPi * index / 30.0;
  auto surface = [&] {
    cairo_move_to(cr, 0, SurfaceY(0, phase));
    for (int x = 2; x <= kWaterW; x += 2) cairo_line_to(cr, x, SurfaceY(x, phase));
  };
  surface();
  cairo_line_to(cr, kWaterW, kWaterH);
  cairo_line_to(cr, 0, kWaterH);
  cairo_close_path(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, kSurface, 0, kWaterH);
  AddStop(body, 0, Hex(0x58b8f0), 0.78);
  AddStop(body, 0.5, Hex(0x1f74c0), 0.86);
  AddStop(body, 1, Hex(0x0c3b78), 0.94);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // Light bands drifting under the surface.
  Dice dice(31);
  cairo_save(cr);
  cairo_rectangle(cr, 0, kSurface + 4, kWaterW, kWaterH);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i) {
    double x = std::fmod(dice.Range(0, kWaterW) + index * dice.Range(0.6, 1.6) * 2, kWaterW + 40) - 20;
    double y = dice.Range(kSurface + 8, kWaterH - 6);
    double len = dice.Range(14, 40);
    SetColor(cr, Hex(0xc8ecff), 0.12 + 0.1 * std::sin(phase + i));
    cairo_set_line_width(cr, dice.Range(1.5, 3));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len / 3, y - 2, x + 2 * len / 3, y + 2, x + len, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);

  surface();
  SetColor(cr, Hex(0xeaf8ff), 0.95);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double x = std::fmod(i * 41.0 + index * 1.7, kWaterW);
    SoftDot(cr, x, SurfaceY(x, phase) + 1, 3.5, Hex(0xffffff), 0.6 + 0.4 * std::sin(phase * 2 + i));
  }
  c.Save(out, Numbered("Anim/Water", index + 1));
}

struct PlantState {
  double sway;   // head offset in x
  double open;   // 0 shut, 1 wide open
  double chew;   // swelling of the shut head while it chews
};

void Jaw(cairo_t* cr, double hingeX, double hingeY, double angle, bool upper, double open) {
  cairo_save(cr);
  cairo_translate(cr, hingeX, hingeY);
  cairo_rotate(cr, angle);
  cairo_scale(cr, 1.32, 1.0);  // long jaws reach the left edge
  double dir = upper ? -1 : 1;
  // The jaw runs from the hinge out to the left.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -8, dir * 26, -40, dir * 24, -44, dir * 2);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, dir * 24);
  AddStop(g, 0, Hex(0xe0405a));
  AddStop(g, 1, Hex(0x7a1428));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Hex(0x3a0a12));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Light spots and the teeth along the lip.
  for (int i = 0; i < 3; ++i) SoftDot(cr, -12 - i * 9, dir * (11 - i), 3, Hex(0xffd0a0), 0.7, 0.4);
  SetColor(cr, Hex(0xfffbf0));
  for (int i = 0; i < 6; ++i) {
    double x = -6 - i * 6.5;
    cairo_move_to(cr, x - 2.4, 0);
    cairo_line_to(cr, x, -dir * (4 + 2 * open));
    cairo_line_to(cr, x + 2.4, 0);
  }
  cairo_fill(cr);
  if (upper) {
    SetColor(cr, Hex(0xfff4c0));
    cairo_arc(cr, -20, -15, 4.2, 0, 2 * kPi);
    cairo_fill(cr);
    SetColor(cr, Hex(0x101010));
    cairo_arc(cr, -21.5, -14.5, 2, 0, 2 * kPi);
    cairo_fill(cr);
    SetColor(cr, Hex(0x3a0a12));
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, -26, -20);
    cairo_line_to(cr, -15, -18);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Plant(const ContentFolder& out, int index, PlantState s) {
  Canvas c(kPlantW, kPlantH);
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double hingeX = 78 + s.sway, hingeY = 46;
  // Stem and leaves.
  SetColor(cr, Hex(0x2f7a24));
  cairo_set_line_width(cr, 7);
  cairo_move_to(cr, 52, kPlantH);
  cairo_curve_to(cr, 50, 90, 76 + s.sway * 0.5, 75, hingeX - 2, hingeY + 6);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, 52, kPlantH - 6);
    cairo_rotate(cr, side * (0.9 + 0.05 * std::sin(s.sway)));
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -9, -14, -4, -30, 0, -36);
    cairo_curve_to(cr, 4, -30, 9, -14, 0, 0);
    cairo_pattern_t* leaf = cairo_pattern_create_linear(-8, 0, 8, 0);
    AddStop(leaf, 0, Hex(0x3e9a2e));
    AddStop(leaf, 1, Hex(0x1e5a18));
    cairo_set_source(cr, leaf);
    cairo_fill(cr);
    cairo_pattern_destroy(leaf);
    cairo_restore(cr);
  }
  // Mouth: dark inside, then the two jaws hinged on the right.
  double gape = 0.06 + 0.42 * s.open;
  cairo_save(cr);
  cairo_translate(cr, hingeX, hingeY);
  cairo_scale(cr, 1 + s.chew * 0.06, 1 + s.chew * 0.1);
  cairo_translate(cr, -hingeX, -hingeY);
  if (s.open > 0.05) {
    SetColor(cr, Hex(0x3a0610));
    cairo_move_to(cr, hingeX, hingeY);
    cairo_line_to(cr, hingeX - 58 * std::cos(gape), hingeY - 58 * std::sin(gape) + 2);
    cairo_line_to(cr, hingeX - 58 * std::cos(gape), hingeY + 58 * std::sin(gape) - 2);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Jaw(cr, hingeX, hingeY, -gape, false, s.open);
  Jaw(cr, hingeX, hingeY, gape, true, s.open);
  cairo_restore(cr);
  c.Save(out, Numbered("Anim/Plant", index + 1));
}

PlantState Idle(int i) {
  double t = i / 39.0;  // played forwards and back
  return {3.0 * std::sin(t * kPi * 2), 0.55 + 0.35 * std::sin(t * kPi), 0};
}

PlantState Snap(int i) {
  int k = i - 40;
  if (k < 3) return {0, 1.0 - k * 0.45, 0};                         // snaps shut
  if (k < 17) return {1.5 * std::sin(k * 1.3), 0.08 * (k % 2), 0.5 + 0.5 * std::sin(k * 1.9)};  // chews
  return {0, 0.25 + (k - 17) * 0.15, 0};                            // opens again
}

}  // namespace

void MakeEffectFrames(const ContentFolder& out) {
  Spark(out);
  Droplet(out);
  for (int i = 0; i < 30; ++i) Water(out, i);
  for (int i = 0; i < 40; ++i) Plant(out, i, Idle(i));
  for (int i = 40; i < 60; ++i) Plant(out, i, Snap(i));
}

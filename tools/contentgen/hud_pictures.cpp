// The bottom bar with its power discs and their flash, the shuriken of the
// slow-motion row and the title screen's scroll arrow.
#include "jobs.h"
#include "power_look.h"
#include "scenery.h"

namespace {

constexpr int kBarWidth = 1680, kBarHeight = 150;
constexpr int kDisc = 150;

const Rgb kWoodDark = Hex(0x1e120b), kWood = Hex(0x3f2717), kGold = Hex(0xd9a441), kLacquer = Hex(0x5a1412);

// Lays one closed outline around the origin, moved and turned into place by the context, so the
// save and restore keep the caller's coordinates unchanged.
void Shuriken(cairo_t* cr, double x, double y, double r, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2;
    double tipX = std::cos(a) * r, tipY = std::sin(a) * r;
    double sideA = a + kPi / 4;
    double innerR = r * 0.3;
    // This start, 45 degrees before the first point, is also where the fourth point's inner corner
    // lands (270 + 45 = 315), so the outline closes without an extra edge.
    if (i == 0) cairo_move_to(cr, std::cos(a - kPi / 4) * innerR, std::sin(a - kPi / 4) * innerR);
    // The way out to a tip is curved and the way back is straight, which gives the blades their
    // lopsided, spinning look.
    cairo_curve_to(cr, std::cos(a - 0.2) * r * 0.55, std::sin(a - 0.2) * r * 0.55, tipX * 0.9, tipY * 0.9, tipX, tipY);
    cairo_line_to(cr, std::cos(sideA) * innerR, std::sin(sideA) * innerR);
  }
  cairo_close_path(cr);
  // The gradient lives in the turned coordinates, so the highlight rotates with the star.
  cairo_pattern_t* steel = cairo_pattern_create_linear(-r, -r, r, r);
  AddStop(steel, 0, Hex(0xf4f6fa));
  AddStop(steel, 0.5, Hex(0x9aa3b0));
  AddStop(steel, 1, Hex(0x4a505c));
  cairo_set_source(cr, steel);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(steel);
  SetColor(cr, Hex(0x1a1c22));
  // The outline never gets thinner than 1: at r = 10 the 6% would be only 0.6.
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_stroke(cr);
  SetColor(cr, Hex(0x1a1c22));
  cairo_arc(cr, 0, 0, r * 0.13, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The clip trims strokes that wander over the edge, since a line near the top or bottom waves by
// up to 2.5 units.
void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  Dice dice(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int i = 0; i < 60; ++i) {
    double gy = y + dice.Range(0, h);
    SetColor(cr, dice.Unit() < 0.5 ? Hex(0x000000) : Hex(0x8a5a30), dice.Range(0.05, 0.14));
    cairo_set_line_width(cr, dice.Range(0.6, 2.2));
    cairo_move_to(cr, x, gy);
    // Steps of 60 reach the right edge exactly only when w is a multiple of 60, as the bar's 1680
    // = 28 * 60 is; other widths end a little short.
    for (double gx = x; gx <= x + w; gx += 60)
      cairo_line_to(cr, gx, gy + std::sin(gx * 0.004 + i) * 2.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void GoldLine(cairo_t* cr, double y, double thickness) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + thickness);
  // Shade above 1 mixes towards white and below 1 towards black, so 1.5 is halfway to white and
  // the strip looks rounded, lit from above.
  AddStop(g, 0, Shade(kGold, 1.5));
  AddStop(g, 0.5, kGold);
  AddStop(g, 1, Shade(kGold, 0.5));
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, y, kBarWidth, thickness);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The fill is darker at the top than at the bottom, as if the upper edge cast a shadow, which
// makes the panel look sunken.
void InsetPanel(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
  RoundedRect(cr, x, y, w, h, 14);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, Shade(fill, 0.55));
  AddStop(g, 1, Shade(fill, 1.15));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, kGold, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Hourglass(cairo_t* cr, double x, double y, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  double w = h * 0.55;
  SetColor(cr, kGold);
  // The caps overlap the glass by one unit so no gap shows: at h = 64 the top cap spans -36 to -31
  // and the glass starts at -32.
  cairo_rectangle(cr, -w * 0.65, -h / 2 - 4, w * 1.3, 5);
  cairo_rectangle(cr, -w * 0.65, h / 2 - 1, w * 1.3, 5);
  cairo_fill(cr);
  cairo_move_to(cr, -w / 2, -h / 2);
  cairo_line_to(cr, w / 2, -h / 2);
  cairo_line_to(cr, w * 0.08, 0);
  cairo_line_to(cr, w / 2, h / 2);
  cairo_line_to(cr, -w / 2, h / 2);
  cairo_line_to(cr, -w * 0.08, 0);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xbfe6ff), 0.35);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xf0e0b0));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SetColor(cr, Hex(0xf2cf7a));
  // Both heaps of sand are sub-paths of one fill. At h = 64 the lower one rises from 31 to 9.6,
  // and the upper one narrows from -19.2 to -3.2, just above the neck.
  cairo_move_to(cr, -w * 0.3, h / 2 - 1);
  cairo_line_to(cr, w * 0.3, h / 2 - 1);
  cairo_line_to(cr, 0, h * 0.15);
  cairo_close_path(cr);
  cairo_move_to(cr, -w * 0.22, -h * 0.3);
  cairo_line_to(cr, w * 0.22, -h * 0.3);
  cairo_line_to(cr, 0, -h * 0.05);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Bar(const ContentFolder& out) {
  Canvas c(kBarWidth, kBarHeight);
  cairo_t* cr = c.cr();
  // This paints the whole picture, so it has to come before the grain and the fittings.
  VerticalGradient3(cr, 0, kBarHeight, Shade(kWood, 1.15), kWood, kWoodDark, 0.45);
  WoodGrain(cr, 0, 0, kBarWidth, kBarHeight, 5);
  GoldLine(cr, 0, 6);
  SetColor(cr, Hex(0x000000), 0.5);
  cairo_rectangle(cr, 0, 6, kBarWidth, 3);
  cairo_fill(cr);
  GoldLine(cr, kBarHeight - 3, 3);

  // Sockets behind the five power discs, drawn at x = 20 + 175 i, y = 2.
  for (int i = 0; i < 5; ++i) {
    // The centre is the disc's corner plus half its 150 units: 20 + 75 = 95 across and 2 + 75 = 77
    // down. Moving the discs means changing these numbers too.
    double cx = 95 + 175 * i, cy = 77;
    SoftDot(cr, cx, cy + 3, 80, Hex(0x000000), 0.7, 0.8);
    SetColor(cr, Shade(kGold, 0.6));
    cairo_set_line_width(cr, 2);
    // The disc's gold rim ends at radius 73, so this ring at 77 stays visible around it.
    cairo_arc(cr, cx, cy, 77, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  // Between the sockets small studs keep the wood from looking empty.
  for (int i = 0; i < 4; ++i) {
    // Halfway between neighbouring sockets: (95 + 270) / 2 = 182.5.
    double sx = 182.5 + 175 * i;
    SoftDot(cr, sx, 30, 5, kGold, 1, 0.5);
    SoftDot(cr, sx, 124, 5, kGold, 1, 0.5);
  }

  // "In the Dojo" with saved/needed below it.
  InsetPanel(cr, 895, 14, 320, 122, Hex(0x2a1a10));
  Torii(cr, 1165, 112, 58, Hex(0xc8322a));
  // The slow-motion corner: time, five shuriken slots, and the hourglass that
  // the full row of shurikens turns on.
  InsetPanel(cr, 1240, 14, 428, 122, kLacquer);
  Hourglass(cr, 1300, 75, 64);
  for (int i = 1; i <= 5; ++i) {
    // Counting from 1 puts the slots at 1400 to 1520; with radius 13 and a step of 30, neighbours
    // stay 4 units apart.
    double sx = 1370 + 30 * i, sy = 30;
    SetColor(cr, Hex(0x000000), 0.35);
    cairo_arc(cr, sx, sy, 13, 0, 2 * kPi);
    cairo_fill(cr);
    SetColor(cr, kGold, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, sx, sy, 13, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  SetColor(cr, Hex(0xf3dca0), 0.8);
  // CentredText leaves only a path, so the fill after it is what makes the words appear. They
  // share the hourglass's centre at 1300.
  CentredText(cr, "5 = SLOW MOTION", 1300, 130, 11);
  cairo_fill(cr);
  c.Save(out, "Extras/Bar2.png");
}

// The gold circle of radius 73 is painted whole and the dark well of 66 covers its middle, leaving
// a rim 7 units wide.
void Disc(const ContentFolder& out) {
  Canvas c(kDisc, kDisc);
  cairo_t* cr = c.cr();
  double m = kDisc / 2.0;
  cairo_pattern_t* ring = cairo_pattern_create_linear(0, 0, kDisc, kDisc);
  AddStop(ring, 0, Shade(kGold, 1.5));
  AddStop(ring, 0.5, kGold);
  AddStop(ring, 1, Shade(kGold, 0.45));
  cairo_set_source(cr, ring);
  cairo_arc(cr, m, m, 73, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(ring);
  // The inner circle sits 20 units above the centre, so the well is lightest near its top.
  cairo_pattern_t* well = cairo_pattern_create_radial(m, m - 20, 5, m, m, 66);
  AddStop(well, 0, Hex(0x3c2a22));
  AddStop(well, 1, Hex(0x0e0806));
  cairo_set_source(cr, well);
  cairo_arc(cr, m, m, 66, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(well);
  // A faint engraved star, seen when the socket is empty.
  cairo_push_group(cr);
  Shuriken(cr, m, m, 46, kPi / 4);
  // Fading the finished group keeps the star one even picture; fading its parts separately would
  // let the steel show through the hub and outline.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.12);
  SetColor(cr, Hex(0x000000), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, m, m, 66, 0, 2 * kPi);
  cairo_stroke(cr);
  c.Save(out, "Extras/NinjaDisc.png");
}

// One frame of a ten-frame loop; index runs from 0 to 9, and pulse swings between about 0.2 and 1.
void DiscFlash(const ContentFolder& out, int index) {
  Canvas c(kDisc, kDisc);
  cairo_t* cr = c.cr();
  double m = kDisc / 2.0;
  double pulse = 0.6 + 0.4 * std::sin(index / 10.0 * 2 * kPi);
  // Eight rays look the same after 45 degrees, so ten steps of 4.5 degrees bring the last frame,
  // at 40.5, smoothly back to the first.
  double turn = index * (kPi / 4) / 10.0;
  SoftDot(cr, m, m, 75, Hex(0xfff0c0), 0.55 * pulse, 0.55);
  cairo_save(cr);
  cairo_translate(cr, m, m);
  cairo_rotate(cr, turn);
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 4);
    cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, 74, 0);
    AddStop(ray, 0, Hex(0xffffff), 0.9);
    AddStop(ray, 1, Hex(0xfff2b0), 0);
    cairo_set_source(cr, ray);
    // Each ray widens from 6 units at the centre to 18 at the rim while its colour fades out; the
    // fill closes the open side.
    cairo_move_to(cr, 0, -3);
    cairo_line_to(cr, 74, -9);
    cairo_line_to(cr, 74, 9);
    cairo_line_to(cr, 0, 3);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  SetColor(cr, Hex(0xfffbe8), 0.8 * pulse);
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, m, m, 68, 0, 2 * kPi);
  cairo_stroke(cr);
  c.Save(out, Numbered("Extras/NinjaDiscFlash", index + 1));
}

void ShurikenBig(const ContentFolder& out) {
  constexpr int size = 38;
  Canvas c(size, size);
  // The 1.5 taken off the radius leaves room for the outline, which reaches about half a unit past
  // the tips.
  Shuriken(c.cr(), size / 2.0, size / 2.0, size / 2.0 - 1.5, 0.3);
  c.Save(out, "Extras/ShurikenBig.png");
}

void DownArrow(const ContentFolder& out) {
  constexpr int size = 56;
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  RoundedRect(cr, 3, 3, size - 6, size - 6, 12);
  SetColor(cr, Hex(0x1a1010), 0.6);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xffffff), 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 14, 19);
  cairo_line_to(cr, 42, 19);
  cairo_line_to(cr, 28, 40);
  cairo_close_path(cr);
  // The stroke repeats the fill's white, so it only thickens the arrow and, with the round joins
  // set above, softens its corners.
  cairo_set_line_width(cr, 4);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  c.Save(out, "Extras/DownArrow.png");
}

}  // namespace

void MakeHudPictures(const ContentFolder& out) {
  Bar(out);
  Disc(out);
  for (int i = 0; i < 10; ++i) DiscFlash(out, i);
  ShurikenBig(out);
  DownArrow(out);
}

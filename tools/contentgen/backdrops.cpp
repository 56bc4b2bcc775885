// Full-screen pictures of the screens around the levels: the loading picture,
// the dojo backdrop, the night sky and the night dojo, and the studio logo.
#include "jobs.h"
#include "ninja_figure.h"
#include "scenery.h"

namespace {

constexpr int kW = 1680, kH = 1050;

// Darkens from the centre outwards and leaves the middle untouched. The radii are 367.5 and 1176
// while a corner is about 991 away, so corners get roughly 77% of strength: 0.55 gives about 0.42.
// It paints the whole canvas, so it darkens whatever was drawn before it.
void Vignette(cairo_t* cr, double strength) {
  cairo_pattern_t* v = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.35, kW / 2.0, kH / 2.0, kW * 0.7);
  AddStop(v, 0, Hex(0x000000), 0);
  AddStop(v, 1, Hex(0x000000), strength);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

// CentredText only lays down the outline, and InkedFill then colours it. The 0.12 ties the ink to
// the letter size: 150 gives 18.
void TitleText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb face) {
  CentredText(cr, text, cx, baseline, size);
  InkedFill(cr, size * 0.12, 0.85, face);
}

// Built from back to front: sky, sun, clouds, ridges that grow darker as they come nearer, then
// the figure and the petals.
void LoadingPicture(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient3(cr, 0, kH, Hex(0x2a0f2e), Hex(0xc4402a), Hex(0xf6b24a), 0.62);
  Sun(cr, 840, 520, 260, Hex(0xffe6a8), Hex(0xff9a40));
  Cloud(cr, 420, 360, 520, Hex(0xffc890), 0.35, 4);
  Cloud(cr, 1260, 300, 600, Hex(0xffb080), 0.3, 8);
  Ridge(cr, kW, kH, 760, 120, 0.55, 11, Hex(0x7a2a34), 0.9);
  Ridge(cr, kW, kH, 850, 90, 0.5, 12, Hex(0x4a1626));
  Ridge(cr, kW, kH, 950, 50, 0.5, 13, Hex(0x1e0a14));
  NinjaLook shadow;
  // With the rim off and body, far limb and skin in one colour, the figure becomes a flat
  // silhouette. It is placed at (840, 520), the same point as the sun, so that it stands out
  // against it.
  shadow.rimmed = false;
  shadow.body = shadow.farLimb = Hex(0x140810);
  shadow.skin = Hex(0x140810);
  DrawNinja(cr, 840, 520, 11, LeapPose(), shadow);
  Petals(cr, kW, kH, 90, Hex(0xffc0d0), 21);
  // This comes before the lettering so that the title and the loading text keep their full
  // brightness.
  Vignette(cr, 0.55);
  TitleText(cr, "KAGEROU", 840, 190, 150, Hex(0xfff2d8));
  SetColor(cr, Hex(0xfff2d8), 0.85);
  CentredText(cr, "Loading...", 840, 1010, 30);
  cairo_fill(cr);
  c.Save(out, "Extras/NinjaPicture.png");
}

// The room is painted wall first and hanging lanterns last. Most positions depend on each other:
// the beam ends at 170 where the screens begin, and the wall ends at 720 where the floor begins.
void DojoBack(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient(cr, 0, 760, Hex(0x3a2414), Hex(0x24160c));
  // Paper screens along the back wall, lit from behind.
  for (int i = 0; i < 8; ++i) {
    // Screens repeat every 205 and are 190 wide, which leaves gaps of 15 for the posts drawn later
    // with the same step.
    double x = 40 + i * 205, y = 170, w = 190, h = 520;
    // The glow goes down before this screen's paper, which covers its middle; what remains is the
    // light that reaches past the edges.
    SoftDot(cr, x + w / 2, y + h / 2, 300, Hex(0xffb860), 0.12, 0.2);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(paper, 0, Hex(0xd9b98a));
    AddStop(paper, 1, Hex(0xa8824f));
    cairo_set_source(cr, paper);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(paper);
    SetColor(cr, Hex(0x2a1a0e));
    cairo_set_line_width(cr, 5);
    // Two upright and five level bars divide the paper into 3 by 6 panes. They form one path,
    // stroked once below, before the thicker frame covers their ends.
    for (int k = 1; k < 3; ++k) {
      cairo_move_to(cr, x + w * k / 3, y);
      cairo_line_to(cr, x + w * k / 3, y + h);
    }
    for (int k = 1; k < 6; ++k) {
      cairo_move_to(cr, x, y + h * k / 6);
      cairo_line_to(cr, x + w, y + h * k / 6);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 10);
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
  }
  // Beams and posts.
  SetColor(cr, Hex(0x1c0f07));
  cairo_rectangle(cr, 0, 120, kW, 50);
  cairo_rectangle(cr, 0, 690, kW, 30);
  // Nine posts for eight screens, so both outer edges are closed too. At 22 wide they hide the
  // gaps of 15, and the last one runs off the right edge.
  for (int i = 0; i <= 8; ++i) cairo_rectangle(cr, 25 + i * 205, 120, 22, 600);
  cairo_fill(cr);
  // A scroll with a brush circle in the middle, and banners on either side.
  SetColor(cr, Hex(0xefe4c8));
  cairo_rectangle(cr, 760, 210, 160, 400);
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a3418));
  cairo_rectangle(cr, 748, 200, 184, 14);
  cairo_rectangle(cr, 748, 606, 184, 14);
  cairo_fill(cr);
  SetColor(cr, Hex(0x1a1410), 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Forty short arcs imitate a brush losing ink, since one stroke can have only one width: it
  // falls from 16 to 4.3. Each arc spans 0.16 but advances 0.14, so neighbours overlap. Together
  // they cover 5.62 radians, less than the 6.28 of a full turn, and the ring stays open.
  for (int i = 0; i < 40; ++i) {
    double a0 = -1.2 + i * 0.14, a1 = a0 + 0.16;
    cairo_set_line_width(cr, 16 - i * 0.3);
    cairo_arc(cr, 840, 400, 58, a0, a1);
    cairo_stroke(cr);
  }
  // side takes the values -1 and 1, which puts the banners at x = 280 and 1400.
  for (int side = -1; side <= 1; side += 2) {
    double bx = 840 + side * 560;
    SetColor(cr, Hex(0x8e1c1c));
    cairo_move_to(cr, bx - 45, 150);
    cairo_line_to(cr, bx + 45, 150);
    cairo_line_to(cr, bx + 45, 600);
    // The middle of the lower edge is 30 higher than its corners, which cuts the swallowtail.
    cairo_line_to(cr, bx, 570);
    cairo_line_to(cr, bx - 45, 600);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColor(cr, Hex(0xf0e0b0), 0.9);
    cairo_arc(cr, bx, 260, 26, 0, 2 * kPi);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // Ceiling.
  cairo_pattern_t* ceiling = cairo_pattern_create_linear(0, 0, 0, 120);
  // The gradient ends at 120, exactly where the upper beam begins.
  AddStop(ceiling, 0, Hex(0x0e0804));
  AddStop(ceiling, 1, Hex(0x2a180c));
  cairo_set_source(cr, ceiling);
  cairo_rectangle(cr, 0, 0, kW, 120);
  cairo_fill(cr);
  cairo_pattern_destroy(ceiling);
  // Polished floor boards in perspective.
  cairo_pattern_t* floor = cairo_pattern_create_linear(0, 720, 0, kH);
  AddStop(floor, 0, Hex(0x5a3a20));
  AddStop(floor, 1, Hex(0x2a180c));
  cairo_set_source(cr, floor);
  cairo_rectangle(cr, 0, 720, kW, kH - 720);
  cairo_fill(cr);
  cairo_pattern_destroy(floor);
  SetColor(cr, Hex(0x1a0e06), 0.7);
  cairo_set_line_width(cr, 2);
  // Boards are 60 apart at the wall and 190 at the bottom edge, so all the lines point to one
  // vanishing point near (840, 568). Twenty to each side reach 1200 from the middle at the wall,
  // enough to cover the corners, which are 840 away.
  for (int i = -20; i <= 20; ++i) {
    cairo_move_to(cr, 840 + i * 60, 720);
    cairo_line_to(cr, 840 + i * 190, kH);
  }
  cairo_stroke(cr);
  SoftDot(cr, 840, 800, 600, Hex(0xffc070), 0.12, 0.2);
  // Hanging lanterns.
  for (int i = 0; i < 4; ++i) {
    // The lanterns hang at 250, 643, 1036 and 1429, almost evenly about the middle.
    double lx = 250 + i * 393;
    SetColor(cr, Hex(0x000000));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, lx, 120);
    cairo_line_to(cr, lx, 175);
    cairo_stroke(cr);
    SoftDot(cr, lx, 205, 90, Hex(0xffa040), 0.35, 0.1);
    cairo_save(cr);
    cairo_translate(cr, lx, 205);
    // Stretching a circle of radius 26 makes the body 32.5 high each way, from 172.5 to 237.5. The
    // two caps below overlap those ends, and they are drawn after the restore so that they are not
    // stretched.
    cairo_scale(cr, 1, 1.25);
    SetColor(cr, Hex(0xe8502a));
    cairo_arc(cr, 0, 0, 26, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    SetColor(cr, Hex(0x1a0e06));
    cairo_rectangle(cr, lx - 14, 170, 28, 6);
    cairo_rectangle(cr, lx - 14, 234, 28, 6);
    cairo_fill(cr);
  }
  Vignette(cr, 0.6);
  c.Save(out, "Extras/DojoBack.png");
}

void NightSky(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient3(cr, 0, kH, Hex(0x03061a), Hex(0x101a44), Hex(0x2c2550), 0.7);
  // The field stops at 892.5, 85% of the height, because the ridge takes up the bottom of the
  // picture.
  Stars(cr, kW, kH * 0.85, 420, 17);
  // A faint band of the milky way.
  for (int i = 0; i < 40; ++i)
    SoftDot(cr, 100 + i * 40, 700 - i * 14 + std::sin(i) * 30, 90, Hex(0x8aa0ff), 0.05, 0.2);
  // The moon is drawn after the stars and the band, and the clouds after the moon, so that they
  // can drift across it.
  Moon(cr, 1350, 210, 70, Hex(0xaabbff));
  Cloud(cr, 1200, 300, 500, Hex(0x5a6aa0), 0.35, 5);
  Cloud(cr, 400, 520, 700, Hex(0x3c4880), 0.25, 6);
  Ridge(cr, kW, kH, 960, 60, 0.5, 18, Hex(0x0a0c20));
  c.Save(out, "Extras/NightSky.png");
}

// Nothing here may paint the full canvas, as a gradient or Vignette would, or the sky behind would
// be covered.
void NightDojo(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  // Only the hill and what stands on it: the sky of the night picture shows through.
  Ridge(cr, kW, kH, 900, 40, 0.45, 19, Hex(0x141a30));
  // The curve peaks halfway, at (840, 907.5), which is why the hall is placed at (840, 905). The
  // fill closes the shape along the bottom edge by itself.
  cairo_move_to(cr, 0, kH);
  cairo_curve_to(cr, 400, 860, 1280, 860, kW, kH);
  SetColor(cr, Hex(0x1a2036));
  cairo_fill(cr);
  DojoHall(cr, 840, 905, 620, Hex(0x3a3448), Hex(0x1c1a2a), Hex(0xffc870));
  Pine(cr, 260, 960, 360, Hex(0x0e1426));
  Pine(cr, 120, 990, 260, Hex(0x0a0f1e));
  Pine(cr, 1440, 960, 380, Hex(0x0e1426));
  Pine(cr, 1580, 1000, 280, Hex(0x0a0f1e));
  Torii(cr, 840, 1040, 150, Hex(0x8a2020));
  c.Save(out, "Extras/NightDojo.png");
}

// This picture has its own small size, so w and h stand in for the screen constants, and Vignette,
// which is tied to those, does not fit here.
void Logo(const ContentFolder& out) {
  constexpr int w = 370, h = 150;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Emblem: a flame-like V cut from a gold disc.
  double ex = 70, ey = 75, r = 58;
  // The glow is wider than the disc and is drawn first, so only a halo around the rim remains.
  SoftDot(cr, ex, ey, r * 1.3, Hex(0xffc060), 0.35, 0.3);
  cairo_pattern_t* gold = cairo_pattern_create_linear(ex - r, ey - r, ex + r, ey + r);
  AddStop(gold, 0, Hex(0xfff0b0));
  AddStop(gold, 0.5, Hex(0xe0a030));
  AddStop(gold, 1, Hex(0x8a5210));
  cairo_set_source(cr, gold);
  cairo_arc(cr, ex, ey, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  SetColor(cr, Hex(0x1a0e0a));
  // The outline runs down the left side to the point at (70, 117), up to the right tip, then back
  // through the notch at (70, 85) to its start. The tips lie about 49.5 from the centre, inside
  // the radius of 58.
  cairo_move_to(cr, ex - 36, ey - 34);
  cairo_curve_to(cr, ex - 20, ey - 10, ex - 8, ey + 20, ex, ey + 42);
  cairo_curve_to(cr, ex + 8, ey + 20, ex + 20, ey - 10, ex + 36, ey - 34);
  cairo_curve_to(cr, ex + 14, ey - 20, ex + 6, ey, ex, ey + 10);
  cairo_curve_to(cr, ex - 6, ey, ex - 14, ey - 20, ex - 36, ey - 34);
  cairo_fill(cr);
  SetColor(cr, Hex(0xd8262a));
  cairo_arc(cr, ex, ey - 26, 8, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 50);
  cairo_move_to(cr, 140, 93);
  cairo_text_path(cr, "VANTOR");
  // The 6 is again 0.12 of the letter size, 50, the proportion TitleText uses.
  InkedFill(cr, 6, 0.85, Hex(0xfff4dc));
  c.Save(out, "Extras/VantorLogo.png");
}

}  // namespace

// Each call draws on a canvas of its own and saves its own file, so their order does not matter.
void MakeBackdrops(const ContentFolder& out) {
  LoadingPicture(out);
  DojoBack(out);
  NightSky(out);
  NightDojo(out);
  Logo(out);
}

/*
 * Paints backdrop pieces onto a caller's cairo context: ridges, sky, mist, plants, buildings and
 * drifting petals. The public functions don't call each other and paint over what is already
 * there, so the order of calls decides what lies in front. Most pieces derive their measures from
 * one size argument and grow as a whole. Y runs downwards, so heights are subtracted from baseY.
 * Seeded pieces each start their own Dice, and adding or moving a draw changes the shapes that
 * follow it in that piece. Colour, line width and cap may be left changed on the context.
 */
#include "scenery.h"

#include <vector>

// Builds the skyline by midpoint displacement. Positive heights rise above baseY, and the shape is
// closed down to height, so it also fills the ground below the ridge.
void Ridge(cairo_t* cr, double width, double height, double baseY, double amplitude, double roughness,
           uint32_t seed, Rgb colour, double alpha, Rgb snow) {
  Dice dice(seed);
  // Must be a power of two: halving the step from 256 to 2 then sets each inner point exactly
  // once, from neighbours that are already set.
  const int n = 256;
  std::vector<double> h(n + 1, 0.0);
  h[0] = dice.Range(-0.5, 0.5);
  h[n] = dice.Range(-0.5, 0.5);
  double spread = 1.0;
  // The first round sets point 128 from the two ends, the next sets 64 and 192, and so on. Each
  // round's random shift is scaled by roughness, so with 0.5 it runs 1, 0.5, 0.25; lower values
  // give smoother ridges.
  for (int step = n; step > 1; step /= 2) {
    for (int i = step / 2; i < n; i += step) h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + dice.Range(-spread, spread);
    spread *= roughness;
  }
  // A lambda because the path is needed twice: cairo_fill uses it up, and the snow needs it again
  // as a clip.
  auto outline = [&] {
    cairo_move_to(cr, 0, height);
    for (int i = 0; i <= n; ++i) cairo_line_to(cr, width * i / n, baseY - h[i] * amplitude);
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
  };
  outline();
  SetColor(cr, colour, alpha);
  cairo_fill(cr);
  // A negative red component means the ridge has no snow.
  if (snow.r >= 0) {
    // Caps on whatever rises above two thirds of the amplitude.
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    // Runs down the picture from 1.2 to 0.45 amplitudes above baseY. The stop at 0.7 lies at 1.2 -
    // 0.7 * 0.75 = 0.675 amplitudes; below that the snow fades out, so the caps have no hard lower
    // edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - amplitude * 1.2, 0, baseY - amplitude * 0.45);
    AddStop(g, 0, snow, alpha);
    AddStop(g, 0.7, snow, alpha * 0.8);
    AddStop(g, 1, snow, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
}

void Stars(cairo_t* cr, double width, double height, int count, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    double x = dice.Range(0, width), y = dice.Range(0, height);
    double bright = dice.Unit();
    // Squaring keeps middling stars small: a brightness of 0.5 gives 1.05, while 1 gives 2.4.
    double r = 0.6 + bright * bright * 1.8;
    SoftDot(cr, x, y, r * 2.5, Mix(Hex(0xffffff), Hex(0xbcd4ff), dice.Unit()), 0.35 + 0.65 * bright, 0.3);
  }
}

void Moon(cairo_t* cr, double x, double y, double r, Rgb glow) {
  // The halo goes down first so that the disc covers its centre.
  SoftDot(cr, x, y, r * 4, glow, 0.25, 0.1);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  AddStop(g, 0, Hex(0xfffff4));
  AddStop(g, 1, Hex(0xe4e0c8));
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The fixed seed gives each moon the same spots. Their centres stay within 0.7r and their radii
  // within 0.2r, so they don't cross the rim.
  Dice dice(3);
  for (int i = 0; i < 7; ++i) {
    double a = dice.Range(0, 2 * kPi), d = dice.Range(0, r * 0.7);
    SoftDot(cr, x + std::cos(a) * d, y + std::sin(a) * d, r * dice.Range(0.08, 0.2), Hex(0xb8b49c), 0.5, 0.5);
  }
}

void Sun(cairo_t* cr, double x, double y, double r, Rgb core, Rgb glow) {
  SoftDot(cr, x, y, r * 2.6, glow, 0.45, 0.2);
  SetColor(cr, core);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double w, Rgb colour, double alpha, uint32_t seed) {
  Dice dice(seed);
  // The puffs are drawn opaque into a group and the alpha is applied once to the whole cloud. With
  // alpha on each puff, the overlaps would show as denser patches.
  cairo_push_group(cr);
  for (int i = 0; i < 9; ++i) {
    double px = x + dice.Range(-w / 2, w / 2), py = y + dice.Range(-w * 0.06, w * 0.04);
    double r = w * dice.Range(0.12, 0.22);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Scaling about the puff's own centre flattens it without moving it.
    cairo_scale(cr, 1.0, 0.55);
    SoftDot(cr, 0, 0, r, colour, 1.0, 0.55);
    cairo_restore(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Here y is the middle of the band, not its top; the alpha peaks there and falls to zero at both
// edges, h / 2 away.
void MistBand(cairo_t* cr, double width, double y, double h, Rgb colour, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - h / 2, 0, y + h / 2);
  AddStop(g, 0, colour, 0);
  AddStop(g, 0.5, colour, alpha);
  AddStop(g, 1, colour, 0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, y - h / 2, width, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

namespace {

// Strokes one limb, then calls itself from its end with shorter, thinner limbs until depth reaches
// 0. Only those last ends go into tips. The dice are passed by reference so that each limb
// continues the same sequence; a copy would make sibling limbs repeat each other's draws.
void Branch(cairo_t* cr, Dice& dice, double x, double y, double angle, double length, double width, int depth,
            std::vector<std::pair<double, double>>& tips) {
  double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x, y);
  // The control points are turned 0.3 radians off the limb's direction, which gives it a slight
  // bend.
  cairo_curve_to(cr, x + std::cos(angle + 0.3) * length * 0.4, y + std::sin(angle + 0.3) * length * 0.4,
                 ex - std::cos(angle - 0.3) * length * 0.3, ey - std::sin(angle - 0.3) * length * 0.3, ex, ey);
  cairo_stroke(cr);
  if (depth == 0) {
    tips.emplace_back(ex, ey);
    return;
  }
  int forks = dice.Int(2, 3);
  for (int i = 0; i < forks; ++i)
    Branch(cr, dice, ex, ey, angle + dice.Range(-0.7, 0.7), length * dice.Range(0.6, 0.78), width * 0.62,
           depth - 1, tips);
}

}  // namespace

void CherryTree(cairo_t* cr, double x, double baseY, double size, Rgb trunk, Rgb blossom, uint32_t seed) {
  Dice dice(seed);
  std::vector<std::pair<double, double>> tips;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, trunk);
  // An angle of -pi / 2 points up the screen. Depth 4 gives five generations, the last with
  // 0.62^4, about 0.15, of the trunk's width.
  Branch(cr, dice, x, baseY, -kPi / 2 + dice.Range(-0.15, 0.15), size * 0.42, size * 0.09, 4, tips);
  // Blossom waits until all the wood is drawn, so no branch crosses over it.
  for (auto [tx, ty] : tips)
    for (int i = 0; i < 4; ++i)
      SoftDot(cr, tx + dice.Range(-size * 0.08, size * 0.08), ty + dice.Range(-size * 0.06, size * 0.06),
              size * dice.Range(0.05, 0.09), Shade(blossom, dice.Range(0.85, 1.2)), 0.85, 0.55);
}

void Pine(cairo_t* cr, double x, double baseY, double h, Rgb colour) {
  SetColor(cr, colour);
  cairo_rectangle(cr, x - h * 0.025, baseY - h * 0.25, h * 0.05, h * 0.25);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Tiers start 0.2h apart but are 0.32h tall, so each overlaps the next by 0.12h. The lowest
    // ends at 0.08h above baseY, leaving that much trunk in view. All go into one path and are
    // filled together.
    double top = baseY - h + i * h * 0.2, w = h * (0.16 + i * 0.07);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w, top + h * 0.32);
    cairo_line_to(cr, x - w, top + h * 0.32);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void Bamboo(cairo_t* cr, double x, double baseY, double h, double w, Rgb colour, uint32_t seed) {
  Dice dice(seed);
  SetColor(cr, colour);
  cairo_rectangle(cr, x - w / 2, baseY - h, w, h);
  cairo_fill(cr);
  SetColor(cr, Shade(colour, 0.6));
  // Walks up the stem with uneven gaps between the joints. The joint colour is set before the loop
  // and again at the end of each pass, because the leaves switch to the stem's colour.
  for (double y = baseY - dice.Range(40, 90); y > baseY - h; y -= dice.Range(70, 110)) {
    cairo_rectangle(cr, x - w / 2 - 1.5, y, w + 3, 4);
    cairo_fill(cr);
    SetColor(cr, colour);
    for (int side = -1; side <= 1; side += 2) {
      // Leaves this side of the joint bare; it comes before the save, so saves and restores stay
      // paired.
      if (dice.Unit() < 0.55) continue;
      cairo_save(cr);
      cairo_translate(cr, x + side * w / 2, y);
      // Multiplying by side mirrors the turn, so leaves on both sides droop outwards.
      cairo_rotate(cr, side * dice.Range(0.3, 0.9));
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, side * 20, -10, side * 45, -6, side * 62, 4);
      cairo_curve_to(cr, side * 42, 4, side * 20, 6, 0, 0);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    SetColor(cr, Shade(colour, 0.6));
  }
}

void Pagoda(cairo_t* cr, double x, double baseY, double s, Rgb wall, Rgb roof, Rgb light) {
  double y = baseY;
  // Works upwards, with y as the base of the current floor. Each floor adds 0.32s of wall and
  // 0.14s of roof, so five reach 2.3s and the spire brings the total to 2.75s. Widths shrink from
  // s to 0.44s.
  for (int floor = 0; floor < 5; ++floor) {
    double w = s * (1.0 - floor * 0.14), h = s * 0.32;
    SetColor(cr, wall);
    cairo_rectangle(cr, x - w * 0.38, y - h, w * 0.76, h);
    cairo_fill(cr);
    SetColor(cr, light, 0.85);
    for (int i = -1; i <= 1; ++i) {
      cairo_rectangle(cr, x + i * w * 0.22 - w * 0.06, y - h * 0.78, w * 0.12, h * 0.5);
    }
    cairo_fill(cr);
    double ry = y - h;
    SetColor(cr, roof);
    cairo_move_to(cr, x - w * 0.75, ry + s * 0.02);
    cairo_curve_to(cr, x - w * 0.55, ry - s * 0.02, x - w * 0.4, ry - s * 0.1, x - w * 0.3, ry - s * 0.14);
    cairo_line_to(cr, x + w * 0.3, ry - s * 0.14);
    cairo_curve_to(cr, x + w * 0.4, ry - s * 0.1, x + w * 0.55, ry - s * 0.02, x + w * 0.75, ry + s * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The next floor stands on the flat top of this roof.
    y = ry - s * 0.14;
  }
  SetColor(cr, roof);
  cairo_rectangle(cr, x - s * 0.02, y - s * 0.45, s * 0.04, s * 0.45);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, x, y - s * 0.08 - i * s * 0.07, s * 0.035, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void Torii(cairo_t* cr, double x, double baseY, double s, Rgb colour) {
  SetColor(cr, colour);
  double top = baseY - s;
  // The control points lie lower than the ends, so the top beam sags in the middle and its tips
  // sweep upwards.
  cairo_move_to(cr, x - s * 0.72, top);
  cairo_curve_to(cr, x - s * 0.3, top + s * 0.08, x + s * 0.3, top + s * 0.08, x + s * 0.72, top);
  cairo_line_to(cr, x + s * 0.66, top + s * 0.12);
  cairo_curve_to(cr, x + s * 0.3, top + s * 0.17, x - s * 0.3, top + s * 0.17, x - s * 0.66, top + s * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x - s * 0.55, top + s * 0.3, s * 1.1, s * 0.08);
  // The short strut runs from 0.14s to 0.32s below the top, reaching slightly into both beams so
  // that no gap shows.
  cairo_rectangle(cr, x - s * 0.05, top + s * 0.14, s * 0.1, s * 0.18);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, x + side * s * 0.44, top + s * 0.12);
    cairo_line_to(cr, x + side * s * 0.36, top + s * 0.12);
    // The inner edge moves towards the middle on the way down, so a post widens from 0.08s at the
    // top to 0.10s at its foot.
    cairo_line_to(cr, x + side * s * 0.4 - side * s * 0.06, baseY);
    cairo_line_to(cr, x + side * s * 0.4 + side * s * 0.04, baseY);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// All proportions come from w: a base of 0.05w, walls of 0.3w and a roof up to 0.225w above them.
// A hall 1000 wide is thus 575 tall, and its eaves reach 140 past the walls on each side.
void DojoHall(cairo_t* cr, double x, double baseY, double w, Rgb wall, Rgb roof, Rgb light) {
  double h = w * 0.3, left = x - w / 2;
  // Stone base and steps.
  SetColor(cr, Shade(wall, 0.7));
  cairo_rectangle(cr, left - w * 0.04, baseY - w * 0.05, w * 1.08, w * 0.05);
  cairo_fill(cr);
  SetColor(cr, wall);
  cairo_rectangle(cr, left, baseY - w * 0.05 - h, w, h);
  cairo_fill(cr);
  // Paper windows between the posts.
  int bays = 7;
  double bay = w / bays;
  for (int i = 0; i < bays; ++i) {
    double bx = left + i * bay;
    // With seven bays, index 3 is the middle one and becomes the doorway, which reaches down to
    // the base and gets no lattice.
    if (i == bays / 2) {
      SetColor(cr, Shade(light, 0.8), 0.95);
      cairo_rectangle(cr, bx + bay * 0.12, baseY - w * 0.05 - h * 0.85, bay * 0.76, h * 0.85);
      cairo_fill(cr);
      continue;
    }
    SoftDot(cr, bx + bay / 2, baseY - w * 0.05 - h * 0.5, bay * 0.9, light, 0.25, 0.2);
    SetColor(cr, light, 0.9);
    cairo_rectangle(cr, bx + bay * 0.14, baseY - w * 0.05 - h * 0.8, bay * 0.72, h * 0.55);
    cairo_fill(cr);
    SetColor(cr, Shade(wall, 0.6));
    cairo_set_line_width(cr, std::max(1.0, w * 0.003));
    // Two upright and three level bars split the window into 3 by 4 panes; they are gathered into
    // one path and stroked together.
    for (int k = 1; k < 3; ++k) {
      double gx = bx + bay * 0.14 + bay * 0.72 * k / 3;
      cairo_move_to(cr, gx, baseY - w * 0.05 - h * 0.8);
      cairo_line_to(cr, gx, baseY - w * 0.05 - h * 0.25);
    }
    for (int k = 1; k < 4; ++k) {
      double gy = baseY - w * 0.05 - h * 0.8 + h * 0.55 * k / 4;
      cairo_move_to(cr, bx + bay * 0.14, gy);
      cairo_line_to(cr, bx + bay * 0.86, gy);
    }
    cairo_stroke(cr);
  }
  SetColor(cr, Shade(wall, 0.5));
  // Eight posts for seven bays, each centred on a bay's edge. They come after the windows so that
  // they cover the glow spilling over those edges.
  for (int i = 0; i <= bays; ++i) cairo_rectangle(cr, left + i * bay - w * 0.008, baseY - w * 0.05 - h, w * 0.016, h);
  cairo_fill(cr);
  // The big curved roof with a ridge on top.
  double ry = baseY - w * 0.05 - h;
  SetColor(cr, roof);
  cairo_move_to(cr, left - w * 0.14, ry + w * 0.03);
  cairo_curve_to(cr, left - w * 0.02, ry, left + w * 0.1, ry - w * 0.1, left + w * 0.16, ry - w * 0.2);
  cairo_line_to(cr, left + w * 0.84, ry - w * 0.2);
  cairo_curve_to(cr, left + w * 0.9, ry - w * 0.1, left + w * 1.02, ry, left + w * 1.14, ry + w * 0.03);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, Shade(roof, 1.3));
  cairo_rectangle(cr, left + w * 0.13, ry - w * 0.225, w * 0.74, w * 0.03);
  cairo_fill(cr);
  SetColor(cr, Shade(roof, 0.6));
  cairo_rectangle(cr, left - w * 0.05, ry - w * 0.005, w * 1.1, w * 0.012);
  cairo_fill(cr);
}

void Grass(cairo_t* cr, double width, double y, double height, Rgb colour, uint32_t seed) {
  Dice dice(seed);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + height);
  AddStop(g, 0, Shade(colour, 1.1));
  AddStop(g, 1, Shade(colour, 0.5));
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, y, width, height);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One blade for each 3 units of width. Blades are rooted 6 below the ground line, so their lower
  // ends merge into the turf, and rise 8 to 26 above it.
  for (int i = 0; i < int(width / 3); ++i) {
    double x = dice.Range(0, width), h = dice.Range(8, 26);
    SetColor(cr, Shade(colour, dice.Range(0.7, 1.35)), 0.9);
    cairo_set_line_width(cr, dice.Range(1.2, 2.6));
    cairo_move_to(cr, x, y + 6);
    cairo_curve_to(cr, x, y - h * 0.5, x + dice.Range(-6, 6), y - h * 0.8, x + dice.Range(-10, 10), y - h);
    cairo_stroke(cr);
  }
}

void Petals(cairo_t* cr, double width, double height, int count, Rgb colour, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    cairo_save(cr);
    cairo_translate(cr, dice.Range(0, width), dice.Range(0, height));
    // Half a turn covers all directions, since an ellipse looks the same after 180 degrees.
    cairo_rotate(cr, dice.Range(0, kPi));
    double s = dice.Range(3, 7);
    // Makes the unit circle below an ellipse 0.55 times as high as it is wide.
    cairo_scale(cr, s, s * 0.55);
    SetColor(cr, Shade(colour, dice.Range(0.9, 1.2)), dice.Range(0.5, 0.9));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

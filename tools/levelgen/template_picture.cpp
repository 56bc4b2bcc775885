/*
 * Paints an obstacle template's picture with cairo and saves it as a PNG. DrawTemplatePicture
 * makes a surface of the template's size and hands it to Draw, which picks the painting by style
 * and leaves the longer ones to helpers. Coordinates are picture pixels from the top left with y
 * downwards, so points stored relative to the centre are shifted by half the size. All steps share
 * one context: colour, line width, dash and cap stay set until changed, a plain fill or stroke
 * uses up the path, and later shapes cover earlier ones. Irregular details come from std::fmod of
 * the position, not from a random source.
 */
#include "template_picture.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Channels run 0-255 but alpha 0-1. This replaces the current source, a gradient included, so it
// must come after the fill that uses the gradient.
void Rgb(cairo_t* cr, int r, int g, int b, double a = 1.0) {
  cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a);
}

// Adds the path only; the caller fills or strokes it. cairo joins one arc to the next with a
// straight line, which makes the sides, so r may be at most half the shorter side. The Lantern's
// 32 wide body with r = 10 keeps a straight top edge of 12.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without this the first arc would be joined by a line to a point left over from earlier
  // drawing.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// The outline polygon, in picture pixels.
void OutlinePath(cairo_t* cr, const ObstacleTemplate& t) {
  // For Ramp, 300 by 60, the point (-150, 30) lands on (0, 60) and (150, -30) on (300, 0). The
  // first cairo_line_to after cairo_new_path acts as a move.
  double cx = t.width / 2.0, cy = t.height / 2.0;
  cairo_new_path(cr);
  for (const Point2& p : t.outline) cairo_line_to(cr, cx + p.x, cy + p.y);
  cairo_close_path(cr);
}

// Fills the outline with r, g, b, lighter at the top and darker at the bottom, then draws its edge
// in er, eg, eb. The gradient spans the picture's height, not the outline's.
void FillOutline(cairo_t* cr, const ObstacleTemplate& t, int r, int g, int b, int er, int eg,
                 int eb) {
  OutlinePath(cr, t);
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, t.height);
  cairo_pattern_add_color_stop_rgb(grad, 0, r / 255.0 * 1.15, g / 255.0 * 1.15, b / 255.0 * 1.15);
  cairo_pattern_add_color_stop_rgb(grad, 1, r / 255.0 * 0.7, g / 255.0 * 0.7, b / 255.0 * 0.7);
  cairo_set_source(cr, grad);
  cairo_fill_preserve(cr);
  // cairo_set_source took its own reference to the gradient, so this only gives up the one from
  // the create call.
  cairo_pattern_destroy(grad);
  Rgb(cr, er, eg, eb);
  // The line is centred on the outline, so where that runs along the picture's edge, as on Ledge,
  // only the inner 1.5 pixels show.
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A shaded ball: the gradient starts in a small circle up and left of the centre, which puts the
// highlight there. The path must be empty on entry, or cairo_arc would draw a line from the old
// point to the circle. cr_ is the red channel, as cr is the context.
void Disc(cairo_t* cr, double x, double y, double r, int cr_, int cg, int cb) {
  cairo_pattern_t* grad = cairo_pattern_create_radial(x - r / 3, y - r / 3, r / 6, x, y, r);
  // A bright channel can pass 1 here, 220 giving about 1.12; cairo clamps it to 1.
  cairo_pattern_add_color_stop_rgb(grad, 0, cr_ / 255.0 * 1.3, cg / 255.0 * 1.3, cb / 255.0 * 1.3);
  cairo_pattern_add_color_stop_rgb(grad, 1, cr_ / 255.0 * 0.6, cg / 255.0 * 0.6, cb / 255.0 * 0.6);
  // Drawn 1.5 inside r, so that the 2 wide ring ends at r - 0.5. Boulder, with r = 36 in a 72 wide
  // picture, is therefore not cut at the edge.
  cairo_arc(cr, x, y, r - 1.5, 0, 2 * M_PI);
  cairo_set_source(cr, grad);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grad);
  Rgb(cr, 30, 30, 30);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A watchtower on stilts: a lookout under a pointed roof, and in it a drawn
// bow whose arrow points out over the path.
void DrawTower(cairo_t* cr, double w, double h) {
  const double mid = w / 2;
  // Stilts with cross braces, on a stone foot.
  Rgb(cr, 90, 62, 38);
  // The stilts end at h - 10, and the stone foot painted later starts at h - 14, so it hides their
  // lower ends.
  cairo_rectangle(cr, mid - 40, 100, 11, h - 110);
  cairo_rectangle(cr, mid + 29, 100, 11, h - 110);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  // Adds a cross only if it ends above the foot. At h = 280 they start at y = 112, 164 and 216;
  // the next would end at 318, past the 268 allowed.
  for (double y = 112; y + 50 <= h - 12; y += 52) {
    cairo_move_to(cr, mid - 34, y);
    cairo_line_to(cr, mid + 34, y + 50);
    cairo_move_to(cr, mid + 34, y);
    cairo_line_to(cr, mid - 34, y + 50);
  }
  cairo_stroke(cr);
  Rgb(cr, 120, 115, 110);
  cairo_rectangle(cr, mid - 48, h - 14, 96, 14);
  cairo_fill(cr);
  // The lookout floor with its railing.
  Rgb(cr, 70, 45, 25);
  cairo_rectangle(cr, mid - 56, 96, 112, 10);
  cairo_fill(cr);
  // The lookout: walls round a dark opening.
  Rgb(cr, 120, 85, 50);
  cairo_rectangle(cr, mid - 42, 40, 84, 58);
  cairo_fill(cr);
  Rgb(cr, 25, 15, 10);
  // The dark opening sits inside the wall painted just before and leaves 10 pixels of it at each
  // side, 8 above and 4 below.
  cairo_rectangle(cr, mid - 32, 48, 64, 46);
  cairo_fill(cr);
  // A steep roof with upturned eaves, and a red pennant.
  Rgb(cr, 140, 35, 28);
  cairo_move_to(cr, mid - 62, 36);
  // The control points lie below the tip of the eave, so the edge dips before it climbs to the
  // ridge; the second curve mirrors it.
  cairo_curve_to(cr, mid - 50, 44, mid - 40, 44, mid - 36, 42);
  cairo_line_to(cr, mid, 6);
  cairo_line_to(cr, mid + 36, 42);
  cairo_curve_to(cr, mid + 40, 44, mid + 50, 44, mid + 62, 36);
  cairo_line_to(cr, mid + 48, 50);
  cairo_line_to(cr, mid - 48, 50);
  cairo_close_path(cr);
  cairo_fill(cr);
  Rgb(cr, 40, 30, 20);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, mid, 8);
  cairo_line_to(cr, mid, 0);
  cairo_stroke(cr);
  Rgb(cr, 220, 40, 30);
  cairo_move_to(cr, mid, 0);
  cairo_line_to(cr, mid + 18, 3);
  cairo_line_to(cr, mid, 7);
  cairo_close_path(cr);
  cairo_fill(cr);
  // A big bow bent towards the path, its string drawn back to the arrow.
  const double bowX = mid - 12, bowY = 72;
  Rgb(cr, 225, 170, 80);
  cairo_set_line_width(cr, 5);
  // With mid = 70 the bow's ends are at x = 66 and its belly bulges left to about x = 50, while
  // the string below is drawn back right to x = 88.
  cairo_move_to(cr, bowX + 8, bowY - 23);
  cairo_curve_to(cr, bowX - 14, bowY - 14, bowX - 14, bowY + 14, bowX + 8, bowY + 23);
  cairo_stroke(cr);
  Rgb(cr, 250, 245, 235);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, bowX + 8, bowY - 23);
  cairo_line_to(cr, bowX + 30, bowY);
  cairo_line_to(cr, bowX + 8, bowY + 23);
  cairo_stroke(cr);
  // The arrow reaches out of the lookout: shaft, steel head, red feathers.
  Rgb(cr, 240, 225, 190);
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, bowX + 30, bowY);
  // The shaft runs to a fixed x and the head's tip touches x = 0, the picture's left edge. The
  // outline, 90 wide in a 140 wide picture, starts at x = 25, so the arrow's front part lies
  // outside the body.
  cairo_line_to(cr, 14, bowY);
  cairo_stroke(cr);
  Rgb(cr, 225, 230, 240);
  cairo_move_to(cr, 0, bowY);
  cairo_line_to(cr, 18, bowY - 8);
  cairo_line_to(cr, 18, bowY + 8);
  cairo_close_path(cr);
  cairo_fill(cr);
  Rgb(cr, 220, 40, 30);
  // One feather above the shaft and one below, gathered in a single path and filled together.
  for (double dy : {-7.0, 7.0}) {
    cairo_move_to(cr, bowX + 18, bowY);
    cairo_line_to(cr, bowX + 28, bowY + dy);
    cairo_line_to(cr, bowX + 34, bowY + dy);
    cairo_line_to(cr, bowX + 26, bowY);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // A quiver of spare arrows on the far wall.
  Rgb(cr, 90, 40, 25);
  cairo_rectangle(cr, mid + 24, 60, 8, 30);
  cairo_fill(cr);
  Rgb(cr, 210, 40, 30);
  for (double x : {mid + 25.0, mid + 28.0, mid + 31.0}) {
    cairo_move_to(cr, x - 2, 60);
    cairo_line_to(cr, x, 52);
    cairo_line_to(cr, x + 2, 60);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

// A pressure plate in warning stripes, and on it the lever it throws.
void DrawSwitch(cairo_t* cr, double w, double h) {
  const double plateY = h / 2;  // the outline is the lower half
  // The lever, thrown towards its stop, with the path of its throw.
  Rgb(cr, 255, 255, 255, 0.7);
  cairo_set_line_width(cr, 2);
  // Angles grow clockwise on screen because y points down: this arc starts at the left and passes
  // over the top to just right of it, where the arrow head below is placed.
  cairo_arc(cr, w / 2, plateY + 4, 22, 1.15 * M_PI, 1.55 * M_PI);
  cairo_stroke(cr);
  cairo_move_to(cr, w / 2 + 9, plateY - 19);
  cairo_line_to(cr, w / 2 - 1, plateY - 23);
  cairo_line_to(cr, w / 2 + 3, plateY - 13);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The same line twice, dark and 6 wide, then light and 3 wide, leaves a dark rim of 1.5 on both
  // sides. The lever comes before the plate, so the plate covers its foot.
  for (auto [width, grey] : {std::pair{6.0, 30}, std::pair{3.0, 190}}) {
    Rgb(cr, grey, grey, grey + 10);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, w / 2, plateY + 4);
    cairo_line_to(cr, w / 2 - 16, plateY - 16);
    cairo_stroke(cr);
  }
  Disc(cr, w / 2 - 17, plateY - 17, 6, 220, 40, 30);
  // The plate.
  RoundedRect(cr, 1.5, plateY + 1.5, w - 3, h - plateY - 3, (h - plateY) / 3);
  Rgb(cr, 235, 190, 40);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Rgb(cr, 30, 30, 30);
  // Each band is 7 wide, repeats every 14 and leans right by the plate's height, 24 at h = 48.
  // Starting at -h lets the leaning bands cover the left end as well.
  for (double x = -h; x < w + h; x += 14) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + 7, h);
    cairo_line_to(cr, x + 7 + (h - plateY), plateY);
    cairo_line_to(cr, x + (h - plateY), plateY);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  Rgb(cr, 40, 40, 40);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The pivot sits on the point where the lever starts and round which the arc was drawn, so the
  // three must move together.
  Disc(cr, w / 2, plateY + 4, 4, 120, 120, 120);
}

// A springboard: a green pad with upward chevrons on coiled springs.
void DrawBouncer(cairo_t* cr, double w, double h) {
  const double pad = 9;
  Rgb(cr, 50, 50, 55);
  cairo_rectangle(cr, 4, h - 4, w - 8, 4);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  for (double x : {w * 0.18, w * 0.5, w * 0.82}) {
    Rgb(cr, 40, 40, 45);
    cairo_rectangle(cr, x - 1.5, pad, 3, h - 4 - pad);
    cairo_fill(cr);
    Rgb(cr, 200, 205, 215);
    const int loops = 3;
    // The coils share the space between pad and base evenly: at h = 30 that is 17 / 3, about 5.7
    // each.
    const double step = (h - 4 - pad) / loops;
    for (int i = 0; i < loops; ++i) {
      // The scale turns a unit circle into a flat ellipse. It is undone before the stroke, since
      // line width follows the scale in force when stroking and would otherwise come out
      // stretched.
      cairo_save(cr);
      cairo_translate(cr, x, pad + step * (i + 0.5));
      cairo_scale(cr, 9, step / 2 - 0.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_stroke(cr);
    }
  }
  // Painted after the springs, so that the pad's lower edge covers their upper ends.
  RoundedRect(cr, 1.5, 1.5, w - 3, pad, 4);
  Rgb(cr, 80, 200, 90);
  cairo_fill_preserve(cr);
  Rgb(cr, 30, 70, 30);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Rgb(cr, 255, 255, 255, 0.9);
  cairo_set_line_width(cr, 2);
  // At w = 160 this sets four chevrons, at x = 35, 65, 95 and 125.
  for (double x = w / 2 - 45; x <= w / 2 + 45; x += 30) {
    cairo_move_to(cr, x - 6, pad);
    cairo_line_to(cr, x, 3.5);
    cairo_line_to(cr, x + 6, pad);
  }
  cairo_stroke(cr);
}

// The drop of a gap: a ragged lip of earth, and below it the dark.
void DrawPit(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 8);
  // A jagged edge between y = 4 and 11: x = 10 gives 37 mod 7 = 2, so y = 6, and x = 20 gives y =
  // 8. Widths that are multiples of 10, such as 140 and 240, get a point exactly at the right
  // edge.
  for (double x = 0; x <= w; x += 10) cairo_line_to(cr, x, 4 + std::fmod(x * 3.7, 7));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(grad, 0, 0.30, 0.20, 0.12);
  cairo_pattern_add_color_stop_rgb(grad, 0.25, 0.12, 0.08, 0.05);
  cairo_pattern_add_color_stop_rgb(grad, 0.6, 0.02, 0.01, 0.01);
  cairo_pattern_add_color_stop_rgb(grad, 1, 0, 0, 0);
  cairo_set_source(cr, grad);
  // The path is kept because the clip below needs the same shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grad);
  // The walls fall away into shadow at both sides.
  cairo_save(cr);
  cairo_clip(cr);
  for (double side : {0.0, 1.0}) {
    // Each gradient runs from its own side to the middle. Past its end cairo goes on with the last
    // stop, here fully transparent, so each pass darkens only its own half.
    cairo_pattern_t* shade = cairo_pattern_create_linear(side * w, 0, w / 2, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
  }
  cairo_restore(cr);
  // Stones in the walls and roots hanging from the lip.
  Rgb(cr, 95, 80, 65);
  // Stones at every 37 pixels, their depth scattered by the remainder: x = 12 gives 22.8 mod 16 =
  // 6.8, so y = 24.8. The scale makes each one 4.8 by 3 in radius.
  for (double x = 12; x < w - 8; x += 37) {
    cairo_save(cr);
    cairo_translate(cr, x, 18 + std::fmod(x * 1.9, 16));
    cairo_scale(cr, 1.6, 1);
    cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  Rgb(cr, 70, 50, 30);
  cairo_set_line_width(cr, 1.5);
  // The roots start at y = 8, about where the lip is, and end at 34 to 46; the one at x = 20 ends
  // at 42.
  for (double x = 20; x < w - 10; x += 29) {
    cairo_move_to(cr, x, 8);
    cairo_curve_to(cr, x + 4, 18, x - 4, 26, x + 2, 34 + std::fmod(x, 12));
  }
  cairo_stroke(cr);
}

// Chalk marks for the first level: from the Flip disc in the bar to the edge
// of the gap, a dashed drag ending in a ring, and from the ring the leap over.
// The picture spans x 90-990, y 640-900 of the field.
void DrawLeapHint(cairo_t* cr) {
  const double ringX = 730, ringY = 160;  // over the edge of the gap, (820, 800) in the field
  auto chalk = [cr](double width, double alpha) {
    // 14 on and 9 off, but round caps lengthen each dash by the line width: at width 4 about 18
    // show and 5 stay open, at width 7 only 2 stay open.
    double dash[] = {14, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rgb(cr, 255, 255, 255, alpha);
  };
  // Both curves stop outside the ring, whose line reaches 24 from its centre: the drag ends about
  // 27 away and the leap starts about 24 away.
  auto paths = [cr, ringX, ringY](bool drag) {
    cairo_new_path(cr);
    if (drag) {
      cairo_move_to(cr, 20, 258);
      cairo_curve_to(cr, 150, 120, 450, 60, ringX - 20, ringY - 18);
    } else {
      cairo_move_to(cr, ringX + 18, ringY - 16);
      cairo_curve_to(cr, 740, 40, 850, 40, 880, 150);
    }
  };
  // Each curve is stroked twice, a wide dark line under a narrow white one, so it shows on light
  // and dark ground. The path is built again because the first stroke uses it up.
  for (bool drag : {true, false}) {
    paths(drag);
    chalk(7, 0.35);
    // Must follow the chalk call, which sets white; only its width, dash and cap are wanted for
    // the dark line.
    Rgb(cr, 40, 30, 20, 0.35);
    cairo_stroke(cr);
    paths(drag);
    chalk(4, 0.9);
    cairo_stroke(cr);
  }
  // Turns the dashes off, or the ring below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Arrow heads at the ring and at the landing.
  Rgb(cr, 255, 255, 255, 0.9);
  // Each entry is a point and a direction of about unit length. The tip lies 6 ahead and the base
  // 16 behind, 10 to each side: at the landing the tip is (881.5, 155.8) and the base corners are
  // about (866, 137) and (886, 132).
  for (auto [x, y, dx, dy] : {std::array<double, 4>{ringX - 20, ringY - 18, 0.95, 0.3},
                              std::array<double, 4>{880, 150, 0.25, 0.97}}) {
    cairo_move_to(cr, x + dx * 6, y + dy * 6);
    cairo_line_to(cr, x - dx * 16 - dy * 10, y - dy * 16 + dx * 10);
    cairo_line_to(cr, x - dx * 16 + dy * 10, y - dy * 16 - dx * 10);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // The ring where the Flip goes.
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, ringX, ringY, 22, 0, 2 * M_PI);
  cairo_stroke(cr);
  Rgb(cr, 255, 255, 255, 0.25);
  // The circle is laid again because the stroke cleared it; this pass fills it faintly.
  cairo_arc(cr, ringX, ringY, 22, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A dashed arrow in the switch's yellow and black, pointing right.
void DrawTrack(cairo_t* cr, double w, double h) {
  const double head = 26;
  double dash[] = {16, 10};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Dark at width 9, then yellow at width 5 over the same line and dash, so the dashes coincide
  // and each keeps a dark rim of 2.
  for (auto [width, r, g, b] : {std::array<double, 4>{9, 30, 30, 30}, std::array<double, 4>{5, 235, 190, 40}}) {
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    Rgb(cr, static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), 0.85);
    cairo_move_to(cr, 6, h / 2);
    // The shaft ends 2 pixels inside the head, whose base is at w - head - 2, so no gap shows
    // between them.
    cairo_line_to(cr, w - head, h / 2);
    cairo_stroke(cr);
  }
  // The head's outline must be solid, so the dashes end here.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_move_to(cr, w - 2, h / 2);
  cairo_line_to(cr, w - head - 2, 2);
  cairo_line_to(cr, w - head - 2, h - 2);
  cairo_close_path(cr);
  Rgb(cr, 235, 190, 40, 0.9);
  cairo_fill_preserve(cr);
  Rgb(cr, 30, 30, 30, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Every style has its case and there is no default, so a new style without one would leave the
// picture empty.
void Draw(cairo_t* cr, const ObstacleTemplate& t) {
  const double w = t.width, h = t.height;
  switch (t.style) {
    case PictureStyle::Stone:
      FillOutline(cr, t, 130, 125, 120, 60, 55, 50);
      Rgb(cr, 255, 255, 255, 0.15);
      for (double x = 20; x < w - 10; x += 47) {
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x + 8, h - 6);
      }
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case PictureStyle::Wood:
      FillOutline(cr, t, 170, 115, 60, 80, 45, 20);
      Rgb(cr, 90, 55, 25, 0.5);
      cairo_set_line_width(cr, 1.5);
      // Three grain lines, at a quarter, half and three quarters of the height; the bottom edge
      // itself is left out.
      for (double y = h / 4; y < h; y += h / 4) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, w - 4, y);
      }
      cairo_stroke(cr);
      break;
    case PictureStyle::Crate:
      FillOutline(cr, t, 190, 140, 80, 90, 60, 25);
      Rgb(cr, 90, 60, 25);
      cairo_set_line_width(cr, 4);
      cairo_move_to(cr, 6, 6);
      cairo_line_to(cr, w - 6, h - 6);
      cairo_move_to(cr, w - 6, 6);
      cairo_line_to(cr, 6, h - 6);
      cairo_stroke(cr);
      break;
    case PictureStyle::Ball:
      // Circle offsets count from the reference point, not the picture centre. The handle can be
      // left out here because both templates of this style, Boulder and Post, have it at 0.
      for (const TemplateCircle& c : t.circles) Disc(cr, w / 2 + c.xoff, h / 2 + c.yoff, c.radius, 140, 130, 115);
      break;
    case PictureStyle::Gate:
      Rgb(cr, 150, 30, 30);
      // Posts and beams share one path. All the rectangles run the same way round, so their
      // overlaps stay filled.
      cairo_rectangle(cr, 12, 20, 14, h - 20);
      cairo_rectangle(cr, w - 26, 20, 14, h - 20);
      cairo_rectangle(cr, 0, 8, w, 16);
      cairo_rectangle(cr, 8, 38, w - 16, 10);
      cairo_fill(cr);
      Rgb(cr, 30, 20, 20, 0.6);
      cairo_rectangle(cr, 26, 48, w - 52, h - 48);
      cairo_fill(cr);
      break;
    case PictureStyle::Hut:
      Rgb(cr, 200, 170, 120);
      // At 140 by 140 the walls span x = 20 to 120 and reach the bottom, which matches the sides
      // and foot of Home's outline; the roof's eaves stick out beyond it.
      cairo_rectangle(cr, 20, 50, w - 40, h - 50);
      cairo_fill(cr);
      Rgb(cr, 110, 40, 30);
      cairo_move_to(cr, 0, 60);
      cairo_line_to(cr, w / 2, 5);
      cairo_line_to(cr, w, 60);
      cairo_close_path(cr);
      cairo_fill(cr);
      Rgb(cr, 60, 35, 20);
      cairo_rectangle(cr, w / 2 - 18, h - 60, 36, 60);
      cairo_fill(cr);
      break;
    case PictureStyle::Water: {
      cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, h);
      cairo_pattern_add_color_stop_rgba(grad, 0, 0.4, 0.7, 1.0, 0.8);
      cairo_pattern_add_color_stop_rgba(grad, 1, 0.05, 0.2, 0.5, 0.9);
      cairo_rectangle(cr, 0, 8, w, h - 8);
      cairo_set_source(cr, grad);
      cairo_fill(cr);
      cairo_pattern_destroy(grad);
      Rgb(cr, 220, 240, 255, 0.8);
      cairo_set_line_width(cr, 3);
      // Each wave starts where the last one ended. At a width of 300 there are ten, the last
      // ending exactly at the right edge, and their crests rise to y = 6.
      for (double x = 0; x < w; x += 30) {
        cairo_move_to(cr, x, 12);
        cairo_curve_to(cr, x + 8, 4, x + 22, 4, x + 30, 12);
      }
      cairo_stroke(cr);
      break;
    }
    case PictureStyle::Plant:
    case PictureStyle::PlantPod: {
      Rgb(cr, 40, 120, 30);
      cairo_rectangle(cr, w / 2 - 5, h / 2, 10, h / 2);
      cairo_fill(cr);
      // The shorter side decides: about 34.6 for Plant and 30.8 for PlantPod. Plant's head is also
      // raised by 10, while the teeth keep the same height in both.
      double r = std::min(w, h) / 2.6;
      Disc(cr, w / 2, h / 2 - (t.style == PictureStyle::Plant ? 10 : 0), r, 200, 40, 60);
      Rgb(cr, 255, 255, 255);
      // Five teeth, r / 3 apart. They need no closing line, as a fill closes open shapes by
      // itself.
      for (int i = -2; i <= 2; ++i) {
        double x = w / 2 + i * r / 3;
        cairo_move_to(cr, x - 4, h / 2 - 10);
        cairo_line_to(cr, x, h / 2 - 2);
        cairo_line_to(cr, x + 4, h / 2 - 10);
      }
      cairo_fill(cr);
      break;
    }
    case PictureStyle::Tower:
      DrawTower(cr, w, h);
      break;
    case PictureStyle::Shuriken: {
      // Moves the origin to the centre so the blades can turn about it. It is not undone, which is
      // fine as nothing is drawn after this case.
      cairo_translate(cr, w / 2, h / 2);
      Rgb(cr, 200, 205, 215);
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 0, -h / 2 + 1);
        cairo_line_to(cr, 5, -4);
        cairo_line_to(cr, -5, -4);
        cairo_close_path(cr);
        // Points are transformed when they are added, so this turns only the blades still to come.
        // One fill paints all four, and after the fourth quarter turn the axes are back where they
        // began.
        cairo_rotate(cr, M_PI / 2);
      }
      cairo_fill(cr);
      Rgb(cr, 60, 60, 70);
      cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    }
    case PictureStyle::Switch:
      DrawSwitch(cr, w, h);
      break;
    case PictureStyle::Bouncer:
      DrawBouncer(cr, w, h);
      break;
    case PictureStyle::Cloud:
      Rgb(cr, 255, 255, 255, 0.85);
      // Five overlapping puffs, alternately lower and higher, the middle one largest. Each is
      // filled on its own, so overlaps grow denser: two layers at 0.85 cover about 0.98.
      for (int i = 0; i < 5; ++i) {
        double x = w * (0.2 + 0.15 * i), y = h * (i % 2 ? 0.45 : 0.6);
        cairo_arc(cr, x, y, h * (i == 2 ? 0.42 : 0.32), 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    case PictureStyle::Lantern:
      Rgb(cr, 40, 30, 20);
      cairo_rectangle(cr, w / 2 - 2, 0, 4, 20);
      cairo_fill(cr);
      RoundedRect(cr, 4, 20, w - 8, h - 26, 10);
      Rgb(cr, 240, 120, 40);
      cairo_fill(cr);
      Rgb(cr, 255, 230, 150, 0.7);
      cairo_arc(cr, w / 2, h / 2 + 8, 9, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case PictureStyle::Bush:
      // From left to right each ball of leaves is a little lighter and covers part of the one
      // before.
      for (int i = 0; i < 4; ++i) {
        Rgb(cr, 40 + 15 * i, 110 + 10 * i, 40);
        cairo_arc(cr, w * (0.22 + 0.19 * i), h * 0.6, h * 0.38, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    case PictureStyle::Grass:
      Rgb(cr, 50, 140, 40);
      // Blades are 7 wide at the foot and 7 apart, so their feet touch. The tips vary between y =
      // 6 and 36: x = 2 gives 20.6 and x = 9 gives 11.7.
      for (double x = 2; x < w; x += 7) {
        double tip = 6 + std::fmod(x * 7.3, 30);
        cairo_move_to(cr, x - 3, h);
        cairo_line_to(cr, x + 2, tip);
        cairo_line_to(cr, x + 4, h);
      }
      cairo_fill(cr);
      break;
    case PictureStyle::Paper:
      Rgb(cr, 245, 235, 205, 0.55);
      cairo_rectangle(cr, 3, 3, w - 6, h - 6);
      cairo_fill(cr);
      Rgb(cr, 90, 60, 30);
      cairo_set_line_width(cr, 3);
      cairo_rectangle(cr, 3, 3, w - 6, h - 6);
      // At h = 200 the bars fall at 50, 100 and 150; the limit of h - 4 keeps out a fourth one on
      // the frame's lower edge.
      for (double y = h / 4; y < h - 4; y += h / 4) {
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, w - 3, y);
      }
      cairo_move_to(cr, w / 2, 3);
      cairo_line_to(cr, w / 2, h - 3);
      cairo_stroke(cr);
      break;
    case PictureStyle::Spinner:
      FillOutline(cr, t, 90, 110, 160, 30, 40, 70);
      Disc(cr, w / 2, h / 2, 10, 200, 200, 210);
      break;
    case PictureStyle::Pit:
      DrawPit(cr, w, h);
      break;
    case PictureStyle::LeapHint:
      DrawLeapHint(cr);
      break;
    case PictureStyle::Track:
      DrawTrack(cr, w, h);
      break;
  }
}

}  // namespace

// The surface starts fully transparent, so whatever Draw leaves unpainted is transparent in the
// PNG. If cairo cannot create the surface, the drawing calls do nothing and the write reports the
// failure, so this one status covers both cases.
bool DrawTemplatePicture(const ObstacleTemplate& t, const std::string& pngPath) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.width, t.height);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, t);
  // The context goes first, which finishes the drawing; the surface has its own reference and
  // lives on until it is written.
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(surface, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

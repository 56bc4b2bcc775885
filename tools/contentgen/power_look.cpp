/*
 * Draws the look of each power at any size: a round badge, a white symbol and a scene with the
 * ninja. The three are separate layers, and callers put a symbol or a scene over a badge. Symbols
 * are laid out in a box from -1 to 1 and scaled to the radius asked for, while scenes mix that
 * approach with offsets in fractions of r. Arrowhead and Waves only build paths, so the code that
 * calls them chooses between fill and stroke. A new power needs a case in the colour, symbol and
 * scene switches.
 */
#include "power_look.h"

#include "ninja_figure.h"

namespace {

// Leaves a closed path for the caller to fill. The path outlives the restore because cairo doesn't
// keep it in the saved state. Angle 0 points towards +x and positive angles turn clockwise on
// screen.
void Arrowhead(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, size, 0);
  cairo_line_to(cr, -size * 0.6, -size * 0.85);
  cairo_line_to(cr, -size * 0.25, 0);
  cairo_line_to(cr, -size * 0.6, size * 0.85);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Adds rows to the current path without stroking them. The width is a half-width, as x runs from
// -width to width. Each row has two full waves and starts one radian after the row above, so the
// crests don't line up.
void Waves(cairo_t* cr, double top, double width, double amp, int rows, double gap) {
  for (int row = 0; row < rows; ++row) {
    double y = top + row * gap;
    cairo_move_to(cr, -width, y);
    for (int i = 0; i <= 40; ++i) {
      double x = -width + 2 * width * i / 40.0;
      cairo_line_to(cr, x, y + std::sin(i / 40.0 * 4 * kPi + row) * amp);
    }
  }
}

// Symbols drawn in a box from -1 to 1.
void Symbol(cairo_t* cr, Power p) {
  // No colour is set in here, which lets DrawPowerSymbol use the same shapes for both the shadow
  // and the white symbol.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (p) {
    case Power::Flip:
      cairo_set_line_width(cr, 0.26);
      // Cairo's angles run clockwise on screen, so this goes from the left over the top to the
      // lower right, where the arrowhead carries on down and to the left.
      cairo_arc(cr, 0, 0.08, 0.55, kPi * 0.95, kPi * 2.25);
      cairo_stroke(cr);
      Arrowhead(cr, 0.33, 0.58, kPi * 0.72, 0.36);
      cairo_fill(cr);
      cairo_arc(cr, -0.5, 0.55, 0.15, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case Power::Dash:
      cairo_set_line_width(cr, 0.16);
      for (int i = 0; i < 3; ++i) {
        double y = -0.4 + i * 0.4;
        // The middle line starts further back than the other two, at -0.85 instead of -0.67.
        cairo_move_to(cr, -0.85 + (i == 1 ? 0 : 0.18), y);
        cairo_line_to(cr, -0.3, y);
      }
      cairo_stroke(cr);
      cairo_set_line_width(cr, 0.24);
      for (int i = 0; i < 2; ++i) {
        double x = -0.12 + i * 0.45;
        cairo_move_to(cr, x, -0.5);
        cairo_line_to(cr, x + 0.42, 0);
        cairo_line_to(cr, x, 0.5);
      }
      cairo_stroke(cr);
      break;
    case Power::WaterRun:
      cairo_set_line_width(cr, 0.17);
      Waves(cr, 0.28, 0.8, 0.09, 2, 0.34);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 0.2);
      cairo_move_to(cr, -0.55, -0.22);
      cairo_line_to(cr, 0.35, -0.22);
      cairo_stroke(cr);
      Arrowhead(cr, 0.5, -0.22, 0, 0.3);
      cairo_fill(cr);
      break;
    case Power::Vanish: {
      cairo_set_line_width(cr, 0.15);
      // A spiral of 46 points: the angle covers 3.3 * pi, about 1.65 turns, while the radius grows
      // from 0.08 to 0.8.
      for (int i = 0; i < 46; ++i) {
        double t = i / 45.0, a = t * 3.3 * kPi, r = 0.08 + 0.72 * t;
        double x = std::cos(a) * r, y = std::sin(a) * r * 0.9;
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
      }
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 0.55 + i * 0.12, -0.62 + i * 0.2, 0.09 - i * 0.02, 0, 2 * kPi);
        cairo_fill(cr);
      }
      break;
    }
    case Power::Tower:
      cairo_set_line_width(cr, 0.09);
      for (int row = 0; row < 4; ++row) {
        double y = -0.75 + row * 0.38;
        for (int b = 0; b < 2; ++b) {
          // Odd rows move left by about half a brick and are cut to the wall's edges. In row 1 the
          // first brick would span -0.13 to 0.19 and is trimmed to 0.05 to 0.19; the second runs
          // from 0.23 to 0.55.
          double x = 0.05 + b * 0.36 - (row % 2) * 0.18;
          double left = std::max(x, 0.05), right = std::min(x + 0.32, 0.8);
          RoundedRect(cr, left, y, right - left, 0.3, 0.05);
        }
      }
      cairo_fill(cr);
      cairo_set_line_width(cr, 0.22);
      cairo_move_to(cr, -0.42, 0.72);
      cairo_line_to(cr, -0.42, -0.3);
      cairo_stroke(cr);
      Arrowhead(cr, -0.42, -0.5, -kPi / 2, 0.32);
      cairo_fill(cr);
      break;
  }
}

}  // namespace

Rgb PowerColour(Power p) {
  switch (p) {
    case Power::Flip: return Hex(0xf0a020);
    case Power::Dash: return Hex(0xe0383a);
    case Power::WaterRun: return Hex(0x2a8ee8);
    case Power::Vanish: return Hex(0x9a4ee0);
    case Power::Tower: return Hex(0x3cae4a);
  }
  // Reached only by a value that is none of the enumerators.
  return Hex(0xffffff);
}

// The dark disc has the full radius and the coloured one 0.9 of it, so a dark ring stays visible
// around the badge.
void DrawBadge(cairo_t* cr, double x, double y, double r, Power p) {
  Rgb c = PowerColour(p);
  SetColor(cr, Hex(0x120c08), 0.9);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  // The inner circle sits up and to the left, which puts the highlight there and makes the disc
  // look domed.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
  AddStop(g, 0, Shade(c, 1.45));
  AddStop(g, 0.55, c);
  AddStop(g, 1, Shade(c, 0.45));
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r * 0.9, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so ours can be dropped here.
  cairo_pattern_destroy(g);
  // Gloss on the upper half.
  cairo_save(cr);
  cairo_translate(cr, x, y - r * 0.42);
  // The scale turns a unit circle into a flat ellipse and also applies to the gradient, whose -1
  // to 1 matches the ellipse's height. It covers y - 0.78r to y - 0.06r, inside the coloured disc.
  cairo_scale(cr, r * 0.62, r * 0.36);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, -1, 0, 1);
  AddStop(gloss, 0, {1, 1, 1}, 0.55);
  AddStop(gloss, 1, {1, 1, 1}, 0.0);
  cairo_set_source(cr, gloss);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
  SetColor(cr, Shade(c, 1.6), 0.8);
  // Keeps the outline at least one unit wide on badges with a radius below 20.
  cairo_set_line_width(cr, std::max(1.0, r * 0.05));
  cairo_arc(cr, x, y, r * 0.9, 0, 2 * kPi);
  cairo_stroke(cr);
}

void DrawPowerSymbol(cairo_t* cr, double x, double y, double r, Power p) {
  // The first pass is a translucent black copy moved down and right by 0.06r; the white symbol
  // then goes over it.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_save(cr);
    double shift = pass == 0 ? r * 0.06 : 0;
    cairo_translate(cr, x + shift, y + shift);
    cairo_scale(cr, r, r);
    if (pass == 0) SetColor(cr, Hex(0x000000), 0.45); else SetColor(cr, Hex(0xffffff));
    Symbol(cr, p);
    cairo_restore(cr);
  }
}

void DrawPowerScene(cairo_t* cr, double x, double y, double r, Power p) {
  // A radius of 24 draws the ninja at scale 1, and 43.2 at 1.8. Nothing is clipped here, so a
  // caller that needs the scene kept inside a disc must set the clip first.
  double s = r / 24.0;  // ninja units per badge radius
  NinjaLook look;
  switch (p) {
    case Power::Flip: {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, r, r);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, Hex(0xffffff), 0.9);
      cairo_set_line_width(cr, 0.1);
      cairo_arc(cr, 0, 0.1, 0.62, kPi * 1.05, kPi * 1.95);
      cairo_stroke(cr);
      Arrowhead(cr, 0.6, -0.05, kPi * 0.42, 0.18);
      cairo_fill(cr);
      cairo_restore(cr);
      NinjaPose pose = LeapPose();
      // Replaces the leap's forward lean of 28 with a backward one.
      pose.lean = -35;
      DrawNinja(cr, x - r * 0.05, y + r * 0.12, s * 0.95, pose, look);
      break;
    }
    case Power::Dash:
      cairo_save(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, Hex(0xffffff), 0.85);
      cairo_set_line_width(cr, r * 0.08);
      for (int i = 0; i < 4; ++i) {
        double ly = y - r * 0.35 + i * r * 0.25;
        cairo_move_to(cr, x - r * 0.8 + (i % 2) * r * 0.12, ly);
        cairo_line_to(cr, x - r * 0.3, ly);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      // At this phase the legs are furthest apart, with thighs at 44 and -36.
      DrawNinja(cr, x + r * 0.1, y + r * 0.05, s, RunPose(kPi * 0.5), look);
      break;
    case Power::WaterRun:
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, r, r);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, Hex(0xe8f6ff));
      cairo_set_line_width(cr, 0.1);
      Waves(cr, 0.5, 0.78, 0.06, 2, 0.2);
      cairo_stroke(cr);
      cairo_restore(cr);
      DrawNinja(cr, x, y - r * 0.1, s * 0.9, RunPose(kPi * 0.3), look);
      for (int i = 0; i < 4; ++i)
        SoftDot(cr, x - r * (0.2 + i * 0.12), y + r * (0.38 - (i % 2) * 0.1), r * 0.07, Hex(0xffffff), 0.9, 0.5);
      break;
    case Power::Vanish:
      for (int i = 0; i < 7; ++i) {
        double a = i * 0.9;
        SoftDot(cr, x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.4 + r * 0.15, r * 0.28, Hex(0xf0e8ff), 0.55, 0.3);
      }
      // A ninja slipping away, fading out towards its back.
      cairo_push_group(cr);
      // The figure is made of overlapping strokes, so it is drawn into a group first and then
      // faded as one picture; fading each stroke would let the parts beneath show through.
      DrawNinja(cr, x + r * 0.05, y + r * 0.05, s, RunPose(kPi * 0.6), look);
      cairo_pop_group_to_source(cr);
      {
        // Only the alpha of this gradient counts, as it is used as a mask: 0.05 at the back on the
        // left, up to 0.9 on the right.
        cairo_pattern_t* fade = cairo_pattern_create_linear(x - r * 0.6, 0, x + r * 0.4, 0);
        AddStop(fade, 0, {0, 0, 0}, 0.05);
        AddStop(fade, 1, {0, 0, 0}, 0.9);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
      }
      break;
    case Power::Tower: {
      cairo_save(cr);
      SetColor(cr, Hex(0xd9d2c0));
      for (int row = 0; row < 6; ++row) {
        double by = y - r * 0.75 + row * r * 0.26;
        double off = (row % 2) * r * 0.14;
        for (int b = 0; b < 2; ++b) {
          // Odd rows shift by about half a brick, and the clamps keep the wall between 0.2r and
          // 0.8r to the right of the centre.
          double bx = x + r * 0.22 + b * r * 0.3 - off;
          double left = std::max(bx, x + r * 0.2), right = std::min(bx + r * 0.27, x + r * 0.8);
          if (right > left) RoundedRect(cr, left, by, right - left, r * 0.21, r * 0.03);
        }
      }
      cairo_fill(cr);
      cairo_restore(cr);
      DrawNinja(cr, x - r * 0.05, y + r * 0.1, s * 0.95, ClimbPose(0.8), look);
      break;
    }
  }
}

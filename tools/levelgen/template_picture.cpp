/*
 * Paints an obstacle template with cairo and saves the result as a PNG. DrawTemplatePicture makes
 * a surface of the template's size, Draw chooses the shapes by style, and the small helpers supply
 * the shared paths and fills. Stone, Wood, Crate and Spinner follow the template's outline and
 * Ball its circles, while the remaining styles are laid out from the picture size and fixed
 * offsets. Colour, line width and path live in the cairo context between calls, so a drawing step
 * has to set what it needs before it fills or strokes.
 */
#include "template_picture.h"

#include <cairo.h>

#include <cmath>

namespace {

// Channels run from 0 to 255 and are scaled to cairo's 0 to 1; alpha is given as 0 to 1 already.
void Rgb(cairo_t* cr, int r, int g, int b, double a = 1.0) {
  cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a);
}

// Leaves the path current for the caller to fill or stroke. With y pointing down, cairo's angles
// grow clockwise, so the arcs go top right, bottom right, bottom left, top left, and cairo joins
// each to the next with a straight edge. r should be at most half of the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a current point, the first arc is not joined by a line to an earlier path.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// The outline polygon, in picture pixels.
void OutlinePath(cairo_t* cr, const ObstacleTemplate& t) {
  // Moves centre-relative points to the picture's top left origin: for the 400 by 40 ledge, (-200,
  // -20) lands on (0, 0).
  double cx = t.width / 2.0, cy = t.height / 2.0;
  cairo_new_path(cr);
  // The path is empty at first, so the first cairo_line_to acts as a move.
  for (const Point2& p : t.outline) cairo_line_to(cr, cx + p.x, cy + p.y);
  cairo_close_path(cr);
}

// Shades from 1.15 times the colour at the top of the picture to 0.7 times at the bottom, then
// draws the border in er, eg, eb. Cairo clamps channels that go above 1.
void FillOutline(cairo_t* cr, const ObstacleTemplate& t, int r, int g, int b, int er, int eg,
                 int eb) {
  OutlinePath(cr, t);
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, t.height);
  cairo_pattern_add_color_stop_rgb(grad, 0, r / 255.0 * 1.15, g / 255.0 * 1.15, b / 255.0 * 1.15);
  cairo_pattern_add_color_stop_rgb(grad, 1, r / 255.0 * 0.7, g / 255.0 * 0.7, b / 255.0 * 0.7);
  cairo_set_source(cr, grad);
  // Keeps the path, so that the border stroke below runs along the same outline.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be released straight away.
  cairo_pattern_destroy(grad);
  Rgb(cr, er, eg, eb);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The gradient's inner circle sits r / 3 up and to the left, which puts the highlight there. cr_
// is the red channel, since cr is the context.
void Disc(cairo_t* cr, double x, double y, double r, int cr_, int cg, int cb) {
  cairo_pattern_t* grad = cairo_pattern_create_radial(x - r / 3, y - r / 3, r / 6, x, y, r);
  cairo_pattern_add_color_stop_rgb(grad, 0, cr_ / 255.0 * 1.3, cg / 255.0 * 1.3, cb / 255.0 * 1.3);
  cairo_pattern_add_color_stop_rgb(grad, 1, cr_ / 255.0 * 0.6, cg / 255.0 * 0.6, cb / 255.0 * 0.6);
  // The outline is 2 wide and reaches 1 past its path, so the path is drawn 1.5 inside r: a radius
  // of 36 gives a path at 34.5 and paint out to 35.5.
  cairo_arc(cr, x, y, r - 1.5, 0, 2 * M_PI);
  cairo_set_source(cr, grad);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grad);
  Rgb(cr, 30, 30, 30);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Draw(cairo_t* cr, const ObstacleTemplate& t) {
  const double w = t.width, h = t.height;
  switch (t.style) {
    case PictureStyle::Stone:
      FillOutline(cr, t, 130, 125, 120, 60, 55, 50);
      Rgb(cr, 255, 255, 255, 0.15);
      // Slanted streaks 47 apart; the 160 wide slab gets them at x = 20, 67 and 114.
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
      // Grain lines at each quarter of the height, without the bottom edge: y = 5, 10 and 15 on
      // the 20 high plank.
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
      // Offsets are counted from the picture centre, which is the reference point of a template
      // whose handle is 0, 0.
      for (const TemplateCircle& c : t.circles) Disc(cr, w / 2 + c.xoff, h / 2 + c.yoff, c.radius, 140, 130, 115);
      break;
    case PictureStyle::Gate:
      Rgb(cr, 150, 30, 30);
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
      // Each wave starts and ends at y = 12, so neighbours join up; one that runs past the right
      // edge is cut off by the surface.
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
      // Sized by the shorter side: about 34.6 for the 90 by 110 plant and 30.8 for the 80 by 80
      // pod.
      double r = std::min(w, h) / 2.6;
      Disc(cr, w / 2, h / 2 - (t.style == PictureStyle::Plant ? 10 : 0), r, 200, 40, 60);
      Rgb(cr, 255, 255, 255);
      // Five downward teeth, r / 3 apart. The triangles are left open because cairo_fill closes
      // sub-paths itself.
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
      Rgb(cr, 100, 75, 50);
      cairo_rectangle(cr, 15, 60, w - 30, h - 60);
      cairo_fill(cr);
      Rgb(cr, 60, 40, 25);
      cairo_rectangle(cr, 0, 40, w, 24);
      cairo_fill(cr);
      Rgb(cr, 140, 40, 30);
      cairo_move_to(cr, 0, 42);
      cairo_line_to(cr, w / 2, 0);
      cairo_line_to(cr, w, 42);
      cairo_close_path(cr);
      cairo_fill(cr);
      Rgb(cr, 20, 10, 5);
      cairo_rectangle(cr, w / 2 - 10, 80, 20, 30);
      cairo_fill(cr);
      break;
    case PictureStyle::Shuriken: {
      // Puts the origin at the centre so the rotations below turn about it. The transform is not
      // restored, so anything added after this switch would be drawn shifted.
      cairo_translate(cr, w / 2, h / 2);
      Rgb(cr, 200, 205, 215);
      // Points are transformed as they are added, so the same triangle becomes four blades a
      // quarter turn apart, all filled at once.
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 0, -h / 2 + 1);
        cairo_line_to(cr, 5, -4);
        cairo_line_to(cr, -5, -4);
        cairo_close_path(cr);
        cairo_rotate(cr, M_PI / 2);
      }
      cairo_fill(cr);
      Rgb(cr, 60, 60, 70);
      cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    }
    case PictureStyle::Switch:
      // The inset of 1.5 is half the border's width, which keeps the stroke inside the picture.
      RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, h / 3);
      // Type 7 comes out yellow and other types green, which tells the switch from the bouncer
      // that shares this style.
      Rgb(cr, t.obType == 7 ? 230 : 80, t.obType == 7 ? 180 : 200, t.obType == 7 ? 40 : 90);
      cairo_fill_preserve(cr);
      Rgb(cr, 40, 40, 40);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case PictureStyle::Cloud:
      Rgb(cr, 255, 255, 255, 0.85);
      for (int i = 0; i < 5; ++i) {
        // Centres run from 20 to 80 percent of the width, the odd puffs higher and the middle one
        // largest. Each is filled separately, so overlaps turn more opaque.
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
      for (int i = 0; i < 4; ++i) {
        Rgb(cr, 40 + 15 * i, 110 + 10 * i, 40);
        cairo_arc(cr, w * (0.22 + 0.19 * i), h * 0.6, h * 0.38, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    case PictureStyle::Grass:
      Rgb(cr, 50, 140, 40);
      for (double x = 2; x < w; x += 7) {
        // The tip depends on x alone, so a redrawn picture is identical: x = 2 gives 6 + 14.6 =
        // 20.6. Tips stay from 6 to below 36 pixels from the top.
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
      // cairo_fill cleared the path, so the frame is added again and stroked together with the
      // bars.
      cairo_rectangle(cr, 3, 3, w - 6, h - 6);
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
  }
}

}  // namespace

bool DrawTemplatePicture(const ObstacleTemplate& t, const std::string& pngPath) {
  // A new ARGB32 surface is fully transparent, so what Draw leaves untouched stays see-through.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.width, t.height);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, t);
  cairo_destroy(cr);
  // Cairo returns no null surface on failure but one that carries an error status, which makes
  // this call fail too.
  bool ok = cairo_surface_write_to_png(surface, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

/*
 * Owns a cairo image and its drawing context, saves the image as a PNG, and supplies the shapes,
 * gradients and lettering drawn on such a context. RoundedRect and CentredText only lay a path,
 * which the caller must then fill, stroke or pass to InkedFill. The gradient helpers paint at once
 * and release their own pattern, but they leave it set as the context's source, so a new colour is
 * needed before other drawing.
 */
#include "canvas.h"

#include <stdexcept>

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Save(const ContentFolder& folder, const std::string& relative) const {
  cairo_surface_flush(surface_);
  std::string path = folder.Prepare(relative);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path, cairo would draw a line from any current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void SoftDot(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha, double core) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  AddStop(p, 0, c, alpha);
  // With core 0.5 the light stays full to half the radius, drops to 35% at 0.5 + 0.5 * 0.4 = 0.7,
  // and ends at nothing.
  if (core > 0) AddStop(p, core, c, alpha);
  AddStop(p, core + (1 - core) * 0.4, c, alpha * 0.35);
  AddStop(p, 1, c, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void VerticalGradient3(cairo_t* cr, double y0, double y1, Rgb top, Rgb mid, Rgb bottom, double midAt) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, midAt, mid);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void CentredText(cairo_t* cr, const std::string& text, double cx, double baseline, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Taking off x_bearing centres the ink itself: width 40, bearing 2 and cx 100 start at 78, so
  // ink spans 80 to 120.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, baseline);
  cairo_text_path(cr, text.c_str());
}

void InkedFill(cairo_t* cr, double edgeWidth, double edgeAlpha, Rgb face) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Hex(0x000000), edgeAlpha);
  cairo_set_line_width(cr, edgeWidth);
  // The fill covers the stroke's inner half, so an edgeWidth of 4 shows as 2.
  cairo_stroke_preserve(cr);
  SetColor(cr, face);
  cairo_fill(cr);
}

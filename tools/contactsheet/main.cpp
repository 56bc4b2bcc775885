// contactsheet <content folder> <output.png> <folder>...: every PNG of the named
// folders as a thumbnail with its name under it, folder by folder.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A cell takes 160 across and kCell + 4 = 164 down. The 16 left over by kThumb is the side margin,
// and DrawCell puts the name in the strip below the thumbnail box. Layout and DrawCell both build
// on these numbers, so a change here has to suit both.
constexpr int kColumns = 12, kCell = 160, kThumb = 144, kLabel = 18, kHeading = 34;

struct Entry {
  std::string name;
  cairo_surface_t* picture;
  int span;  // cells across and down: full-screen pictures get room to be seen
};

// A picture 600 or more wide takes 3 by 3 cells, so four of them fill a row of kColumns; a
// narrower one takes one cell, whatever its height.
int SpanOf(cairo_surface_t* s) { return cairo_image_surface_get_width(s) >= 600 ? 3 : 1; }

// Places the entries row by row; returns the height used and fills in the cell corners.
int Layout(const std::vector<Entry>& entries, std::vector<std::pair<int, int>>* corners) {
  // The row is as tall as its largest span. With 12 small entries the 13th wraps to (0, 164); a
  // span of 3 after ten small ones also wraps, since 10 + 3 > 12, and its row then counts 3 * 164
  // = 492. An empty list gives 0.
  int col = 0, y = 0, rowSpan = 0;
  for (const Entry& e : entries) {
    if (col + e.span > kColumns) {
      y += rowSpan * (kCell + 4);
      col = 0;
      rowSpan = 0;
    }
    // main passes null when it only needs the height. Corners are relative to the group's own top
    // left, so the caller adds its offsets.
    if (corners) corners->emplace_back(col * kCell, y);
    col += e.span;
    rowSpan = std::max(rowSpan, e.span);
  }
  return y + rowSpan * (kCell + 4);
}

// The caller owns the returned surfaces and must destroy them. A folder that does not exist and
// one without readable PNGs both give an empty list.
std::vector<Entry> LoadFolder(const fs::path& folder) {
  std::vector<Entry> entries;
  if (!fs::is_directory(folder)) return entries;
  std::vector<fs::path> paths;
  for (const auto& item : fs::directory_iterator(folder))
    if (item.is_regular_file() && item.path().extension() == ".png") paths.push_back(item.path());
  // Directory iteration has no guaranteed order; sorting keeps the sheet the same from run to run.
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
    // Cairo hands back an error surface instead of null, so the status is what tells failure, and
    // the failed surface is destroyed as well.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "contactsheet: cannot read %s\n", p.c_str());
      cairo_surface_destroy(s);
      continue;
    }
    entries.push_back({p.filename().string(), s, SpanOf(s)});
  }
  return entries;
}

// The checkerboard shows through where a picture is transparent. Squares are 12 units and the last
// ones are cut to fit: a width of 30 gives 12, 12 and 6.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 12 < h; ++j)
    for (int i = 0; i * 12 < w; ++i) {
      double shade = ((i + j) % 2) ? 0.42 : 0.5;
      cairo_set_source_rgb(cr, shade, shade, shade + 0.03);
      cairo_rectangle(cr, x + i * 12, y + j * 12, std::min(12.0, w - i * 12), std::min(12.0, h - j * 12));
      cairo_fill(cr);
    }
}

void DrawCell(cairo_t* cr, const Entry& e, double x, double y) {
  int w = cairo_image_surface_get_width(e.picture), h = cairo_image_surface_get_height(e.picture);
  double cell = kCell * e.span, box = cell - (kCell - kThumb), boxH = e.span * (kCell + 4) - (kCell - kThumb) - 4;
  // The tighter side decides, and 3.0 caps enlargement. A 1680 by 1050 picture has span 3, a box
  // of 464 by 472 and scale 464 / 1680, about 0.276; a 32 by 32 one would allow 4.5 but stops at 3
  // and comes out 96 by 96.
  double scale = std::min({box / w, boxH / h, 3.0});
  double tw = w * scale, th = h * scale;
  double tx = x + (cell - tw) / 2, ty = y + 4 + (boxH - th) / 2;
  Checker(cr, tx, ty, tw, th);
  // The scaling is confined to the picture; without the restore the name would be scaled and
  // shifted too.
  cairo_save(cr);
  cairo_translate(cr, tx, ty);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, e.picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.9);
  cairo_set_font_size(cr, 11);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, e.name.c_str(), &ext);
  // Subtracting x_bearing centres the visible ink and not the pen position.
  cairo_move_to(cr, x + (cell - ext.width) / 2 - ext.x_bearing, y + boxH + kLabel - 4);
  cairo_show_text(cr, e.name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: contactsheet <content folder> <output.png> <folder>...\n");
    return 2;
  }
  std::vector<std::pair<std::string, std::vector<Entry>>> groups;
  // The image needs its height before anything can be drawn, so this first pass loads and
  // measures. The starting 10 is the top margin, matched by y = 10 in the drawing pass.
  int height = 10;
  for (int i = 3; i < argc; ++i) {
    auto entries = LoadFolder(fs::path(argv[1]) / argv[i]);
    // Such a folder gets neither heading nor space.
    if (entries.empty()) continue;
    height += kHeading + Layout(entries, nullptr);
    groups.emplace_back(argv[i], std::move(entries));
  }
  int width = kColumns * kCell + 20;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.13, 0.13, 0.15);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double y = 10;
  for (auto& [folder, entries] : groups) {
    cairo_set_source_rgb(cr, 1, 0.85, 0.5);
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, 12, y + 24);
    cairo_show_text(cr, folder.c_str());
    y += kHeading;
    std::vector<std::pair<int, int>> corners;
    // The same entries give the same height as in the measuring pass, so y stays in step with the
    // height reserved.
    int used = Layout(entries, &corners);
    for (size_t n = 0; n < entries.size(); ++n) {
      DrawCell(cr, entries[n], 10 + corners[n].first, y + corners[n].second);
      // The sheet already holds the pixels, so the picture can be released here; the pointer left
      // in the entry must not be used again.
      cairo_surface_destroy(entries[n].picture);
    }
    y += used;
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(sheet, argv[2]);
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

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

constexpr int kColumns = 12, kCell = 160, kThumb = 144, kLabel = 18, kHeading = 34;

struct Entry {
  std::string name;
  cairo_surface_t* picture;
};

std::vector<Entry> LoadFolder(const fs::path& folder) {
  std::vector<Entry> entries;
  if (!fs::is_directory(folder)) return entries;
  std::vector<fs::path> paths;
  for (const auto& item : fs::directory_iterator(folder))
    if (item.is_regular_file() && item.path().extension() == ".png") paths.push_back(item.path());
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "contactsheet: cannot read %s\n", p.c_str());
      cairo_surface_destroy(s);
      continue;
    }
    entries.push_back({p.filename().string(), s});
  }
  return entries;
}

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
  double scale = std::min({double(kThumb) / w, double(kThumb) / h, 3.0});
  double tw = w * scale, th = h * scale;
  double tx = x + (kCell - tw) / 2, ty = y + 4 + (kThumb - th) / 2;
  Checker(cr, tx, ty, tw, th);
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
  cairo_move_to(cr, x + (kCell - ext.width) / 2 - ext.x_bearing, y + kThumb + kLabel - 4);
  cairo_show_text(cr, e.name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: contactsheet <content folder> <output.png> <folder>...\n");
    return 2;
  }
  std::vector<std::pair<std::string, std::vector<Entry>>> groups;
  int height = 10;
  for (int i = 3; i < argc; ++i) {
    auto entries = LoadFolder(fs::path(argv[1]) / argv[i]);
    if (entries.empty()) continue;
    int rows = (int(entries.size()) + kColumns - 1) / kColumns;
    height += kHeading + rows * (kCell + 4);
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
    for (size_t n = 0; n < entries.size(); ++n) {
      DrawCell(cr, entries[n], 10 + (n % kColumns) * kCell, y + (n / kColumns) * (kCell + 4));
      cairo_surface_destroy(entries[n].picture);
    }
    y += ((entries.size() + kColumns - 1) / kColumns) * (kCell + 4);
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

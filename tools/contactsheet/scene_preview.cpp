// scenepreview <content folder> <output.png>: the generated pictures put
// together as a play screen would show them (background, water, plant, ninjas,
// placed icons, the bar with its discs, big icons and shurikens), so a person can
// judge sizes and colours side by side.
#include <cairo.h>

#include <cstdio>
#include <string>

namespace {

// main sets this before the first Put, because Load puts it in front of every relative path.
std::string root;

// The result is an error surface on failure, not null. The caller checks the status before drawing
// and destroys the surface in both cases.
cairo_surface_t* Load(const std::string& relative) {
  std::string path = root + "/" + relative;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) std::fprintf(stderr, "scenepreview: cannot read %s\n", path.c_str());
  return s;
}

// Draws a picture with its handle at its top-left corner or at its centre.
void Put(cairo_t* cr, const std::string& relative, double x, double y, bool centred, double scale = 1.0,
         double alpha = 1.0) {
  // The file is read anew on each call and released at the end. An unreadable picture is left out
  // while the rest of the scene is still drawn.
  cairo_surface_t* s = Load(relative);
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // This shift comes after the scaling, so it shrinks or grows with the picture: at scale 0.5 a
    // width of 100 moves 25 on screen, and the centre lands on (x, y).
    if (centred) cairo_translate(cr, -w / 2, -h / 2);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  cairo_surface_destroy(s);
}

// Numbers are padded to three digits, so base "Ninjas/NinjaRun" and 5 give
// "Ninjas/NinjaRun005.png".
std::string Frame(const std::string& base, int n) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return base + digits + ".png";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scenepreview <content folder> <output.png>\n");
    return 2;
  }
  root = argv[1];
  // Later pictures cover earlier ones, so the calls below run from the background to the front and
  // their order matters.
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1680, 1050);
  cairo_t* cr = cairo_create(screen);
  Put(cr, "Backgrounds/Garden.png", 0, 0, false);
  Put(cr, "Anim/Water010.png", 850, 865, true);
  Put(cr, "Anim/Plant012.png", 420, 825, true);
  Put(cr, "Anim/Plant045.png", 1250, 825, true);
  // Eight runners stand 90 apart from x = 160 to 790 and use frames 1, 3, 5 up to 15, which shows
  // the run cycle in one image.
  for (int i = 0; i < 8; ++i) {
    double x = 160 + i * 90;
    // The shadow goes down before its ninja so that the ninja covers it.
    Put(cr, "Powers/Shadow.png", x, 880 - 16 + 25.6, true, 0.5, 0.5);
    Put(cr, Frame("Ninjas/NinjaRun", 1 + i * 2), x, 880 - 16, true);
  }
  Put(cr, Frame("Ninjas/FallRight", 6), 1000, 700, true);
  Put(cr, Frame("Ninjas/NinjaClimb", 4), 1100, 760, true);
  // The glow shares its centre with the ninja drawn next and has to lie beneath it.
  Put(cr, "Powers/Glow.png", 1180, 780, true, 0.8, 0.5);
  Put(cr, Frame("Ninjas/NinjaRun", 5), 1180, 780, true);
  Put(cr, Frame("Ninjas/Vanish", 4), 1300, 700, true);
  const char* icons[] = {"Flip", "Dash", "WaterRun", "Vanish", "Tower"};
  for (int i = 0; i < 5; ++i) Put(cr, std::string("Powers/") + icons[i] + ".png", 300 + i * 60, 600, true, 1.0, 0.85);
  Put(cr, "Extras/Bar2.png", 0, 900, false);
  // Centres of the big icons, in the order of icons; both arrays must keep the same length and
  // order.
  const double big[5][2] = {{98, 979}, {263, 979}, {444, 977}, {619, 975}, {795, 975}};
  for (int i = 0; i < 5; ++i) {
    Put(cr, "Extras/NinjaDisc.png", 20 + 175 * i, 902, false);
    // Index 3, "Vanish", is drawn at half opacity so that a dimmed icon can be compared with the
    // full ones.
    Put(cr, std::string("Extras/") + icons[i] + "Big.png", big[i][0], big[i][1], true, 1.0, i == 3 ? 0.5 : 1.0);
  }
  // Drawn after the loop, the flash lies over the second disc and its icon.
  Put(cr, Frame("Extras/NinjaDiscFlash", 3), 270, 977, true);
  for (int i = 1; i <= 5; ++i) Put(cr, "Extras/ShurikenBig.png", 1370 + 30 * i, 930, true);
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(screen, argv[2]);
  cairo_surface_destroy(screen);
  // The exit code tells only whether the output was written; unreadable inputs have been reported
  // on stderr by Load.
  return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

// The levels' backgrounds. Muted and hazy, so the obstacles and the ninjas in
// front of them stand out; the bar covers everything below 900.
#include "jobs.h"
#include "scenery.h"

namespace {

// The height less the bar's 150 units gives the 900 below which the picture is hidden.
constexpr int kW = 1680, kH = 1050;

// Like the other scenes, this paints from back to front: the sky covers the whole canvas, so it
// must come first, and each later call lands over the earlier ones.
void Garden(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient3(cr, 0, kH, Hex(0x6fb2e8), Hex(0xbfe2f4), Hex(0xe8f2e0), 0.6);
  Sun(cr, 1380, 170, 60, Hex(0xfffbe0), Hex(0xfff0b0));
  Cloud(cr, 300, 160, 420, Hex(0xffffff), 0.8, 1);
  Cloud(cr, 900, 110, 360, Hex(0xffffff), 0.7, 2);
  Cloud(cr, 1500, 300, 300, Hex(0xffffff), 0.6, 3);
  Ridge(cr, kW, kH, 640, 90, 0.55, 31, Hex(0x9cc0b8), 0.9);
  MistBand(cr, kW, 660, 120, Hex(0xeef6f0), 0.6);
  Ridge(cr, kW, kH, 760, 60, 0.5, 32, Hex(0x7aa874));
  CherryTree(cr, 170, 900, 520, Hex(0x5a3a2c), Hex(0xf6b8cc), 41);
  CherryTree(cr, 1530, 900, 460, Hex(0x5a3a2c), Hex(0xf4aac0), 42);
  CherryTree(cr, 980, 860, 240, Hex(0x6a4a3a), Hex(0xf8c8d6), 43);
  Grass(cr, kW, 860, kH - 860, Hex(0x5e9a48), 44);
  Petals(cr, kW, 880, 70, Hex(0xffc8d8), 45);
  c.Save(out, "Backgrounds/Garden.png");
}

void Mountain(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient3(cr, 0, kH, Hex(0x3a5a9a), Hex(0xf0a878), Hex(0xffd8a0), 0.62);
  Sun(cr, 520, 600, 70, Hex(0xfff4d0), Hex(0xffc080));
  Cloud(cr, 1200, 200, 600, Hex(0xffd0c0), 0.5, 7);
  Ridge(cr, kW, kH, 560, 260, 0.58, 51, Hex(0x7a84b0), 1.0, Hex(0xf4f0ff));
  MistBand(cr, kW, 640, 140, Hex(0xffe0d0), 0.55);
  Ridge(cr, kW, kH, 700, 150, 0.55, 52, Hex(0x58608e), 1.0, Hex(0xdcdcf0));
  MistBand(cr, kW, 760, 120, Hex(0xf8d8d0), 0.45);
  Ridge(cr, kW, kH, 840, 70, 0.5, 53, Hex(0x3a4066));
  // The remainders break up the row without random numbers: x starts 40, 185, 330, 415, and the
  // place and size patterns together repeat only after 12 trees.
  for (int i = 0; i < 14; ++i) Pine(cr, 40 + i * 125 + (i % 3) * 20, 905 - (i % 2) * 25, 120 + (i % 4) * 30, Hex(0x444a72));
  Grass(cr, kW, 890, kH - 890, Hex(0x4a5a50), 54);
  c.Save(out, "Backgrounds/Mountain.png");
}

void Temple(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient3(cr, 0, kH, Hex(0x5a3a6a), Hex(0xe88a50), Hex(0xf8c878), 0.65);
  Sun(cr, 700, 720, 110, Hex(0xffe8b0), Hex(0xffa050));
  Cloud(cr, 400, 260, 520, Hex(0xf8b090), 0.5, 9);
  Cloud(cr, 1300, 180, 600, Hex(0xe8a0a0), 0.4, 10);
  Ridge(cr, kW, kH, 700, 90, 0.5, 64, Hex(0xb87070), 0.7);
  // The temple stands far off on its hill, hazy, so the level's own pieces stay in front.
  cairo_move_to(cr, 1000, 820);
  // The curve peaks at 820 - 0.75 * 130, about 722, near x = 1305. The fill closes it with a flat
  // base at 820, which the ridge and mist are painted after.
  cairo_curve_to(cr, 1150, 690, 1450, 690, 1640, 820);
  SetColor(cr, Hex(0x9a5560));
  cairo_fill(cr);
  // At x = 1240 the hill's outline is near 725, so 735 lies about ten units inside it and follows
  // the slope if the curve is changed with it.
  Pagoda(cr, 1240, 735, 190, Hex(0x8a4a50), Hex(0x6a3442), Hex(0xf8c080));
  for (double x : {1060.0, 1120.0, 1370.0, 1440.0}) Pine(cr, x, 790, 110, Hex(0x8a4a58));
  Ridge(cr, kW, kH, 790, 60, 0.5, 61, Hex(0xa0586a), 0.85);
  MistBand(cr, kW, 800, 110, Hex(0xffd8b0), 0.55);
  Ridge(cr, kW, kH, 880, 20, 0.4, 62, Hex(0x6a3a3a));
  Petals(cr, kW, 880, 30, Hex(0xffe0a0), 63);
  c.Save(out, "Backgrounds/Temple.png");
}

void Night(const ContentFolder& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  VerticalGradient3(cr, 0, kH, Hex(0x0a1030), Hex(0x1e3060), Hex(0x2e4a6a), 0.7);
  Stars(cr, kW, 700, 160, 71);
  Moon(cr, 1250, 180, 80, Hex(0xb0c8ff));
  Cloud(cr, 1100, 260, 520, Hex(0x7088b8), 0.35, 11);
  Ridge(cr, kW, kH, 720, 110, 0.55, 72, Hex(0x2a3a5e));
  MistBand(cr, kW, 760, 120, Hex(0x8aa0c8), 0.3);
  Ridge(cr, kW, kH, 830, 60, 0.5, 73, Hex(0x1c2844));
  // One sequence feeds both the bamboo and the lights, so changing the number of stalks also moves
  // the lights.
  Dice dice(74);
  for (int i = 0; i < 9; ++i) {
    // The two stands cover about 20 to 244 and 1430 to 1654, give or take 8, which leaves the
    // middle open for play. The last argument differs for each stalk, 80 to 88 here and 90 to 98
    // on the right.
    Bamboo(cr, 20 + i * 28 + dice.Range(-8, 8), 920, 900, dice.Range(12, 18), Hex(0x14223a), 80 + i);
    Bamboo(cr, 1430 + i * 28 + dice.Range(-8, 8), 920, 900, dice.Range(12, 18), Hex(0x14223a), 90 + i);
  }
  Grass(cr, kW, 880, kH - 880, Hex(0x1e3040), 75);
  // Drawn last so the glow lies over the ridges and bamboo, and kept 200 units from either side.
  for (int i = 0; i < 16; ++i)
    SoftDot(cr, dice.Range(200, kW - 200), dice.Range(560, 860), dice.Range(2.5, 4.5), Hex(0xe8ff90), dice.Range(0.25, 0.5), 0.3);
  c.Save(out, "Backgrounds/Night.png");
}

}  // namespace

// Each scene has its own canvas and file, so their order here does not matter.
void MakeLevelBackgrounds(const ContentFolder& out) {
  Garden(out);
  Mountain(out);
  Temple(out);
  Night(out);
}

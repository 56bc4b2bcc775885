// Placed power icons, their glow and the ninja's ground shadow, and the big
// power pictures of the bar and the new-ability screen.
#include "jobs.h"
#include "power_look.h"

namespace {

struct Named {
  Power power;
  const char* name;
};
constexpr Named kPowers[] = {{Power::Flip, "Flip"}, {Power::Dash, "Dash"}, {Power::WaterRun, "WaterRun"},
                             {Power::Vanish, "Vanish"}, {Power::Tower, "Tower"}};

constexpr int kIcon = 40;      // a placed icon is picked up within 16 of its centre
constexpr int kBig = 112;      // sits inside the bar's 150 disc

void Icon(const ContentFolder& out, const Named& n) {
  Canvas c(kIcon, kIcon);
  DrawBadge(c.cr(), kIcon / 2.0, kIcon / 2.0, kIcon / 2.0 - 1, n.power);
  DrawPowerSymbol(c.cr(), kIcon / 2.0, kIcon / 2.0, kIcon * 0.3, n.power);
  c.Save(out, std::string("Powers/") + n.name + ".png");
}

void Big(const ContentFolder& out, const Named& n) {
  Canvas c(kBig, kBig);
  cairo_t* cr = c.cr();
  double mid = kBig / 2.0, r = kBig / 2.0 - 2;
  DrawBadge(cr, mid, mid, r, n.power);
  cairo_save(cr);
  cairo_arc(cr, mid, mid, r * 0.88, 0, 2 * kPi);
  cairo_clip(cr);
  DrawPowerScene(cr, mid, mid, r * 0.8, n.power);
  cairo_restore(cr);
  c.Save(out, std::string("Extras/") + n.name + "Big.png");
}

void Glow(const ContentFolder& out) {
  constexpr int size = 80;
  Canvas c(size, size);
  SoftDot(c.cr(), size / 2.0, size / 2.0, size / 2.0, Hex(0xd8f4ff), 1.0, 0.15);
  c.Save(out, "Powers/Glow.png");
}

void Shadow(const ContentFolder& out) {
  constexpr int size = 64;
  Canvas c(size, size);
  SoftDot(c.cr(), size / 2.0, size / 2.0, size / 2.0, Hex(0x000000), 0.85, 0.3);
  c.Save(out, "Powers/Shadow.png");
}

}  // namespace

void MakePowerPictures(const ContentFolder& out) {
  for (const Named& n : kPowers) {
    Icon(out, n);
    Big(out, n);
  }
  Glow(out);
  Shadow(out);
}

// The ninja's run, fall and climb frames and the vanish puff.
#include "jobs.h"
#include "ninja_figure.h"

namespace {

// Frames are drawn centred on the body, whose outline reaches 16 below the
// centre: the figure is lifted so its feet rest there, and the frame is tall
// enough for its head.
constexpr int kFrameW = 48, kFrameH = 56;
constexpr double kLift = 3.0;

void SaveNinja(const ContentFolder& out, const std::string& name, const NinjaPose& pose) {
  Canvas c(kFrameW, kFrameH);
  DrawNinja(c.cr(), kFrameW / 2.0, kFrameH / 2.0 - kLift, 1.0, pose);
  c.Save(out, name);
}

void VanishPuff(const ContentFolder& out, int index) {
  constexpr int size = 64;
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  double t = index / 9.0;
  Dice dice(77);
  for (int i = 0; i < 9; ++i) {
    double angle = i * 2 * kPi / 9 + dice.Range(-0.3, 0.3);
    double dist = (4 + 16 * t) * dice.Range(0.6, 1.1);
    double r = (7 + 9 * t) * dice.Range(0.7, 1.2);
    double x = size / 2 + std::cos(angle) * dist, y = size / 2 + std::sin(angle) * dist * 0.85;
    double a = 0.9 * (1 - t * 0.85);
    SoftDot(cr, x, y + 1.5, r, Hex(0x9a9aa8), a * 0.7, 0.35);
    SoftDot(cr, x - r * 0.15, y - r * 0.2, r * 0.8, Hex(0xfbfbff), a, 0.4);
  }
  for (int i = 0; i < 6; ++i) {
    double angle = dice.Range(0, 2 * kPi), dist = 6 + 24 * t * dice.Range(0.7, 1.0);
    SoftDot(c.cr(), size / 2 + std::cos(angle) * dist, size / 2 + std::sin(angle) * dist, 2.5,
            Hex(0xffffff), 1 - t);
  }
  c.Save(out, Numbered("Ninjas/Vanish", index + 1));
}

}  // namespace

void MakeNinjaFrames(const ContentFolder& out) {
  for (int i = 0; i < 20; ++i) SaveNinja(out, Numbered("Ninjas/NinjaRun", i + 1), RunPose(i * 2 * kPi / 20));
  for (int i = 0; i < 10; ++i) SaveNinja(out, Numbered("Ninjas/FallRight", i + 1), FallPose(i / 9.0));
  // Played forwards and back, so the frames go from one reach to the other.
  for (int i = 0; i < 10; ++i) SaveNinja(out, Numbered("Ninjas/NinjaClimb", i + 1), ClimbPose(-1 + 2 * i / 9.0));
  for (int i = 0; i < 10; ++i) VanishPuff(out, i);
}

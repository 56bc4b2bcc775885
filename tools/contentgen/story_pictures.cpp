// The four pictures that slide through the intro story: the ninjas on the
// roofs, the gathering at the dojo, the trials, and the new master.
#include "jobs.h"
#include "ninja_figure.h"
#include "scenery.h"

namespace {

// The frame is 6 px smaller than the canvas each way, leaving room for its shadow. Inside the
// border a scene gets 900 - 6 - 36 = 858 by 560 - 6 - 36 = 518 px.
constexpr int kW = 900, kH = 560, kBorder = 18;

// One colour for body, far limb and skin makes overlapping limbs merge into a single dark shape.
NinjaLook Silhouette(Rgb c) {
  NinjaLook look;
  look.rimmed = false;
  look.body = look.farLimb = look.skin = c;
  return look;
}

// A painted panel in a lacquered frame; the scene is drawn inside the clip.
template <typename Scene>
void Panel(const ContentFolder& out, const std::string& name, const std::string& caption, Scene scene) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  // The shadow goes down first and is shifted right and down, so the frame covers all but a thin
  // strip along those two sides.
  SetColor(cr, Hex(0x000000), 0.5);
  RoundedRect(cr, 6, 8, kW - 8, kH - 8, 16);
  cairo_fill(cr);
  RoundedRect(cr, 0, 0, kW - 6, kH - 6, 16);
  cairo_pattern_t* frame = cairo_pattern_create_linear(0, 0, kW, kH);
  AddStop(frame, 0, Hex(0x8a2a1c));
  AddStop(frame, 1, Hex(0x3a0c08));
  cairo_set_source(cr, frame);
  cairo_fill(cr);
  // Cairo counts references and the context holds its own, so this gives up only the one taken at
  // creation.
  cairo_pattern_destroy(frame);
  // A cairo clip can only be narrowed, so the restore below is what lifts it. The restore also
  // undoes the shift of origin and whatever drawing state the scene leaves changed.
  cairo_save(cr);
  cairo_rectangle(cr, kBorder, kBorder, kW - 6 - 2 * kBorder, kH - 6 - 2 * kBorder);
  cairo_clip(cr);
  // Puts the scene's origin at the inner corner, so scenes work from (0, 0) and needn't know about
  // the border.
  cairo_translate(cr, kBorder, kBorder);
  scene(cr, kW - 6 - 2 * kBorder, kH - 6 - 2 * kBorder);
  cairo_restore(cr);
  // The gold line lies 2 px outside the scene's area, so it has to wait until the clip is gone.
  SetColor(cr, Hex(0xe0b050));
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, kBorder - 2, kBorder - 2, kW - 6 - 2 * kBorder + 4, kH - 6 - 2 * kBorder + 4);
  cairo_stroke(cr);
  // The caption comes last and lies over the scene. It is centred on the 894 px frame, not on the
  // full canvas.
  if (!caption.empty()) {
    CentredText(cr, caption, (kW - 6) / 2.0, kH - 48, 30);
    InkedFill(cr, 5, 0.8, Hex(0xfff0d0));
  }
  c.Save(out, "Extras/" + name);
}

// Like the other scenes, this paints from back to front, so the order of the calls decides what
// hides what.
void Rooftops(cairo_t* cr, double w, double h) {
  VerticalGradient3(cr, 0, h, Hex(0x070b24), Hex(0x1a2456), Hex(0x3a3a6a), 0.75);
  Stars(cr, w, h * 0.7, 120, 5);
  Moon(cr, w * 0.74, h * 0.28, 60, Hex(0xaabbff));
  Ridge(cr, w, h, h * 0.72, 50, 0.5, 6, Hex(0x202848));
  // Village roofs.
  Dice dice(8);
  for (int i = 0; i < 6; ++i) {
    // House centres are w / 5.5 = 156 px apart before the random shift. All the houses draw from
    // one Dice, so adding, removing or reordering a draw changes every house after it.
    double x = i * w / 5.5 + dice.Range(-20, 20), top = h * dice.Range(0.62, 0.72), rw = dice.Range(140, 200);
    SetColor(cr, Hex(0x0c1020));
    cairo_rectangle(cr, x - rw * 0.4, top, rw * 0.8, h - top);
    cairo_fill(cr);
    // The eaves reach 0.6 of the roof width either side of the centre and the walls only 0.4. The
    // two curves mirror each other and meet at the top, 42 px above the walls.
    cairo_move_to(cr, x - rw * 0.6, top + 12);
    cairo_curve_to(cr, x - rw * 0.4, top, x - rw * 0.25, top - 30, x, top - 42);
    cairo_curve_to(cr, x + rw * 0.25, top - 30, x + rw * 0.4, top, x + rw * 0.6, top + 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColor(cr, Hex(0xffc060), 0.8);
    cairo_rectangle(cr, x - 12, top + 40, 24, 26);
    cairo_fill(cr);
  }
  NinjaLook look = Silhouette(Hex(0x05060c));
  DrawNinja(cr, w * 0.2, h * 0.5 - 6, 3.2, StandPose(), look);
  DrawNinja(cr, w * 0.5, h * 0.45, 3.2, LeapPose(), look);
  DrawNinja(cr, w * 0.8, h * 0.52, 3.2, RunPose(1.0), look);
}

void Gathering(cairo_t* cr, double w, double h) {
  VerticalGradient3(cr, 0, h, Hex(0x5a80c0), Hex(0xf0b080), Hex(0xffe0a0), 0.7);
  Sun(cr, w * 0.5, h * 0.42, 50, Hex(0xfff4d0), Hex(0xffc080));
  Ridge(cr, w, h, h * 0.5, 110, 0.55, 21, Hex(0x8088b0), 1.0, Hex(0xf4f0ff));
  MistBand(cr, w, h * 0.56, 60, Hex(0xffe0d0), 0.6);
  Ridge(cr, w, h, h * 0.68, 40, 0.5, 22, Hex(0x5a6a5a));
  DojoHall(cr, w * 0.5, h * 0.66, 260, Hex(0x6a4a3a), Hex(0x2a1a1a), Hex(0xffd890));
  // A winding path and the ninjas coming along it from both sides.
  SetColor(cr, Hex(0xc8a878));
  // Two mirrored curves climb to a point below the hall, and the bottom corners close the shape,
  // so everything under the curves is filled.
  cairo_move_to(cr, 0, h * 0.95);
  cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.4, h * 0.75, w * 0.5, h * 0.68);
  cairo_curve_to(cr, w * 0.6, h * 0.75, w * 0.7, h * 0.7, w, h * 0.95);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  Grass(cr, w, h * 0.93, h * 0.07, Hex(0x5a8a48), 23);
  for (int i = 0; i < 5; ++i) {
    // t runs from 0 to 0.8. The runners move from 0.06 to 0.332 of the width, climb from 0.9 to
    // 0.74 of the height and shrink from 2.4 to 1.6, which gives the depth.
    double t = i / 5.0;
    DrawNinja(cr, w * (0.06 + t * 0.34), h * (0.9 - t * 0.2), 2.4 - t, RunPose(i * 1.3));
    cairo_save(cr);
    // Shift followed by flip maps x to w - x, so the same coordinates place a mirrored runner on
    // the right. The 0.6 added to the pose keeps the pair out of step.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    DrawNinja(cr, w * (0.06 + t * 0.34), h * (0.9 - t * 0.2), 2.4 - t, RunPose(i * 1.3 + 0.6));
    cairo_restore(cr);
  }
}

void Trials(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, 0, h, Hex(0x6ab0e8), Hex(0xd8eef8));
  Cloud(cr, w * 0.3, h * 0.2, 300, Hex(0xffffff), 0.8, 31);
  Ridge(cr, w, h, h * 0.62, 60, 0.5, 32, Hex(0x88b098));
  // Water below, a guard tower on the right, a plant on the left bank.
  SetColor(cr, Hex(0x6a5a3a));
  // These banks start at 0.72 h and are h tall, so they run past the bottom edge; Panel's clip
  // cuts off the rest.
  cairo_rectangle(cr, 0, h * 0.72, w * 0.3, h);
  cairo_rectangle(cr, w * 0.7, h * 0.72, w * 0.3, h);
  cairo_fill(cr);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, h * 0.78, 0, h);
  AddStop(water, 0, Hex(0x4aa8e8));
  AddStop(water, 1, Hex(0x0c3a78));
  cairo_set_source(cr, water);
  cairo_rectangle(cr, w * 0.3, h * 0.78, w * 0.4, h);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  SetColor(cr, Hex(0xeaf8ff));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, w * 0.3, h * 0.78);
  // The ripple has 41 points about 8.6 px apart. At 0.9 radians a step, one wave takes about seven
  // steps, or 60 px, and swings 3 px up and down.
  for (int i = 0; i <= 40; ++i) cairo_line_to(cr, w * (0.3 + 0.4 * i / 40), h * 0.78 + std::sin(i * 0.9) * 3);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x5a3a22));
  // The post starts at 0.3 h and is 0.42 h tall, so its foot stands on the bank at 0.72 h.
  cairo_rectangle(cr, w * 0.8, h * 0.3, 60, h * 0.42);
  cairo_fill(cr);
  SetColor(cr, Hex(0x3a2414));
  cairo_rectangle(cr, w * 0.8 - 14, h * 0.28, 88, 24);
  cairo_fill(cr);
  SetColor(cr, Hex(0x9a2a20));
  cairo_move_to(cr, w * 0.8 - 24, h * 0.28);
  cairo_line_to(cr, w * 0.8 + 30, h * 0.17);
  cairo_line_to(cr, w * 0.8 + 84, h * 0.28);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, Hex(0x2f7a24));
  cairo_set_line_width(cr, 10);
  cairo_move_to(cr, w * 0.15, h * 0.72);
  cairo_curve_to(cr, w * 0.14, h * 0.6, w * 0.2, h * 0.55, w * 0.2, h * 0.48);
  cairo_stroke(cr);
  SetColor(cr, Hex(0xd0405a));
  // The arc leaves out one radian, about 57 degrees, on the right. The line to the centre turns
  // that gap into an open mouth.
  cairo_arc(cr, w * 0.2, h * 0.45, 40, 0.5, 2 * kPi - 0.5);
  cairo_line_to(cr, w * 0.2, h * 0.45);
  cairo_fill(cr);
  SetColor(cr, Hex(0xffffff));
  for (int i = 0; i < 4; ++i) {
    // In cairo y grows downwards, so these positive angles put the teeth along the lower jaw. The
    // triangles collect in one path and are filled together after the loop.
    double a = 0.5 + i * 0.12;
    cairo_move_to(cr, w * 0.2 + std::cos(a) * 36, h * 0.45 + std::sin(a) * 36);
    cairo_line_to(cr, w * 0.2 + std::cos(a) * 24, h * 0.45 + std::sin(a) * 20);
    cairo_line_to(cr, w * 0.2 + std::cos(a + 0.08) * 36, h * 0.45 + std::sin(a + 0.08) * 36);
  }
  cairo_fill(cr);
  // The ninja leaping across with a dashed arc behind him.
  SetColor(cr, Hex(0xffffff), 0.8);
  double dash[] = {10, 10};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, w * 0.28, h * 0.7);
  cairo_curve_to(cr, w * 0.36, h * 0.25, w * 0.5, h * 0.25, w * 0.52, h * 0.32);
  cairo_stroke(cr);
  // The dash pattern stays in the drawing state, so without this later strokes in the scene would
  // be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  DrawNinja(cr, w * 0.56, h * 0.34, 3.4, LeapPose());
  Petals(cr, w, h, 20, Hex(0xffd0e0), 33);
}

void Master(cairo_t* cr, double w, double h) {
  VerticalGradient3(cr, 0, h, Hex(0x1a0a2a), Hex(0x5a1a3a), Hex(0xc04a2a), 0.8);
  for (int i = 0; i < 24; ++i) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.62);
    // Steps of 15 degrees, so 24 rays make a full turn. The save and restore round each ray stop
    // the rotations from adding up. At length w the rays reach beyond the farthest corner, about
    // 536 px away.
    cairo_rotate(cr, i * kPi / 12);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, -40);
    cairo_line_to(cr, w, 40);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xffd070), i % 2 ? 0.05 : 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  SoftDot(cr, w / 2, h * 0.5, 220, Hex(0xffe0a0), 0.7, 0.2);
  Ridge(cr, w, h, h * 0.86, 30, 0.5, 41, Hex(0x1a0a10));
  SetColor(cr, Hex(0x1a0a10));
  cairo_move_to(cr, w * 0.3, h);
  cairo_line_to(cr, w * 0.45, h * 0.72);
  cairo_line_to(cr, w * 0.55, h * 0.72);
  cairo_line_to(cr, w * 0.7, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Only the angles set here differ from the standing pose; the other fields keep its values.
  NinjaPose victory = StandPose();
  victory.thigh[0] = -14;
  victory.shin[0] = -8;
  victory.thigh[1] = 16;
  victory.shin[1] = 8;
  victory.upperArm[1] = 115;
  victory.foreArm[1] = 150;
  victory.upperArm[0] = -50;
  victory.foreArm[0] = -20;
  victory.tailWave = 2.2;
  SoftDot(cr, w / 2, h * 0.45, 160, Hex(0xffffff), 0.35, 0.1);
  // The rock's top is at 0.72 h, and the figure's origin is raised 16 figure units above it, or
  // 104 px. The 6.5 appears twice, as the lift's factor and as the scale, so change both together.
  DrawNinja(cr, w / 2, h * 0.72 - 16 * 6.5, 6.5, victory);
  Petals(cr, w, h, 40, Hex(0xffe0b0), 42);
}

}  // namespace

// Panel paints nothing inside the border but the frame's colour, so each scene starts by covering
// its whole area with a gradient.
void MakeStoryPictures(const ContentFolder& out) {
  Panel(out, "Fig1.png", "Protectors of the people", Rooftops);
  Panel(out, "Fig2.png", "The gathering at the sacred Dojo", Gathering);
  Panel(out, "Fig3.png", "The trials that beset their path", Trials);
  Panel(out, "Fig4.png", "One will rise...", Master);
}

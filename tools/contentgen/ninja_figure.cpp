/*
 * Draws the jointed ninja with cairo strokes and supplies the poses for it. A pose holds only
 * angles and a hip offset; Build turns those into body points, Limb and Tails stroke outwards from
 * them, and DrawNinja layers the result from the far side to the near side. The pose functions are
 * pure arithmetic, so a new move needs no drawing code. Drawing helpers use whatever colour, cap
 * and join are current, which DrawNinja sets before calling them.
 */
#include "ninja_figure.h"

#include <algorithm>

namespace {

// Lengths in figure units. A straight leg is 8.0 + 8.2 = 16.2 below the hip, and an upright figure
// tops out at 9.5 + 1.6 + 2 * 4.7 = 20.5 above it, so changes here also affect how the figure fits
// its frames.
constexpr double kThigh = 8.0, kShin = 8.2, kTorso = 9.5, kNeck = 1.6, kHead = 4.7;
constexpr double kUpper = 6.2, kFore = 5.8;
constexpr double kLegWidth = 4.4, kArmWidth = 3.5, kTorsoWidth = 7.6, kRim = 2.3;

struct P {
  double x, y;
};

// Sine goes to x and cosine to y because 0 degrees points down the screen: 90 gives (+length, 0)
// and 180 gives (0, -length), straight up.
P Along(P from, double angleDeg, double length) {
  double a = angleDeg * kPi / 180.0;
  return {from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

void Segment(cairo_t* cr, P a, P b, double width) {
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

// Both bones and the foot form one path, so the knee or elbow gets a round join instead of two
// overlapping caps. Angles are absolute: a2 isn't added to a1. The foot is at right angles to the
// shin, so a shin at 0 points it towards +x.
void Limb(cairo_t* cr, P root, double a1, double l1, double a2, double l2, double width, bool foot) {
  P joint = Along(root, a1, l1);
  P end = Along(joint, a2, l2);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, root.x, root.y);
  cairo_line_to(cr, joint.x, joint.y);
  cairo_line_to(cr, end.x, end.y);
  if (foot) cairo_line_to(cr, Along(end, a2 + 90, 2.6).x, Along(end, a2 + 90, 2.6).y);
  cairo_stroke(cr);
}

struct Skeleton {
  P hip, neck, shoulder, head;
};

// Subtracting from 180 makes a positive lean tip the torso forwards: a lean of 14 gives 166, up
// and slightly towards +x. The head tilt adds to the lean, so the head follows the torso.
Skeleton Build(const NinjaPose& p) {
  Skeleton s;
  s.hip = {p.hipX, p.hipY};
  s.neck = Along(s.hip, 180 - p.lean, kTorso);
  s.shoulder = Along(s.hip, 180 - p.lean, kTorso - 1.4);
  s.head = Along(s.neck, 180 - p.lean - p.headTilt, kNeck + kHead);
  return s;
}

// The tails stream towards -x from a knot behind the head. The second lags by 1.3 radians and is
// thinner and lower, so the two don't move as one.
void Tails(cairo_t* cr, const Skeleton& s, const NinjaPose& p, double width) {
  P knot = {s.head.x - kHead * 0.85, s.head.y - 1.2};
  for (int i = 0; i < 2; ++i) {
    double wave = std::sin(p.tailWave + i * 1.3);
    cairo_set_line_width(cr, width - i * 0.4);
    cairo_move_to(cr, knot.x, knot.y);
    cairo_curve_to(cr, knot.x - 3, knot.y - 1 + wave, knot.x - 5, knot.y + 1 - wave * 1.5,
                   knot.x - 8.5 + i, knot.y + 0.5 + i * 2.2 + wave * 1.8);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawNinja(cairo_t* cr, double x, double y, double scale, const NinjaPose& pose, const NinjaLook& look) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Skeleton s = Build(pose);

  // The order of drawing gives the depth: far arm and leg, tails, torso and head, then near leg
  // and arm. The head's radius grows by only half of extra, since a stroke's width is shared
  // between its two sides.
  auto body = [&](double extra, bool rimPass) {
    auto colour = [&](Rgb c) { rimPass ? SetColor(cr, look.rim, look.rimAlpha) : SetColor(cr, c); };
    colour(look.farLimb);
    Limb(cr, s.shoulder, pose.upperArm[0], kUpper, pose.foreArm[0], kFore, kArmWidth + extra, false);
    Limb(cr, s.hip, pose.thigh[0], kThigh, pose.shin[0], kShin, kLegWidth + extra, true);
    colour(look.band);
    Tails(cr, s, pose, 1.9 + extra);
    colour(look.body);
    Segment(cr, s.hip, s.neck, kTorsoWidth + extra);
    cairo_arc(cr, s.head.x, s.head.y, kHead + extra / 2, 0, 2 * kPi);
    cairo_fill(cr);
    Limb(cr, s.hip, pose.thigh[1], kThigh, pose.shin[1], kShin, kLegWidth + extra, true);
    Limb(cr, s.shoulder, pose.upperArm[1], kUpper, pose.foreArm[1], kFore, kArmWidth + extra, false);
  };
  // The widened silhouette must go first; the normal body then covers its middle and leaves 2.3 /
  // 2 = 1.15 units showing all round.
  if (look.rimmed) body(kRim, true);
  body(0, false);
  // The near arm and leg get a thin edge of their own so they read over the torso.
  if (look.rimmed) {
    SetColor(cr, Mix(look.body, look.rim, 0.35));
    Limb(cr, s.hip, pose.thigh[1], kThigh, pose.shin[1], kShin, kLegWidth + 1.1, true);
    Limb(cr, s.shoulder, pose.upperArm[1], kUpper, pose.foreArm[1], kFore, kArmWidth + 1.1, false);
    // Repainting at plain width leaves 1.1 / 2 = 0.55 units of the edge on each side.
    SetColor(cr, look.body);
    Limb(cr, s.hip, pose.thigh[1], kThigh, pose.shin[1], kShin, kLegWidth, true);
    Limb(cr, s.shoulder, pose.upperArm[1], kUpper, pose.foreArm[1], kFore, kArmWidth, false);
  }

  // Headband, sash and the eye slit, turned with the head.
  cairo_save(cr);
  cairo_translate(cr, s.head.x, s.head.y);
  cairo_rotate(cr, (pose.lean + pose.headTilt) * kPi / 180.0);
  // The clip trims the band and eye slit to the head's circle; the slit reaches x = 4.8, just past
  // the radius of 4.7. It lasts until the restore below.
  cairo_arc(cr, 0, 0, kHead, 0, 2 * kPi);
  cairo_clip(cr);
  SetColor(cr, look.band);
  cairo_rectangle(cr, -kHead, -2.9, 2 * kHead, 1.7);
  cairo_fill(cr);
  SetColor(cr, look.skin);
  RoundedRect(cr, 0.6, -0.9, 4.2, 1.9, 0.8);
  cairo_fill(cr);
  SetColor(cr, Hex(0x101010));
  cairo_arc(cr, 3.0, 0.05, 0.55, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);

  cairo_save(cr);
  cairo_translate(cr, s.hip.x, s.hip.y);
  cairo_rotate(cr, pose.lean * kPi / 180.0);
  SetColor(cr, look.band, 0.9);
  cairo_rectangle(cr, -kTorsoWidth / 2, -2.6, kTorsoWidth, 1.5);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

NinjaPose RunPose(double phase) {
  NinjaPose p;
  p.lean = 14;
  // The cosine of twice the phase gives two bobs per stride, one for each step.
  p.hipY = 1.0 - 1.3 * std::cos(2 * phase);
  p.hipX = 0.5;
  for (int i = 0; i < 2; ++i) {
    // The legs run half a cycle apart. At phase 0 the near leg has forward = 1, so its shin folds
    // to 4 - 82 = -78 while it swings through; the far leg has forward = 0 and stays nearly
    // straight at -8. Each arm swings against its own leg.
    double q = phase + (i == 0 ? kPi : 0);
    double swing = std::sin(q);
    double forward = std::max(0.0, std::cos(q));
    p.thigh[i] = 40 * swing + 4;
    p.shin[i] = p.thigh[i] - (12 + 70 * forward);
    p.upperArm[i] = -48 * swing + 8;
    p.foreArm[i] = p.upperArm[i] + 75 + 10 * swing;
  }
  p.tailWave = phase * 2;
  return p;
}

NinjaPose FallPose(double t) {
  // From the running stride into a spread, arm-waving fall.
  NinjaPose p;
  // Eases out, so most of the change comes early: t = 0.5 already gives 0.75. The flail makes two
  // full waves and is zero at both ends.
  double ease = 1 - (1 - t) * (1 - t);
  double flail = std::sin(t * kPi * 4);
  p.lean = 10 - 22 * ease;
  p.hipY = -1;
  p.thigh[0] = 10 - 35 * ease;
  p.shin[0] = p.thigh[0] - 10 - 35 * ease;
  p.thigh[1] = 20 + 45 * ease;
  p.shin[1] = p.thigh[1] - 20 - 60 * ease;
  p.upperArm[0] = 40 + 175 * ease + 12 * flail;
  p.foreArm[0] = p.upperArm[0] + 10 + 25 * ease - 20 * flail;
  p.upperArm[1] = 30 + 120 * ease - 12 * flail;
  p.foreArm[1] = p.upperArm[1] - 10 - 30 * ease + 20 * flail;
  p.headTilt = -15 * ease;
  p.tailWave = 1 + t * 5;
  return p;
}

NinjaPose ClimbPose(double reach) {
  NinjaPose p;
  p.lean = 6;
  p.hipX = -0.5;
  p.hipY = 0.5 - 0.8 * std::abs(reach);
  // The sides mirror each other. With reach = 1 the near side has up = 1 (arm 165, thigh 20) and
  // the far side up = 0 (arm 120, thigh 75). The 55 * up terms cancel in the shin, which stays at
  // -20 for any reach.
  double r[2] = {-reach, reach};
  for (int i = 0; i < 2; ++i) {
    double up = 0.5 + 0.5 * r[i];  // 1: this hand is high and this knee low
    p.upperArm[i] = 120 + 45 * up;
    p.foreArm[i] = p.upperArm[i] - 35 + 15 * up;
    p.thigh[i] = 75 - 55 * up;
    p.shin[i] = p.thigh[i] - 95 + 55 * up;
  }
  p.headTilt = -12;
  p.tailWave = reach * 2;
  return p;
}

NinjaPose StandPose() {
  NinjaPose p;
  p.thigh[0] = -6;
  p.shin[0] = -4;
  p.thigh[1] = 8;
  p.shin[1] = 4;
  p.upperArm[0] = -18;
  p.foreArm[0] = 10;
  p.upperArm[1] = 14;
  p.foreArm[1] = 40;
  p.tailWave = 0.5;
  return p;
}

NinjaPose LeapPose() {
  NinjaPose p;
  p.lean = 28;
  p.thigh[0] = -35;
  p.shin[0] = -70;
  p.thigh[1] = 80;
  p.shin[1] = 10;
  p.upperArm[0] = -70;
  p.foreArm[0] = -40;
  p.upperArm[1] = 120;
  p.foreArm[1] = 150;
  p.tailWave = 2;
  return p;
}

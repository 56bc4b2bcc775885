#pragma once
// The ninja: a jointed figure drawn from a pose, used for the game's frames and
// for the bigger pictures (loading picture, story pictures).
#include <cairo.h>

#include "canvas.h"

// Angles in degrees measured from straight down, positive towards the way the
// ninja faces (+x). Index 0 is the far limb, 1 the near one.
struct NinjaPose {
  double lean = 0;      // torso, from straight up, positive forwards
  double hipX = 0, hipY = 0;
  double thigh[2] = {0, 0};
  double shin[2] = {0, 0};
  double upperArm[2] = {0, 0};
  double foreArm[2] = {0, 0};
  double headTilt = 0;
  double tailWave = 0;  // phase of the headband's tails
};

struct NinjaLook {
  Rgb body = Hex(0x1c1e2e);
  Rgb farLimb = Hex(0x121320);
  Rgb rim = Hex(0xf4ecd8);
  double rimAlpha = 0.9;
  Rgb band = Hex(0xd8262a);
  Rgb skin = Hex(0xf2c9a0);
  bool rimmed = true;
};

// Draws the figure with its pelvis-centre body origin at (x, y); one unit is one
// pixel at scale 1, where the figure stands 16 below and about 20 above the origin.
void DrawNinja(cairo_t* cr, double x, double y, double scale, const NinjaPose& pose,
               const NinjaLook& look = NinjaLook());

NinjaPose RunPose(double phase);       // one stride per 2 pi
NinjaPose FallPose(double progress);   // 0 just left the ground, 1 fully falling
NinjaPose ClimbPose(double reach);     // -1 far hand high, 1 near hand high
NinjaPose StandPose();
NinjaPose LeapPose();

#pragma once
// The pieces DrawHud runs in its order; shared only between the HUD's files.

// Glitter along the bar at five shurikens, and the slow-motion button.
void HudShurikenGlitter();
void HudSlowMotionButton();
// The held shurikens in the bar, with their sparks.
void HudHeldShurikens();

// The five discs with the hover flash and count, then the big power icons.
void HudPowerDiscs();
void HudBigIcons();

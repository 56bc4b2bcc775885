#include "game/screens/fade_overlay.h"

void DrawFadeOverlay(float) {}

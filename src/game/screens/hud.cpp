#include "game/screens/hud.h"

int DrawHud() { return 0; }

std::string FormatScore(const std::string& digits) { return digits; }

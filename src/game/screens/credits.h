#pragma once
// The credits: headings and names rising over the dojo backdrop.
#include <string>

void ShowCredits();

// One centred line in the small font, fading in from the bottom and out
// towards the top; nothing below y 100 is drawn. The alpha is left as set.
void DrawCreditLine(const std::string& text, int x, int y);

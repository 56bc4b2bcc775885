#pragma once
// Darkens the whole picture, bars included. Sets scale 1, which stays; the
// viewport in force is put back. An alpha of 0 or less draws nothing.
void DrawFadeOverlay(float alpha);

#pragma once
// Darkens the whole picture. Sets scale 1 and a full-size viewport, which stay;
// an alpha of 0 or less draws nothing.
void DrawFadeOverlay(float alpha);

#pragma once
// Dragging power icons out of the bar's stock onto the field and back.

// Moves at most one icon between stock, cursor and field; always 0.
int UpdatePowerBar();

// Draws every placed icon and clears its glow count; always 0.
int DrawPowerIcons();

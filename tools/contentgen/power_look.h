#pragma once
// The five powers' colours and symbols, shared by the placed icons, the big
// bar pictures and the new-ability screen.
#include <cairo.h>

#include "canvas.h"

enum class Power { Flip, Dash, WaterRun, Vanish, Tower };

Rgb PowerColour(Power p);
// A round badge of radius r at (x, y) in the power's colour.
void DrawBadge(cairo_t* cr, double x, double y, double r, Power p);
// The power's white symbol in the box of half-size r around (x, y).
void DrawPowerSymbol(cairo_t* cr, double x, double y, double r, Power p);
// The power shown by a ninja doing it, for the big pictures.
void DrawPowerScene(cairo_t* cr, double x, double y, double r, Power p);

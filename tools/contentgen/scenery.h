#pragma once
// Pieces of landscape and architecture shared by the backdrops, the level
// backgrounds and the story pictures.
#include <cairo.h>

#include "canvas.h"

// A mountain ridge filled down to the bottom of the canvas.
void Ridge(cairo_t* cr, double width, double height, double baseY, double amplitude, double roughness,
           uint32_t seed, Rgb colour, double alpha = 1.0, Rgb snow = {-1, 0, 0});
void Stars(cairo_t* cr, double width, double height, int count, uint32_t seed);
void Moon(cairo_t* cr, double x, double y, double r, Rgb glow);
void Sun(cairo_t* cr, double x, double y, double r, Rgb core, Rgb glow);
void Cloud(cairo_t* cr, double x, double y, double w, Rgb colour, double alpha, uint32_t seed);
void MistBand(cairo_t* cr, double width, double y, double h, Rgb colour, double alpha);
void CherryTree(cairo_t* cr, double x, double baseY, double size, Rgb trunk, Rgb blossom, uint32_t seed);
void Pine(cairo_t* cr, double x, double baseY, double h, Rgb colour);
void Bamboo(cairo_t* cr, double x, double baseY, double h, double w, Rgb colour, uint32_t seed);
void Pagoda(cairo_t* cr, double x, double baseY, double s, Rgb wall, Rgb roof, Rgb light);
void Torii(cairo_t* cr, double x, double baseY, double s, Rgb colour);
// A dojo hall, width w standing on baseY, with lit paper windows.
void DojoHall(cairo_t* cr, double x, double baseY, double w, Rgb wall, Rgb roof, Rgb light);
void Grass(cairo_t* cr, double width, double y, double height, Rgb colour, uint32_t seed);
void Petals(cairo_t* cr, double width, double height, int count, Rgb colour, uint32_t seed);

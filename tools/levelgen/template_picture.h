#pragma once
// Draws a template's picture with cairo and saves it as PNG.
#include <string>

#include "template_kinds.h"

bool DrawTemplatePicture(const ObstacleTemplate& t, const std::string& pngPath);

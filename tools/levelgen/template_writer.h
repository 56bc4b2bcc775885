#pragma once
// Writes one obstacle template as its three files: ".OBS", ".TRI", ".PNG".
#include <string>

#include "template_kinds.h"

// contentDir is the staging folder; the template's "\" folders become "/".
// Returns false with a message on standard error when a file cannot be written.
bool WriteTemplate(const std::string& contentDir, const ObstacleTemplate& t);

#include "jobs.h"

void MakeLevelBackgrounds(const ContentFolder&) {}

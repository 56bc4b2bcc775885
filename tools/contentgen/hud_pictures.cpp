#include "jobs.h"

void MakeHudPictures(const ContentFolder&) {}

#include "jobs.h"

void MakeStoryPictures(const ContentFolder&) {}

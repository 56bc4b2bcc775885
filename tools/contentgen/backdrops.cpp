#include "jobs.h"

void MakeBackdrops(const ContentFolder&) {}

#include "jobs.h"

void MakeSounds(const ContentFolder&) {}

#include "jobs.h"

void MakeMusic(const ContentFolder&) {}

#include "jobs.h"

void MakeEffectFrames(const ContentFolder&) {}

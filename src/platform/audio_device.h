#pragma once
// The one output device and the mixer that feeds it.
#include "platform/mixer.h"

TMixer& AudioMixer();
// True while a device is open; without one nothing plays.
bool AudioDeviceOpen();

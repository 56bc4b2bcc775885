#pragma once
// The picture of a ninja animation frame, null for a frame number outside
// NinjaFrames.
#include "platform/image.h"
#include "platform/object.h"

Ref<TImage> NinjaFrame(int frame);

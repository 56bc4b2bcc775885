#pragma once
// Pictures picked from the image arrays, null where an array lacks the frame.
#include "platform/image.h"
#include "platform/object.h"

// A ninja animation frame from NinjaFrames.
Ref<TImage> NinjaFrame(int frame);
// The glow drawn around hovered ninjas and touched icons.
Ref<TImage> GlowPicture();

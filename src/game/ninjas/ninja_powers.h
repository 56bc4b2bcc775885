#pragma once
// What a ninja gains from the placed power icons it touches.
#include "platform/object.h"

class TNinja;

// Tests every placed icon against the ninja's current frame, lights the
// icons it touches and gives it their powers, in list order.
void TakePowers(const Ref<TNinja>& ninja);
// The effect of one icon kind (see power_kinds.h) on the ninja.
void ApplyPower(const Ref<TNinja>& ninja, int kind);

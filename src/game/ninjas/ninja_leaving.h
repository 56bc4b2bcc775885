#pragma once
// The ends of a ninja's frame: home, drowning, death, quiet removal.
#include "platform/object.h"

class TNinja;

// True when the ninja leaves the field at the end of this frame's update
// anyway: home, drowned, dead, or the level over.
bool IsLeaving(const TNinja& ninja);
// Runs every end that applies, in order; the ninja leaves the field once.
void RetireNinja(const Ref<TNinja>& ninja);

#pragma once
// The ends of a ninja's frame: home, drowning, death, quiet removal.
#include "platform/object.h"

class TNinja;

// Runs every end that applies, in order; the ninja leaves the field once.
void RetireNinja(const Ref<TNinja>& ninja);

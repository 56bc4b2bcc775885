#pragma once
// Putting ninjas into the level's physics space and taking them out again.
#include "platform/object.h"

class TNinja;

// Releases one ninja centred on (x, y) when any are left to release.
void SpawnNinja(int x, int y);

// Frees the ninja's body and shape, unlinked from the record first so that
// nothing still reaching them finds the ninja.
void FreeNinjaPhysics(TNinja& ninja);

// Takes the ninja out of the space and off NinjaList; a ninja already taken
// out is left alone.
void DestroyNinja(const Ref<TNinja>& ninja);

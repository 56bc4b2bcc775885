#include "game/screens/new_ability.h"

void ShowNewAbility(int) {}

#pragma once
// The "New Ninja Ability" screen on reaching levels 2 to 5. Sets LevelOver to 1
// for every level; for other levels returns at once, else on Space or Esc.
void ShowNewAbility(int level);

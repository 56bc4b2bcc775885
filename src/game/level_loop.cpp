#include "game/level_loop.h"

// The level loop is not written yet: it plays nothing.
int PlayLevels(int firstLevel) {
  (void)firstLevel;
  return 0;
}

#include "game/play_frame.h"

// Filled in with the play frame; kept linking meanwhile.
int LevelFrame() { return 0; }

#include "game/screens/end_screen.h"

// The end screen itself comes with the screens; until then the run of levels
// simply ends.
void ShowGameEnd() {}

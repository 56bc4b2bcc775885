#include "game/screens/title.h"

int TitleLoop() { return 0; }

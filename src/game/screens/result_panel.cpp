#include "game/screens/result_panel.h"

// Filled in with the result panel; kept linking meanwhile.
void UpdateResultPanel() {}

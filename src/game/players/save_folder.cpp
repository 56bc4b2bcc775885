#include "game/players/save_folder.h"

#include "game/globals.h"

// An empty SaveFolder would put the files in the game's own folder.
bool HasSaveFolder() { return !SaveFolder.empty(); }

/*
 * Defines the archive's shared state, with lookups switched on from the start.
 */
#include "archive/pak_globals.h"

#include "archive/pak.h"

Ref<TPakGlobal> PakArchive;
Ref<PakStream> PakStreamFactory;
int UsePakArchive = 1;
std::string PakPathPrefix;

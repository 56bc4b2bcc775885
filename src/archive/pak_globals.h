#pragma once
// The archive's globals: the open archive, its stream factory and switches.
#include <string>

#include "platform/object.h"

class TPakGlobal;
class PakStream;

extern Ref<TPakGlobal> PakArchive;
extern Ref<PakStream> PakStreamFactory;
extern int UsePakArchive;          // 0: every request reads the loose file
extern std::string PakPathPrefix;  // put in front of "Data.Pak"

#pragma once
// Counts read from level and obstacle files.
#include <cstdint>
#include <string>

#include "platform/stream.h"

// A count read from a file must fit in what is left of it, so a damaged
// count cannot make us loop or allocate far past the data. Otherwise sets
// error, naming what was counted, and returns false.
bool CountFits(TStream& stream, int count, int64_t bytesEach, const char* what, std::string& error);

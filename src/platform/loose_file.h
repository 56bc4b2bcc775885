#pragma once
// Resource files read from disk instead of the archive. They must stay inside
// the game's folder (the current folder, which start-up makes the
// executable's), so a hostile resource path can never reach other files.
#include <cstdint>
#include <string>

#include "platform/stream.h"

// Far larger than any resource the game has (its music, under 2 MB), small
// enough that a wrong file is refused instead of filling memory.
constexpr int64_t LooseFileLimit = 64 << 20;

// The whole regular file at a game path inside the current folder, as a
// read-only memory stream. Null for a path that is not relative plain names
// (a leading separator, "..", an empty name between separators, or ":" of a
// drive or another url), for a folder, a device or a pipe, a
// link leading out of the folder, or a file over LooseFileLimit.
Ref<TStream> OpenLooseFile(const std::string& path);

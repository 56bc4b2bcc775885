#pragma once
// Opening a file by name to read it, only when it is an ordinary file: a pipe
// or a device must never hold the program inside open() or feed it for ever.
#include <cstdint>
#include <string>

// The descriptor of the regular file at realPath (a path on disk, not a game
// path), opened without waiting and checked with fstat; -1 for anything else,
// for a file over limit bytes, or when it cannot be opened. size, when
// given, receives the file's length.
int OpenRegularFile(const std::string& realPath, int64_t limit, int64_t* size = nullptr);

#pragma once
// Saving without ever leaving a half-written file: the new content goes to a
// temporary file next to the old one, which is renamed over it once complete.
#include <functional>
#include <string>

#include "platform/stream.h"

// Writes path (a game path) through write(). Returns false, with the old file
// untouched, when the temporary file cannot be made or renamed; an exception
// from write() is passed on after the temporary file is removed.
bool ReplaceFile(const std::string& path, const std::function<void(TStream&)>& write);

// Test seam: runs between the finished temporary file and the rename, as if
// the program stopped there when it throws.
void SetReplaceFileInterruption(std::function<void()> interruption);

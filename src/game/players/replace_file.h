#pragma once
// Saving without ever leaving a half-written file: the new content goes to a
// temporary file next to the old one, which is renamed over it once complete.
#include <functional>
#include <string>

#include "platform/stream.h"

// Writes path (a game path) through write(). When the temporary file cannot
// be made, written, flushed, closed or renamed, the old file stays untouched,
// the temporary file is removed, the failure is shown as "Problem: " + text,
// and the result is false. Any other exception from write() is passed on.
bool ReplaceFile(const std::string& path, const std::function<void(TStream&)>& write);

// Test seam: runs between the finished temporary file and the rename, as if
// the program stopped there when it throws.
void SetReplaceFileInterruption(std::function<void()> interruption);

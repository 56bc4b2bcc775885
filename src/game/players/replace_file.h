#pragma once
// Saving without ever leaving a half-written file, whatever other copy of the
// game saves the same file and wherever one is stopped (platform/file_replace).
#include <functional>
#include <string>

#include "platform/stream.h"

// Writes path (a game path) through write(). When the new file cannot be
// written whole, flushed or renamed into place, the old file stays untouched,
// no temporary file is left, the failure is shown as "Problem: " + text with
// the file name, and the result is false. Any other exception from write()
// is passed on.
bool ReplaceFile(const std::string& path, const std::function<void(TStream&)>& write);

// The message of a save that fails or is refused: "Problem: Error writing to
// stream (<file name>)".
void ReportFailedSave(const std::string& path);

// Test seam: runs between the finished temporary file and the rename, as if
// the program stopped there when it throws.
void SetReplaceFileInterruption(std::function<void()> interruption);

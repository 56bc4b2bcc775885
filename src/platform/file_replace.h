#pragma once
// Replacing a file so that, however many copies of the game write it and
// wherever one is stopped, it always holds its old or its new bytes in full,
// and keeps them through a power cut.
#include <functional>
#include <string>

// Writes bytes to a temporary file of this process's own in the target's
// folder (made exclusively, never through a link), flushes it to the disk,
// renames it over realTarget (a path on disk) and flushes the folder.
// beforeRename runs between the finished temporary file and the rename; when
// it throws, the temporary file is left as a stopped program would leave it.
// False when anything fails: the target is untouched, the temporary file gone.
bool ReplaceFileWhole(const std::string& realTarget, const std::string& bytes,
                      const std::function<void()>& beforeRename = nullptr);

// Removes the temporary files that stopped saves left in realFolder: those of
// processes no longer running, once a minute old, and any a day old. A
// running copy's file is never touched. Gives how many went.
int RemoveStaleSaveFiles(const std::string& realFolder);


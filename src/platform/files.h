#pragma once
// Files and folders. The game names files Windows-style: "\" separates
// folders, and a name that does not exist as written is matched ignoring
// case, component by component.
#include <functional>
#include <string>

#include "platform/object.h"

// The real path on disk for a game path ("\" to "/", case-insensitive match
// of each component that does not exist as written).
std::string ResolveGamePath(const std::string& path);
int GetFileKind(const std::string& path);  // 0 nothing, 1 file, 2 folder
int MakeDirectory(const std::string& path, int recurse);  // 1 on success
int RemoveFile(const std::string& path);  // 1 on success
int RenameFile(const std::string& from, const std::string& to);  // replaces to; 1 on success
std::string AbsolutePath(const std::string& path);
std::string CurrentDirectory();
int ChangeDirectory(const std::string& path);
// The folder that holds the running executable.
std::string ExecutableDirectory();
// HOME, else the account's home folder from the password database, without a
// trailing separator; "" when neither names a folder path.
std::string GetHomeDir();
// Tests stand in for the password database; an empty function restores it.
void SetAccountHomeSource(std::function<std::string()> source);
// The XDG documents folder, else $HOME/Documents; when that folder does not
// exist, the home folder. No trailing separator; "" without a home folder.
// Creates nothing.
std::string GetUserDocumentsDir();

class TDirectoryListing;
// Null when the folder cannot be read; entries include "." and "..", then "".
Ref<TDirectoryListing> OpenDirectoryListing(const std::string& path);
std::string NextDirectoryEntry(const Ref<TDirectoryListing>& listing);
void CloseDirectoryListing(const Ref<TDirectoryListing>& listing);

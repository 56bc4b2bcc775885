#pragma once
// Player names become file names in the save folder.
#include <string>

// False for a name that would put its file somewhere else than directly in
// the save folder: a folder separator, a control character, ".." or a
// "proto::" prefix that the stream layer would route elsewhere.
bool IsSafePlayerName(const std::string& name);

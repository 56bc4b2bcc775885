#pragma once
// Player names become file names in the save folder.
#include <string>

#include "platform/stream.h"

// The longest name, in characters (one byte each on disk). A file name may
// be 255 bytes long, and the longest one made from a name is the temporary
// name + ".NJA.tmp" of a save, 8 bytes more.
constexpr int kLongestPlayerName = 255 - 8;

// False for a file name that would lead somewhere else than directly into
// the save folder: a folder separator, a control character, ".." or a
// "proto::" prefix that the stream layer would route elsewhere.
bool StaysInSaveFolder(const std::string& fileName);
// A name that stays in the save folder and is short enough to be saved.
bool IsSafePlayerName(const std::string& name);

// Reads a name line (it ends at LF or a zero byte, every CR dropped) without
// reading further than the longest name and its CR LF. False when the line
// is longer, or when it has no end and ending is required.
bool ReadPlayerNameLine(TStream& stream, std::string& name, bool endRequired);

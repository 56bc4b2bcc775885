#pragma once
// Player names become file names in the save folder.
#include <cstdint>
#include <string>

#include "platform/stream.h"

// The longest name, in characters (one byte each on disk). A file name may
// be 255 bytes long and the player's file adds ".NJA"; the limit keeps the
// 4 bytes more it has always kept, so names stay what they were.
constexpr int kLongestPlayerName = 255 - 8;

// Far more than the longest player file (the longest name, CR LF and three
// numbers: 261 bytes) or "Last.ini"; anything larger is no file of ours.
constexpr int64_t kLargestPlayerFile = 64 << 10;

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

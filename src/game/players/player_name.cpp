/*
 * Reads player names and decides which may become file names. ReadPlayerNameLine limits only the
 * length, so its result still needs IsSafePlayerName before it goes into a path.
 */
#include "game/players/player_name.h"

bool StaysInSaveFolder(const std::string& name) {
  if (name == "." || name == "..") return false;
  if (name.find("::") != std::string::npos) return false;
  // Unsigned, because bytes from 128 up could otherwise be negative and fail the test for control
  // characters.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
  return true;
}

bool IsSafePlayerName(const std::string& name) {
  return name.size() <= static_cast<size_t>(kLongestPlayerName) && StaysInSaveFolder(name);
}

bool ReadPlayerNameLine(TStream& stream, std::string& name, bool endRequired) {
  std::string line;
  for (int bytes = 0; bytes < kLongestPlayerName + 2; ++bytes) {
    uint8_t b;
    const bool atEnd = stream.Read(&b, 1) != 1;
    if (atEnd && endRequired) return false;
    if (atEnd || b == '\n' || b == 0) {
      // 248 characters and a bare LF also fit into the 249 reads, so the length needs its own
      // test.
      if (line.size() > static_cast<size_t>(kLongestPlayerName)) return false;
      name = line;
      return true;
    }
    if (b != '\r') line.push_back(static_cast<char>(b));
  }
  return false;  // no end within the longest name and its CR LF
}

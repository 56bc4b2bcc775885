#include "game/players/player_name.h"

bool IsSafePlayerName(const std::string& name) {
  if (name == "." || name == "..") return false;
  if (name.find("::") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
  return true;
}

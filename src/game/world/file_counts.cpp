/*
 * Checks a count against the bytes left after the stream's current position, without moving that
 * position.
 */
#include "game/world/file_counts.h"

bool CountFits(TStream& stream, int count, int64_t bytesEach, const char* what, std::string& error) {
  if (count < 0) {
    error = std::string("negative ") + what + " count";
    return false;
  }
  // Multiplied in 64 bits, so a huge count cannot wrap round to a small size. With 100 bytes left
  // and 20 each, 5 passes and 6 is refused.
  if (static_cast<int64_t>(count) * bytesEach > stream.Size() - stream.Pos()) {
    error = std::string(what) + " count " + std::to_string(count) + " does not fit the file";
    return false;
  }
  return true;
}

/*
 * Pads with leading zeros: 7 at width 3 gives "007", while 1234 stays whole.
 */
#include "game/startup_shared.h"
#include "platform/strings.h"

std::string ZeroPad(int n, int width) {
  std::string text = StringFromInt(n);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

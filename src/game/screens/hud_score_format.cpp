/*
 * Puts commas into seven digits, so 1234567 becomes 1,234,567.
 */
#include "game/screens/hud.h"
#include "platform/strings.h"

std::string FormatScore(const std::string& digits) {
  return SubstringAt(digits, 1, 1) + "," + SubstringAt(digits, 2, 3) + "," + SubstringAt(digits, 5, 3);
}

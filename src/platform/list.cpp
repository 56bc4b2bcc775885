// Ordering of the maps: the platform's string comparison.
#include "platform/list.h"

#include "platform/strings.h"

bool CompareStringsLess::operator()(const std::string& a, const std::string& b) const {
  return CompareStrings(a, b) < 0;
}

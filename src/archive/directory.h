#pragma once
// Listing a folder's entries by the ending of their names.
#include <string>

#include "platform/list.h"
#include "platform/object.h"

class TDirectoryFactory {
 public:
  // Names without path whose ending matches ignoring case (all when the
  // ending is empty), files and folders alike, in reverse listing order;
  // empty when the folder cannot be read.
  static Ref<TList<std::string>> Read(const std::string& folder, const std::string& ending);
};

Ref<TList<std::string>> ListFiles(const std::string& folder, const std::string& ending);

/*
 * Walks a folder one entry at a time and keeps the names whose last characters match the wanted
 * ending, compared in upper case.
 */
#include "archive/directory.h"

#include "platform/files.h"
#include "platform/strings.h"

Ref<TList<std::string>> TDirectoryFactory::Read(const std::string& folder, const std::string& ending) {
  auto names = std::make_shared<TList<std::string>>();
  Ref<TDirectoryListing> listing = OpenDirectoryListing(AbsolutePath(folder));
  if (!listing) return names;
  std::string wanted = StringToUpper(ending);
  // An empty name marks the end of the listing, so the step must also run after a skipped entry.
  for (std::string name = NextDirectoryEntry(listing); !name.empty(); name = NextDirectoryEntry(listing)) {
    if (name == "." || name == "..") continue;
    if (wanted.empty() || StringToUpper(LastChars(name, static_cast<int>(wanted.size()))) == wanted)
      names->AddFirst(name);
  }
  CloseDirectoryListing(listing);
  return names;
}

Ref<TList<std::string>> ListFiles(const std::string& folder, const std::string& ending) {
  return TDirectoryFactory::Read(folder, ending);
}

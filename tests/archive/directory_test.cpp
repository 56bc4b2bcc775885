/*
 * Checks ListFiles against the raw directory listing, read through the same platform calls,
 * because the order of names depends on the file system and cannot be written down as constants.
 * Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/directory.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::string> Names(const Ref<TList<std::string>>& list) { return list->ToArray(); }

// The folder's names in the operating system's order, dots left out.
std::vector<std::string> ListingOrder(const std::string& folder) {
  std::vector<std::string> names;
  auto listing = OpenDirectoryListing(folder);
  // An empty name marks the end of the listing.
  for (std::string n = NextDirectoryEntry(listing); !n.empty(); n = NextDirectoryEntry(listing))
    if (n != "." && n != "..") names.push_back(n);
  return names;
}

TEST(ListFiles, MatchesTheEndingIgnoringCaseInReverseListingOrder) {
  TempFolder dir;
  dir.Write("First.NJA", "");
  dir.Write("second.nja", "");
  dir.Write("First.NJA.bak", "");
  dir.Write("nja", "");
  std::filesystem::create_directory(dir / "Third.NJA");

  // Inserting at the front reverses the order. Three names remain: First.NJA, second.nja and the
  // folder Third.NJA, since folders are listed too.
  std::vector<std::string> expected;
  for (const std::string& n : ListingOrder(dir.Path()))
    if (n != "First.NJA.bak" && n != "nja") expected.insert(expected.begin(), n);
  EXPECT_EQ(Names(ListFiles(dir.Path(), ".NJA")), expected);
  EXPECT_EQ(expected.size(), 3u);

  // An empty ending matches all five entries, the folder included.
  std::vector<std::string> all = ListingOrder(dir.Path());
  std::reverse(all.begin(), all.end());
  EXPECT_EQ(Names(ListFiles(dir.Path(), "")), all);
  EXPECT_EQ(all.size(), 5u);
}

TEST(ListFiles, RelativeFoldersAndUnreadableOnes) {
  TempFolder dir;
  dir.Write("Saves/Hiro.NJA", "");
  InFolder here(dir.Path());
  // "saves" finds the folder Saves, and the file's name comes back in its stored case.
  EXPECT_EQ(Names(ListFiles("saves", ".nja")), (std::vector<std::string>{"Hiro.NJA"}));
  EXPECT_TRUE(ListFiles("missing", ".nja")->IsEmpty());
  // A file given as the folder yields an empty list, not null.
  EXPECT_TRUE(ListFiles("Saves/Hiro.NJA", "")->IsEmpty());
}

}  // namespace

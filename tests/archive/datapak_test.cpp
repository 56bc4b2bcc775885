// The game's own Data.pak, when the build has made it, holds every staged file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"

namespace {

// Walks the staged folder and compares each regular file, byte for byte, with what its "pak::"
// path gives. Without both the archive and the folder the test is skipped, not failed.
TEST(GameDataPak, EveryStagedFileReadsBackThroughPakPaths) {
  const std::filesystem::path content = std::filesystem::path(KAGEROU_BINARY_DIR) / "content";
  if (!std::filesystem::exists(KAGEROU_DATAPAK) || !std::filesystem::is_directory(content))
    GTEST_SKIP() << "Data.pak not built";
  PakArchive = std::make_shared<TPakGlobal>();
  UsePakArchive = 1;
  OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
  PakStream factory;
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().lexically_relative(content).generic_string();
    // Entries are asked for with backslashes, so "a/b.png" becomes "a\b.png".
    std::replace(name.begin(), name.end(), '/', '\\');
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Ref<TStream> s = OpenUrlForReading("pak::" + name);
    ASSERT_TRUE(s) << name;
    EXPECT_EQ(s->ReadBytes(static_cast<int>(s->Size())), expected) << name;
    ++checked;
  }
  // The loop only proves that staged files are in the archive; equal counts also catch entries
  // that have no staged file.
  EXPECT_EQ(PakArchive->PackCount, checked);
  PakArchive.reset();
}

}  // namespace

// Loose files stand in for archive entries, but only files inside the game's
// folder: hostile resource paths must never reach anything else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "platform/loose_file.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const Ref<TStream>& s) { return s ? s->ReadBytes(static_cast<int>(s->Size())) : "<null>"; }

std::string Backslashes(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

class LooseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UsePakArchive = 1;
    PakArchive = std::make_shared<TPakGlobal>();  // empty: every path falls back to a loose file
    outside.Write("secret", "outside");
    outside.Write("game/Levels/LV001.LEV", "loose level");
    game = outside / "game";
  }
  void TearDown() override {
    PakArchive.reset();
    UsePakArchive = 1;
  }

  TempFolder outside;
  std::string game;
  PakStream factory;
};

TEST_F(LooseFileTest, HostilePathsAreRefused) {
  InFolder here(game);
  ASSERT_EQ(symlink((outside / "secret").c_str(), "link-out"), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero"), 0);
  ASSERT_EQ(mkdir("Folder", 0777), 0);
  const std::string secret = outside / "secret";
  const std::string cases[] = {
      "pak::\\" + Backslashes(secret),       // "\\" is one separator after the first is dropped
      "pak::/" + secret,                     // "//..."
      "pak::" + secret,                      // "/..."
      "pak::x::/\\" + Backslashes(secret.substr(1)),  // a url inside the path
      "pak::\\\\etc\\hostname",
      "pak:://etc/hostname",
      "pak::x::/\\etc\\hostname",
      "pak::..\\secret",
      "pak::../secret",
      "pak::Levels\\..\\..\\secret",
      "pak::Levels\\\\LV001.LEV",            // doubled separator
      "pak::Levels//LV001.LEV",
      "pak::Levels\\",
      "pak::C:\\secret",
      "pak::link-out",                       // a link that leads out of the folder
      "pak::zero",                           // a device behind a link
      "pak::\\dev\\zero",
      "pak::Folder",
      "pak::",
  };
  for (const std::string& url : cases) EXPECT_EQ(ReadAll(OpenUrlForReading(url)), "<null>") << url;
}

TEST_F(LooseFileTest, PlainRelativePathsStillRead) {
  InFolder here(game);
  const std::string cases[] = {"pak::Levels\\LV001.LEV", "pak::\\levels\\lv001.lev", "pak::Levels/LV001.LEV",
                               "pak::./Levels/LV001.LEV"};
  for (const std::string& url : cases) EXPECT_EQ(ReadAll(OpenUrlForReading(url)), "loose level") << url;
  Ref<TStream> written = OpenUrlForWriting("pak::Levels\\LV001.LEV");  // served like a read
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Write("x", 1), 0);
  EXPECT_EQ(outside.Read("game/Levels/LV001.LEV"), "loose level");
  UsePakArchive = 0;
  EXPECT_EQ(ReadAll(OpenPakEntry("Levels\\LV001.LEV")), "loose level");
  EXPECT_EQ(ReadAll(OpenPakEntry("..\\secret")), "<null>");
}

TEST_F(LooseFileTest, HowMuchIsReadIsBounded) {
  InFolder here(game);
  for (const int64_t size : {LooseFileLimit, LooseFileLimit + 1}) {
    SCOPED_TRACE(size);
    ASSERT_EQ(truncate("Levels/LV001.LEV", size), 0);  // sparse, so cheap to make
    Ref<TStream> stream = OpenUrlForReading("pak::Levels\\LV001.LEV");
    if (size <= LooseFileLimit) {
      ASSERT_TRUE(stream);
      EXPECT_EQ(stream->Size(), size);
    } else {
      EXPECT_FALSE(stream);
    }
  }
}

}  // namespace

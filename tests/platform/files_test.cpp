/*
 * Exercises path lookup, file and folder operations and the search for the documents folder
 * against real folders on disk. Tests that need files build them in a TempFolder of their own, and
 * those passing relative game paths step into it with InFolder. The documents tests steer the
 * lookup through HOME, XDG_CONFIG_HOME and small config files, and one replaces the source of the
 * account's home. Working directory, environment and that source belong to the whole process, so
 * each test has to leave them as it found them.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/files.h"
#include "platform/stream.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

TEST(GamePaths, MissingComponentsAreMatchedIgnoringCase) {
  TempFolder dir;
  dir.Write("Data.pak", "p");
  dir.Write("Music/Boing.wav", "w");
  dir.Write("LEV.TEST", "t");
  // Declared after dir and so destroyed before it: the working directory is restored before the
  // folder is removed.
  InFolder here(dir.Path());
  // Pairs of the name asked for and the name expected. Backslashes become slashes, each part that
  // exists takes its spelling on disk, and a part without a match stays as given.
  const std::pair<const char*, const char*> cases[] = {
      {"data.pak", "Data.pak"},
      {"Data.Pak", "Data.pak"},
      {"music\\Boing.wav", "Music/Boing.wav"},
      {"MUSIC\\boing.WAV", "Music/Boing.wav"},
      {"lev.test", "LEV.TEST"},
      {"Music/new.ini", "Music/new.ini"},  // a new name stays as given
      {"nothing\\Boing.wav", "nothing/Boing.wav"},
  };
  for (const auto& [game, real] : cases) EXPECT_EQ(ResolveGamePath(game), real) << game;
  EXPECT_EQ(ResolveGamePath(dir.Path() + "/MUSIC/boing.wav"), dir.Path() + "/Music/Boing.wav");
  // Every open goes through the same lookup.
  auto s = OpenFileForReading("music\\BOING.wav");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadLine(), "w");
  // A kind of 1 is a file, 2 a folder and 0 nothing at all.
  EXPECT_EQ(GetFileKind("DATA.PAK"), 1);
  EXPECT_EQ(GetFileKind("music"), 2);
}

TEST(GamePaths, AnExactNameWinsOverACaseMatch) {
  TempFolder dir;
  // The two folders differ only in case, so this test needs a case-sensitive file system to hold
  // both.
  dir.Write("a/x", "lower");
  dir.Write("A/x", "upper");
  InFolder here(dir.Path());
  EXPECT_EQ(ResolveGamePath("A\\x"), "A/x");
  EXPECT_EQ(ResolveGamePath("a\\x"), "a/x");
}

TEST(GamePaths, WritingResolvesTheFolderAndKeepsTheNewName) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "Kagerou");
  InFolder here(dir.Path());
  // Only the folder exists here, so its part takes the spelling on disk while the file part stays
  // as given.
  auto out = OpenFileForWriting("kagerou\\Last.ini");
  ASSERT_TRUE(out);
  out->WriteLine("Hiro");
  out->Close();
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "Kagerou/Last.ini"));
  // An existing file found by case is overwritten, not duplicated.
  OpenFileForWriting("KAGEROU\\last.INI")->Close();
  // Opening for writing cut the earlier "Hiro" line away, and nothing was written since.
  EXPECT_EQ(std::filesystem::file_size(dir / "Kagerou/Last.ini"), 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Kagerou"), {}), 1);
}

TEST(Files, KindsMakeRemoveRename) {
  TempFolder dir;
  EXPECT_EQ(GetFileKind(dir / "x"), 0);
  EXPECT_EQ(GetFileKind(""), 0);
  // The parent "a" does not exist yet, so making "a/b" without recursion fails. With the flag at 1
  // both levels are made, and a trailing slash does no harm.
  EXPECT_EQ(MakeDirectory(dir / "a/b", 0), 0);  // only the last level without recursion
  EXPECT_EQ(MakeDirectory(dir / "a/b/", 1), 1);
  EXPECT_EQ(GetFileKind(dir / "a/b"), 2);
  EXPECT_EQ(MakeDirectory(dir / "a", 0), 1);  // already there
  dir.Write("a/f.nja", "1");
  // A file already has this name, so unlike an existing folder it does not count as success.
  EXPECT_EQ(MakeDirectory(dir / "a/f.nja", 0), 0);
  dir.Write("g", "2");
  EXPECT_EQ(RenameFile(dir / "g", dir / "a/f.nja"), 1);  // replaces
  EXPECT_EQ(GetFileKind(dir / "g"), 0);
  EXPECT_EQ(std::filesystem::file_size(dir / "a/f.nja"), 1u);
  // Removal ignores case too: F.NJA finds and removes f.nja, which leaves the next call nothing to
  // remove.
  EXPECT_EQ(RemoveFile(dir / "a/F.NJA"), 1);
  EXPECT_EQ(RemoveFile(dir / "a/f.nja"), 0);
  EXPECT_EQ(RemoveFile(dir / "a"), 0);  // folders are not files
}

TEST(Files, AbsolutePathFoldsDots) {
  TempFolder dir;
  InFolder here(dir.Path());
  std::string cwd = CurrentDirectory();
  EXPECT_EQ(AbsolutePath("x\\y"), cwd + "/x/y");
  // The "." is dropped, ".." takes "b" away and the last slash goes, leaving /a/c. At the root,
  // ".." has nothing to take away.
  EXPECT_EQ(AbsolutePath("/a/./b/../c/"), "/a/c");
  EXPECT_EQ(AbsolutePath("/.."), "/");
}

TEST(Files, ListingGivesDotsThenEveryNameThenEmpty) {
  TempFolder dir;
  dir.Write("one", "");
  dir.Write("Two/x", "");
  auto listing = OpenDirectoryListing(dir.Path());
  ASSERT_TRUE(listing);
  // Directory order is not fixed, so names are compared sorted, and a multiset still shows a name
  // that came twice.
  std::multiset<std::string> names;
  for (std::string n = NextDirectoryEntry(listing); !n.empty(); n = NextDirectoryEntry(listing)) names.insert(n);
  EXPECT_EQ(names, (std::multiset<std::string>{".", "..", "one", "Two"}));
  // The empty name marks the end, and it keeps coming on further calls, even after the listing is
  // closed.
  EXPECT_EQ(NextDirectoryEntry(listing), "");
  CloseDirectoryListing(listing);
  EXPECT_EQ(NextDirectoryEntry(listing), "");
  EXPECT_FALSE(OpenDirectoryListing(dir / "none"));
}

TEST(Files, ExecutableDirectoryHoldsThisTest) {
  std::string folder = ExecutableDirectory();
  EXPECT_EQ(GetFileKind(folder), 2);
  // Tied to the name of the test executable: renaming it breaks this line.
  EXPECT_EQ(GetFileKind(folder + "/test_platform"), 1);
}

TEST(DocumentsFolder, ReadsUserDirsWithHomeExpanded) {
  TempFolder dir;
  ScopedEnv env;
  env.Set("HOME", dir.Path());
  env.Set("XDG_CONFIG_HOME", nullptr);
  // The folders must really exist, because a documents folder that is absent gives the home folder
  // instead.
  std::filesystem::create_directories(dir / "Documents");
  std::filesystem::create_directories(dir / "Dokumente");
  std::filesystem::create_directories(dir / "srv/docs");
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path() + "/Documents");  // no config file

  // The comment and the desktop entry must be passed over, $HOME replaced and the closing slash
  // dropped.
  dir.Write(".config/user-dirs.dirs", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n");
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path() + "/Dokumente");

  // An absolute path without $HOME is taken as it stands. The file under XDG_CONFIG_HOME then wins
  // over the one in .config, which is still there for the relative case below.
  dir.Write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + dir.Path() + "/srv/docs\"\n");
  env.Set("XDG_CONFIG_HOME", dir / "cfg");
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path() + "/srv/docs");
  env.Set("XDG_CONFIG_HOME", "cfg");  // relative: not a place to look
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path() + "/Dokumente");
}

// As the XDG rules say: a documents folder that is not there is the home folder.
TEST(DocumentsFolder, AMissingDocumentsFolderIsTheHomeFolderAndIsNotMade) {
  TempFolder dir;
  ScopedEnv env;
  env.Set("HOME", dir.Path());
  env.Set("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path()) << "no Documents folder";

  dir.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + dir.Path() + "/media/drive/Docs\"\n");
  // Made on purpose: a configured folder that is absent must lead to the home folder, not to this
  // default one.
  std::filesystem::create_directories(dir / "Documents");
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path()) << "the drive is not mounted";
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{".config", "Documents"})) << "nothing was made";
}

// HOME unset, empty or relative: the account's home from the password database.
TEST(DocumentsFolder, WithoutHomeTheAccountsHomeFolderIsTaken) {
  const passwd* account = getpwuid(getuid());
  ASSERT_TRUE(account && account->pw_dir && account->pw_dir[0] == '/');
  const std::string accountHome = account->pw_dir;
  ScopedEnv env;
  env.Set("XDG_CONFIG_HOME", nullptr);
  // The cast is needed because a bare nullptr beside string literals would leave the list without
  // one common type to deduce.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SCOPED_TRACE(home ? home : "unset");
    env.Set("HOME", home);
    const std::string documents = GetUserDocumentsDir();
    // Only the beginning is compared, since whether the real account has a documents folder below
    // its home depends on the machine.
    EXPECT_EQ(documents.compare(0, accountHome.size(), accountHome), 0) << documents;
    EXPECT_EQ(GetHomeDir(), accountHome);
  }
}

TEST(DocumentsFolder, WithNoHomeAtAllThereIsNone) {
  TempFolder dir;
  ScopedEnv env;
  env.Set("HOME", nullptr);
  env.Set("XDG_CONFIG_HOME", nullptr);
  SetAccountHomeSource([&] { return dir.Path(); });
  EXPECT_EQ(GetUserDocumentsDir(), dir.Path());
  for (const char* account : {"", "relative"}) {
    SetAccountHomeSource([account] { return std::string(account); });
    EXPECT_EQ(GetHomeDir(), "") << account;
    EXPECT_EQ(GetUserDocumentsDir(), "") << account;
  }
  // The source outlives this scope, so without this reset later tests in the same process would
  // still get the relative account home.
  SetAccountHomeSource(nullptr);
}

}  // namespace

// Runs the built game as a child process in a folder of its own, with an empty
// home folder, and looks at what it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/player_file_bytes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Game());
    fs::create_directories(Home());
    // A copy, not a link: the game finds its folder through its own file.
    fs::copy_file(KAGEROU_EXECUTABLE, Game() / "kagerou");
    fs::permissions(Game() / "kagerou", fs::perms::owner_all, fs::perm_options::add);
  }
  fs::path Game() const { return root / "game"; }
  fs::path Home() const { return root / "home"; }
  fs::path SaveFolder() const { return Home() / "Documents" / "Kagerou"; }
  void AddDataPak() const { fs::copy_file(KAGEROU_DATAPAK, Game() / "Data.pak"); }

  // The exit code of the game. The title screen and the end screen wait for
  // the player: after a few seconds the game is asked to close, as a window
  // would be, and ends on its own.
  int Run() const {
    const std::string command = "cd '" + Game().string() + "' && env -u XDG_DOCUMENTS_DIR HOME='" +
                                Home().string() + "' XDG_CONFIG_HOME='" + (Home() / ".config").string() +
                                "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"
                                " timeout --preserve-status -s TERM 3 ./kagerou 2>'" +
                                root / "stderr.txt" + "'";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }
  std::string Stderr() const { return root.Read("stderr.txt"); }

  TempFolder root;
};

namespace {
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST_F(GameStartTest, FirstStartWritesTheNamelessNinjasFile) {
  AddDataPak();
  ASSERT_EQ(Run(), 0) << Stderr();
  const std::string name = "The Ninja with no Name!";
  ASSERT_EQ(Names(SaveFolder()), std::vector<std::string>{name + ".NJA"});
  EXPECT_EQ(ReadFile(SaveFolder() / (name + ".NJA")), PlayerFile(name, 0, 0, 0));
}

TEST_F(GameStartTest, ContinuesWithTheLastPlayerAndKeepsHisFile) {
  AddDataPak();
  fs::create_directories(SaveFolder());
  const std::string bob = PlayerFile("Bob", 3, 1500, 2);
  std::ofstream(SaveFolder() / "Bob.NJA", std::ios::binary) << bob;
  std::ofstream(SaveFolder() / "Last.ini", std::ios::binary) << "Bob\r\n";
  ASSERT_EQ(Run(), 0) << Stderr();
  EXPECT_EQ(Names(SaveFolder()), (std::vector<std::string>{"Bob.NJA", "Last.ini"}));
  EXPECT_EQ(ReadFile(SaveFolder() / "Bob.NJA"), bob);
}

TEST_F(GameStartTest, WithoutTheArchiveItSaysSoAndWritesNothing) {
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(Stderr().find("Unable to locate Data.pak resources\nPlease Re-install"), std::string::npos)
      << Stderr();
  EXPECT_TRUE(Names(Home()).empty());
}

TEST_F(GameStartTest, LevelTestFileIsUsedOnceAndRemoved) {
  AddDataPak();
  std::ofstream(Game() / "LEV.TEST", std::ios::binary) << "LV012.LEV\r\n";
  ASSERT_EQ(Run(), 0) << Stderr();
  EXPECT_FALSE(fs::exists(Game() / "LEV.TEST"));
}

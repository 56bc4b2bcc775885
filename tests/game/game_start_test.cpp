// Runs the built game as a child process in a folder of its own, with an empty
// home folder, and looks at what it leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/player_file_bytes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Game());
    fs::create_directories(Home() / "Documents");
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
  // would be, and ends on its own; a game that does not is killed.
  // wrapper goes in front of the game's command, as "prlimit --fsize=20";
  // standard error then comes through a pipe, which such a limit leaves alone.
  int Run(const std::string& wrapper = "") const {
    const std::string game = "env -u XDG_DOCUMENTS_DIR HOME='" + Home().string() + "' XDG_CONFIG_HOME='" +
                             (Home() / ".config").string() +
                             "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"
                             " timeout --preserve-status -k 10 -s TERM 3 ./kagerou";
    const std::string stderrFile = "'" + root / "stderr.txt" + "'";
    if (wrapper.empty()) {
      int status = std::system(("cd '" + Game().string() + "' && " + game + " 2>" + stderrFile).c_str());
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
    }
    const std::string command = "cd '" + Game().string() + "' && { " + wrapper + " " + game + "; echo $? >'" +
                                root / "exit.txt" + "'; } 2>&1 >/dev/null | cat >" + stderrFile;
    std::system(command.c_str());
    const std::string code = root.Read("exit.txt");
    return code.empty() ? -1000 : std::stoi(code);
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
// The home folder holds only its empty documents folder.
bool NothingSaved(const fs::path& home) {
  return Names(home) == std::vector<std::string>{"Documents"} && fs::is_empty(home / "Documents");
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
  EXPECT_TRUE(NothingSaved(Home()));
}

TEST_F(GameStartTest, LevelTestFileIsUsedOnceAndRemoved) {
  AddDataPak();
  std::ofstream(Game() / "LEV.TEST", std::ios::binary) << "LV012.LEV\r\n";
  ASSERT_EQ(Run(), 0) << Stderr();
  EXPECT_FALSE(fs::exists(Game() / "LEV.TEST"));
}

TEST_F(GameStartTest, AFolderNamedLevTestIsNoTestFile) {
  AddDataPak();
  fs::create_directories(Game() / "LEV.TEST");
  ASSERT_EQ(Run(), 0) << Stderr();
  EXPECT_EQ(Stderr().find("could not be played"), std::string::npos) << Stderr();
  EXPECT_TRUE(fs::is_directory(Game() / "LEV.TEST"));
}

TEST_F(GameStartTest, AFolderNamedDataPakIsNoArchive) {
  fs::create_directories(Game() / "Data.pak");
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(Stderr().find("Unable to locate Data.pak resources\nPlease Re-install"), std::string::npos)
      << Stderr();
  EXPECT_TRUE(NothingSaved(Home()));
}

TEST_F(GameStartTest, AFullDiskIsReportedAndTheGameGoesOn) {
  AddDataPak();
  // Files may not grow past 20 bytes: the first start's 37-byte file cannot be written.
  ASSERT_EQ(Run("prlimit --fsize=20"), 0) << Stderr();
  EXPECT_NE(Stderr().find("Problem: Error writing to stream (The Ninja with no Name!.NJA)"), std::string::npos)
      << Stderr();
  EXPECT_TRUE(Names(SaveFolder()).empty()) << "no half-written or temporary file";
}

TEST_F(GameStartTest, ADamagedPlayerFileIsReportedAndLeftAsItIs) {
  AddDataPak();
  fs::create_directories(SaveFolder());
  const std::string bob = "Bob\r\n" + Int32(3) + Int32(1500) + "\x02";  // one byte after the score
  std::ofstream(SaveFolder() / "Bob.NJA", std::ios::binary) << bob;
  std::ofstream(SaveFolder() / "Last.ini", std::ios::binary) << "Bob\r\n";
  ASSERT_EQ(Run(), 0) << Stderr();
  EXPECT_NE(Stderr().find("Problem: Error reading from stream (Bob.NJA)"), std::string::npos) << Stderr();
  EXPECT_EQ(Names(SaveFolder()), (std::vector<std::string>{"Bob.NJA", "Last.ini"}));
  EXPECT_EQ(ReadFile(SaveFolder() / "Bob.NJA"), bob);
}

TEST_F(GameStartTest, APipeNamedLevTestIsNoTestFile) {
  AddDataPak();
  ASSERT_EQ(mkfifo((Game() / "LEV.TEST").c_str(), 0600), 0);
  ASSERT_EQ(Run(), 0) << "held inside open(): " << Stderr();
  EXPECT_TRUE(fs::is_fifo(Game() / "LEV.TEST"));
}

// An archive that cannot be read is told in a message box, as a missing one
// is, and the game ends cleanly.
struct ArchiveCase {
  const char* name;
  std::function<void(const fs::path& pak)> make;
};

void PrintTo(const ArchiveCase& c, std::ostream* os) { *os << c.name; }

class DamagedArchiveTest : public GameStartTest, public ::testing::WithParamInterface<ArchiveCase> {};

TEST_P(DamagedArchiveTest, IsToldAndTheGameEnds) {
  GetParam().make(Game() / "Data.pak");
  EXPECT_EQ(Run(), 0) << Stderr();
  EXPECT_NE(Stderr().find("Data.pak resources are damaged\nPlease Re-install"), std::string::npos) << Stderr();
  EXPECT_EQ(Stderr().find("Error reading from stream"), std::string::npos) << Stderr();
}

namespace {
void Resize(const fs::path& file, uintmax_t size) {
  if (!fs::exists(file)) std::ofstream(file, std::ios::binary).flush();
  fs::resize_file(file, size);  // sparse: costs no disk
}
constexpr uintmax_t kTwoGigabytes = uintmax_t{2} << 30;

const ArchiveCase kArchiveCases[] = {
    {"TwoGigabytesOfZeros", [](const fs::path& pak) { Resize(pak, kTwoGigabytes); }},
    {"TheRealArchivePaddedToTwoGigabytes",
     [](const fs::path& pak) {
       fs::copy_file(KAGEROU_DATAPAK, pak);
       Resize(pak, kTwoGigabytes);
     }},
    {"Empty", [](const fs::path& pak) { Resize(pak, 0); }},
    {"CutInHalf",
     [](const fs::path& pak) {
       fs::copy_file(KAGEROU_DATAPAK, pak);
       Resize(pak, fs::file_size(pak) / 2);
     }},
    {"Garbled",
     [](const fs::path& pak) {
       std::string bytes(1 << 16, '\0');
       uint32_t state = 12345;
       for (char& b : bytes) b = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
       std::ofstream(pak, std::ios::binary) << bytes;
     }},
    {"APipe", [](const fs::path& pak) { ASSERT_EQ(mkfifo(pak.c_str(), 0600), 0); }},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Archives, DamagedArchiveTest, ::testing::ValuesIn(kArchiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

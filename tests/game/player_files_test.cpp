#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/player_name.h"
#include "game/players/replace_file.h"
#include "game/players/score_entry.h"
#include "game/players/score_table.h"
#include "platform/files.h"
#include "support/player_file_bytes.h"
#include "support/temp_folder.h"

class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveFolder = folder.Path() + "/";
    CurrentPlayerName = "The Ninja with no Name!";
    CurrentEntry = nullptr;
    ScoreTable.Clear();
  }
  void TearDown() override {
    SetReplaceFileInterruption(nullptr);
    ScoreTable.Clear();
    CurrentEntry = nullptr;
    SaveFolder.clear();
    CurrentPlayerName = "The Ninja with no Name!";
  }
  std::vector<std::string> TableNames() const {
    std::vector<std::string> names;
    for (const auto& entry : ScoreTable) names.push_back(entry->PlayerName);
    return names;
  }
  TempFolder folder;
};

TEST_F(PlayerFilesTest, SaveWritesTheLayoutByteForByteAndLoadsItBack) {
  auto bob = TScoreEntry::Create("Bob", 3, 1500);
  bob->Shurikens = 2;
  bob->SaveScore();
  const std::string expected = {0x42, 0x6F, 0x62, 0x0D, 0x0A, 0x03, 0x00, 0x00, 0x00,
                                static_cast<char>(0xDC), 0x05, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(folder.Read("Bob.NJA"), expected);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Bob.NJA"}) << "no temporary file is left";

  auto loaded = TScoreEntry::Create("", 0, 0);
  loaded->LoadScore("Bob.NJA");
  EXPECT_EQ(loaded->PlayerName, "Bob");
  EXPECT_EQ(loaded->Level, 3);
  EXPECT_EQ(loaded->Score, 1500);
  EXPECT_EQ(loaded->Shurikens, 2);
}

TEST_F(PlayerFilesTest, FileEndingAfterTheScoreKeepsShurikens) {
  folder.Write("Old.NJA", "Old\r\n" + Int32(4) + Int32(900));
  auto entry = TScoreEntry::Create("", 0, 0);
  entry->Shurikens = 7;
  entry->LoadScore("Old.NJA");
  EXPECT_EQ(entry->PlayerName, "Old");
  EXPECT_EQ(entry->Level, 4);
  EXPECT_EQ(entry->Score, 900);
  EXPECT_EQ(entry->Shurikens, 7);
}

TEST_F(PlayerFilesTest, DamagedFilesKeepWhatWasReadAndStayOutOfTheTable) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string name;
    int level;
    int score;
  };
  const Case cases[] = {
      {"empty", "", "Fresh", 1, 2},
      {"name line only", "Bob\r\n", "Bob", 1, 2},
      {"no line end", "Bob", "Fresh", 1, 2},
      {"50 bytes without a line feed", std::string(50, 'x'), "Fresh", 1, 2},
      {"level only", "Bob\r\n" + Int32(3), "Bob", 3, 2},
      {"half a score", "Bob\r\n" + Int32(3) + "\x01\x02", "Bob", 3, 2},
      {"one to three bytes of shurikens", "Bob\r\n" + Int32(3) + Int32(10) + "\x01\x02\x03", "Bob", 3, 10},
      {"a name line longer than a name", std::string(kLongestPlayerName + 1, 'n') + "\r\n" + Int32(3) + Int32(10),
       "Fresh", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("Bad.NJA", c.bytes);
    auto entry = TScoreEntry::Create("Fresh", 1, 2);
    entry->LoadScore("Bad.NJA");
    EXPECT_EQ(entry->PlayerName, c.name);
    EXPECT_EQ(entry->Level, c.level);
    EXPECT_EQ(entry->Score, c.score);
    EXPECT_EQ(entry->Shurikens, 0);
    EXPECT_EQ(folder.Read("Bad.NJA"), c.bytes) << "reading never writes";

    CurrentPlayerName = "Good";
    folder.Write("Good.NJA", PlayerFile("Good", 1, 5, 0));
    LoadScoreTable();
    EXPECT_EQ(TableNames(), std::vector<std::string>{"Good"});
  }
}

TEST_F(PlayerFilesTest, AFolderNamedLikeAPlayerFileIsNoPlayer) {
  std::filesystem::create_directory(folder / "Ghost.NJA");
  auto entry = TScoreEntry::Create("Fresh", 1, 2);
  entry->LoadScore("Ghost.NJA");
  EXPECT_EQ(entry->PlayerName, "Fresh");

  CurrentPlayerName = "Ghost";
  LoadScoreTable();
  EXPECT_TRUE(TableNames().empty());
}

TEST_F(PlayerFilesTest, NamesThatWouldLeaveTheSaveFolderAreNeverUsedAsPaths) {
  std::filesystem::create_directory(folder / "inner");
  SaveFolder = folder / "inner/";
  const std::string names[] = {"../Escaped", "..\\Escaped", "a/b", std::string("Tab\tName"), "..",
                               "pak::Escaped"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    folder.Write("inner/Planted.NJA", PlayerFile(name, 9, 99999, 0));
    CurrentPlayerName = "Me";
    LoadScoreTable();
    EXPECT_EQ(TableNames(), std::vector<std::string>{"Me"}) << "the planted entry is left out";

    TScoreEntry::Create(name, 1, 1)->SaveScore();
    folder.Write("inner/Last.ini", name + "\r\n");
    LoadLastPlayer();
    EXPECT_EQ(CurrentPlayerName, "Me");
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"inner"}) << "nothing was written outside";
  std::vector<std::string> inner;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "inner"))
    inner.push_back(entry.path().filename().string());
  std::sort(inner.begin(), inner.end());
  EXPECT_EQ(inner, (std::vector<std::string>{"Last.ini", "Me.NJA", "Planted.NJA"}));
}

TEST_F(PlayerFilesTest, NamesMatchPlayerFilesIgnoringCase) {
  TScoreEntry::Create("Bob", 5, 4000)->SaveScore();
  auto typed = TScoreEntry::Create("bob", 0, 0);
  typed->LoadScore("bob.NJA");
  EXPECT_EQ(typed->Level, 5);
  EXPECT_EQ(typed->Score, 4000);

  typed->PlayerName = "bob";
  typed->Score = 4500;
  typed->SaveScore();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Bob.NJA"}) << "the player keeps one file";
  EXPECT_EQ(folder.Read("Bob.NJA"), PlayerFile("bob", 5, 4500, 0));
}

TEST_F(PlayerFilesTest, ScoreTableIsSortedByScoreThenLevelAndStableOtherwise) {
  folder.Write("Ann.NJA", PlayerFile("Ann", 2, 500, 0));
  folder.Write("Ben.NJA", PlayerFile("Ben", 3, 500, 0));
  folder.Write("Cid.NJA", PlayerFile("Cid", 1, 9000, 0));
  folder.Write("dee.nja", PlayerFile("Dee", 2, 500, 0));
  folder.Write("Eve.NJA", PlayerFile("Eve", 2, 500, 0));
  folder.Write("Fay.NJA.bak", PlayerFile("Fay", 9, 99999, 0));
  CurrentPlayerName = "ANN";
  LoadScoreTable();

  // Ann, Dee and Eve tie: they keep the order in which the folder is read.
  std::vector<std::string> ties;
  auto listing = OpenDirectoryListing(SaveFolder);
  for (std::string name = NextDirectoryEntry(listing); !name.empty(); name = NextDirectoryEntry(listing)) {
    if (name == "Ann.NJA") ties.push_back("Ann");
    if (name == "dee.nja") ties.push_back("Dee");
    if (name == "Eve.NJA") ties.push_back("Eve");
  }
  CloseDirectoryListing(listing);
  std::vector<std::string> expected = {"Cid", "Ben"};
  expected.insert(expected.end(), ties.begin(), ties.end());
  EXPECT_EQ(TableNames(), expected);
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->PlayerName, "Ann");
  EXPECT_EQ(folder.Names().size(), 6u) << "ANN matched Ann's file, so no new file was made";
}

TEST_F(PlayerFilesTest, ScoreTableShowsTheNameInsideTheFile) {
  folder.Write("bob.NJA", PlayerFile("Robert", 2, 300, 0));
  CurrentPlayerName = "bob";
  LoadScoreTable();
  EXPECT_EQ(TableNames(), std::vector<std::string>{"Robert"});
  EXPECT_EQ(CurrentEntry, nullptr) << "the entry is Robert's, whatever its file is called";
}

TEST_F(PlayerFilesTest, NewCurrentPlayerGetsAZeroFile) {
  CurrentPlayerName = "Newbie";
  LoadScoreTable();
  EXPECT_EQ(folder.Read("Newbie.NJA"), PlayerFile("Newbie", 0, 0, 0));
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->PlayerName, "Newbie");
}

TEST_F(PlayerFilesTest, LastPlayerRoundTrip) {
  CurrentPlayerName = "Kasumi";
  SaveLastPlayer();
  EXPECT_EQ(folder.Read("Last.ini"), "Kasumi\r\n");

  CurrentPlayerName = "Someone";
  LoadLastPlayer();
  EXPECT_EQ(CurrentPlayerName, "Someone") << "Kasumi has no player file yet";

  TScoreEntry::Create("Kasumi", 1, 0)->SaveScore();
  LoadLastPlayer();
  EXPECT_EQ(CurrentPlayerName, "Kasumi");
}

TEST_F(PlayerFilesTest, SaveInterruptedBeforeTheRenameKeepsTheOldFile) {
  TScoreEntry::Create("Bob", 3, 1500)->SaveScore();
  const std::string before = folder.Read("Bob.NJA");
  struct Stopped {};
  SetReplaceFileInterruption([] { throw Stopped{}; });
  EXPECT_THROW(TScoreEntry::Create("Bob", 4, 2500)->SaveScore(), Stopped);
  EXPECT_EQ(folder.Read("Bob.NJA"), before);

  CurrentPlayerName = "Bob";
  LoadScoreTable();
  ASSERT_EQ(ScoreTable.Count(), 1) << "the leftover temporary file is no player";
  EXPECT_EQ(ScoreTable.First()->Score, 1500);

  SetReplaceFileInterruption(nullptr);
  TScoreEntry::Create("Bob", 4, 2500)->SaveScore();
  EXPECT_EQ(folder.Read("Bob.NJA"), PlayerFile("Bob", 4, 2500, 0));
}

TEST_F(PlayerFilesTest, FailedWriteIsReportedAndLeavesNoTraceAndTheOldFile) {
  folder.Write("Last.ini", "Old\r\n");
  testing::internal::CaptureStderr();
  const bool saved = ReplaceFile(SaveFolder + "Last.ini", [](TStream& stream) {
    stream.WriteLine("Half");
    throw TStreamWriteException();
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(saved);
  EXPECT_EQ(said, "Problem: Error writing to stream (Last.ini)\n");
  EXPECT_EQ(folder.Read("Last.ini"), "Old\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Last.ini"});
}

/*
 * Checks how player files, Last.ini and the score table are written, read back and kept from
 * damage, in a temporary save folder. A player file is a name line ended by CR LF, then level,
 * score and shurikens as four-byte little-endian numbers; Last.ini holds one name line. The code
 * under test works through globals: SaveFolder says where, CurrentPlayerName says who, and
 * LoadScoreTable fills ScoreTable and sets CurrentEntry to the current player's entry, if there is
 * one. A test therefore sets the globals and plants files first, then calls, then compares bytes,
 * folder listings and, where a failure must be told, standard error.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/player_name.h"
#include "game/players/replace_file.h"
#include "game/players/score_entry.h"
#include "game/players/score_table.h"
#include "game/startup_player.h"
#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/player_file_bytes.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

// Puts the globals into a known state before a test and back again after it, so that one test's
// player or table does not show up in the next.
class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The slash is needed because file names are joined straight onto SaveFolder, as in SaveFolder
    // + "Last.ini".
    SaveFolder = folder.Path() + "/";
    CurrentPlayerName = "The Ninja with no Name!";
    CurrentEntry = nullptr;
    ScoreTable.Clear();
  }
  void TearDown() override {
    // TearDown also runs when an ASSERT ends the test early, so a hook that throws does not stay
    // behind to break the saves of later tests.
    SetReplaceFileInterruption(nullptr);
    ScoreTable.Clear();
    CurrentEntry = nullptr;
    SaveFolder.clear();
    CurrentPlayerName = "The Ninja with no Name!";
  }
  // Keeps the table's own order, so comparing the result checks the sorting as well as who is in
  // it.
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
  // Spelled out by hand, so that the layout does not rest on the PlayerFile helper. 1500 is
  // 0x05DC, stored low byte first as DC 05 00 00. The cast is there because 0xDC does not fit a
  // signed char, which braces would reject.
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

// A file that stops exactly after the score counts as whole. The 7 set beforehand shows that the
// missing field is left alone, not set to zero.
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

// Fields are taken in file order and stored once they are complete. With "half a score", the name
// and level 3 come from the file while the score stays at the 2 it was created with.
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
    // These starting values differ from what the files hold, so each expected field tells whether
    // it was read or kept.
    auto entry = TScoreEntry::Create("Fresh", 1, 2);
    entry->LoadScore("Bad.NJA");
    EXPECT_EQ(entry->PlayerName, c.name);
    EXPECT_EQ(entry->Level, c.level);
    EXPECT_EQ(entry->Score, c.score);
    EXPECT_EQ(entry->Shurikens, 0);
    EXPECT_EQ(folder.Read("Bad.NJA"), c.bytes) << "reading never writes";

    // The current player has a whole file next to the bad one, so the table has an entry to show
    // and needs no new file for him.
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

  // The folder already has the name that a new file for Ghost would need, so he gets no entry and
  // the table stays empty.
  CurrentPlayerName = "Ghost";
  LoadScoreTable();
  EXPECT_TRUE(TableNames().empty());
}

TEST_F(PlayerFilesTest, NamesThatWouldLeaveTheSaveFolderAreNeverUsedAsPaths) {
  // The save folder lies one level down, so a save that climbs out through "../" would land in the
  // temporary folder, where the test can see it.
  std::filesystem::create_directory(folder / "inner");
  SaveFolder = folder / "inner/";
  // Backslashes are tried along with slashes because the save path may itself be written with
  // them, so either can act as a separator.
  const std::string names[] = {"../Escaped", "..\\Escaped", "a/b", std::string("Tab\tName"), "..",
                               "pak::Escaped"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    folder.Write("inner/Planted.NJA", PlayerFile(name, 9, 99999, 0));
    CurrentPlayerName = "Me";
    LoadScoreTable();
    EXPECT_EQ(TableNames(), std::vector<std::string>{"Me"}) << "the planted entry is left out";

    // The same name is tried by the two other ways in: a direct save, which must write nothing,
    // and Last.ini, which must leave CurrentPlayerName as it was.
    TScoreEntry::Create(name, 1, 1)->SaveScore();
    folder.Write("inner/Last.ini", name + "\r\n");
    LoadLastPlayer();
    EXPECT_EQ(CurrentPlayerName, "Me");
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"inner"}) << "nothing was written outside";
  // folder.Names() showed just the outer level, so the inner folder is listed here. The order of a
  // directory_iterator is unspecified, hence the sort.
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

  // Loading put the file's own spelling, "Bob", into the entry, so the typed spelling is set
  // again. The save changes the name line inside the file but keeps the file name Bob.NJA.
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
  // The ending is matched without regard to case, so dee.nja is a player. Fay.NJA.bak does not end
  // in .NJA, so its top score must not appear.
  folder.Write("dee.nja", PlayerFile("Dee", 2, 500, 0));
  folder.Write("Eve.NJA", PlayerFile("Eve", 2, 500, 0));
  folder.Write("Fay.NJA.bak", PlayerFile("Fay", 9, 99999, 0));
  CurrentPlayerName = "ANN";
  LoadScoreTable();

  // Ann, Dee and Eve tie: they keep the order in which the folder is read.
  std::vector<std::string> ties;
  // The reading order is up to the file system, so it is taken from a listing here and not written
  // down as a fixed list.
  auto listing = OpenDirectoryListing(SaveFolder);
  // An empty name marks the end of the listing.
  for (std::string name = NextDirectoryEntry(listing); !name.empty(); name = NextDirectoryEntry(listing)) {
    if (name == "Ann.NJA") ties.push_back("Ann");
    if (name == "dee.nja") ties.push_back("Dee");
    if (name == "Eve.NJA") ties.push_back("Eve");
  }
  CloseDirectoryListing(listing);
  // Cid leads with 9000 points. Ben has the same 500 as the other three, but his level 3 beats
  // their level 2.
  std::vector<std::string> expected = {"Cid", "Ben"};
  expected.insert(expected.end(), ties.begin(), ties.end());
  EXPECT_EQ(TableNames(), expected);
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->PlayerName, "Ann");
  EXPECT_EQ(folder.Names().size(), 6u) << "ANN matched Ann's file, so no new file was made";
}

TEST_F(PlayerFilesTest, ScoreTableShowsTheNameInsideTheFile) {
  folder.Write("bob.NJA", PlayerFile("Robert", 2, 300, 0));
  // The name matches the file's name but not the name line in it, and no second entry is made for
  // bob.
  CurrentPlayerName = "bob";
  LoadScoreTable();
  EXPECT_EQ(TableNames(), std::vector<std::string>{"Robert"});
  EXPECT_EQ(CurrentEntry, nullptr) << "the entry is Robert's, whatever its file is called";
}

// Loading the table is what creates the file: a current player without one is added with level,
// score and shurikens at zero.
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

  // A name in Last.ini is taken over once a player file for it exists; until then the current name
  // stays.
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
  // The hook runs when the new bytes are in the temporary file but have not yet taken the old
  // file's place. Throwing there acts like a crash and leaves the temporary file behind. Stopped
  // is a type of its own, so no other error can satisfy EXPECT_THROW.
  SetReplaceFileInterruption([] { throw Stopped{}; });
  auto bob = TScoreEntry::Create("", 0, 0);
  bob->LoadScore("Bob.NJA");
  bob->Level = 4;
  bob->Score = 2500;
  EXPECT_THROW(bob->SaveScore(), Stopped);
  EXPECT_EQ(folder.Read("Bob.NJA"), before);

  CurrentPlayerName = "Bob";
  LoadScoreTable();
  ASSERT_EQ(ScoreTable.Count(), 1) << "the leftover temporary file is no player";
  EXPECT_EQ(ScoreTable.First()->Score, 1500);

  // The entry still holds level 4 and score 2500, and an interrupted save must not stop it from
  // being saved again.
  SetReplaceFileInterruption(nullptr);
  bob->SaveScore();
  EXPECT_EQ(folder.Read("Bob.NJA"), PlayerFile("Bob", 4, 2500, 0));
}

TEST_F(PlayerFilesTest, FailedWriteIsReportedAndLeavesNoTraceAndTheOldFile) {
  folder.Write("Last.ini", "Old\r\n");
  testing::internal::CaptureStderr();
  // Unlike the interruption above, a write error is caught inside ReplaceFile, which reports it,
  // removes the temporary file and returns false. A line is written first so that there is
  // unfinished output to remove.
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

TEST_F(PlayerFilesTest, SavesThatCannotReachTheDiskAreReportedAndKeepTheOldFiles) {
  // This file takes 28 bytes: 14 for the name, 2 for the line end and 12 for the numbers. It is
  // planted before the limit of 20 applies.
  const std::string kasumi = PlayerFile("Kasumi Kagerou", 3, 1500, 2);
  folder.Write("Kasumi Kagerou.NJA", kasumi);
  folder.Write("Last.ini", "Kasumi Kagerou\r\n");
  // Every file the child writes stops at 20 bytes, as on a full disk.
  const LimitedRun run = RunWithFileSizeLimit(20, [] {
    auto entry = TScoreEntry::Create("", 0, 0);
    entry->LoadScore("Kasumi Kagerou.NJA");
    entry->Score = 2500;
    entry->SaveScore();
    // The longer name makes Last.ini 27 bytes, past the limit; the old line of 16 bytes would
    // still have fitted.
    CurrentPlayerName = "Kasumi Kagerou the Second";
    SaveLastPlayer();
    return 0;
  });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.stderrText,
            "Problem: Error writing to stream (Kasumi Kagerou.NJA)\n"
            "Problem: Error writing to stream (Last.ini)\n");
  EXPECT_EQ(folder.Read("Kasumi Kagerou.NJA"), kasumi);
  EXPECT_EQ(folder.Read("Last.ini"), "Kasumi Kagerou\r\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Kasumi Kagerou.NJA", "Last.ini"}));
}

TEST_F(PlayerFilesTest, AHugeNameLineIsADamagedFileAndIsNotReadToItsEnd) {
  const std::string huge = std::string(1000000, 'x') + "\r\n" + Int32(9) + Int32(99999) + Int32(0);
  folder.Write("Huge.NJA", huge);
  CurrentPlayerName = "Me";
  LoadScoreTable();
  ASSERT_EQ(ScoreTable.Count(), 1) << "the huge file is left out";
  EXPECT_EQ(ScoreTable.First()->PlayerName, "Me");

  // The same bytes are read again from memory, because the stream's position then shows how far
  // the reader went before it gave up.
  auto bank = AllocateBank(static_cast<int64_t>(huge.size()));
  std::copy(huge.begin(), huge.end(), bank->Buf());
  auto stream = TBankStream::Create(bank);
  TScoreEntry entry;
  EXPECT_EQ(ReadScoreStream(*stream, entry), PlayerFileState::Damaged);
  // The most that may be read is the longest allowed name and its two line-end bytes, out of more
  // than a million.
  EXPECT_LE(stream->Pos(), kLongestPlayerName + 2);
  EXPECT_EQ(entry.PlayerName, "");
}

TEST_F(PlayerFilesTest, TheLongestNameIsSavedAndContinuedWith) {
  // A name that is mostly trailing spaces also shows that nothing trims it on the way through the
  // file name, the name line and Last.ini.
  const std::string longest = "N" + std::string(kLongestPlayerName - 1, ' ');
  CurrentPlayerName = longest;
  TScoreEntry::Create(longest, 2, 700)->SaveScore();
  SaveLastPlayer();
  EXPECT_EQ(folder.Read(longest + ".NJA"), PlayerFile(longest, 2, 700, 0));

  CurrentPlayerName = "Someone";
  LoadLastPlayer();
  EXPECT_EQ(CurrentPlayerName, longest);
  LoadScoreTable();
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->Score, 700);

  // One more character is past the longest name.
  CurrentPlayerName = "Someone";
  folder.Write("Last.ini", longest + "x\r\n");
  LoadLastPlayer();
  EXPECT_EQ(CurrentPlayerName, "Someone");
}

// Start-up: the last player's file is read and written back.
class StartUpPlayerTest : public PlayerFilesTest {};

TEST_F(StartUpPlayerTest, ADamagedFileKeepsWhatWasReadAndIsNotWrittenOver) {
  struct Case {
    const char* what;
    std::string bytes;
    int level;
    int score;
  };
  // The first two files break off inside the shurikens, so level and score are kept. The third has
  // no complete name line, so the name comes from Last.ini and the numbers stay at zero.
  const Case cases[] = {
      {"one byte after the score", "Bob\r\n" + Int32(3) + Int32(1500) + "\x02", 3, 1500},
      {"three bytes after the score", "Bob\r\n" + Int32(3) + Int32(1500) + "\x02\x00\x00", 3, 1500},
      {"50 bytes without a line feed", std::string(50, 'b'), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("Last.ini", "Bob\r\n");
    folder.Write("Bob.NJA", c.bytes);
    CurrentPlayerName = "The Ninja with no Name!";
    testing::internal::CaptureStderr();
    LoadCurrentPlayer();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Problem: Error reading from stream (Bob.NJA)\n");
    EXPECT_EQ(CurrentPlayerName, "Bob");
    ASSERT_TRUE(CurrentEntry);
    EXPECT_EQ(CurrentEntry->PlayerName, "Bob");
    EXPECT_EQ(CurrentEntry->Level, c.level);
    EXPECT_EQ(CurrentEntry->Score, c.score);
    // Start-up writes a whole file back after reading it. Doing so here would replace the damaged
    // bytes with the little that could be read.
    EXPECT_EQ(folder.Read("Bob.NJA"), c.bytes);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Bob.NJA", "Last.ini"}));
  }
}

TEST_F(StartUpPlayerTest, OnlyTheFileThatWasReadIsWritten) {
  const std::string robert = PlayerFile("Robert", 9, 99999, 5);
  // Three names are in play: the current player X, the name Robert inside X.NJA, and another
  // Robert with a file of his own. An entry saves to the file it was read from; going by its name
  // would overwrite the 99999 points in Robert.NJA.
  folder.Write("Last.ini", "X\r\n");
  folder.Write("X.NJA", PlayerFile("Robert", 3, 1500, 2));
  folder.Write("Robert.NJA", robert);
  LoadCurrentPlayer();
  EXPECT_EQ(CurrentPlayerName, "X");
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->PlayerName, "Robert");
  EXPECT_EQ(CurrentEntry->Level, 3);
  EXPECT_EQ(folder.Read("X.NJA"), PlayerFile("Robert", 3, 1500, 2));
  EXPECT_EQ(folder.Read("Robert.NJA"), robert);

  // Later saves of that entry, as when a first game begins, go to X.NJA too.
  CurrentEntry->Level = 4;
  CurrentEntry->SaveScore();
  EXPECT_EQ(folder.Read("X.NJA"), PlayerFile("Robert", 4, 1500, 2));
  EXPECT_EQ(folder.Read("Robert.NJA"), robert);
}

TEST_F(StartUpPlayerTest, AFirstStartCreatesTheFileAndAWholeFileIsWrittenBack) {
  LoadCurrentPlayer();
  EXPECT_EQ(folder.Read("The Ninja with no Name!.NJA"), PlayerFile("The Ninja with no Name!", 0, 0, 0));

  folder.Write("Last.ini", "Old\r\n");
  // These 13 bytes lack the last field; writing the entry back makes them 17, with shurikens at 0.
  folder.Write("Old.NJA", "Old\r\n" + Int32(4) + Int32(900));
  LoadCurrentPlayer();
  EXPECT_EQ(folder.Read("Old.NJA"), PlayerFile("Old", 4, 900, 0)) << "an older file gains its shurikens";
}

TEST_F(PlayerFilesTest, ANewEntryNeverReplacesAFileItWasNotReadFrom) {
  // A name typed for a new player whose file name is taken by a file holding
  // another name (bob.NJA is Robert's).
  const std::string robert = PlayerFile("Robert", 6, 3000, 1);
  folder.Write("bob.NJA", robert);
  // This entry was created and not loaded, so it has no file of its own yet, and the name inside
  // bob.NJA is not his. The save is refused.
  auto typed = TScoreEntry::Create("bob", 0, 0);
  typed->Level = 1;
  typed->SaveScore();
  EXPECT_EQ(folder.Read("bob.NJA"), robert);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"bob.NJA"});
}

TEST_F(PlayerFilesTest, RefusedSavesAreReportedWithTheFileName) {
  struct Case {
    const char* what;
    std::function<void()> plant;
    const char* name;
  };
  const Case cases[] = {
      {"a file holding another player", [&] { folder.Write("bob.NJA", PlayerFile("Robert", 6, 3000, 1)); }, "bob"},
      {"a folder named like the file", [&] { std::filesystem::create_directory(folder / "Ghost.NJA"); }, "Ghost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    // Taken after planting, since the planted file or folder belongs to the expected listing, as
    // does what the earlier case left.
    const auto before = folder.Names();
    testing::internal::CaptureStderr();
    TScoreEntry::Create(c.name, 1, 10)->SaveScore();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Problem: Error writing to stream (" + std::string(c.name) + ".NJA)\n");
    EXPECT_EQ(folder.Names(), before);
  }
}

TEST_F(PlayerFilesTest, PlantedTemporaryNamesAreNeverWrittenThrough) {
  TempFolder elsewhere;
  // Stands outside the save folder: a save that opened the planted link for writing would change
  // these bytes.
  elsewhere.Write("target", "keep");
  folder.Write("Bob.NJA", PlayerFile("Bob", 1, 100, 0));
  // The names earlier saves went through, planted as links and a folder.
  ASSERT_EQ(symlink((elsewhere / "target").c_str(), (folder / "Bob.NJA.tmp").c_str()), 0);
  // This link points at nothing. Opening it for writing would create "made", which the listing of
  // elsewhere would then show.
  ASSERT_EQ(symlink((elsewhere / "made").c_str(), (folder / "Last.ini.tmp").c_str()), 0);
  // A folder cannot be opened as a file, so a save that insisted on this temporary name would
  // fail.
  std::filesystem::create_directory(folder / "Ann.NJA.tmp");

  auto bob = TScoreEntry::Create("", 0, 0);
  bob->LoadScore("Bob.NJA");
  bob->Score = 200;
  testing::internal::CaptureStderr();
  bob->SaveScore();
  TScoreEntry::Create("Ann", 2, 300)->SaveScore();
  CurrentPlayerName = "Bob";
  SaveLastPlayer();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"target"});
  EXPECT_EQ(elsewhere.Read("target"), "keep");
  // symlink_status does not follow links, so this also catches a planted link that was renamed
  // into the place of Bob.NJA.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "Bob.NJA")));
  EXPECT_EQ(folder.Read("Bob.NJA"), PlayerFile("Bob", 1, 200, 0));
  EXPECT_EQ(folder.Read("Ann.NJA"), PlayerFile("Ann", 2, 300, 0));
  EXPECT_EQ(folder.Read("Last.ini"), "Bob\r\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Ann.NJA", "Ann.NJA.tmp", "Bob.NJA", "Bob.NJA.tmp", "Last.ini",
                                                      "Last.ini.tmp"}))
      << "the planted names are left alone and no temporary file stays";
}

TEST_F(PlayerFilesTest, AFolderWithTwoColonsInItsPathIsAPlainFolder) {
  std::filesystem::create_directory(folder / "pak::saves");
  // The pak:: that is refused in a player's name is accepted in the folder part of a path, for
  // writing and for reading back.
  SaveFolder = folder / "pak::saves/";
  testing::internal::CaptureStderr();
  TScoreEntry::Create("Bob", 3, 1500)->SaveScore();
  CurrentPlayerName = "Bob";
  SaveLastPlayer();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(folder.Read("pak::saves/Bob.NJA"), PlayerFile("Bob", 3, 1500, 0));
  EXPECT_EQ(folder.Read("pak::saves/Last.ini"), "Bob\r\n");

  CurrentPlayerName = "Someone";
  LoadLastPlayer();
  EXPECT_EQ(CurrentPlayerName, "Bob");
  LoadScoreTable();
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->Score, 1500);
}

// Where the save folder is, from the environment and the password database.
class SaveFolderTest : public PlayerFilesTest {
 protected:
  // Unsets both variables, so that the settings of whoever runs the tests do not decide where the
  // saves go.
  void SetUp() override {
    PlayerFilesTest::SetUp();
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_DOCUMENTS_DIR", nullptr);
  }
  void TearDown() override {
    // The sources set by the tests may hold references to the test's own members, so they must not
    // outlive it.
    SetAccountHomeSource(nullptr);
    PlayerFilesTest::TearDown();
  }
  // Start-up's part with the player files, and the saves a first game makes.
  void StartAndPlay() {
    // Has to come first: it chooses SaveFolder, in place of the one the fixture set, and the calls
    // after it read and write there.
    PrepareSaveFolder();
    LoadCurrentPlayer();
    LoadScoreTable();
    SaveLastPlayer();
    // Without a save folder there may be no entry to save.
    if (CurrentEntry) {
      CurrentEntry->Level = 1;
      CurrentEntry->SaveScore();
    }
  }
  ScopedEnv env;
};

TEST_F(SaveFolderTest, WithoutHomeTheAccountsHomeFolderHoldsTheSaves) {
  std::filesystem::create_directory(folder / "account");
  SetAccountHomeSource([&] { return folder / "account"; });
  // The cast gives both list elements the same type. The second round finds the files of the first
  // and must end with the same bytes.
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(home ? "empty" : "unset");
    env.Set("HOME", home);
    StartAndPlay();
    // The path is kept with backslashes, yet the files are found under account/Kagerou, so the
    // game's file functions take them as separators.
    EXPECT_EQ(SaveFolder, folder / "account" + "\\Kagerou\\");
    EXPECT_EQ(folder.Read("account/Kagerou/The Ninja with no Name!.NJA"),
              PlayerFile("The Ninja with no Name!", 1, 0, 0));
  }
}

TEST_F(SaveFolderTest, WithNoHomeFolderAtAllOneProblemIsToldAndNothingIsWritten) {
  env.Set("HOME", nullptr);
  SetAccountHomeSource([] { return std::string(); });
  InFolder here(folder.Path());  // where a save without a folder would land
  testing::internal::CaptureStderr();
  StartAndPlay();
  // One more load on top of those in StartAndPlay shows that the problem is told once, however
  // often the files are needed.
  LoadScoreTable();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Problem: No home folder was found, so nothing will be saved\n");
  EXPECT_EQ(SaveFolder, "");
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_TRUE(ScoreTable.IsEmpty());
}

TEST_F(SaveFolderTest, AMissingDocumentsFolderMakesNoChainOfFolders) {
  const std::string home = folder / "home";
  std::filesystem::create_directory(home);
  // With XDG_CONFIG_HOME unset, user-dirs.dirs is looked for in .config under this folder.
  env.Set("HOME", home);
  // The documents folder is on a drive that is not mounted.
  folder.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + folder / "media/drive/Docs" + "\"\n");
  StartAndPlay();
  EXPECT_EQ(SaveFolder, home + "\\Kagerou\\");
  // Folders made here would fill the empty mount point and be hidden once the drive is mounted.
  // The saves go straight into the home folder instead.
  EXPECT_FALSE(std::filesystem::exists(folder / "media"));
  EXPECT_EQ(folder.Read("home/Kagerou/The Ninja with no Name!.NJA"), PlayerFile("The Ninja with no Name!", 1, 0, 0));
}

TEST_F(SaveFolderTest, AHomeWithTwoColonsInItsPathIsAPlainFolder) {
  const std::string home = folder / "C::Users";
  std::filesystem::create_directories(home + "/Documents");
  env.Set("HOME", home);
  StartAndPlay();
  EXPECT_EQ(folder.Read("C::Users/Documents/Kagerou/The Ninja with no Name!.NJA"),
            PlayerFile("The Ninja with no Name!", 1, 0, 0));
  EXPECT_EQ(folder.Read("C::Users/Documents/Kagerou/Last.ini"), "The Ninja with no Name!\r\n");
}

TEST_F(SaveFolderTest, StrayTemporaryFilesOfStoppedSavesAreCleared) {
  const std::string home = folder / "home";
  std::filesystem::create_directories(home + "/Documents/Kagerou");
  env.Set("HOME", home);
  const pid_t gone = fork();
  // _exit ends the child at once, without running the test program's exit handlers or flushing its
  // copied buffers.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an ended child still holds its pid and would seem to be running.
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(getpid());
  struct Planted {
    std::string name;
    int ageSeconds;
    bool kept;
  };
  // A stray file is named .save-, a pid, 16 hex digits and .tmp. One from an ended process goes at
  // 120 seconds but not when brand new; one from a running process stays at 120 seconds and goes
  // at two days, as its pid may have been reused. Other names stay at any age tried here, even a
  // Bob.NJA that holds no whole player.
  const Planted planted[] = {
      {".save-" + dead + "-0123456789abcdef.tmp", 120, false},
      {".save-" + dead + "-00000000000000aa.tmp", 0, true},  // may be a save going on where pids differ
      {".save-" + alive + "-00000000000000bb.tmp", 120, true},
      {".save-" + alive + "-00000000000000cc.tmp", 2 * 24 * 3600, false},
      {".save-" + dead + "-0123.tmp", 2 * 24 * 3600, true},  // not a name of ours
      {"Bob.NJA.tmp", 2 * 24 * 3600, true},
      {"Bob.NJA", 2 * 24 * 3600, true},
  };
  // StartAndPlay makes these two itself, so they are expected beside the planted files that stay.
  std::vector<std::string> kept = {"Last.ini", "The Ninja with no Name!.NJA"};
  for (const Planted& p : planted) {
    const std::string path = home + "/Documents/Kagerou/" + p.name;
    std::ofstream(path) << "x";
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(p.ageSeconds);
    // Set after the write, which would itself put the time to now. The unnamed stream is closed at
    // the end of its statement, so no later flush can undo this.
    std::filesystem::last_write_time(path, when);
    if (p.kept) kept.push_back(p.name);
  }
  std::sort(kept.begin(), kept.end());
  StartAndPlay();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(home + "/Documents/Kagerou"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, kept);
}

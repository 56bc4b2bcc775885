// The title loop driven through its input: choosing a player by name, leaving
// the name entry, ending the program, and a first game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/globals.h"
#include "game/players/score_entry.h"
#include "game/screens/title.h"
#include "platform/input.h"
#include "support/player_file_bytes.h"
#include "title_fixture.h"

namespace {
const std::string kNameless = "The Ninja with no Name!";
}  // namespace

class TitleLoopTest : public TitleTest {
 protected:
  void OpenNameEntry(int64_t at) { Click(at, 840, 180); }
  void HoldShift(int64_t from, int64_t to) {
    At(from, [] { InjectKeyEvent(KEY_LSHIFT, true); });
    At(to, [] { InjectKeyEvent(KEY_LSHIFT, false); });
  }
  // Opens the panel, types the letters and holds Enter; then the script ends.
  void EnterName(const std::string& letters, bool shift) {
    OpenNameEntry(100);
    if (shift) HoldShift(250, 700);
    Type(300, letters);
    Press(800, KEY_ENTER, 60);
    Done(1100);
  }
};

TEST_F(TitleLoopTest, AnExistingNameInOtherCaseChoosesThatPlayer) {
  WritePlayer("Bob", 3, 1500, 2);
  const std::string bob = ReadSaved("Bob.NJA");
  EnterName("BOB", true);
  EXPECT_THROW(TitleLoop(), ScriptDone);
  EXPECT_EQ(CurrentPlayerName, "BOB");
  ASSERT_TRUE(CurrentEntry);
  EXPECT_EQ(CurrentEntry->PlayerName, "Bob");
  EXPECT_EQ(CurrentEntry->Level, 3);
  EXPECT_EQ(CurrentEntry->Score, 1500);
  EXPECT_EQ(CurrentEntry->Shurikens, 2);
  EXPECT_EQ(ReadSaved("Bob.NJA"), bob);
  EXPECT_EQ(ReadSaved("Last.ini"), "BOB\r\n");
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Bob.NJA", "Last.ini", kNameless + ".NJA"}));
}

TEST_F(TitleLoopTest, ANewNameGetsAZeroEntryAndItsOwnFile) {
  WritePlayer("Bob", 3, 1500, 2);
  EnterName("CAROL", false);
  EXPECT_THROW(TitleLoop(), ScriptDone);
  EXPECT_EQ(CurrentPlayerName, "Carol");
  EXPECT_EQ(CurrentEntry->PlayerName, "Carol");
  EXPECT_EQ(ReadSaved("Carol.NJA"), PlayerFile("Carol", 0, 0, 0));
  EXPECT_EQ(ScoreTable.Count(), 3);
}

TEST_F(TitleLoopTest, AnEmptyNameIsAPlayerToo) {
  EnterName("", false);
  EXPECT_THROW(TitleLoop(), ScriptDone);
  EXPECT_EQ(CurrentPlayerName, "");
  EXPECT_EQ(ReadSaved(".NJA"), PlayerFile("", 0, 0, 0));
}

TEST_F(TitleLoopTest, EscClosesTheNameEntryAndForgetsTheTypedName) {
  OpenNameEntry(100);
  Type(300, "ZED");
  Press(600, KEY_ESCAPE);
  OpenNameEntry(800);
  Press(1000, KEY_ENTER, 60);  // accepts what is typed now: nothing
  Done(1300);
  EXPECT_THROW(TitleLoop(), ScriptDone) << "Esc with the panel open keeps the program running";
  EXPECT_EQ(CurrentPlayerName, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "Zed.NJA"));
}

TEST_F(TitleLoopTest, EscWhileBrowsingEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Press(300, KEY_ESCAPE);
        try {
          TitleLoop();
        } catch (...) {
        }
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(TitleLoopTest, ClosingTheWindowDuringNameEntryEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        OpenNameEntry(100);
        Type(300, "AL");
        At(600, [] { InjectCloseRequest(); });
        try {
          TitleLoop();
        } catch (...) {
        }
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "Al.NJA"));
}

// Enter on a first start plays the story, then the first level; the player's
// file then holds level 1.
TEST_F(TitleLoopTest, AFirstGameTellsTheStoryAndStartsLevelOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Press(300, KEY_ENTER);
        Press(1000, KEY_ESCAPE);  // cuts the sky's fade short
        Press(1500, KEY_ESCAPE);  // fades the story out
        At(4500, [] { InjectCloseRequest(); });  // in the level by then
        try {
          TitleLoop();
        } catch (...) {
        }
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadSaved(kNameless + ".NJA"), PlayerFile(kNameless, 1, 0, 0));
}

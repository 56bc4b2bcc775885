// Which players the ten rows of the table show, and scrolling by wheel and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/globals.h"
#include "game/players/score_entry.h"
#include "game/screens/title_steps.h"
#include "platform/input.h"

namespace {
std::string PlayerName(int rank) { return "Player" + std::to_string(rank); }

// count players ranked 1 to count; the current one is named in other case.
void MakeTable(int count) {
  ScoreTable.Clear();
  // Rank 1 scores 99999, rank 2 scores 99998 and so on, so adding each player last already leaves
  // the table in order of score.
  for (int rank = 1; rank <= count; ++rank)
    ScoreTable.AddLast(TScoreEntry::Create(PlayerName(rank), 1, 100000 - rank));
}

// A row that shows nobody counts as 0, whatever its Number says, so a case can expect an empty
// slot by writing 0.
std::vector<int> ShownNumbers(const std::vector<TTitleRow>& rows) {
  std::vector<int> numbers;
  for (const TTitleRow& row : rows) numbers.push_back(row.Shown ? row.Number : 0);
  return numbers;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> r;
  for (int i = from; i <= to; ++i) r.push_back(i);
  return r;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class TitleTableTest : public testing::Test {
 protected:
  void SetUp() override { ResetInputState(); }
  // The table, the scroll position and the current name are globals that outlive a test, so they
  // are put back here.
  void TearDown() override {
    ScoreTable.Clear();
    ScoreScroll = 0;
    CurrentPlayerName = "The Ninja with no Name!";
    ResetInputState();
  }
};
}  // namespace

TEST_F(TitleTableTest, RowsKeepTheCurrentPlayerInView) {
  struct Case {
    const char* what;
    int players, scroll, currentRank;  // rank 0: not in the table
    std::vector<int> shown;
  };
  // With 15 players, scroll 5 and current rank 2, rank 2 takes the first slot and ranks 6 to 14
  // fill the other nine. At scroll 6 only ranks 7 to 15 are left, so nine rows come back.
  const Case cases[] = {
      {"short table", 5, 0, 3, Range(1, 5)},
      {"current further down takes the tenth slot", 15, 0, 12, Join(Range(1, 9), {12})},
      {"current in the tenth slot himself", 15, 0, 10, Range(1, 10)},
      {"current scrolled past is pinned first", 15, 5, 2, Join({2}, Range(6, 14))},
      {"scrolled to the end", 15, 6, 15, Range(7, 15)},
      {"current below a scrolled window", 30, 4, 25, Join(Range(5, 13), {25})},
      {"current not in the table leaves the tenth slot empty", 15, 0, 0, Join(Range(1, 9), {0})},
  };
  for (const Case& c : cases) {
    MakeTable(c.players);
    ScoreScroll = c.scroll;
    // Upper case here, mixed case in the table: the current row is found only if names are matched
    // without regard to case.
    CurrentPlayerName = c.currentRank ? "PLAYER" + std::to_string(c.currentRank) : "Nobody";
    const std::vector<TTitleRow> rows = WalkTitleTable();
    EXPECT_EQ(ShownNumbers(rows), c.shown) << c.what;

    // Rows stay 50 apart, pinned or not: the first at 315, the tenth at 765. An empty slot must
    // not be marked as current.
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].Y, 315 + 50 * static_cast<int>(i)) << c.what;
      const bool showsCurrent = rows[i].Shown && rows[i].Number == c.currentRank;
      EXPECT_EQ(rows[i].Current, showsCurrent) << c.what << ", row " << i;
      if (rows[i].Shown) {
        EXPECT_EQ(rows[i].Shown->PlayerName, PlayerName(rows[i].Number)) << c.what;
      }
    }
  }
}

TEST_F(TitleTableTest, TheTenthSlotStillBelongsToItsOwnPlayer) {
  MakeTable(15);
  CurrentPlayerName = PlayerName(12);
  const std::vector<TTitleRow> rows = WalkTitleTable();
  ASSERT_EQ(rows.size(), 10u);
  // The scroll is 0, so the tenth slot is rank 10's own place, though rank 12 is shown in it.
  EXPECT_EQ(rows[9].Slot->PlayerName, PlayerName(10)) << "hover and click go to the hidden row";
  EXPECT_EQ(rows[9].Shown->PlayerName, PlayerName(12));
}

TEST_F(TitleTableTest, KeysMoveOneRowPerFrameWithinTheTable) {
  MakeTable(12);  // three rows below the first nine
  ScoreScroll = 0;
  InjectKeyEvent(KEY_UP, true);
  ScrollTitleTableByKeys();
  EXPECT_EQ(ScoreScroll, 0) << "already at the top";

  InjectKeyEvent(KEY_DOWN, true);
  InjectKeyEvent(KEY_PAGEDOWN, true);
  ScrollTitleTableByKeys();
  EXPECT_EQ(ScoreScroll, 1) << "one row a frame, however many keys";
  // Each pass lets go and presses again, since a key that stays down counts once. Two passes take
  // the scroll from 1 to 3; the other three push against the end, 12 players less nine rows.
  for (int frame = 0; frame < 5; ++frame) {
    InjectKeyEvent(KEY_DOWN, false);
    InjectKeyEvent(KEY_DOWN, true);
    ScrollTitleTableByKeys();
  }
  EXPECT_EQ(ScoreScroll, 3) << "stops with the last player in the ninth row";

  InjectKeyEvent(KEY_PAGEUP, true);
  ScrollTitleTableByKeys();
  EXPECT_EQ(ScoreScroll, 2);
  ScrollTitleTableByKeys();
  EXPECT_EQ(ScoreScroll, 2) << "a held key is one press";
}

TEST_F(TitleTableTest, WheelPositionScrollsEveryFrameUntilTurnedBack) {
  MakeTable(20);
  ScoreScroll = 5;
  // The wheel keeps a position: at 1 every call moves up one row, from 5 to 0 in five calls, and
  // the last two stay at 0.
  InjectMouseWheel(1);
  std::vector<int> seen;
  for (int frame = 0; frame < 7; ++frame) {
    ScrollTitleTableByKeys();
    seen.push_back(ScoreScroll);
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0, 0, 0}));

  InjectMouseWheel(-2);  // position -1
  ScrollTitleTableByKeys();
  ScrollTitleTableByKeys();
  EXPECT_EQ(ScoreScroll, 2);
  ClearMouseState();
  ScrollTitleTableByKeys();
  EXPECT_EQ(ScoreScroll, 2) << "clearing the mouse state stops the wheel";
}

TEST_F(TitleTableTest, NineOrFewerPlayersCannotScroll) {
  for (int players : {0, 1, 9}) {
    MakeTable(players);
    ScoreScroll = 0;
    InjectKeyEvent(KEY_DOWN, true);
    InjectMouseWheel(-1);
    ScrollTitleTableByKeys();
    EXPECT_EQ(ScoreScroll, 0) << players << " players";
    // Lets go of the key, so that the next table size gets a fresh press.
    ResetInputState();
  }
}

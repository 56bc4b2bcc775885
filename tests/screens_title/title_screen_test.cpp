// One frame of the title screen at a time: outlines, the player box, picking a
// row, the scroll buttons and the buttons to the other screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "display/letterbox.h"
#include "game/globals.h"
#include "game/players/score_table.h"
#include "game/screens/name_entry.h"
#include "game/screens/title.h"
#include "platform/pixmap.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "text/draw_text.h"
#include "support/artefact.h"
#include "title_fixture.h"

class TitleScreenTest : public TitleTest {
 protected:
  // Players ranked by score; the first is the current one.
  void Players(int count) {
    for (int rank = 1; rank <= count; ++rank) WritePlayer("Player" + std::to_string(rank), 2, 10000 - rank, 0);
    CurrentPlayerName = "Player1";
    LoadScoreTable();
  }
  void Frame() { DrawTitleScreen(0, intro, whipPlayed, pulse, pulsePhase, nameEntry); }
  void HeldFrames(int frames, float x, float y) {
    InjectMouseMove(x, y);
    InjectMouseButton(1, true);
    for (int i = 0; i < frames; ++i) Frame();
    InjectMouseButton(1, false);
  }

  Ref<TCountDown> intro = TCountDown::Create(0.5f);
  Ref<TCountDown> pulse = TCountDown::Create(1.0f);
  int whipPlayed = 0, pulsePhase = 0, nameEntry = 0;
  std::string typed = "Ninja";
};

namespace {
bool Lit(const Ref<TPixmap>& frame, int x, int y) { return (frame->ReadPixel(x, y) & 0xFFFFFF) != 0; }
}  // namespace

TEST_F(TitleScreenTest, OutlinesIncludeTheirLastPixels) {
  for (int corners = 0; corners < 2; ++corners) {
    SetClearColor(0, 0, 0);
    ClearScreen();
    SetColor(255, 255, 255);
    if (corners)
      DrawRectOutlineCorners(100, 100, 120, 110);
    else
      DrawRectOutline(100, 100, 20, 10);
    const Ref<TPixmap> frame = ReadFramePixels();
    ASSERT_TRUE(frame);
    for (auto [x, y] : {std::pair{100, 100}, {120, 100}, {100, 110}, {120, 110}, {110, 100}, {120, 105}})
      EXPECT_TRUE(Lit(frame, x, y)) << x << "," << y << (corners ? " corners" : " size");
    for (auto [x, y] : {std::pair{110, 105}, {121, 110}, {120, 111}, {99, 100}})
      EXPECT_FALSE(Lit(frame, x, y)) << x << "," << y << (corners ? " corners" : " size");
  }
}

TEST_F(TitleScreenTest, HoldingThePlayerBoxOpensTheNameEntry) {
  Players(2);
  InjectMouseMove(840, 180);
  Frame();
  EXPECT_EQ(nameEntry, 0) << "hovering alone";
  const int w = SmallFont->GetTxtWidth(CurrentPlayerName);
  HeldFrames(1, 825.0f - w / 2.0f + w + 30, 210);  // the box's far corner
  EXPECT_EQ(nameEntry, 1);
}

TEST_F(TitleScreenTest, HoldingAnotherPlayersRowSwitchesOnce) {
  Players(3);
  const Ref<TScoreEntry> second = ScoreTable.ValueAtIndex(1);
  InjectMouseMove(600, 390);  // the second row
  InjectMouseButton(1, true);
  Frame();
  EXPECT_EQ(CurrentPlayerName, "Player2");
  EXPECT_EQ(CurrentEntry, second);
  EXPECT_EQ(ReadSaved("Last.ini"), "Player2\r\n");

  std::filesystem::remove(folder / "Last.ini");
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(std::filesystem::exists(folder / "Last.ini")) << "the held button picks only once";
}

TEST_F(TitleScreenTest, RowsIgnoreTheMouseWhileANameIsTyped) {
  Players(3);
  nameEntry = 1;
  HeldFrames(3, 600, 390);
  EXPECT_EQ(CurrentPlayerName, "Player1");
}

TEST_F(TitleScreenTest, ScrollButtons) {
  Players(12);
  HeldFrames(6, 1560, 800);
  EXPECT_EQ(ScoreScroll, 3) << "down repeats while held, as far as the table goes";

  HeldFrames(3, 1560, 350);
  EXPECT_EQ(ScoreScroll, 2) << "up takes one click per row";

  nameEntry = 1;
  HeldFrames(3, 1560, 800);
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  InjectMouseMove(1560, 350);
  Frame();
  EXPECT_EQ(ScoreScroll, 2) << "both buttons rest while a name is typed";
}

TEST_F(TitleScreenTest, ACreditsClickRunsTheCreditsUntilEsc) {
  Players(1);
  Press(200, KEY_ESCAPE);
  InjectMouseMove(50, 1000);
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  Frame();
  EXPECT_GT(Elapsed(), 1500) << "the credits ran their fade";
  EXPECT_LT(Elapsed(), 5000);
}

TEST_F(TitleScreenTest, AClickElsewhereIsNotKeptForTheButtons) {
  Players(1);
  InjectMouseMove(1000, 20);
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  Frame();
  // Onto the buttons without clicking: neither screen may open.
  for (auto [x, y] : {std::pair{50.0f, 1000.0f}, {50.0f, 950.0f}}) {
    InjectMouseMove(x, y);
    EXPECT_NO_THROW(Frame()) << x << "," << y;
  }
  EXPECT_LT(Elapsed(), 1000);
}

// The current player, 12th of 15, takes the tenth slot with his highlight.
TEST_F(TitleScreenTest, TheCurrentPlayerFurtherDownIsHighlightedInTheLastSlot) {
  Players(15);
  CurrentPlayerName = "Player12";
  LoadScoreTable();
  intro->TimeLeft = 0;  // the panel in place
  Frame();
  const Ref<TPixmap> frame = ReadFramePixels();
  ASSERT_TRUE(frame);
  SaveArtefact(frame, "title_screen");

  auto bluish = [&](int y) {
    const uint32_t c = frame->ReadPixel(1492, y);
    return static_cast<int>(c & 0xFF) - static_cast<int>(c >> 16 & 0xFF) > 20;
  };
  EXPECT_TRUE(bluish(800)) << "tenth slot";
  for (int slot = 0; slot < 9; ++slot) EXPECT_FALSE(bluish(350 + 50 * slot)) << "slot " << slot + 1;

  nameEntry = 1;
  Frame();
  DrawNameEntry(typed);
  SaveArtefact(ReadFramePixels(), "title_name_entry");
}

// A click that changes the player counts for the rows after it in the same
// frame: scrolled so that Player12 stands in the seventh slot, a click on
// Player7 in the second slot leaves Player12 unmarked, and the last slot shows
// the new current player, who has no row of his own in that walk.
TEST_F(TitleScreenTest, RowsAfterAClickedRowAreTestedAgainstTheNewPlayer) {
  Players(15);
  ScoreScroll = 5;
  intro->TimeLeft = 0;
  // Blue over red at the right end of each slot, against a frame without any
  // highlight (the current player in no row).
  auto blueness = [](const Ref<TPixmap>& frame, int slot) {
    const uint32_t c = frame->ReadPixel(1492, 350 + 50 * slot);
    return static_cast<int>(c & 0xFF) - static_cast<int>(c >> 16 & 0xFF);
  };
  CurrentPlayerName = "Nobody";
  Frame();
  const Ref<TPixmap> plain = ReadFramePixels();
  ASSERT_TRUE(plain);
  auto blueSlots = [&](const Ref<TPixmap>& frame) {
    std::vector<int> slots;
    for (int slot = 0; slot < 10; ++slot)
      if (blueness(frame, slot) - blueness(plain, slot) > 15) slots.push_back(slot + 1);
    return slots;
  };

  CurrentPlayerName = "Player12";  // the seventh slot
  LoadScoreTable();
  InjectMouseMove(600, 390);  // the second slot: Player7
  InjectMouseButton(1, true);
  Frame();
  ASSERT_EQ(CurrentPlayerName, "Player7");
  const Ref<TPixmap> click = ReadFramePixels();
  SaveArtefact(click, "title_click_frame");
  EXPECT_EQ(blueSlots(click), std::vector<int>{10});

  InjectMouseButton(1, false);
  InjectMouseMove(1000, 20);
  Frame();
  EXPECT_EQ(blueSlots(ReadFramePixels()), std::vector<int>{2}) << "the frame after";
}

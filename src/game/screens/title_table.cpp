// The high-score table of the title screen, its scrolling and its scroll bar.
#include <vector>

#include "display/letterbox.h"
#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/score_entry.h"
#include "game/screens/hud.h"
#include "game/screens/title.h"
#include "game/screens/title_steps.h"
#include "game/shared.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/strings.h"
#include "text/draw_text.h"

namespace {
// Each row adds kRowStep before it is placed, so the first one stands at y 315 and the tenth at
// 765; an eleventh would be at 815, past kLastRowY, which ends the walk. kVisibleRows has to agree
// with these three numbers, because it finds the tenth slot by its entry number.
constexpr int kFirstRowY = 265;
constexpr int kRowStep = 50;
constexpr int kLastRowY = 808;
constexpr int kVisibleRows = 10;

int TableCount() { return ScoreTable.Count(); }
// Scrolling ends with nine entries left, which leaves one of the ten slots for a current player
// pinned from further up. With 12 entries the last step is allowed at ScoreScroll 2 (11 < 12), so
// the scroll stops at 3.
bool CanScrollDown() { return ScoreScroll + 9 < TableCount(); }

void DrawCurrentRowHighlight(int o, int y) {
  SetAlpha(0.5f);
  SetColor(196, 221, 255);
  DrawRect(static_cast<float>(o + 181), static_cast<float>(y + 8), 1317, 50);
  SetColor(255, 255, 255);
  DrawRectOutline(o + 181, y + 8, 1317, 50);
  SetAlpha(1);
}

void DrawHoverHighlight(int o, int y) {
  SetAlpha(0.5f);
  SetColor(255, 255, 64);
  DrawRect(static_cast<float>(o + 181), static_cast<float>(y + 8), 1317, 50);
  DrawRectOutline(o + 181, y + 8, 1317, 50);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

void DrawRowTexts(int o, int y, int number, const TScoreEntry& e) {
  SetScaledScale(1, 1);
  const auto fy = static_cast<float>(y);
  SmallFont->DrawText(ZeroPad(number, 2) + ": " + e.PlayerName, static_cast<float>(o + 185), fy, 1);
  SmallFont->DrawText(ZeroPad(e.Level, 2), static_cast<float>(o + 895), fy, 1);
  SmallFont->DrawText(FormatScore(ZeroPad(e.Score, 7)), static_cast<float>(o + 1265), fy, 1);
  SetColor(255, 255, 255);
}

// The last slot shows the current player when his own row lies further down;
// hover and click there still belong to the slot's own entry.
void ShowCurrentPlayerInstead(TTitleRow& row) {
  // Both fields are cleared first, so a current player without an entry in the table leaves Shown
  // null and the slot gets no text. When several entries match the name, the first one wins.
  row.Shown = nullptr;
  row.Current = false;
  int k = 0;
  for (const Ref<TScoreEntry>& e : ScoreTable) {
    ++k;
    if (!SameNameIgnoringCase(e->PlayerName, CurrentPlayerName)) continue;
    row.Shown = e;
    row.Number = k;
    row.Current = true;
    return;
  }
}

void PickPlayer(const Ref<TScoreEntry>& e) {
  CurrentPlayerName = e->PlayerName;
  CurrentEntry = e;
  SaveLastPlayer();
  PlaySound(WhipSound);
}
}  // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return StringToUpper(a) == StringToUpper(b);
}

TTitleCursor TitleCursor() {
  return {static_cast<int>(LetterboxCursorX()), static_cast<int>(LetterboxCursorY())};
}

// Lays out the slots and calls both steps for each: beforeTexts sees the slot's own entry, texts
// sees the row after a possible swap to the current player. Either step may be empty. The returned
// rows contain the swap too.
std::vector<TTitleRow> WalkTitleTable(const TTitleRowStep& beforeTexts, const TTitleRowStep& texts) {
  std::vector<TTitleRow> rows;
  int y = kFirstRowY;
  int n = 0;
  bool currentShown = false;
  for (const Ref<TScoreEntry>& e : ScoreTable) {
    ++n;
    const bool isCurrent = SameNameIgnoringCase(e->PlayerName, CurrentPlayerName);
    // The current player's entry is kept even above the scroll position and then takes the top
    // slot. With ScoreScroll 5 and the player at number 2, the slots show 2 and then 6 to 14.
    if (n <= ScoreScroll && !isCurrent) continue;
    y += kRowStep;
    if (y > kLastRowY) break;
    TTitleRow row{e, y, e, n, isCurrent};
    currentShown = currentShown || isCurrent;
    if (beforeTexts) beforeTexts(row);
    // If he has not come up by the tenth slot, his entry is shown there. With ScoreScroll 5 and
    // the player at number 40, Shown and Number go to 40 while Slot stays at entry 15.
    if (n == ScoreScroll + kVisibleRows && !currentShown) {
      ShowCurrentPlayerInstead(row);
      currentShown = true;
    }
    if (texts) texts(row);
    rows.push_back(row);
  }
  return rows;
}

void DrawTitleTable(int o, int nameEntry, const TTitleCursor& cursor) {
  SetColor(255, 255, 255);
  const auto highlightAndClick = [&](const TTitleRow& row) {
    SetAlpha(1);
    SetColor(255, 255, 255);
    SetScale(1, 1);
    if (row.Current) DrawCurrentRowHighlight(o, row.Y);
    // Hover and clicks are off while nameEntry is nonzero. The hit area reaches 30 units further
    // out on both sides than the highlight drawn for it.
    if (nameEntry == 0 && PointInRect(cursor.x, cursor.y, o + 151, row.Y + 8, 1377, 50)) {
      DrawHoverHighlight(o, row.Y);
      // The button is tested as held, so the name comparison keeps a long press from saving and
      // playing the sound again on later frames.
      if (IsMouseButtonDown(1) && row.Slot->PlayerName != CurrentPlayerName) PickPlayer(row.Slot);
    }
  };
  const auto drawTexts = [&](const TTitleRow& row) {
    // A swapped-in player was not yet marked when highlightAndClick ran, so his highlight is drawn
    // here, under his text.
    if (row.Current && row.Shown != row.Slot) {
      SetScale(1, 1);
      DrawCurrentRowHighlight(o, row.Y);
    }
    if (row.Shown) DrawRowTexts(o, row.Y, row.Number, *row.Shown);
  };
  WalkTitleTable(highlightAndClick, drawTexts);
  SetColor(255, 255, 255);
}

void ScrollTitleTableByKeys() {
  const int wheel = MouseWheelPosition();
  // Every press is read each frame, so none is left over for a later one.
  const int up = WasKeyPressed(KEY_UP) + WasKeyPressed(KEY_PAGEUP);
  const int down = WasKeyPressed(KEY_DOWN) + WasKeyPressed(KEY_PAGEDOWN);
  if ((wheel > 0 || up > 0) && ScoreScroll > 0) ScoreScroll -= 1;
  if ((wheel < 0 || down > 0) && CanScrollDown()) ScoreScroll += 1;
}

void DrawTitleScrollButtons(const TTitleCursor& cursor) {
  float alpha;
  if (PointInRect(cursor.x, cursor.y, 1533, 775, 64, 64)) {
    if (IsMouseButtonDown(1) && CanScrollDown()) ScoreScroll += 1;
    // Asked again after the click, so the arrow dims on the same frame that reaches the end.
    alpha = CanScrollDown() ? 1.0f : 0.5f;
  } else {
    alpha = CanScrollDown() ? 0.5f : 0.2f;
  }
  SetAlpha(alpha);
  SetScaledScale(1, 1);
  DrawImage(DownArrowImage, 1570, 812);

  if (PointInRect(cursor.x, cursor.y, 1533, 325, 64, 64)) {
    if (WasMouseButtonPressed(1) && ScoreScroll > 0) ScoreScroll -= 1;
    alpha = ScoreScroll > 0 ? 1.0f : 0.5f;
  } else {
    alpha = ScoreScroll > 0 ? 0.5f : 0.2f;
  }
  SetAlpha(alpha);
  // The negative height turns the down arrow upside down to serve as the up arrow.
  SetScaledScale(1, -1);
  DrawImage(DownArrowImage, 1570, 362);
  SetScale(1, 1);
  SetAlpha(1);
}

void DrawTitleScrollBar() {
  SetScale(1, 1);
  SetAlpha(0.2f);
  DrawRect(1554, 405, 30, 356);
  SetAlpha(0.3f);
  DrawRectOutline(1554, 405, 30, 356);
  const int count = TableCount();
  // An empty table (an unreadable save folder) shows the whole track as the thumb.
  int top = 405;
  int height = 356;
  // The guard also prevents a division by zero. With 20 entries and ScoreScroll 4, top is 405 +
  // 1424 / 20 = 476 and the height is 45 percent of 356, cut to 160. Nine entries or fewer fill
  // the track.
  if (count > 0) {
    top = 405 + ScoreScroll * 356 / count;
    height = static_cast<int>(356 * ClampFloat(9.0f / static_cast<float>(count), 0.01f, 1.0f));
  }
  DrawRect(1554, static_cast<float>(top), 30, static_cast<float>(height));
  SetAlpha(1);
  SetScaledScale(1, 1);
}

#pragma once
// The pieces of the title screen, shared only between the title's files.
#include <functional>
#include <string>
#include <vector>

#include "game/players/score_entry.h"
#include "platform/object.h"

// The cursor in whole field units, as the hit tests take it.
struct TTitleCursor {
  int x = 0;
  int y = 0;
};
TTitleCursor TitleCursor();

// One slot of the table: the entry whose place it is (hover and click), and
// the entry shown there with its number (the current player may take the
// last slot); Current marks the current player's highlight.
struct TTitleRow {
  Ref<TScoreEntry> Slot;
  int Y = 0;
  Ref<TScoreEntry> Shown;
  int Number = 0;
  bool Current = false;
};
// Up to ten rows of ScoreTable from ScoreScroll on, the current player's row
// pinned in view, so that he is always among them when he is in the table.
// Each row is worked out against CurrentPlayerName as the walk reaches it, so
// a click that changes the player counts for the rows after it in the same
// frame: beforeTexts runs for a row before the last slot may be given to the
// current player, texts after. Returns the rows walked.
using TTitleRowStep = std::function<void(const TTitleRow&)>;
std::vector<TTitleRow> WalkTitleTable(const TTitleRowStep& beforeTexts = {}, const TTitleRowStep& texts = {});

// Draws those rows with their highlights; a held click on another player's
// row makes him the current player.
void DrawTitleTable(int panelOffset, int nameEntry, const TTitleCursor& cursor);
// Wheel and arrow keys, one row per frame each way.
void ScrollTitleTableByKeys();
// The up and down buttons beside the table (not while a name is typed).
void DrawTitleScrollButtons(const TTitleCursor& cursor);
void DrawTitleScrollBar();

bool SameNameIgnoringCase(const std::string& a, const std::string& b);

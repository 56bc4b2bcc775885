#pragma once
// The title loop: title screen with the player box and the high-score table,
// name entry, and the way into the intro story, the credits and the levels.
#include <string>

#include "game/effects/countdown.h"
#include "platform/object.h"

// Runs title passes until the player quits. The program ends from inside on
// Esc while browsing or on a quit request; returns only when Esc is found
// pressed as a game returns.
int TitleLoop();

// One frame of the title screen with its mouse and keyboard handling. May set
// nameEntry to 1, change the current player, run the story or the credits.
void DrawTitleScreen(int panelOffset, const Ref<TCountDown>& introCountDown, int& whipPlayed,
                     const Ref<TCountDown>& pulseCountDown, int& pulsePhase, int& nameEntry);

// Rectangle outlines as four lines (top, bottom, left, right), last pixels
// included, in the current colour and alpha.
void DrawRectOutline(int x, int y, int w, int h);
void DrawRectOutlineCorners(int x1, int y1, int x2, int y2);

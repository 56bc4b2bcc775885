// One frame of the title screen.
#include "display/letterbox.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/players/score_entry.h"
#include "game/screens/credits.h"
#include "game/screens/story.h"
#include "game/screens/title.h"
#include "game/screens/title_steps.h"
#include "game/shared.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "text/draw_text.h"

namespace {
// The offset o is 0 at rest and negative while the panel is off to the left. The grey colour and
// half alpha set here stay in force for the fill of the player box, drawn next.
void DrawPanel(int o) {
  SetColor(0, 0, 0);
  SetScale(1, 1);
  DrawRectOutlineCorners(o + 150, 250, o + 1530, 850);
  SetAlpha(0.5f);
  SetColor(128, 128, 128);
  // One unit inside the outline on each side: 151 to 1529 within 150 to 1530.
  DrawRect(static_cast<float>(o + 151), 251, 1378, 598);
}

// A held left button on the box opens the name entry.
void DrawPlayerBox(const TTitleCursor& cursor, int& nameEntry) {
  const int w = SmallFont->GetTxtWidth(CurrentPlayerName);
  // The box is the name plus 15 on each side, centred on 840: a name 100 wide gives 775 to 905.
  DrawRect(825.0f - static_cast<float>(w) / 2.0f, 150, static_cast<float>(w + 30), 60);
  const int x = static_cast<int>(825.0 - w / 2.0);
  if (PointInRect(cursor.x, cursor.y, x, 150, w + 30, 60)) {
    SetAlpha(1);
    if (IsMouseButtonDown(1)) nameEntry = 1;
  }
  SetColor(255, 255, 255);
  DrawRectOutline(x, 150, w + 30, 60);
}

// The column heads move with the panel; the rest stays in place.
void DrawFixedTexts(int o) {
  SetAlpha(1);
  SetScaledScale(1, 1);
  SmallFont->DrawCenteredText("\"" + CurrentPlayerName + "\"", 840, 150, 1);
  BigFont->DrawText("Kagerou", 460, 5, 1);
  DrawImage(LogoImage, 1300, 885);
  SetScaledScale(1.2f, 1.2f);
  SmallFont->DrawText("Name", static_cast<float>(o + 195), 250, 1);
  SmallFont->DrawText("Level", static_cast<float>(o + 860), 250, 1);
  SmallFont->DrawText("High Score", static_cast<float>(o + 1200), 250, 1);
  SetScaledScale(0.5f, 0.5f);
  SmallFont->DrawText(VersionText, 1580, 1020, 1);
  SetScaledScale(1, 1);
}

void DrawPulseText(const Ref<TCountDown>& pulse, int& phase) {
  // The caller counts the pulse down; at zero the direction turns, so the alpha goes from 0.3 to
  // 1.0 and back.
  if (pulse->TimeLeft == 0) {
    phase = 1 - phase;
    pulse->Reset();
  }
  const double alpha = phase == 0 ? 0.3 + pulse->Percentage2(0.7) : 0.3 + pulse->Percentage(0.7);
  SetAlpha(static_cast<float>(alpha));
  SetScaledScale(1, 1);
  BigFont->DrawText("Press Enter to Begin", 300, 875, 1);
}

void IntroButton(const TTitleCursor& cursor) {
  if (PointInRect(cursor.x, cursor.y, 0, 930, 150, 50)) {
    SetAlpha(1);
    // The whole story runs inside this call, and the 1 asks for the title music again afterwards.
    if (WasMouseButtonPressed(1)) ShowIntroStory(1);
  } else {
    SetAlpha(0.5f);
  }
  // Before the first game the story is still to come.
  if (CurrentEntry && CurrentEntry->Level != 0) SmallFont->DrawText("Intro", 5, 930, 1);
}

void CreditsButton(const TTitleCursor& cursor) {
  // Read every frame, so a click elsewhere is not kept for later.
  const int clicked = WasMouseButtonPressed(1);
  const bool over = PointInRect(cursor.x, cursor.y, 0, 980, 150, 100) != 0;
  SetAlpha(over ? 1.0f : 0.5f);
  SmallFont->DrawText("Credits", 5, 980, 1);
  SetAlpha(1);
  if (clicked && over) ShowCredits();
}
}  // namespace

void DrawTitleScreen(int panelOffset, const Ref<TCountDown>& introCountDown, int& whipPlayed,
                     const Ref<TCountDown>& pulseCountDown, int& pulsePhase, int& nameEntry) {
  // Read once, so the box, table and buttons are all tested against the same point.
  const TTitleCursor cursor = TitleCursor();
  ClearLetterboxScreen();
  SetScaledScale(1, 1);
  DrawImage(DojoBackImage, 0, 0);
  DrawPanel(panelOffset);
  DrawPlayerBox(cursor, nameEntry);
  spark::DrawSparks(0);
  DrawFixedTexts(panelOffset);
  DrawTitleTable(panelOffset, nameEntry, cursor);

  ScrollTitleTableByKeys();
  if (nameEntry == 0) DrawTitleScrollButtons(cursor);

  // The intro countdown starts at 500, so the whip sounds as soon as it has moved, once per visit.
  if (introCountDown->TimeLeft < 500 && whipPlayed == 0) {
    PlaySound(WhipSound);
    whipPlayed = 1;
  }
  DrawPulseText(pulseCountDown, pulsePhase);
  SetColor(255, 255, 255);
  DrawTitleScrollBar();
  // IntroButton has to come first, since CreditsButton reads the click wherever the cursor is.
  IntroButton(cursor);
  CreditsButton(cursor);
}

// The game's top-level menu: one pass per visit of the title screen.
#include <string>

#include "game/effects/countdown.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/level_loop.h"
#include "game/players/last_player.h"
#include "game/players/score_entry.h"
#include "game/players/score_table.h"
#include "game/screens/name_entry.h"
#include "game/screens/story.h"
#include "game/screens/title.h"
#include "game/screens/title_music.h"
#include "game/screens/title_steps.h"
#include "game/startup_shared.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
// At offset -1600 the panel's right edge, 1530, lies at -70, just out of view.
constexpr double kPanelTravel = 1600.0;

// State of one visit to the title screen, made afresh each time so the panel slides in and the
// whip sounds again.
struct TTitlePass {
  Ref<TCountDown> Intro = TCountDown::Create(0.5f);
  Ref<TCountDown> Pulse = TCountDown::Create(1.0f);
  int WhipPlayed = 0;
  int PulsePhase = 0;
  int NameEntry = 0;
  std::string TypedName;
};

void AcceptTypedName(TTitlePass& pass) {
  CurrentPlayerName = pass.TypedName;
  SaveLastPlayer();
  LoadScoreTable();
  // An unknown name gets a new entry. It is saved before the table is loaded again, so that load
  // can already find it.
  if (!CurrentEntry || !SameNameIgnoringCase(CurrentEntry->PlayerName, CurrentPlayerName))
    CurrentEntry = TScoreEntry::Create(CurrentPlayerName, 0, 0);
  CurrentEntry->SaveScore();
  LoadScoreTable();
  pass.TypedName.clear();
  pass.NameEntry = 0;
  // Without this the Enter that accepted the name could also end the browsing loop, and a leftover
  // click could open the panel again.
  ClearKeyQueue();
  ClearMouseState();
}

void CancelNameEntry(TTitlePass& pass) {
  pass.NameEntry = 0;
  pass.TypedName.clear();
  ClearKeyQueue();
  ClearMouseState();
}

// Esc closes an open name entry; Esc while browsing, or a quit request in any
// state, ends the program.
void HandleEscAndQuit(TTitlePass& pass) {
  const int esc = WasKeyPressed(KEY_ESCAPE);
  const int quit = QuitRequested();
  if (!esc && !quit) return;
  // A quit request wins over an open panel.
  if (pass.NameEntry == 1 && !quit) {
    CancelNameEntry(pass);
    return;
  }
  CloseGraphicsMode();
  EndProgram();
}

void DrawPassFrame(TTitlePass& pass, int panelOffset) {
  DrawTitleScreen(panelOffset, pass.Intro, pass.WhipPlayed, pass.Pulse, pass.PulsePhase, pass.NameEntry);
}

// Browsing and name entry, until Enter is pressed with the panel closed.
void BrowseUntilEnter(TTitlePass& pass) {
  do {
    pass.Intro->CountDown();
    pass.Pulse->CountDown();
    DrawPassFrame(pass, static_cast<int>(-kPanelTravel + pass.Intro->Percentage2(kPanelTravel)));
    if (pass.NameEntry == 1) {
      DrawNameEntry(pass.TypedName);
      if (IsKeyDown(KEY_ENTER)) AcceptTypedName(pass);
    }
    PaceFrame();
    HandleEscAndQuit(pass);
  } while (!(pass.NameEntry == 0 && WasKeyPressed(KEY_ENTER)));
}

// The panel leaves to the left while the title music fades with it.
void SlideOut(TTitlePass& pass) {
  ClearKeyQueue();
  PlaySound(WhipSound);
  // Leaving takes half as long as arriving: 250 against the 500 of the 0.5 second countdown.
  pass.Intro->Time = 250;
  pass.Intro->Reset();
  while (pass.Intro->TimeLeft > 0) {
    pass.Intro->CountDown();
    pass.Pulse->CountDown();
    DrawPassFrame(pass, static_cast<int>(-kPanelTravel + pass.Intro->Percentage(kPanelTravel)));
    if (TitleMusicChannel) TitleMusicChannel->SetVolume(static_cast<float>(pass.Intro->Percentage(1)));
    PaceFrame();
  }
  // The fade left the channel at zero volume, so it is put back before the stop.
  if (TitleMusicChannel) TitleMusicChannel->SetVolume(1);
  StopTitleMusic();
}

void StartGame() {
  // Both scores start out equal, so no points are left for the counter to catch up on.
  ShownScore = CurrentEntry->Score;
  RunScore = ShownScore;
  ShurikensHeld = CurrentEntry->Shurikens;
  // A player without score or level sees the story first. Level 1 is saved straight after it, so
  // the story isn't forced on him next time.
  if (CurrentEntry->Score == 0 && CurrentEntry->Level == 0) {
    ShowIntroStory(0);
    CurrentEntry->Level = 1;
    CurrentEntry->SaveScore();
  }
  PlayLevels(CurrentEntry->Level);
}

void RunTitlePass() {
  SparkList.Clear();
  ClearKeyQueue();
  StartTitleMusicIfSilent();
  TTitlePass pass;
  LoadScoreTable();
  // StartGame reads CurrentEntry without a test, so it must exist by now.
  if (!CurrentEntry) CurrentEntry = TScoreEntry::Create(CurrentPlayerName, 0, 0);
  BrowseUntilEnter(pass);
  SlideOut(pass);
  StartGame();
}
}  // namespace

int TitleLoop() {
  while (!WasKeyPressed(KEY_ESCAPE)) RunTitlePass();
  return 0;
}

/*
 * Brings the game up step by step, hands over to the title loop and then ends the process. The
 * steps lean on one another: the opened window gives the screen size, that gives ImageScale, and
 * pictures are shrunk by it as they load from the archive behind the "pak::" paths. The loading
 * picture covers the long load, faded in before it and out after it. A missing or damaged archive
 * ends the program with a message.
 */
#include "game/startup.h"

#include <algorithm>

#include "archive/pak.h"
#include "archive/pak_keys.h"
#include "display/letterbox.h"
#include "game/effects/frame_pacing.h"
#include "game/effects/frame_time.h"
#include "game/effects/game_clock.h"
#include "game/globals.h"
#include "game/ninjas/ninja_shape.h"
#include "game/screens/title.h"
#include "game/startup_graphics.h"
#include "game/startup_player.h"
#include "game/startup_resources.h"
#include "game/startup_shared.h"
#include "physics/chipmunk.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {
constexpr double kFieldWidth = 1680.0;
constexpr double kFieldHeight = 1050.0;
constexpr float kLoadingFadeSeconds = 0.5f;

void InitModules() {
  InitAudio();
  InitLetterbox();
}

void SetScales() {
  ScreenScaleX = ScreenWidth / kFieldWidth;
  ScreenScaleY = ScreenHeight / kFieldHeight;
  // The smaller ratio wins, so the whole field fits: 1280 by 1024 gives 0.76 across and 0.98 down,
  // hence 0.76, and pictures loaded later shrink to that.
  ImageScale = std::min(ScreenScaleX, ScreenScaleY);
  SetupLetterbox(static_cast<float>(kFieldWidth), static_cast<float>(kFieldHeight), 3);
  SetBlendMode(ALPHABLEND);
}

void OpenArchive() {
  PakStreamFactory = std::make_shared<PakStream>();  // every "pak::" path now reaches it
  PakArchive = std::make_shared<TPakGlobal>();
  try {
    OpenPak(PakPathPrefix + "Data.Pak", PakDataKey, PakPositionKey);
  } catch (const TStreamReadException&) {
    // Told like a missing archive: someone started from a desktop sees it.
    ShowMessageBox("Data.pak resources are damaged\nPlease Re-install", 1);
    EndProgram();
  }
}
}  // namespace

void GameMain() {
  InitModules();
  ProgramTitle = "Kagerou";
  NinjaOutline.assign(80, CPVect{});
  JingleChannel = AllocateChannel();
  if (JingleChannel) JingleChannel->SetVolume(1);

  if (GetFileKind("data.pak") != 1) {  // a folder of that name is no archive
    ShowMessageBox("Unable to locate Data.pak resources\nPlease Re-install", 1);
    EndProgram();
  }

  PrepareSaveFolder();
  LoadCurrentPlayer();

  OpenGameGraphics();
  SetScales();
  OpenArchive();

  // Must come before the music, which plays on the channel made here, and before
  // LoadGameResources, which fills the arrays sized here.
  CreateGameObjects();
  StartTitleMusic();

  LastFrameStamp = ClockNow() - 17;  // the first PaceFrame does not wait
  LoadingPicture = LoadScaledImage("pak::Extras\\NinjaPicture.png", 2);
  FadePicture(0, 0, LoadingPicture, kLoadingFadeSeconds, 1, nullptr);

  LoadGameResources();

  InitChipmunk();
  BuildNinjaShape();

  FrameTimer = TFrameTime::Create();
  FrameTimer->Tick();

  RunTestLevel();

  FadePicture(0, 0, LoadingPicture, kLoadingFadeSeconds, 0, nullptr);
  ClearLetterboxScreen();
  PaceFrame();
  LoadingPicture = nullptr;

  TitleLoop();
  CloseGraphicsMode();
  EndProgram();
}

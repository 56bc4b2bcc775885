#include "game/startup_shared.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

int QuitRequested() {
  if ((IsKeyDown(KEY_LWIN) || IsKeyDown(KEY_RWIN)) && IsKeyDown(KEY_Q)) return 1;
  // Read only when the keys are not held: reading clears the request.
  return WasCloseRequested() ? 1 : 0;
}

void EndProgramIfQuitRequested() {
  if (!QuitRequested()) return;
  CloseGraphicsMode();
  EndProgram();
}

// Ending the program; kept apart so the core links without graphics and audio.
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/system.h"

#include <cstdlib>

void EndProgram() {
  CloseGraphicsMode();
  ShutdownAudio();
  std::exit(0);
}

#include "game/startup.h"
#include "platform/files.h"
#include "platform/system.h"

int main() {
  // The game names its files relative to its own folder.
  ChangeDirectory(ExecutableDirectory());
  return RunProgram([] { GameMain(); });
}

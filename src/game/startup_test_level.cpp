#include "game/globals.h"
#include "game/level_loop.h"
#include "game/startup.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/strings.h"
#include "platform/system.h"

int RunTestLevel() {
  if (GetFileKind("LEV.TEST") != 1) return 0;  // only a file is the test hook
  std::string line;
  if (Ref<TStream> stream = OpenFileForReading("LEV.TEST")) {
    line = stream->ReadLine();
    stream->Close();
  }
  RemoveFile("LEV.TEST");
  // "LV007.LEV": the number stands in characters 3 to 5.
  const int level = StringToInt(SubstringAt(line, 3, 3));
  CurrentLevel = level;
  PlayLevels(level);
  EndProgram();
}

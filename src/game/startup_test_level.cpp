#include "game/globals.h"
#include "game/level_loop.h"
#include "game/startup.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace {
// Far more than its one line, a level file's name.
constexpr int64_t kLargestTestFile = 64 << 10;

// Only a regular file is the test hook: a folder, a pipe or a device is none.
Ref<TStream> OpenTestFile() { return OpenPlainFileForReading("LEV.TEST", kLargestTestFile); }
}  // namespace

bool HasTestLevelFile() {
  Ref<TStream> stream = OpenTestFile();
  if (stream) stream->Close();
  return stream != nullptr;
}

int RunTestLevel() {
  Ref<TStream> stream = OpenTestFile();
  if (!stream) return 0;
  const std::string line = stream->ReadLine();
  stream->Close();
  RemoveFile("LEV.TEST");
  // "LV007.LEV": the number stands in characters 3 to 5.
  const int level = StringToInt(SubstringAt(line, 3, 3));
  CurrentLevel = level;
  PlayLevels(level);
  EndProgram();
}

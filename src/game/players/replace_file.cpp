#include "game/players/replace_file.h"

#include "platform/files.h"

namespace {
std::function<void()> interruptionForTests;
}

void SetReplaceFileInterruption(std::function<void()> interruption) {
  interruptionForTests = std::move(interruption);
}

bool ReplaceFile(const std::string& path, const std::function<void(TStream&)>& write) {
  // The real name on disk, so "bob" replaces an existing "Bob.NJA".
  const std::string target = ResolveGamePath(path);
  const std::string temporary = target + ".tmp";
  Ref<TStream> stream = OpenFileForWriting(temporary);
  if (!stream) return false;
  int64_t written = 0;
  try {
    write(*stream);
    written = stream->Pos();
    stream->Flush();
    stream->Close();
  } catch (...) {
    stream->Close();
    RemoveFile(temporary);
    throw;
  }
  // A full disk shows only when the buffer is flushed, and the flush does not
  // say so: trust the temporary file only when all of it reached the disk.
  Ref<TStream> check = OpenFileForReading(temporary);
  bool complete = check && check->Size() == written;
  if (check) check->Close();
  if (!complete) {
    RemoveFile(temporary);
    return false;
  }
  if (interruptionForTests) interruptionForTests();
  if (!RenameFile(temporary, target)) {
    RemoveFile(temporary);
    return false;
  }
  return true;
}

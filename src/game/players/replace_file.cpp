/*
 * Replaces a file by way of a temporary one: the callback fills it, its size on disk is compared
 * with the bytes written, and then it is renamed over the target. Failures end in Failed, which
 * removes the temporary file, shows the message and returns false.
 */
#include "game/players/replace_file.h"

#include "archive/pak.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {
std::function<void()> interruptionForTests;

bool Failed(const std::string& path, const std::string& temporary) {
  RemoveFile(temporary);
  ShowMessageBox("Problem: " + std::string(TStreamWriteException().what()) + " (" + StripPakDir(path) + ")", 0);
  return false;
}
}  // namespace

void SetReplaceFileInterruption(std::function<void()> interruption) {
  interruptionForTests = std::move(interruption);
}

bool ReplaceFile(const std::string& path, const std::function<void(TStream&)>& write) {
  // The real name on disk, so "bob" replaces an existing "Bob.NJA".
  const std::string target = ResolveGamePath(path);
  const std::string temporary = target + ".tmp";
  Ref<TStream> stream = OpenFileForWriting(temporary);
  if (!stream) return Failed(path, temporary);
  int64_t written = 0;
  try {
    write(*stream);
    // Taken while the stream is still open, for the size comparison after it is closed.
    written = stream->Pos();
    stream->Flush();
    stream->Close();
  } catch (const TStreamWriteException&) {
    // Lets go of the stream before the file is removed, since Windows normally refuses to delete
    // an open file.
    stream.reset();
    return Failed(path, temporary);
  } catch (...) {
    stream.reset();
    RemoveFile(temporary);
    throw;
  }
  // Trust the temporary file only when all of it is on the disk.
  Ref<TStream> check = OpenFileForReading(temporary);
  const bool complete = check && check->Size() == written;
  if (check) check->Close();
  if (!complete) return Failed(path, temporary);
  // Stands outside the try block, so an exception from here leaves the finished temporary file
  // behind, as a real stop would.
  if (interruptionForTests) interruptionForTests();
  if (!RenameFile(temporary, target)) return Failed(path, temporary);
  return true;
}

#include "game/players/replace_file.h"

#include "archive/pak.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {
std::function<void()> interruptionForTests;
}  // namespace

void ReportFailedSave(const std::string& path) {
  ShowMessageBox("Problem: " + std::string(TStreamWriteException().what()) + " (" + StripPakDir(path) + ")", 0);
}

void SetReplaceFileInterruption(std::function<void()> interruption) {
  interruptionForTests = std::move(interruption);
}

bool ReplaceFile(const std::string& path, const std::function<void(TStream&)>& write) {
  // Written in memory first: the file on disk is made in one go.
  Ref<TBankStream> content = TBankStream::Create(AllocateBank(0));
  try {
    write(*content);
  } catch (const TStreamWriteException&) {
    ReportFailedSave(path);
    return false;
  }
  const std::string bytes(content->bank->bytes.begin(), content->bank->bytes.end());
  // The real name on disk, so "bob" replaces an existing "Bob.NJA".
  if (!ReplaceFileWhole(ResolveGamePath(path), bytes, interruptionForTests)) {
    ReportFailedSave(path);
    return false;
  }
  return true;
}

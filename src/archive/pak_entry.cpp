// Finding an entry by its resource path and reading it into memory.
#include <cstdint>
#include <string_view>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_scramble.h"
#include "platform/loose_file.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace {

std::string_view BareName(std::string_view path) {
  for (size_t i = path.size(); i > 0; --i)
    if (path[i - 1] == '\\' || path[i - 1] == '/') return path.substr(i);
  return path;
}

// PakFile is lower-cased when the directory is read, so the names compare as they stand.
const TPakEntry* FindEntry(const TPakGlobal& archive, const std::string& path) {
  bool byName = path.find_first_of("\\/") == std::string::npos;
  std::string wanted = StringToLower(path);
  for (const Ref<TPakEntry>& entry : archive.Entries) {
    std::string_view name = entry->PakFile;
    if (byName) name = BareName(name);
    if (name == wanted) return entry.get();
  }
  return nullptr;
}

// Null when the entry's bytes do not all lie inside the archive file.
Ref<TStream> ReadEntry(const TPakGlobal& archive, const TPakEntry& entry) {
  if (entry.PakSize < 0 || entry.PakLocate < 0) return nullptr;
  Ref<TStream> file = OpenPlainFileForReading(archive.PackName, PakFileLimit);
  if (!file) return nullptr;
  if (static_cast<int64_t>(entry.PakLocate) + entry.PakSize > file->Size()) return nullptr;
  file->Seek(entry.PakLocate);
  Ref<TBank> bank = AllocateBank(entry.PakSize);
  int got = bank->Read(*file, 0, entry.PakSize);
  file->Close();
  if (got != entry.PakSize) return nullptr;
  ScramblePakBytes(bank->Buf(), static_cast<size_t>(got), archive.PackKey);
  return TReadOnlyBankStream::Create(bank);
}

}  // namespace

std::string StripPakDir(const std::string& path) { return std::string(BareName(path)); }

Ref<TStream> OpenPakEntry(const TPakGlobal* archive, const std::string& path) {
  if (!UsePakArchive) return OpenLooseFile(path);
  std::string name = path;
  if (!name.empty() && (name[0] == '\\' || name[0] == '/')) name.erase(0, 1);
  if (archive) {
    if (const TPakEntry* entry = FindEntry(*archive, name)) {
      // A damaged entry is read like a missing one.
      if (Ref<TStream> stream = ReadEntry(*archive, *entry)) return stream;
    }
  }
  WriteDebugLog("Missing from pak: " + name);
  return OpenLooseFile(name);
}

Ref<TStream> OpenPakEntry(const std::string& path) { return OpenPakEntry(PakArchive.get(), path); }

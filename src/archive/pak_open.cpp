// Reading the archive's directory.
#include <cstdint>
#include <limits>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_scramble.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace {

// Adds through unsigned arithmetic because signed overflow is undefined; 2147483647 plus 1 becomes
// -2147483648, and ReadEntry refuses an entry with a negative position.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

bool AppendedToProgram(const std::string& name) {
  std::string ending = StringToUpper(LastChars(name, 4));
  return ending == ".EXE" || ending == ".SCR";
}

// A position read from the file must lie inside it, with room for its word.
void RequireWord(TStream& stream, int64_t position) {
  // In a 100-byte file position 96 passes and 97 throws; the 64-bit parameter keeps the sum from
  // overflowing.
  if (position < 0 || position + 4 > stream.Size()) throw TStreamReadException();
  stream.Seek(position);
}

// Fields end at CR and come in threes: path, offset, size.
void ParseDirectory(TPakGlobal& archive, const uint8_t* text, int64_t n) {
  std::string fields[3];
  int field = 0;
  for (int64_t i = 0; i < n; ++i) {
    if (text[i] != 13) {
      fields[field].push_back(static_cast<char>(text[i]));
      continue;
    }
    // An entry is stored only at its third CR, so an unfinished record at the end of the text is
    // dropped.
    if (++field < 3) continue;
    auto entry = std::make_shared<TPakEntry>();
    entry->PakFile = StringToLower(fields[0]);
    // Stored offsets count from the archive's start: offset 500 in an archive starting at 2000
    // becomes 2500.
    entry->PakLocate = WrapAdd(StringToInt(fields[1]), archive.Exeoffset);
    entry->PakSize = StringToInt(fields[2]);
    archive.Entries.AddLast(entry);
    for (std::string& f : fields) f.clear();
    field = 0;
  }
}

Ref<TStream> OpenArchiveFile(const std::string& path) {
  Ref<TStream> stream = OpenPlainFileForReading(path, PakFileLimit);
  if (!stream) throw TStreamReadException();
  return stream;
}

}  // namespace

void OpenPak(TPakGlobal& archive, const std::string& path, int dataKey, int positionKey) {
  archive.PackName = path;
  archive.PackKey = dataKey;
  // ReadEntry reopens the file by PackName for every entry, so the fallback name has to be kept
  // here.
  if (GetFileKind(path) == 0) archive.PackName = "Data.pak";
  if (GetFileKind(archive.PackName) != 1) return;  // no archive: loose files only

  if (AppendedToProgram(archive.PackName)) {
    Ref<TStream> program = OpenArchiveFile(archive.PackName);
    RequireWord(*program, program->Size() - 10);
    // The word ten bytes before the program's end holds the archive's start, one-based and with
    // positionKey added.
    archive.Exeoffset = WrapAdd(WrapAdd(program->ReadInt(), -1), -positionKey);
    program->Close();
  }

  Ref<TStream> stream = OpenArchiveFile(archive.PackName);
  RequireWord(*stream, archive.Exeoffset);
  int word = stream->ReadInt() ^ positionKey;
  // The directory position is one-based too: a decoded 101 with Exeoffset 0 seeks to byte 100, and
  // the text begins at 104, after the count. Widening first keeps the subtraction from
  // overflowing.
  RequireWord(*stream, static_cast<int64_t>(word) - 1 + archive.Exeoffset);
  archive.PackCount = stream->ReadInt();

  int64_t n = stream->Size() - stream->Pos();
  if (n < 0 || n > std::numeric_limits<int>::max() - 4) throw TStreamReadException();
  Ref<TBank> bank = AllocateBank(n + 4);
  // From here n is the count really read, so a short read never unscrambles or parses bytes that
  // were not loaded.
  n = bank->Read(*stream, 0, static_cast<int>(n));
  stream->Close();

  // Must precede parsing, which looks for CRs in the plain text.
  ScramblePakBytes(bank->Buf(), static_cast<size_t>(n), archive.PackKey);
  ParseDirectory(archive, bank->Buf(), n);
}

void OpenPak(const std::string& path, int dataKey, int positionKey) {
  if (!PakArchive) PakArchive = std::make_shared<TPakGlobal>();
  OpenPak(*PakArchive, path, dataKey, positionKey);
}

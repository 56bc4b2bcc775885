// The archive's directory and entries: any file as "Data.pak".
#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InFuzzFolder here;
  WriteFuzzFile("Data.pak", data, size);
  PakArchive = std::make_shared<TPakGlobal>();
  try {
    OpenPak(FuzzFolder() + "/Data.pak", PakDataKey, PakPositionKey);
  } catch (const TStreamReadException&) {
    // A damaged directory ends the program with this error; the entries read so far stay.
  }
  int opened = 0;
  for (const Ref<TPakEntry>& entry : PakArchive->Entries) {
    if (++opened > 64) break;
    ReadWhole(OpenPakEntry(entry->PakFile));
  }
  PakArchive.reset();
  return 0;
}

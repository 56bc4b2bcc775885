// Settings files: read, asked, written back and read again.
#include "archive/ini.h"
#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ref<TIni> ini = TIni::Load(FuzzStream(data, size));
  if (!ini) return 0;
  ini->GetKey("Name", "", "Player");
  ini->ContainsKey("", "");
  Ref<TStream> out = FuzzStream(nullptr, 0);
  ini->Save(out);
  out->Seek(0);
  TIni::Load(out);
  return 0;
}

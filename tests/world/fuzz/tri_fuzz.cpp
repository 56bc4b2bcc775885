// Obstacle triangulations (".TRI"), read and placed with the Boulder's outline.
#include "template_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  OpenFuzzWorld();
  CopyBoulder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return PlaceFuzzedTemplate(".TRI", data, size);
}

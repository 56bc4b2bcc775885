// Level files (".LEV"): loaded into a real space, with its obstacles from
// Data.pak, and run for a few physics frames.
#include "support/fuzz_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  OpenFuzzWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InFuzzFolder here;
  WriteFuzzFile("Levels/Fuzz.LEV", data, size);
  LoadLevel("Fuzz.LEV");
  RunAndClearFuzzWorld(3);
  return 0;
}

// Sound decoding of WAV files.
#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeWav(data, size);
  return 0;
}

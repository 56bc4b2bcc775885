// Sound decoding of Ogg Vorbis files.
#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeOgg(data, size);
  return 0;
}

/*
 * Chooses the WAV or Ogg decoder by the leading tags of the data, and returns null when neither
 * matches.
 */
#include "platform/sound_decode.h"

#include <cstring>

namespace {

bool StartsWith(const uint8_t* data, size_t size, size_t offset, const char* tag) {
  const size_t length = std::strlen(tag);
  return size >= offset + length && std::memcmp(data + offset, tag, length) == 0;
}

}  // namespace

Ref<TSound> DecodeSound(const uint8_t* data, size_t size) {
  // RIFF holds other kinds of content too, so the type at byte 8 must match as well.
  if (StartsWith(data, size, 0, "RIFF") && StartsWith(data, size, 8, "WAVE")) {
    return DecodeWav(data, size);
  }
  if (StartsWith(data, size, 0, "OggS")) return DecodeOgg(data, size);
  return nullptr;
}

#pragma once
// Decoding whole sound files held in memory into 16-bit PCM.
// The format is told by the first bytes, not by a file name.
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"
#include "platform/object.h"

// RIFF/WAVE or Ogg Vorbis; null for anything else or damaged headers.
Ref<TSound> DecodeSound(const uint8_t* data, size_t size);
Ref<TSound> DecodeWav(const uint8_t* data, size_t size);
Ref<TSound> DecodeOgg(const uint8_t* data, size_t size);

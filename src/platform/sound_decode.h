#pragma once
// Decoding whole sound files held in memory into 16-bit PCM.
// The format is told by the first bytes, not by a file name.
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"
#include "platform/object.h"

// The longest sound decoded: five minutes of stereo at 48 kHz (58 MB). The
// game's longest music runs under two minutes; an Ogg file of empty packets
// could otherwise unpack a megabyte into gigabytes.
constexpr size_t MaxSoundSamples = 5 * 60 * 48000 * 2;

// RIFF/WAVE or Ogg Vorbis; null for anything else or damaged headers.
Ref<TSound> DecodeSound(const uint8_t* data, size_t size);
Ref<TSound> DecodeWav(const uint8_t* data, size_t size);
Ref<TSound> DecodeOgg(const uint8_t* data, size_t size);

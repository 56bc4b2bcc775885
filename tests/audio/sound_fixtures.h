#pragma once
// Small sounds and sound files made in memory for the audio tests.
#include <cstdint>
#include <vector>

#include "platform/audio.h"

Ref<TSound> MakeSound(std::vector<int16_t> samples, int sampleRate = 44100, int channels = 1,
                      bool loop = false);

// A WAV file; samples are raw values of the given width (8-bit unsigned);
// format 1 is integer PCM, 3 IEEE float.
std::vector<uint8_t> MakeWav(const std::vector<int>& samples, int bits, int channels, int rate,
                             int format = 1);

// An Ogg Vorbis file of a sine tone at half scale.
std::vector<uint8_t> MakeOggSine(int frames, int channels, int rate, double frequency);

// A stereo Ogg Vorbis file of one-byte audio packets: each decodes to 1024
// frames of silence, so a small file holds a very long sound.
std::vector<uint8_t> MakeOggOfEmptyPackets(int packets);

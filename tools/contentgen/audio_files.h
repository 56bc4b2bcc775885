#pragma once
// Writing synthesised sound: 16-bit PCM WAV and Ogg Vorbis.
#include <string>
#include <vector>

// Samples in -1..1, interleaved when there are two channels.
struct SoundBuffer {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;
  size_t Frames() const { return samples.size() / channels; }
};

void WriteWav(const std::string& path, const SoundBuffer& sound);
// quality as libvorbisenc takes it (-0.1 to 1.0)
void WriteOgg(const std::string& path, const SoundBuffer& sound, float quality);

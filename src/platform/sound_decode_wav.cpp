#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sound_decode.h"

namespace {

struct WavBuffer {
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(bytes); }
};

template <class Sample, class Convert>
void ConvertEach(const Uint8* bytes, size_t count, std::vector<int16_t>& out, Convert convert) {
  out.resize(count);
  for (size_t i = 0; i < count; ++i) {
    Sample value;
    std::memcpy(&value, bytes + i * sizeof(Sample), sizeof(Sample));
    out[i] = convert(value);
  }
}

// The formats SDL hands back for PCM, IEEE float and ADPCM files; 8-bit
// samples are widened by a shift so that silence and full scale stay exact.
bool ToSigned16(SDL_AudioFormat format, const Uint8* bytes, Uint32 length, int channels,
                std::vector<int16_t>& out) {
  const size_t width = SDL_AUDIO_BITSIZE(format) / 8;
  if (width == 0) return false;
  const size_t count = length / (width * channels) * channels;
  switch (format) {
    case AUDIO_U8:
      ConvertEach<Uint8>(bytes, count, out, [](Uint8 v) { return int16_t((v - 128) * 256); });
      return true;
    case AUDIO_S16LSB:
      ConvertEach<Sint16>(bytes, count, out, [](Sint16 v) { return int16_t(SDL_SwapLE16(v)); });
      return true;
    case AUDIO_S32LSB:
      ConvertEach<Sint32>(bytes, count, out,
                          [](Sint32 v) { return int16_t(Sint32(SDL_SwapLE32(v)) >> 16); });
      return true;
    case AUDIO_F32LSB:
      ConvertEach<float>(bytes, count, out, [](float v) {
        return int16_t(std::lround(std::clamp(SDL_SwapFloatLE(v), -1.0f, 1.0f) * 32767.0f));
      });
      return true;
    default:
      return false;
  }
}

// SDL sets aside as much memory as a chunk declares before reading it, so a
// few damaged bytes could ask for gigabytes. A chunk that runs past the end
// of the file is cut to what the file holds, as a truncated file reads.
std::vector<uint8_t> WithChunksCutToFile(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  size_t at = 12;  // after "RIFF", the size and "WAVE"
  while (size - at >= 8) {
    uint8_t* field = bytes.data() + at + 4;
    uint64_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | field[i];
    if (length > size - at - 8) {
      length = size - at - 8;
      for (int i = 0; i < 4; ++i) field[i] = static_cast<uint8_t>(length >> (8 * i));
    }
    at += 8 + static_cast<size_t>(length);
    if (length % 2 == 1 && at < size) ++at;  // chunks are padded to an even length
  }
  return bytes;
}

}  // namespace

// SDL reads the chunks (and decodes ADPCM); the samples keep the file's own
// rate and channel count.
Ref<TSound> DecodeWav(const uint8_t* data, size_t size) {
  // SDL also takes files without the RIFF header, whose chunks are not walked here.
  if (size < 12 || size > 0x7fffffff || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return nullptr;
  const std::vector<uint8_t> bytes = WithChunksCutToFile(data, size);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(size));
  if (!rw) return nullptr;
  SDL_AudioSpec layout;
  WavBuffer wav;
  if (!SDL_LoadWAV_RW(rw, 1, &layout, &wav.bytes, &wav.length)) return nullptr;
  if (layout.channels < 1 || layout.channels > 2 || layout.freq <= 0) return nullptr;

  auto sound = std::make_shared<TSound>();
  sound->sampleRate = layout.freq;
  sound->channels = layout.channels;
  if (!ToSigned16(layout.format, wav.bytes, wav.length, layout.channels, sound->samples)) {
    return nullptr;
  }
  return sound;
}

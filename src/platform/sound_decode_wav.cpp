#include <SDL.h>

#include <cstring>

#include "platform/sound_decode.h"

namespace {

struct WavBuffer {
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(bytes); }
};

}  // namespace

// SDL reads the chunks (and decodes ADPCM); any sample format it hands back
// is converted to native 16-bit at the file's own rate and channel count.
Ref<TSound> DecodeWav(const uint8_t* data, size_t size) {
  if (size > 0x7fffffff) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return nullptr;
  SDL_AudioSpec spec;
  WavBuffer wav;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &wav.bytes, &wav.length)) return nullptr;
  if (spec.channels < 1 || spec.channels > 2 || spec.freq <= 0) return nullptr;

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                        spec.channels, spec.freq) < 0) {
    return nullptr;
  }
  std::vector<Uint8> work(static_cast<size_t>(wav.length) * cvt.len_mult);
  if (!work.empty()) std::memcpy(work.data(), wav.bytes, wav.length);
  size_t converted = wav.length;
  if (cvt.needed) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wav.length);
    if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
    converted = static_cast<size_t>(cvt.len_cvt);
  }

  auto sound = std::make_shared<TSound>();
  sound->sampleRate = spec.freq;
  sound->channels = spec.channels;
  const size_t frames = converted / (2 * spec.channels);
  sound->samples.resize(frames * spec.channels);
  std::memcpy(sound->samples.data(), work.data(), sound->samples.size() * 2);
  return sound;
}

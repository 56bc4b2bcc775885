#include "platform/audio_device.h"

#include <SDL.h>

#include "platform/audio.h"

namespace {

constexpr int kOutputRate = 44100;

enum class DeviceState { Closed, Open, Failed };
DeviceState state = DeviceState::Closed;
SDL_AudioDeviceID device = 0;
int outputRate = kOutputRate;

void FillBuffer(void*, Uint8* stream, int length) {
  AudioMixer().Mix(reinterpret_cast<int16_t*>(stream), length / 4, outputRate);
}

}  // namespace

// Never destroyed: channel handles in globals release into it at exit.
TMixer& AudioMixer() {
  static TMixer* mixer = new TMixer;
  return *mixer;
}

bool AudioDeviceOpen() { return state == DeviceState::Open; }

// A failed attempt is not retried until ShutdownAudio, so the lazy calls
// from every load and play stay cheap without a device.
void InitAudio() {
  if (state != DeviceState::Closed) return;
  state = DeviceState::Failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;

  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = FillBuffer;
  SDL_AudioSpec have{};
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  outputRate = have.freq;
  state = DeviceState::Open;
  SDL_PauseAudioDevice(device, 0);
}

void ShutdownAudio() {
  if (state == DeviceState::Open) {
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioMixer().StopAll();
  state = DeviceState::Closed;
}

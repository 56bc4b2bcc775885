#pragma once
// Sounds and channels over one audio device and the game's own mixer.
// Without a device everything is silent and no channel reports playing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/stream.h"

enum SoundFlags { SOUND_LOOP = 1 };

class TChannel;

// Decoded 16-bit PCM.
class TSound : public std::enable_shared_from_this<TSound> {
 public:
  int sampleRate = 44100;
  int channels = 1;  // 1 or 2, interleaved
  std::vector<int16_t> samples;
  bool loop = false;
  // Plays on the channel (cutting what it played) or, when null, on a new one.
  Ref<TChannel> Play(Ref<TChannel> channel = nullptr);
};

class TChannel {
 public:
  TChannel() = default;
  TChannel(const TChannel&) = delete;
  TChannel& operator=(const TChannel&) = delete;
  ~TChannel();  // the mixer channel plays on and is reused once silent
  void Stop();
  void SetVolume(float volume);
  void SetRate(float rate);  // playback speed factor; the pitch follows it
  void SetPan(float pan);
  int Playing();
  int id = -1;  // the mixer's channel
};

// WAV or Ogg Vorbis, decoded at load; flags 1 loops. Null on failure.
Ref<TSound> LoadSound(const std::string& url, int flags = 0);
Ref<TSound> LoadSound(Ref<TStream> stream, int flags = 0);
Ref<TChannel> AllocateChannel();
// A null sound plays nothing and returns the channel given (or a new one).
Ref<TChannel> PlaySound(const Ref<TSound>& sound, Ref<TChannel> channel = nullptr);
int IsChannelPlaying(const Ref<TChannel>& channel);

void InitAudio();      // opens the device; silence when none opens
void ShutdownAudio();

#pragma once
// The game's software mixer: numbered channels, each playing one decoded
// sound with its own volume, rate and pan, summed into 16-bit stereo.
// No device here; the audio device calls Mix from its own thread, so every
// call takes the mixer's lock.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"

class TMixer {
 public:
  // A fresh channel at volume 1, rate 1, centre pan.
  int AllocateChannel();
  // The channel's handle is gone; it keeps playing and is reused once silent.
  void ReleaseChannel(int id);

  // Starts the sound from its beginning, cutting what the channel played.
  void Play(int id, Ref<const TSound> sound);
  void Stop(int id);
  void StopAll();
  void SetVolume(int id, float volume);
  void SetRate(int id, float rate);  // negative rates count as 0
  void SetPan(int id, float pan);    // -1 left .. 1 right
  bool Playing(int id) const;

  // Writes frames interleaved stereo frames (2 x frames samples).
  void Mix(int16_t* out, int frames, int outRate);

 private:
  struct Channel {
    Ref<const TSound> sound;
    double position = 0;  // in source frames
    float volume = 1;
    float rate = 1;
    float pan = 0;
    bool playing = false;
    bool owned = false;  // a handle still refers to it
  };

  Channel* Find(int id);
  const Channel* Find(int id) const;
  void MixChannel(Channel& channel, float* accum, int frames, int outRate);

  mutable std::mutex lock_;
  std::vector<Channel> channels_;
  std::vector<float> accum_;
};

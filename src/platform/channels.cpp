// Channel handles over the mixer's numbered channels.
#include "platform/audio.h"
#include "platform/audio_device.h"

TChannel::~TChannel() {
  if (id >= 0) AudioMixer().ReleaseChannel(id);
}

void TChannel::Stop() { AudioMixer().Stop(id); }
void TChannel::SetVolume(float volume) { AudioMixer().SetVolume(id, volume); }
void TChannel::SetRate(float rate) { AudioMixer().SetRate(id, rate); }
void TChannel::SetPan(float pan) { AudioMixer().SetPan(id, pan); }

// Without a device the mixer never advances, so nothing may claim to play.
int TChannel::Playing() { return AudioDeviceOpen() && AudioMixer().Playing(id) ? 1 : 0; }

int IsChannelPlaying(const Ref<TChannel>& channel) { return channel ? channel->Playing() : 0; }

Ref<TChannel> AllocateChannel() {
  InitAudio();
  auto channel = std::make_shared<TChannel>();
  channel->id = AudioMixer().AllocateChannel();
  return channel;
}

Ref<TChannel> PlaySound(const Ref<TSound>& sound, Ref<TChannel> channel) {
  InitAudio();
  if (!channel) channel = AllocateChannel();
  if (sound && AudioDeviceOpen()) AudioMixer().Play(channel->id, sound);
  return channel;
}

// A sound held by value still plays, from a copy the mixer can keep alive.
Ref<TChannel> TSound::Play(Ref<TChannel> channel) {
  Ref<TSound> self = weak_from_this().lock();
  if (!self) self = std::make_shared<TSound>(*this);
  return PlaySound(self, std::move(channel));
}

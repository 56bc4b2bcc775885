/*
 * Sums the playing channels into one stereo block. Control calls only change channel fields under
 * the lock, and Mix reads them under the same lock, so a change is heard from the next block on.
 * Play admits only sounds that pass Playable, and MixChannel relies on that for a non-null sound,
 * a known layout and at least one frame. An id is an index into channels_, which grows but never
 * shrinks, so ids stay valid.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples are interleaved: 10 samples in stereo are 5 frames. Playable checks channels first,
// which keeps the divisor from being 0.
int64_t FrameCount(const TSound& sound) {
  return static_cast<int64_t>(sound.samples.size()) / sound.channels;
}

bool Playable(const Ref<const TSound>& sound) {
  return sound && (sound->channels == 1 || sound->channels == 2) && sound->sampleRate > 0 &&
         FrameCount(*sound) > 0;
}

}  // namespace

// Call with lock_ held and drop the pointer before releasing it, since AllocateChannel may move
// the channels.
TMixer::Channel* TMixer::Find(int id) {
  if (id < 0 || id >= static_cast<int>(channels_.size())) return nullptr;
  return &channels_[id];
}

const TMixer::Channel* TMixer::Find(int id) const {
  if (id < 0 || id >= static_cast<int>(channels_.size())) return nullptr;
  return &channels_[id];
}

int TMixer::AllocateChannel() {
  std::lock_guard guard(lock_);
  for (size_t id = 0; id < channels_.size(); ++id) {
    if (!channels_[id].owned && !channels_[id].playing) {
      // Clears the volume, rate, pan and position left by the former owner.
      channels_[id] = Channel{};
      channels_[id].owned = true;
      return static_cast<int>(id);
    }
  }
  channels_.emplace_back().owned = true;
  return static_cast<int>(channels_.size() - 1);
}

void TMixer::ReleaseChannel(int id) {
  std::lock_guard guard(lock_);
  if (Channel* channel = Find(id)) {
    channel->owned = false;
    // A playing channel must keep its sound, because MixChannel dereferences it.
    if (!channel->playing) channel->sound = nullptr;  // music is large; let it go now
  }
}

void TMixer::Play(int id, Ref<const TSound> sound) {
  std::lock_guard guard(lock_);
  Channel* channel = Find(id);
  if (!channel) return;
  channel->position = 0;
  // Decided before the sound is moved away below. An unplayable sound just silences the channel;
  // volume, rate and pan carry over.
  channel->playing = Playable(sound);
  channel->sound = channel->playing ? std::move(sound) : nullptr;
}

void TMixer::Stop(int id) {
  std::lock_guard guard(lock_);
  if (Channel* channel = Find(id)) {
    channel->playing = false;
    channel->sound = nullptr;
  }
}

void TMixer::StopAll() {
  std::lock_guard guard(lock_);
  for (Channel& channel : channels_) {
    channel.playing = false;
    channel.sound = nullptr;
  }
}

void TMixer::SetVolume(int id, float volume) {
  std::lock_guard guard(lock_);
  if (Channel* channel = Find(id)) channel->volume = volume;
}

void TMixer::SetRate(int id, float rate) {
  std::lock_guard guard(lock_);
  // A negative step would take the position below 0 and read before the first sample.
  if (Channel* channel = Find(id)) channel->rate = std::max(rate, 0.0f);
}

void TMixer::SetPan(int id, float pan) {
  std::lock_guard guard(lock_);
  if (Channel* channel = Find(id)) channel->pan = std::clamp(pan, -1.0f, 1.0f);
}

bool TMixer::Playing(int id) const {
  std::lock_guard guard(lock_);
  const Channel* channel = Find(id);
  return channel && channel->playing;
}

void TMixer::Mix(int16_t* out, int frames, int outRate) {
  if (frames <= 0) return;
  std::lock_guard guard(lock_);
  // Summing in float delays clipping to the end: 30000 + 10000 - 10000 comes out as 30000, while
  // 40000 is clamped to 32767.
  accum_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  // The rate is a divisor in MixChannel; if it is not positive, the block is silent and positions
  // stay put.
  if (outRate > 0) {
    for (Channel& channel : channels_) {
      if (channel.playing) MixChannel(channel, accum_.data(), frames, outRate);
    }
  }
  for (size_t i = 0; i < accum_.size(); ++i) {
    out[i] = static_cast<int16_t>(std::clamp(std::lround(accum_[i]), -32768L, 32767L));
  }
}

// Linear interpolation between neighbouring source frames; a looping sound
// interpolates across its end into its start.
void TMixer::MixChannel(Channel& channel, float* accum, int frames, int outRate) {
  const TSound& sound = *channel.sound;
  const int width = sound.channels;
  const int16_t* samples = sound.samples.data();
  const int64_t count = FrameCount(sound);
  // Source frames per output frame: 22050 Hz at rate 1 into 44100 Hz steps by 0.5.
  const double step = static_cast<double>(sound.sampleRate) * channel.rate / outRate;
  // Pan only lowers the far side: 0.5 gives left half gain and right full gain.
  const float leftGain = channel.volume * (channel.pan > 0 ? 1 - channel.pan : 1);
  const float rightGain = channel.volume * (channel.pan < 0 ? 1 + channel.pan : 1);

  double position = channel.position;
  for (int frame = 0; frame < frames; ++frame) {
    auto index = static_cast<int64_t>(position);
    if (index >= count) {
      if (!sound.loop) break;
      // One step may pass several lengths: 250.5 in a sound of 100 frames becomes 50.5.
      position = std::fmod(position, static_cast<double>(count));
      index = static_cast<int64_t>(position);
    }
    int64_t next = index + 1;
    // The last frame of a sound that does not loop blends with itself, which avoids reading past
    // the end.
    if (next >= count) next = sound.loop ? 0 : index;
    const auto frac = static_cast<float>(position - static_cast<double>(index));

    const float l0 = samples[index * width];
    const float l1 = samples[next * width];
    // Mono has width 1, so right reads the same sample as left; in stereo it reads the one after.
    const float r0 = samples[index * width + width - 1];
    const float r1 = samples[next * width + width - 1];
    accum[frame * 2] += (l0 + (l1 - l0) * frac) * leftGain;
    accum[frame * 2 + 1] += (r0 + (r1 - r0) * frac) * rightGain;
    position += step;
  }
  // The fraction is kept too, so the next block continues without a jump.
  channel.position = position;
  if (!sound.loop && static_cast<int64_t>(position) >= count) {
    channel.playing = false;
  }
}

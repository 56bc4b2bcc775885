/*
 * Drives TMixer directly, with no device or thread: a test allocates a channel, sets it up, plays
 * a short sound on it and pulls frames through Mix. Playback moves on only when frames are pulled,
 * so every output sample can be worked out beforehand. Output is 16-bit stereo with the sides
 * interleaved, which Left and Right take apart. Channels are plain ids, and volume, rate and pan
 * belong to the channel and not to the sound.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include "sound_fixtures.h"

namespace {

constexpr int kRate = 44100;

std::vector<int16_t> Mix(TMixer& mixer, int frames, int outRate = kRate) {
  // Filled with a value that no test expects, so samples that Mix leaves alone, or adds to, show
  // up.
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
  mixer.Mix(out.data(), frames, outRate);
  return out;
}

std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
  std::vector<int16_t> left;
  for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

std::vector<int16_t> Right(const std::vector<int16_t>& stereo) {
  std::vector<int16_t> right;
  for (size_t i = 1; i < stereo.size(); i += 2) right.push_back(stereo[i]);
  return right;
}

TEST(Mixer, SilentWithoutChannels) {
  TMixer mixer;
  EXPECT_EQ(Mix(mixer, 4), std::vector<int16_t>(8, 0));
}

TEST(Mixer, VolumeScalesTheChannel) {
  struct Case {
    float volume;
    int16_t expected;
  };
  // 0.04f is a little below 0.04, so a product cut off in double precision would give 39, not 40.
  for (const Case& c : {Case{1.0f, 1000}, Case{0.5f, 500}, Case{0.04f, 40}, Case{0.0f, 0}}) {
    TMixer mixer;
    const int id = mixer.AllocateChannel();
    mixer.SetVolume(id, c.volume);
    mixer.Play(id, MakeSound({1000, 1000}));
    EXPECT_EQ(Mix(mixer, 2), std::vector<int16_t>(4, c.expected)) << "volume " << c.volume;
  }
}

TEST(Mixer, PlaysASoundOnceThroughThenStops) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  mixer.Play(id, MakeSound({100, 200, 300, 400}));
  EXPECT_EQ(Left(Mix(mixer, 3)), (std::vector<int16_t>{100, 200, 300}));
  EXPECT_TRUE(mixer.Playing(id));
  // One frame is left; the rest of the buffer must be filled with silence, and the channel stops
  // within this call.
  EXPECT_EQ(Left(Mix(mixer, 3)), (std::vector<int16_t>{400, 0, 0}));
  EXPECT_FALSE(mixer.Playing(id));
}

TEST(Mixer, LoopingSoundWrapsAndKeepsPlaying) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  mixer.Play(id, MakeSound({100, 200, 300}, kRate, 1, true));
  EXPECT_EQ(Left(Mix(mixer, 7)), (std::vector<int16_t>{100, 200, 300, 100, 200, 300, 100}));
  // One call that passes the loop's end thousands of times.
  Mix(mixer, 100000);
  EXPECT_TRUE(mixer.Playing(id));
}

TEST(Mixer, ResamplesLinearlyFromSoundRateTimesChannelRate) {
  struct Case {
    int soundRate;
    float channelRate;
    int outRate;
    std::vector<int16_t> expected;
  };
  const std::vector<int16_t> ramp = {0, 1000, 2000, 3000};
  // The step per output frame is sound rate * channel rate / output rate. For 22050 into 44100 it
  // is 0.5, so positions run 0, 0.5, 1 and on to 3.5. At 3.5 there is no next sample to blend with
  // and the last one is held, which gives the second 3000; position 4 is the end and gives 0.
  const std::vector<Case> cases = {
      {kRate, 1.0f, kRate, {0, 1000, 2000, 3000, 0}},
      {22050, 1.0f, kRate, {0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0}},
      {kRate, 2.0f, kRate, {0, 2000, 0}},
      {22050, 2.0f, kRate, {0, 1000, 2000, 3000, 0}},
      {kRate, 0.25f, kRate, {0, 250, 500, 750, 1000, 1250}},
      {48000, 1.0f, 96000, {0, 500, 1000, 1500, 2000}},
  };
  for (const Case& c : cases) {
    TMixer mixer;
    const int id = mixer.AllocateChannel();
    mixer.SetRate(id, c.channelRate);
    mixer.Play(id, MakeSound(ramp, c.soundRate));
    EXPECT_EQ(Left(Mix(mixer, static_cast<int>(c.expected.size()), c.outRate)), c.expected)
        << c.soundRate << " Hz at rate " << c.channelRate << " into " << c.outRate << " Hz";
  }
}

TEST(Mixer, RateChangesWhilePlaying) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  mixer.Play(id, MakeSound({0, 100, 200, 300, 400, 500, 600}));
  EXPECT_EQ(Left(Mix(mixer, 2)), (std::vector<int16_t>{0, 100}));
  mixer.SetRate(id, 2.0f);
  // The position carries over: two frames at step 1 lead to 2, then step 2 reads 2, 4 and 6. The
  // next position, 8, lies past the seven samples, so the channel has stopped already.
  EXPECT_EQ(Left(Mix(mixer, 3)), (std::vector<int16_t>{200, 400, 600}));
  EXPECT_FALSE(mixer.Playing(id));
}

TEST(Mixer, LoopInterpolatesAcrossItsEnd) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  mixer.SetRate(id, 0.5f);
  mixer.Play(id, MakeSound({0, 1000}, kRate, 1, true));
  // At position 1.5 the neighbour of the last sample is the first one: halfway from 1000 to 0 is
  // 500. Holding the last sample, as for a sound played once, would give 1000 and a click at the
  // seam.
  EXPECT_EQ(Left(Mix(mixer, 5)), (std::vector<int16_t>{0, 500, 1000, 500, 0}));
}

TEST(Mixer, StopSilencesAtOnce) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  // A looping sound, so that the silence can come only from Stop.
  mixer.Play(id, MakeSound({500, 500, 500, 500}, kRate, 1, true));
  Mix(mixer, 2);
  mixer.Stop(id);
  EXPECT_FALSE(mixer.Playing(id));
  EXPECT_EQ(Mix(mixer, 2), std::vector<int16_t>(4, 0));
}

TEST(Mixer, PlayingAgainCutsAndRestartsKeepingVolumeAndRate) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  mixer.SetVolume(id, 0.5f);
  mixer.SetRate(id, 2.0f);
  mixer.Play(id, MakeSound({2000, 2000, 2000, 2000, 2000, 2000}, kRate, 1, true));
  Mix(mixer, 1);
  mixer.Play(id, MakeSound({0, 1000, 2000, 3000, 4000}));
  // Step 2 reads 0, 2000 and 4000, and volume 0.5 halves them. The final 0 shows that looping
  // belongs to the replaced sound and does not carry over.
  EXPECT_EQ(Left(Mix(mixer, 4)), (std::vector<int16_t>{0, 1000, 2000, 0}));
  mixer.Play(id, MakeSound({0, 1000, 2000, 3000, 4000}));
  // The sound before has ended, and playing again still starts from the first sample.
  EXPECT_EQ(Left(Mix(mixer, 2)), (std::vector<int16_t>{0, 1000}));
}

TEST(Mixer, ChannelsAddAndClipTo16Bits) {
  struct Case {
    int16_t a, b, expected;
  };
  // The sum needs more than 16 bits before it is clipped: 60000 becomes 32767, where wrapping
  // would give -5536. The last case reaches both limits and must not clip.
  for (const Case& c : {Case{1000, 2000, 3000}, Case{30000, 30000, 32767},
                        Case{-30000, -30000, -32768}, Case{32767, -32768, -1}}) {
    TMixer mixer;
    mixer.Play(mixer.AllocateChannel(), MakeSound({c.a}));
    mixer.Play(mixer.AllocateChannel(), MakeSound({c.b}));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{c.expected, c.expected}))
        << c.a << " + " << c.b;
  }
}

TEST(Mixer, StereoKeepsItsSidesAndMonoFeedsBoth) {
  TMixer mixer;
  const int stereo = mixer.AllocateChannel();
  mixer.Play(stereo, MakeSound({100, -100, 200, -200}, kRate, 2));
  const int mono = mixer.AllocateChannel();
  mixer.Play(mono, MakeSound({10, 20}));
  const std::vector<int16_t> out = Mix(mixer, 3);
  // Frame 0 is 100 + 10 on the left and -100 + 10 on the right; after two frames both sounds have
  // ended.
  EXPECT_EQ(Left(out), (std::vector<int16_t>{110, 220, 0}));
  EXPECT_EQ(Right(out), (std::vector<int16_t>{-90, -180, 0}));
}

TEST(Mixer, PanFadesTheOtherSide) {
  struct Case {
    float pan;
    int16_t left, right;
  };
  // The side panned towards keeps its full level: 0.5 takes the left to 500 and leaves the right
  // at 1000. Values outside -1 to 1 are clamped, so -3 acts as -1.
  for (const Case& c : {Case{0, 1000, 1000}, Case{-1, 1000, 0}, Case{1, 0, 1000},
                        Case{0.5f, 500, 1000}, Case{-3, 1000, 0}}) {
    TMixer mixer;
    const int id = mixer.AllocateChannel();
    mixer.SetPan(id, c.pan);
    mixer.Play(id, MakeSound({1000}));
    EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{c.left, c.right})) << "pan " << c.pan;
  }
}

TEST(Mixer, ReleasedChannelPlaysOnAndIsReusedOnceSilent) {
  TMixer mixer;
  const int first = mixer.AllocateChannel();
  mixer.SetVolume(first, 0.5f);
  mixer.Play(first, MakeSound({800, 800}));
  mixer.ReleaseChannel(first);
  // The first channel is released but not finished, so its id is not free yet.
  const int second = mixer.AllocateChannel();
  EXPECT_NE(second, first);
  EXPECT_EQ(Left(Mix(mixer, 1)), (std::vector<int16_t>{400}));

  // Takes the last of the two frames; now the channel is both released and silent, and its id can
  // be given out again.
  Mix(mixer, 1);
  EXPECT_FALSE(mixer.Playing(first));
  const int third = mixer.AllocateChannel();
  EXPECT_EQ(third, first);
  mixer.Play(third, MakeSound({800}));
  // The earlier volume of 0.5 would give 400 here.
  EXPECT_EQ(Left(Mix(mixer, 1)), (std::vector<int16_t>{800})) << "defaults again on reuse";

  const int idle = mixer.AllocateChannel();
  EXPECT_NE(idle, second) << "an idle channel that still has a handle stays taken";
}

TEST(Mixer, UnplayableSoundsAndUnknownChannelsAreIgnored) {
  TMixer mixer;
  const int id = mixer.AllocateChannel();
  // Each of these would break the stepping: no samples to read, a loop with nothing to wrap to, a
  // channel count that is neither mono nor stereo, or a rate of 0 that never moves the position.
  for (const Ref<TSound>& sound :
       {Ref<TSound>(), MakeSound({}), MakeSound({}, kRate, 1, true), MakeSound({1, 2, 3}, kRate, 3),
        MakeSound({1, 2}, 0)}) {
    mixer.Play(id, sound);
    EXPECT_FALSE(mixer.Playing(id));
    EXPECT_EQ(Mix(mixer, 2), std::vector<int16_t>(4, 0));
  }
  // An id below the range, the next one not yet allocated, and one far beyond.
  for (int unknown : {-1, id + 1, 1000}) {
    mixer.Play(unknown, MakeSound({1000}));
    mixer.SetVolume(unknown, 2.0f);
    mixer.Stop(unknown);
    EXPECT_FALSE(mixer.Playing(unknown));
  }
  EXPECT_EQ(Mix(mixer, 1), std::vector<int16_t>(2, 0));
}

}  // namespace

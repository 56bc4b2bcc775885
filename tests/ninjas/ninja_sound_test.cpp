// Which sounds the leaving ninjas make and on which channels: one voice at a
// time, a cry for every death in play, one cry on the quiet channel when the
// level ends, a splash for a drowning and a bling for a recall.
#include <cmath>
#include <functional>

#include "ninja_fixture.h"
#include "platform/audio.h"
#include "platform/audio_device.h"

namespace {

class NinjaSound : public NinjaTest {
 protected:
  void SetUp() override {
    NinjaTest::SetUp();
    InitAudio();
    Ref<TChannel> probe = PlaySound(Quiet(1), nullptr);
    if (!probe->Playing()) GTEST_SKIP() << "no audio device";
    probe->Stop();
    AudioMixer().StopAll();  // only this test's sounds in the mix
    NinjaVoices.assign(6, nullptr);
    for (int i = 0; i < 5; ++i) NinjaVoices[i] = Quiet(5);
    HutSound = Quiet(5);
    SploshSound = Quiet(5);
    BlingSound = Quiet(5);
    HutChannel = AllocateChannel();
    VoiceChannel = AllocateChannel();
  }
  void TearDown() override {
    if (HutChannel) HutChannel->Stop();
    if (VoiceChannel) VoiceChannel->Stop();
    NinjaTest::TearDown();
  }

  // Seconds of silence: long enough to still play when the test looks.
  static Ref<TSound> Quiet(int seconds) { return Steady(seconds, 0); }
  // A steady level, so a channel's volume reads straight off the mix.
  static Ref<TSound> Steady(int seconds, int16_t level) {
    auto sound = std::make_shared<TSound>();
    sound->samples.assign(static_cast<size_t>(sound->sampleRate) * seconds, level);
    return sound;
  }
  // How many channels play the sound: the mixer holds it while it plays.
  static long ChannelsPlaying(const Ref<TSound>& sound) { return sound.use_count() - 1; }
  // The left output's level over a few frames of the mix.
  static double MixedLevel() {
    int16_t out[2 * 64];
    AudioMixer().Mix(out, 64, 44100);
    double sum = 0;
    for (int i = 0; i < 64; ++i) sum += std::abs(out[2 * i]);
    return sum / 64;
  }
};

TEST_F(NinjaSound, HomecomingWaitsForTheLastVoiceToEnd) {
  PlaySound(Quiet(5), VoiceChannel);
  Ref<TChannel> speaking = VoiceChannel;
  Walker()->Home = 1;
  UpdateNinjas();
  EXPECT_EQ(VoiceChannel, speaking);

  VoiceChannel->Stop();
  Walker()->Home = 1;
  UpdateNinjas();
  EXPECT_NE(VoiceChannel, speaking);
}

TEST_F(NinjaSound, HomecomingIsSilentAboutOneTimeInSix) {
  // Each of the five voices and silence come up about as often as each other.
  int outcomes[6] = {};
  for (int i = 0; i < 120; ++i) {
    if (VoiceChannel) VoiceChannel->Stop();
    Walker()->Home = 1;
    UpdateNinjas();
    int heard = 5, voices = 0;
    for (int v = 0; v < 5; ++v) {
      if (ChannelsPlaying(NinjaVoices[v]) > 0) {
        heard = v;
        ++voices;
      }
    }
    EXPECT_LE(voices, 1) << "one voice at a time";
    EXPECT_EQ(VoiceChannel->Playing() != 0, heard < 5) << "the voice plays on the voice channel";
    outcomes[heard] += 1;
  }
  for (int k = 0; k < 6; ++k) {
    EXPECT_GT(outcomes[k], 8) << (k < 5 ? "voice " : "silence ") << k;
    EXPECT_LT(outcomes[k], 35) << (k < 5 ? "voice " : "silence ") << k;
  }
}

TEST_F(NinjaSound, LevelEndCriesOnTheQuietChannel) {
  Spawn(100, 300);
  Spawn(200, 300);
  Spawn(300, 300);
  LevelOver = 1;
  UpdateNinjas();
  EXPECT_EQ(NinjaList.Count(), 0);
  EXPECT_TRUE(HutChannel->Playing());
  EXPECT_EQ(ChannelsPlaying(HutSound), 1) << "on the quiet channel and on no other";
}

class NinjaLeavingSound;

struct LeavingSoundCase {
  const char* name;
  std::function<void(NinjaLeavingSound&)> leave;
  Ref<TSound>* sound;
  long channels;           // how many channels play it afterwards
  bool onTheQuietChannel;  // HutChannel plays after the update
};

void PrintTo(const LeavingSoundCase& c, std::ostream* os) { *os << c.name; }

class NinjaLeavingSound : public NinjaSound, public testing::WithParamInterface<LeavingSoundCase> {
 public:
  using NinjaSound::Steady;
  using NinjaSound::Walker;
};

TEST_P(NinjaLeavingSound, PlaysOnItsChannels) {
  const LeavingSoundCase& c = GetParam();
  c.leave(*this);
  UpdateNinjas();
  EXPECT_EQ(ChannelsPlaying(*c.sound), c.channels);
  EXPECT_EQ(HutChannel->Playing() != 0, c.onTheQuietChannel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NinjaLeavingSound,
    testing::Values(
        LeavingSoundCase{"DeathInPlayCriesOnANewChannelAndTheIdleQuietOne",
                         [](NinjaLeavingSound& t) { t.Walker(400, 300)->Dead = 1; }, &HutSound, 2, true},
        LeavingSoundCase{"DeathInPlayCriesOnANewChannelWhileTheQuietOneIsBusy",
                         [](NinjaLeavingSound& t) {
                           PlaySound(t.Steady(5, 0), HutChannel);
                           t.Walker(400, 300)->Dead = 1;
                         },
                         &HutSound, 1, true},
        LeavingSoundCase{"DrowningSplashesOnANewChannel",
                         [](NinjaLeavingSound& t) { t.Walker(400, 300)->Drown = 1; }, &SploshSound, 1, false},
        LeavingSoundCase{"RecallBlingsOnANewChannel",
                         [](NinjaLeavingSound& t) {
                           t.Walker(400, 300);
                           InjectMouseMove(400, 300);
                           InjectMouseButton(1, true);
                         },
                         &BlingSound, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NinjaSound, TheRecallBlingPlaysAtFourTenths) {
  BlingSound = Steady(5, 10000);
  Walker(400, 300);
  Cursor(400, 300);
  Hold(1, true);
  UpdateNinjas();
  ASSERT_TRUE(NinjaList.IsEmpty()) << "recalled";
  EXPECT_NEAR(MixedLevel(), 4000, 40);
}

}  // namespace

/*
 * Makes the game's objects and loads its assets in two stages. CreateGameObjects empties the lists
 * and gives the image arrays their sizes, with null in every slot; LoadGameResources later fills
 * those slots, so it has to run second. StartTitleMusic can run between the two because it needs
 * just the channel made in the first stage. A picture that cannot be loaded is left null and
 * loading goes on.
 */
#include "game/startup_resources.h"

#include "game/effects/animation.h"
#include "game/effects/countdown.h"
#include "game/effects/game_clock.h"
#include "game/globals.h"
#include "game/startup.h"
#include "game/startup_shared.h"
#include "game/world/obstacle.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/image.h"
#include "text/bitmap_font.h"

namespace {
constexpr int kFiltered = 2;

Ref<TImage> Picture(const char* path) { return LoadScaledImage(path, kFiltered); }

// Null when no channel could be allocated; the volume is then left out, and whoever uses the
// channel has to check it, as the HUD does with BlipChannel.
Ref<TChannel> ChannelAtVolume(float volume) {
  Ref<TChannel> channel = AllocateChannel();
  if (channel) channel->SetVolume(volume);
  return channel;
}

Ref<TBitmapFont> LoadFont(const char* path) {
  auto font = std::make_shared<TBitmapFont>();
  // The font gets ImageScale as it stands, even above 1, where LoadScaledImage would load a
  // picture at its own size.
  font->Mini = static_cast<float>(ImageScale);
  font->Load(path, kFiltered);
  return font;
}

void LoadPictures() {
  // The first pictures keep their handle at the top-left corner.
  BarImage = Picture("pak::Extras\\Bar2.png");
  NinjaDiscImage = Picture("pak::Extras\\NinjaDisc.png");
  DojoBackImage = Picture("pak::Extras\\DojoBack.png");
  NightSkyImage = Picture("pak::Extras\\NightSky.png");
  NightDojoImage = Picture("pak::Extras\\NightDojo.png");
  LogoImage = Picture("pak::Extras\\VantorLogo.png");
  // Every picture from here on, levels included, is centred on its handle.
  SetAutoCentreHandle(1);
  DashBigImage = Picture("pak::Extras\\DashBig.png");
  FlipBigImage = Picture("pak::Extras\\FlipBig.png");
  WaterRunBigImage = Picture("pak::Extras\\WaterRunBig.png");
  VanishBigImage = Picture("pak::Extras\\VanishBig.png");
  TowerBigImage = Picture("pak::Extras\\TowerBig.png");
  // Written by index with no size check, here and for GlowImages, so CreateGameObjects must
  // already have given both arrays their one slot.
  DropletImages[0] = Picture("pak::Extras\\Droplet.png");
  DashIconImage = Picture("pak::Powers\\Dash.png");
  FlipIconImage = Picture("pak::Powers\\Flip.png");
  WaterRunIconImage = Picture("pak::Powers\\WaterRun.png");
  VanishIconImage = Picture("pak::Powers\\Vanish.png");
  TowerIconImage = Picture("pak::Powers\\Tower.png");
  GlowImages[0] = Picture("pak::Powers\\Glow.png");
  ShadowImage = Picture("pak::Powers\\Shadow.png");
  ShurikenBigImage = Picture("pak::Extras\\ShurikenBig.png");
  DownArrowImage = Picture("pak::Extras\\DownArrow.png");
}

void LoadSounds() {
  BlipSound = LoadSound("pak::Music\\Blip1.wav", 0);
  // The blip has a channel to itself because the HUD changes this channel's rate as time runs out;
  // on a shared one, other sounds would change pitch too.
  BlipChannel = ChannelAtVolume(1);
  BoingSound = LoadSound("pak::music\\Boing.wav", 0);
  BoingChannel = ChannelAtVolume(0.04f);
  HutSound = LoadSound("pak::Music\\Hut.wav", 0);
  HutChannel = ChannelAtVolume(0.1f);
  BlingSound = LoadSound("pak::Music\\Bling.wav", 0);
  SploshSound = LoadSound("pak::Music\\Splosh.wav", 0);
  SloMoOnSound = LoadSound("pak::Music\\SloMoOn.wav", 0);
  GongSound = LoadSound("pak::Music\\Gong.wav", 0);
  UpRunSound = LoadSound("pak::Music\\UpRun.wav", 0);
  GoneSound = LoadSound("pak::Music\\gone.ogg", 0);
  CrunchingSound = LoadSound("pak::Music\\Crunching.wav", 0);
  NewPowerSound = LoadSound("pak::Music\\NewPower.ogg", 0);
  LevelCompleteSound = LoadSound("pak::Music\\LevelComplete.ogg", 0);
  WhipSound = LoadSound("pak::Music\\Whip.wav", 0);
  ArrowSound = LoadSound("pak::Music\\Arrow.wav", 0);
}

void LoadVoices() {
  static const char* const voices[] = {"pak::Music\\Heyai.wav", "pak::Music\\oowah.wav",
                                       "pak::Music\\Cheaa.wav", "pak::Music\\SenSei2.wav",
                                       "pak::Music\\Waaa.wav"};
  NinjaVoices.assign(6, nullptr);  // the sixth stays empty
  for (int i = 0; i < 5; ++i) NinjaVoices[i] = LoadSound(voices[i], 0);
}

void LoadFrameSequences() {
  // Three sequences share NinjaFrames: running takes slots 0 to 19, falling 20 to 29 and climbing
  // 30 to 39. The last climbing file, 010, lands in 30 + 10 - 1 = 39, which is the final slot of
  // the 40.
  LoadAnimFrames("pak::Ninjas\\NinjaRun", 0, 20, NinjaFrames, 1);
  LoadAnimFrames("pak::Ninjas\\FallRight", 20, 10, NinjaFrames, 1);
  LoadAnimFrames("pak::Ninjas\\NinjaClimb", 30, 10, NinjaFrames, 1);
  LoadAnimFrames("pak::Ninjas\\Vanish", 0, 10, VanishFrames, 1);
  LoadAnimFrames("pak::Anim\\Water", 0, 30, WaterFrames, 1);
  LoadAnimFrames("pak::Anim\\Plant", 0, 60, PlantFrames, 1);
  LoadAnimFrames("pak::Extras\\NinjaDiscFlash", 0, 10, DiscFlashFrames, 1);
}
}  // namespace

void CreateGameObjects() {
  ObstacleList.Clear();
  NinjaList.Clear();
  PowerIconList.Clear();
  ParticleList.Clear();
  ScoreTable.Clear();
  JointList.Clear();

  // These sizes must keep up with the counts in LoadFrameSequences: LoadAnimFrames drops a frame
  // that has no slot, without a message.
  NinjaFrames.assign(40, nullptr);
  VanishFrames.assign(10, nullptr);
  WaterFrames.assign(30, nullptr);
  PlantFrames.assign(60, nullptr);
  DiscFlashFrames.assign(10, nullptr);
  DropletImages.assign(1, nullptr);
  GlowImages.assign(1, nullptr);

  // Long ago: the first start click releases a wave in the next frame, however
  // soon it comes.
  LastRelease = GameTime - 1000;

  LevelTimer = TCountDown::Create(1.0f);
  ResultSlideTimer = TCountDown::Create(1.0f);
  TimeBonusTimer = TCountDown::Create(0.01f);
  DiscFlashTimer = TCountDown::Create(0.5f);
  SlowMotionTimer = TCountDown::Create(10.0f);
  SlowMotionTimer->TimeLeft = 0;  // slow motion off

  // Run 0 to 19 and climb 30 to 39 match the slots filled from the NinjaRun and NinjaClimb files,
  // so moving a sequence means changing both places.
  RunAnim = TAnimation::Create(0, 19, TAnimation::Looped, 0.5f, "RUN");
  FallAnim = TAnimation::Create(21, 29, TAnimation::Once, 0.5f, "FALL");
  ClimbAnim = TAnimation::Create(30, 39, TAnimation::Pong, 0.5f, "CLIMB");
  RippleAnim = TAnimation::Create(0, 30, TAnimation::Pong, 0.1f, "RIPPLE");
  // The 60 plant frames are split in two: 0 to 39 swing back and forth, and 40 to 59 are played
  // once by SnapAnim.
  PlantAnim = TAnimation::Create(0, 39, TAnimation::Pong, 0.3f, "PLANT");
  SnapAnim = TAnimation::Create(40, 59, TAnimation::Once, 0.8f, "SNAP");

  // Made here and not with the other channels, since the title music starts before
  // LoadGameResources runs.
  TitleMusicChannel = ChannelAtVolume(1);
}

void StartTitleMusic() {
  // The file is looked for only when music is on. On an early return TitleMusic is not loaded
  // either.
  if (MusicEnabled != 1 || HasTestLevelFile()) return;
  TitleMusic = LoadSound("pak::Music\\HiScoreMusic.OGG", 1);
  PlaySound(TitleMusic, TitleMusicChannel);
}

void LoadGameResources() {
  LoadPictures();
  LoadSounds();
  // Has to follow LoadPictures, which leaves automatic centring switched on, so that the spark is
  // centred on its handle as well.
  SparkImage = Picture("pak::Extras\\spark.png");
  SparkList.Clear();
  LevelMusicChannel = ChannelAtVolume(1);
  BorderObstacle = std::make_shared<TObstacle>();
  LastFireworkBurst = ClockNow();
  FireworksSound = LoadSound("pak::Music\\Fireworks.wav", 1);
  LoadVoices();
  SmallFont = LoadFont("pak::Extras\\NinjaFont.fmf");
  BigFont = LoadFont("pak::Extras\\BigNinjaFont.fmf");
  CounterBlipChannel = ChannelAtVolume(1);
  VoiceChannel = ChannelAtVolume(1);
  // Starts from the present moment, not from 0, so a wait measured from this stamp begins at
  // loading.
  LastCounterBlip = ClockNow();
  LoadFrameSequences();
}

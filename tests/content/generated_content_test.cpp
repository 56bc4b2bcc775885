// The generated Data.pak holds every picture and sound the game loads, in the
// sizes and shapes the screens draw them at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "archive/pak.h"
#include "archive/pak_keys.h"
#include "platform/audio.h"
#include "platform/pixmap.h"

namespace {

const TPakGlobal& Archive() {
  static const TPakGlobal* archive = [] {
    auto* a = new TPakGlobal;
    OpenPak(*a, KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
    return a;
  }();
  return *archive;
}

Ref<TPixmap> Picture(const std::string& path) {
  Ref<TStream> stream = OpenPakEntry(&Archive(), path);
  return stream ? LoadPixmap(stream) : nullptr;
}

Ref<TSound> Sound(const std::string& path, int flags = 0) {
  Ref<TStream> stream = OpenPakEntry(&Archive(), path);
  return stream ? LoadSound(stream, flags) : nullptr;
}

std::string Numbered(const std::string& base, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return base + digits + ".png";
}

int Alpha(const TPixmap& p, int x, int y) { return int(p.ReadPixel(x, y) >> 24); }

// Lowest row of the picture holding a pixel more opaque than half.
int LowestSolidRow(const TPixmap& p) {
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x)
      if (Alpha(p, x, y) > 128) return y;
  return -1;
}

double Seconds(const TSound& s) { return double(s.samples.size()) / s.channels / s.sampleRate; }

int Peak(const TSound& s) {
  int peak = 0;
  for (int16_t v : s.samples) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

TEST(GeneratedPictures, FullScreenPicturesCoverTheField) {
  for (const char* path : {"Extras\\NinjaPicture.png", "Extras\\DojoBack.png", "Extras\\NightSky.png",
                           "Extras\\NightDojo.png", "Backgrounds\\Garden.png", "Backgrounds\\Mountain.png",
                           "Backgrounds\\Temple.png", "Backgrounds\\Night.png"}) {
    SCOPED_TRACE(path);
    Ref<TPixmap> p = Picture(path);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 1680);
    EXPECT_EQ(p->height, 1050);
  }
  // The night dojo stands in front of the night sky, which must show through above it.
  Ref<TPixmap> dojo = Picture("Extras\\NightDojo.png");
  ASSERT_TRUE(dojo);
  EXPECT_EQ(Alpha(*dojo, 840, 100), 0);
  EXPECT_EQ(Alpha(*dojo, 840, 1040), 255);
}

TEST(GeneratedPictures, BarPiecesFitTheirPlaces) {
  // The bar is drawn at (0, 900) under the 150-wide discs; the big pictures sit inside the discs.
  Ref<TPixmap> bar = Picture("Extras\\Bar2.png");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->width, 1680);
  EXPECT_EQ(bar->height, 150);
  Ref<TPixmap> disc = Picture("Extras\\NinjaDisc.png");
  ASSERT_TRUE(disc);
  EXPECT_EQ(disc->width, 150);
  EXPECT_EQ(disc->height, 150);
  for (const char* name : {"Flip", "Dash", "WaterRun", "Vanish", "Tower"}) {
    SCOPED_TRACE(name);
    Ref<TPixmap> big = Picture(std::string("Extras\\") + name + "Big.png");
    ASSERT_TRUE(big);
    EXPECT_LE(big->width, 140);
    EXPECT_LE(big->height, 140);
    // A placed icon is picked up within 16 units of its centre, so it must be at least that big.
    Ref<TPixmap> icon = Picture(std::string("Powers\\") + name + ".png");
    ASSERT_TRUE(icon);
    EXPECT_GE(icon->width, 32);
    EXPECT_LE(icon->width, 48);
    EXPECT_EQ(Alpha(*icon, icon->width / 2, icon->height / 2), 255);
    EXPECT_EQ(Alpha(*icon, 0, 0), 0);
  }
  // The logo is drawn with its top-left corner at (1300, 885) and must stay on screen.
  Ref<TPixmap> logo = Picture("Extras\\VantorLogo.png");
  ASSERT_TRUE(logo);
  EXPECT_LE(1300 + logo->width, 1680);
  EXPECT_LE(885 + logo->height, 1050);
}

TEST(GeneratedPictures, EveryFrameSequenceIsComplete) {
  struct Sequence {
    const char* base;
    int count;
  };
  for (Sequence s : {Sequence{"Ninjas\\NinjaRun", 20}, {"Ninjas\\FallRight", 10}, {"Ninjas\\NinjaClimb", 10},
                     {"Ninjas\\Vanish", 10}, {"Anim\\Water", 30}, {"Anim\\Plant", 60},
                     {"Extras\\NinjaDiscFlash", 10}}) {
    Ref<TPixmap> first = Picture(Numbered(s.base, 1));
    ASSERT_TRUE(first) << s.base;
    int identical = 0;
    Ref<TPixmap> previous = first;
    for (int i = 2; i <= s.count; ++i) {
      SCOPED_TRACE(Numbered(s.base, i));
      Ref<TPixmap> frame = Picture(Numbered(s.base, i));
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->width, first->width);
      EXPECT_EQ(frame->height, first->height);
      if (frame->pixels == previous->pixels) ++identical;
      previous = frame;
    }
    EXPECT_EQ(identical, 0) << s.base << " has frames that do not move";
  }
  EXPECT_FALSE(Picture(Numbered("Ninjas\\NinjaRun", 21)));
}

TEST(GeneratedPictures, NinjaStandsOnTheFootOfItsOutlineAndFitsItsFrame) {
  // The outline reaches 16 below the body's centre; frames are drawn centred on it.
  struct Sequence {
    const char* base;
    int count;
  };
  for (Sequence s : {Sequence{"Ninjas\\NinjaRun", 20}, {"Ninjas\\NinjaClimb", 10}}) {
    for (int i = 1; i <= s.count; ++i) {
      SCOPED_TRACE(Numbered(s.base, i));
      Ref<TPixmap> frame = Picture(Numbered(s.base, i));
      ASSERT_TRUE(frame);
      int feet = LowestSolidRow(*frame) - frame->height / 2;
      EXPECT_GE(feet, 13);
      EXPECT_LE(feet, 18);
      for (int x = 0; x < frame->width; ++x) EXPECT_EQ(Alpha(*frame, x, 0), 0) << "the head is cut off";
    }
  }
}

TEST(GeneratedPictures, WaterAndPlantFramesCoverTheirObstacles) {
  // The scene draws these frames in place of the water's and the plant's own pictures.
  struct Pair {
    const char* frame;
    const char* obstacle;
  };
  for (Pair p : {Pair{"Anim\\Water001.png", "Obstacles\\Water.PNG"}, {"Anim\\Plant001.png", "Obstacles\\Plant.PNG"}}) {
    SCOPED_TRACE(p.frame);
    Ref<TPixmap> frame = Picture(p.frame), own = Picture(p.obstacle);
    ASSERT_TRUE(frame);
    if (!own) GTEST_SKIP() << p.obstacle << " is not in the archive";
    EXPECT_EQ(frame->width, own->width);
    EXPECT_EQ(frame->height, own->height);
  }
}

TEST(GeneratedSounds, EverySoundDecodesAndIsHeard) {
  for (const char* path :
       {"Music\\Blip1.wav", "music\\Boing.wav", "Music\\Hut.wav", "Music\\Bling.wav", "Music\\Splosh.wav",
        "Music\\SloMoOn.wav", "Music\\Gong.wav", "Music\\UpRun.wav", "Music\\gone.ogg", "Music\\Crunching.wav",
        "Music\\NewPower.ogg", "Music\\LevelComplete.ogg", "Music\\Whip.wav", "Music\\Arrow.wav",
        "Music\\Fireworks.wav", "Music\\Heyai.wav", "Music\\oowah.wav", "Music\\Cheaa.wav", "Music\\SenSei2.wav",
        "Music\\Waaa.wav", "Music\\HiScoreMusic.OGG", "Music\\Level1.ogg", "Music\\Level2.ogg",
        "Music\\Level3.ogg", "Music\\IntroMusic.ogg", "Music\\Intro1.ogg", "Music\\DJ-memories.ogg",
        "Music\\Celebration.ogg"}) {
    SCOPED_TRACE(path);
    Ref<TSound> s = Sound(path);
    ASSERT_TRUE(s);
    EXPECT_GT(Seconds(*s), 0.02);
    EXPECT_GT(Peak(*s), 2500);
  }
}

// At a level's end these can all sound at once at full channel volume, each
// group with the loudest of its sounds: the music, the jingle (won)
// or the gong (lost), a shout, the counter's blip, and the time bonus's blip
// (won) or a last sound of play (lost). Their peaks together stay below full
// scale, so the mixer has nothing to clamp.
TEST(GeneratedSounds, EverythingALevelsEndPlaysAtOnceStaysBelowFullScale) {
  using Group = std::vector<const char*>;
  const Group music{"Music\\Level1.ogg", "Music\\Level2.ogg", "Music\\Level3.ogg"};
  const Group shout{"Music\\Heyai.wav", "Music\\oowah.wav", "Music\\Cheaa.wav", "Music\\SenSei2.wav",
                     "Music\\Waaa.wav"};
  const Group counter{"Music\\UpRun.wav"};
  const Group playSound{"Music\\Hut.wav", "Music\\Splosh.wav", "Music\\Crunching.wav", "Music\\gone.ogg",
                         "Music\\Arrow.wav", "Music\\Bling.wav", "Music\\Whip.wav", "Music\\SloMoOn.wav",
                         "music\\Boing.wav"};
  const struct {
    const char* ending;
    std::vector<Group> groups;
  } endings[] = {
      {"won", {music, {"Music\\LevelComplete.ogg"}, shout, counter, {"Music\\Blip1.wav"}}},
      {"lost", {music, {"Music\\Gong.wav"}, shout, counter, playSound}},
  };
  for (const auto& e : endings) {
    int sum = 0;
    for (const Group& g : e.groups) {
      int loudest = 0;
      for (const char* path : g) {
        Ref<TSound> s = Sound(path);
        ASSERT_TRUE(s) << path;
        loudest = std::max(loudest, Peak(*s));
      }
      sum += loudest;
    }
    RecordProperty(std::string(e.ending) + "_peak_sum", sum);
    EXPECT_LT(sum, 32767) << "the peaks of a " << e.ending << " level's end";
  }
}

TEST(GeneratedSounds, LoopsJoinWithoutAJump) {
  for (const char* path : {"Music\\HiScoreMusic.OGG", "Music\\Level1.ogg", "Music\\Level2.ogg", "Music\\Level3.ogg",
                           "Music\\IntroMusic.ogg", "Music\\Celebration.ogg", "Music\\Fireworks.wav"}) {
    SCOPED_TRACE(path);
    Ref<TSound> s = Sound(path, 1);
    ASSERT_TRUE(s);
    EXPECT_GE(Seconds(*s), 4.0);
    EXPECT_LE(Seconds(*s), 30.0);
    size_t frames = s->samples.size() / s->channels;
    for (int c = 0; c < s->channels; ++c) {
      int last = s->samples[(frames - 1) * s->channels + c], first = s->samples[c];
      EXPECT_LT(std::abs(last - first), 3000) << "channel " << c;
    }
  }
}

TEST(GeneratedSounds, CreditsMusicOutlastsTheScroll) {
  // The credits end as soon as their music stops; the scroll takes 98 s and the fade 1.5 s.
  Ref<TSound> s = Sound("Music\\DJ-memories.ogg");
  ASSERT_TRUE(s);
  EXPECT_GE(Seconds(*s), 99.5);
}

}  // namespace

// The Dash level played through the input seams: powers dragged from the
// bar, ninjas taking them, recalled and sacrificed under the cursor.
#include <cmath>

#include "game/level_loop.h"
#include "game/effects/frame_pacing.h"
#include "game/ninjas/ninja_release.h"
#include "game/play_frame.h"
#include "game/ninjas/power_icon.h"
#include "game/ninjas/power_kinds.h"
#include "ninja_game_fixture.h"

namespace {

Ref<TNinja> FirstLanded() {
  for (const Ref<TNinja>& ninja : NinjaList)
    if (ninja->Collide > 0) return ninja;
  return nullptr;
}

// A walking ninja the cursor can reach without touching the placed icon.
Ref<TNinja> LandedAwayFrom(CPVect icon) {
  for (const Ref<TNinja>& ninja : NinjaList) {
    CPVect at = ninja->Body->GetPosition();
    if (ninja->Collide > 0 && std::fabs(at.x - icon.x) > 60) return ninja;
  }
  return nullptr;
}

void HoldOn(const Ref<TNinja>& ninja, int button) {
  CPVect at = ninja->Body->GetPosition();
  InjectMouseMove(at.x, at.y);
  InjectMouseButton(button, true);
}

int DeathPuffs() {
  int n = 0;
  for (const Ref<TParticle>& p : ParticleList)
    if (p->Frames == VanishFrames && p->R == 100) ++n;
  return n;
}

// What the scripted player saw along the way.
struct Seen {
  int dashStockBefore = -1, dashStockAfterTake = -1, dashStockAfterPlace = -1;
  int placedIcons = 0;
  CPVect iconAt{};
  bool ninjaDashed = false;
  float fastestDash = 0;
  int toReleaseBeforeRecall = -1, toReleaseAfterRecall = -1;
  bool recalledLeft = false;
  int toReleaseBeforeSacrifice = -1, toReleaseAfterSacrifice = -1;
  bool sacrificedLeft = false;
  bool puffAfterSacrifice = false;
};

// A player that takes a Dash icon to the path ahead of the first ninja to land,
// watches a ninja dash, recalls one, sacrifices another and gives up.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Seen& seen) : seen_(seen) {}

  int Step() const { return step_; }

  void operator()() {
    ++frame_;
    switch (step_) {
      case 0:  // the start click, held for a frame
        if (frame_ < 3) return;
        InjectMouseMove(840, 500);
        InjectMouseButton(1, true);
        Next();
        return;
      case 1:  // wait for a ninja on the ground, then grab from the Dash slot
        InjectMouseButton(1, false);
        target_ = FirstLanded();
        if (!target_) return;
        seen_.dashStockBefore = PowerCounts[DashPower];
        InjectMouseMove(260, 960);
        InjectMouseButton(1, true);
        Next();
        return;
      case 2: {  // carry it ahead of the ninja, onto its path
        seen_.dashStockAfterTake = PowerCounts[DashPower];
        CPVect at = target_->Body->GetPosition();
        seen_.iconAt = NewVect(at.x + 160, at.y);
        InjectMouseMove(seen_.iconAt.x, seen_.iconAt.y);
        Next();
        return;
      }
      case 3:
        InjectMouseButton(1, false);
        Next();
        return;
      case 4:  // watch for the dash
        if (seen_.dashStockAfterPlace < 0) {
          seen_.dashStockAfterPlace = PowerCounts[DashPower];
          seen_.placedIcons = PowerIconList.Count();
        }
        for (const Ref<TNinja>& ninja : NinjaList) {
          if (ninja->Dashing->TimeLeft > 0) {
            seen_.ninjaDashed = true;
            seen_.fastestDash = std::max(seen_.fastestDash, std::fabs(ninja->Body->GetVelocity().x));
          }
        }
        if (seen_.ninjaDashed && ++waited_ > 40) Next();
        return;
      case 5: {  // once all are out, hold left on a ninja: it goes back to the stock
        if (NinjasToRelease != 0) return;
        victim_ = LandedAwayFrom(seen_.iconAt);
        if (!victim_) return;
        seen_.toReleaseBeforeRecall = NinjasToRelease;
        HoldOn(victim_, 1);
        Next();
        return;
      }
      case 6:  // the player acts mid-frame: look two frames on
        seen_.toReleaseAfterRecall = std::max(seen_.toReleaseAfterRecall, NinjasToRelease);
        if (++waited_ < 2) return;
        seen_.recalledLeft = !NinjaList.Contains(victim_);
        InjectMouseButton(1, false);
        InjectMouseMove(840, 100);
        Next();
        return;
      case 7: {  // hold right on a ninja: it dies
        victim_ = LandedAwayFrom(seen_.iconAt);
        if (!victim_) return;
        seen_.toReleaseBeforeSacrifice = NinjasToRelease;
        puffsBefore_ = DeathPuffs();
        HoldOn(victim_, 2);
        Next();
        return;
      }
      case 8:
        if (++waited_ < 2) return;
        seen_.sacrificedLeft = !NinjaList.Contains(victim_);
        seen_.toReleaseAfterSacrifice = NinjasToRelease;
        seen_.puffAfterSacrifice = DeathPuffs() > puffsBefore_;
        InjectMouseButton(2, false);
        InjectMouseMove(840, 100);
        InjectKeyEvent(KEY_ESCAPE, true);  // give up
        InjectKeyEvent(KEY_ESCAPE, false);
        Next();
        return;
      default:  // leave the result panel
        if (LevelOver == 1 && ++waited_ % 30 == 0) {
          InjectKeyEvent(KEY_ESCAPE, true);
          InjectKeyEvent(KEY_ESCAPE, false);
        }
        return;
    }
  }

 private:
  void Next() {
    ++step_;
    waited_ = 0;
  }
  Seen& seen_;
  int frame_ = 0;
  int step_ = 0;
  int waited_ = 0;
  Ref<TNinja> target_;
  Ref<TNinja> victim_;
  int puffsBefore_ = 0;
};

using NinjaPlaythrough = NinjaGameTest;

TEST_F(NinjaPlaythrough, DragDashRecallAndSacrificeOnTheDashLevel) {
  Seen seen;
  player = ScriptedPlayer(seen);
  ASSERT_TRUE(Run([] { PlayLevels(2); }));

  EXPECT_EQ(seen.dashStockBefore, 1);
  EXPECT_EQ(seen.dashStockAfterTake, 0);
  EXPECT_EQ(seen.dashStockAfterPlace, 0);
  EXPECT_EQ(seen.placedIcons, 1);
  EXPECT_TRUE(seen.ninjaDashed);
  EXPECT_GT(seen.fastestDash, 100);  // beyond the walking speed
  EXPECT_EQ(seen.toReleaseBeforeRecall, 0);
  EXPECT_EQ(seen.toReleaseAfterRecall, 1);
  EXPECT_TRUE(seen.recalledLeft);
  EXPECT_TRUE(seen.sacrificedLeft);
  EXPECT_EQ(seen.toReleaseAfterSacrifice, seen.toReleaseBeforeSacrifice);
  EXPECT_TRUE(seen.puffAfterSacrifice);
}

}  // namespace

namespace {

// Brightness summed over a box of field units, read from the half-size frame.
long Brightness(const Ref<TPixmap>& frame, int fieldX, int fieldY, int half) {
  long sum = 0;
  for (int y = (fieldY - half) / 2; y < (fieldY + half) / 2; ++y) {
    for (int x = (fieldX - half) / 2; x < (fieldX + half) / 2; ++x) {
      const uint32_t c = frame->ReadPixel(x, y);
      sum += (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF);
    }
  }
  return sum;
}

// One play frame, read back before it is presented.
Ref<TPixmap> DrawOneFrame() {
  ClearLetterboxScreen();
  FrameTimer->Tick();
  LevelFrame();
  Ref<TPixmap> frame = ReadFramePixels();
  PaceFrame();
  return frame;
}

TEST_F(NinjaPlaythrough, PlacedIconAndHoverGlowShowOnTheFirstLevel) {
  ASSERT_TRUE(Run([] {
    StartLevel(1);
    InjectMouseMove(840, 80);
    const Ref<TPixmap> bare = DrawOneFrame();
    PowerIconList.AddLast(NinjaPowerIcon::Create(DashIconImage, 700, 500));
    const Ref<TPixmap> withIcon = DrawOneFrame();
    SaveArtefact(withIcon, "ninjas_placed_icon");
    EXPECT_NE(Brightness(bare, 700, 500, 24), Brightness(withIcon, 700, 500, 24));

    NinjasToRelease = 1;
    SpawnNinja(1100, 500);
    Ref<TNinja> ninja = NinjaList.First();
    const Ref<TPixmap> plain = DrawOneFrame();
    CPVect at = ninja->Body->GetPosition();
    InjectMouseMove(at.x, at.y);
    const Ref<TPixmap> glowing = DrawOneFrame();
    SaveArtefact(glowing, "ninjas_hover_glow");
    // The light glow only adds: brighter around the ninja than a frame before.
    EXPECT_GT(Brightness(glowing, static_cast<int>(at.x), static_cast<int>(at.y), 40),
              Brightness(plain, static_cast<int>(at.x), static_cast<int>(at.y), 40) + 2000);
  }));
}

}  // namespace

// What a player sees as ninjas take powers, die, go home or are recalled, and
// as icons are dragged: how long the puffs and glows stay, how the recall
// glow fades, and where and how the sparks of each burst start.
#include <cmath>
#include <functional>

#include "game/ninjas/power_bar.h"
#include "ninja_fixture.h"

namespace {

// Declared ahead because PuffCase's function takes a reference to the fixture, while the fixture
// derives from WithParamInterface<PuffCase> and so has to come after the struct.
class LeavingEffects;

struct PuffCase {
  // Also becomes the suffix of the test's name, so it must be unique within the suite and hold
  // only letters, digits or underscores.
  const char* name;
  std::function<void(LeavingEffects&)> make;  // makes the one particle under test
  // A pointer, since the cases are built before SetUp fills the picture lists; a copy taken then
  // would miss the pictures the test uses.
  const std::vector<Ref<TImage>>* frames;
  int lifetime;  // ms it stays after the update that made it
};

// The helpers are protected in NinjaTest. The using lines make them public, because the cases'
// lambdas are not members and could not call them otherwise.
class LeavingEffects : public NinjaTest, public testing::WithParamInterface<PuffCase> {
 public:
  using NinjaTest::Place;
  using NinjaTest::Walker;
};

void PrintTo(const PuffCase& c, std::ostream* os) { *os << c.name; }

TEST_P(LeavingEffects, StaysForItsLifetime) {
  const PuffCase& c = GetParam();
  c.make(*this);
  UpdateNinjas();
  ASSERT_EQ(ParticlesOf(*c.frames), 1);
  for (const Ref<TNinja>& ninja : NinjaList) DestroyNinja(ninja);
  NinjaList.Clear();
  // Both sides of the limit are checked. With a lifetime of 700 and GameTime starting at 100000,
  // the puff is still listed at 100700 and gone at 100701.
  GameTime += c.lifetime;
  UpdateParticles(GameTime);
  EXPECT_EQ(ParticlesOf(*c.frames), 1) << "still there after " << c.lifetime << " ms";
  GameTime += 1;
  UpdateParticles(GameTime);
  EXPECT_EQ(ParticlesOf(*c.frames), 0) << "gone a millisecond later";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingEffects,
    testing::Values(PuffCase{"VanishPuff",
                             [](LeavingEffects& t) {
                               t.Walker(400, 300);
                               t.Place(VanishIconImage, 400, 300);
                             },
                             &VanishFrames, 700},
                    PuffCase{"DeathPuff", [](LeavingEffects& t) { t.Walker(400, 300)->Dead = 1; },
                             &VanishFrames, 1500},
                    PuffCase{"RecallGlow",
                             [](LeavingEffects& t) {
                               // The recall needs the cursor on the ninja and the left button down
                               // before the test body calls UpdateNinjas.
                               t.Walker(400, 300);
                               InjectMouseMove(400, 300);
                               InjectMouseButton(1, true);
                             },
                             &GlowImages, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

using RecallGlow = NinjaTest;

TEST_F(RecallGlow, FadesOutWithinTenFrames) {
  Walker(400, 300);
  Cursor(400, 300);
  Hold(1, true);
  UpdateNinjas();
  ASSERT_EQ(ParticlesOf(GlowImages), 1);
  // Holding a reference keeps the glow readable even if an update drops it from the list.
  Ref<TParticle> glow = ParticleList.Last();
  const float expected[] = {0.09f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.03f, 0.02f, 0.01f, 0.0f};
  for (float alpha : expected) {
    UpdateParticles(GameTime);
    EXPECT_NEAR(glow->CurrentAlpha, alpha, 1e-4);
  }
}

class SparkBursts;

struct BurstCase {
  const char* name;
  std::function<void(SparkBursts&)> make;
  int count;
  int r, g, b;
  int x, y;     // the burst's origin
  int depth;    // OriginZ: the sparks' size term
  float alpha;
  float speed;
  float grav;
};

void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class SparkBursts : public NinjaTest, public testing::WithParamInterface<BurstCase> {
 public:
  using NinjaTest::Walker;
};

// Unlike the puff cases, each make runs its own update, because the dragged icon's sparks come
// from UpdatePowerBar and the others from UpdateNinjas.
TEST_P(SparkBursts, StartWhereAndAsThePlayerShouldSeeThem) {
  const BurstCase& c = GetParam();
  c.make(*this);
  // Stops here on a wrong count; with an empty list the loop below would check nothing and pass.
  ASSERT_EQ(SparkList.Count(), c.count);
  for (const Ref<spark>& s : SparkList) {
    EXPECT_EQ(s->OriginX, c.x);
    EXPECT_EQ(s->OriginY, c.y);
    EXPECT_EQ(s->OriginZ, c.depth);
    EXPECT_EQ(s->r, c.r);
    EXPECT_EQ(s->g, c.g);
    EXPECT_EQ(s->b, c.b);
    EXPECT_FLOAT_EQ(s->Alpha, c.alpha);
    // Only the length of the velocity is fixed, so the sparks may fly in any direction.
    EXPECT_NEAR(std::sqrt(s->xd * s->xd + s->yd * s->yd + s->zd * s->zd), c.speed, 1e-5);
    EXPECT_FLOAT_EQ(s->grav, c.grav);
    EXPECT_EQ(s->Fore, 0);
  }
}

// Numbers follow BurstCase's field order: Homecoming expects 100 sparks coloured 155, 255, 155
// from (250, 600), depth 5, alpha 0.4, speed 0.06 and grav -0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SparkBursts,
    testing::Values(BurstCase{"Recall",
                              [](SparkBursts& t) {
                                t.Walker(400, 300);
                                InjectMouseMove(400, 300);
                                InjectMouseButton(1, true);
                                UpdateNinjas();
                              },
                              150, 128, 200, 128, 400, 300, 0, 0.2f, 0.07f, 1.0f},
                    BurstCase{"Homecoming",
                              [](SparkBursts& t) {
                                t.Walker(250, 600)->Home = 1;
                                UpdateNinjas();
                              },
                              100, 155, 255, 155, 250, 600, 5, 0.4f, 0.06f, -0.5f},
                    BurstCase{"DraggedIcon",
                              [](SparkBursts&) {
                                // The drag state is set by hand, with no press on a bar slot. The
                                // sparks are expected at the cursor, which SetUp parked at (-500,
                                // -500).
                                DraggingIcon = 1;
                                DraggedIcon = DashIconImage;
                                InjectMouseMove(640, 480);
                                InjectMouseButton(1, true);
                                UpdatePowerBar();
                              },
                              2, 255, 255, 255, 640, 480, -15, 0.5f, 0.03f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

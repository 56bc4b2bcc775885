// Dragging icons between the bar's stock, the cursor and the field.
#include "game/ninjas/power_bar.h"
#include "game/ninjas/power_kinds.h"
#include "ninja_fixture.h"

namespace {

// Plays the bar one frame at a time: a cursor position and button state go in through Frame, and
// the tests then read the shared globals for stock, placed icons, drag state and sparks. An icon
// is in just one of three places, the stock of its kind, the field or the cursor, and a held or
// released button moves it between them. Total adds the three up, so a test can follow an icon
// through a whole chain of moves. Two parameterised suites probe the edges of the slots and the
// pick-up distance, the rest play out short drags.
class PowerBar : public NinjaTest {
 protected:
  // One frame with the cursor at (x, y) and the left button as given.
  static void Frame(float x, float y, bool held) {
    // Cursor and button are set before the update, because UpdatePowerBar takes no arguments and
    // has to find this frame's input already in place.
    Cursor(x, y);
    Hold(1, held);
    UpdatePowerBar();
  }
  // Counts the icons of one kind wherever they are. Moving one must leave this number unchanged,
  // so a drop means a lost icon and a rise a doubled one.
  static int Total(int kind) {
    int n = PowerCounts[kind];
    for (const Ref<NinjaPowerIcon>& icon : PowerIconList)
      if (PowerKindOfIcon(icon->Icon) == kind) ++n;
    // A dragged icon has left both the stock and the list, so without this term the total would be
    // one short for as long as the drag lasts.
    if (DraggingIcon == 1 && PowerKindOfIcon(DraggedIcon) == kind) ++n;
    return n;
  }
};

// A cursor position and the slot it should hit. The cases sit on and just beside the borders,
// which belong to no slot: x 10 gives nothing and 10.5 gives Flip, while 350, between Dash and
// WaterRun, gives neither.
struct SlotCase {
  const char* name;
  float x, y;
  int kind;  // -1: no slot
};

class PowerBarSlots : public PowerBar, public testing::WithParamInterface<SlotCase> {};

TEST_P(PowerBarSlots, HeldButtonTakesFromTheSlotUnderTheCursor) {
  const SlotCase& c = GetParam();
  // With two in each slot, a single take leaves 1 and a double take leaves 0, so the loop below
  // tells them apart and also notices a take from the wrong slot.
  std::fill(std::begin(PowerCounts), std::end(PowerCounts), 2);
  Frame(c.x, c.y, true);
  for (int kind = 0; kind < PowerKindCount; ++kind)
    EXPECT_EQ(PowerCounts[kind], kind == c.kind ? 1 : 2) << "kind " << kind;
  EXPECT_EQ(DraggingIcon, c.kind >= 0 ? 1 : 0);
  EXPECT_EQ(DraggedIcon, c.kind >= 0 ? PowerIconImage(c.kind) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerBarSlots,
    testing::Values(SlotCase{"FlipLeftEdge", 10, 950, -1}, SlotCase{"Flip", 10.5f, 950, FlipPower},
                    SlotCase{"FlipRightEdge", 179, 950, -1}, SlotCase{"GapAfterFlip", 182, 950, -1},
                    SlotCase{"DashLeftEdge", 185, 950, -1}, SlotCase{"Dash", 186, 1000, DashPower},
                    SlotCase{"DashWaterRunBorder", 350, 950, -1},
                    SlotCase{"WaterRun", 519.9f, 950, WaterRunPower},
                    SlotCase{"WaterRunVanishBorder", 520, 950, -1},
                    SlotCase{"Vanish", 698, 950, VanishPower},
                    SlotCase{"GapAfterVanish", 705, 950, -1}, SlotCase{"Tower", 711, 950, TowerPower},
                    SlotCase{"TowerRightEdge", 865, 950, -1},
                    SlotCase{"BarTopEdge", 100, 900, -1},
                    SlotCase{"JustBelowBarTop", 100, 900.5f, FlipPower},
                    SlotCase{"AboveTheBar", 100, 800, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Taking depends on the button being down, not on the moment it goes down. A press over an empty
// slot is therefore not used up, and the same press still takes an icon once the cursor slides
// onto a stocked slot.
TEST_F(PowerBar, EmptySlotGivesNothingUntilTheCursorReachesAStockedOne) {
  PowerCounts[FlipPower] = 0;
  PowerCounts[DashPower] = 1;
  Frame(100, 950, true);
  EXPECT_EQ(DraggingIcon, 0);
  Frame(200, 950, true);
  EXPECT_EQ(DraggingIcon, 1);
  EXPECT_EQ(DraggedIcon, DashIconImage);
  EXPECT_EQ(PowerCounts[DashPower], 0);
  // Held on: the drag goes on, nothing more is taken.
  Frame(250, 950, true);
  EXPECT_EQ(PowerCounts[DashPower], 0);
}

TEST_F(PowerBar, ReleaseOverTheFieldPlacesAtTheTruncatedCursor) {
  PowerCounts[VanishPower] = 1;
  Frame(600, 950, true);
  // Both coordinates tell truncation from rounding: 640.7 must become 640 and not 641, and 899.9
  // must become 899 and not 900. The point is also just above the bar's edge at 900, so the
  // release counts as one over the field.
  Frame(640.7f, 899.9f, true);
  EXPECT_EQ(PowerIconList.Count(), 0);  // not before the button is let go
  Frame(640.7f, 899.9f, false);
  ASSERT_EQ(PowerIconList.Count(), 1);
  Ref<NinjaPowerIcon> icon = PowerIconList.First();
  EXPECT_EQ(icon->Icon, VanishIconImage);
  EXPECT_EQ(icon->X, 640);
  EXPECT_EQ(icon->Y, 899);
  EXPECT_EQ(DraggingIcon, 0);
  EXPECT_EQ(DraggedIcon, nullptr);
  EXPECT_EQ(PowerCounts[VanishPower], 0);
}

TEST_F(PowerBar, ReleaseOverTheBarReturnsToItsOwnKind) {
  PowerCounts[FlipPower] = 1;
  Frame(100, 950, true);
  // The edge at y 900 is treated differently by the two actions: nothing can be taken there, as
  // the BarTopEdge case shows, yet a release there counts as over the bar. The icon goes back by
  // its own picture, not by the slot below the cursor.
  Frame(800, 900, false);  // over the Tower slot, on the bar's top edge
  EXPECT_EQ(PowerIconList.Count(), 0);
  EXPECT_EQ(PowerCounts[FlipPower], 1);
  EXPECT_EQ(PowerCounts[TowerPower], 0);
  EXPECT_EQ(DraggingIcon, 0);
}

// An offset from the placed icon and whether a press there picks it up. The cursor is cut to whole
// units first: 15.9 to the right of 500 is 515.9, which becomes 515 and is still 15 away.
struct ReachCase {
  const char* name;
  float dx, dy;
  bool taken;
};

class PowerBarReach : public PowerBar, public testing::WithParamInterface<ReachCase> {};

TEST_P(PowerBarReach, PlacedIconIsPickedUpWithinFifteenUnits) {
  const ReachCase& c = GetParam();
  Place(TowerIconImage, 500, 400);
  Frame(500 + c.dx, 400 + c.dy, true);
  EXPECT_EQ(DraggingIcon, c.taken ? 1 : 0);
  EXPECT_EQ(PowerIconList.Count(), c.taken ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerBarReach,
                         testing::Values(ReachCase{"Centre", 0, 0, true},
                                         ReachCase{"FifteenRight", 15, 0, true},
                                         ReachCase{"SixteenRight", 16, 0, false},
                                         ReachCase{"FifteenPointNineRight", 15.9f, 0, true},
                                         ReachCase{"FifteenLeft", -15, 0, true},
                                         ReachCase{"SixteenLeft", -16, 0, false},
                                         ReachCase{"FifteenBelow", 0, 15, true},
                                         ReachCase{"SixteenBelow", 0, 16, false},
                                         ReachCase{"SixteenAbove", 0, -16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cursor is 3 units from the older icon and only 2 from the newer one, so the order of the
// list decides and not the distance.
TEST_F(PowerBar, EarlierPlacedIconIsTakenFirst) {
  Ref<NinjaPowerIcon> older = Place(DashIconImage, 300, 300);
  Ref<NinjaPowerIcon> newer = Place(FlipIconImage, 305, 300);
  Frame(303, 300, true);
  EXPECT_EQ(DraggedIcon, DashIconImage);
  EXPECT_FALSE(PowerIconList.Contains(older));
  EXPECT_TRUE(PowerIconList.Contains(newer));
}

// The cursor at y 905 is 10 units from the placed icon and also inside the Flip slot. One press
// may satisfy only one of them, and the field wins: the stock stays at 3 where a second take would
// make it 2.
TEST_F(PowerBar, IconNearTheBarIsTakenOnceNotAlsoFromTheStock) {
  PowerCounts[FlipPower] = 3;
  Place(FlipIconImage, 100, 895);
  Frame(100, 905, true);
  EXPECT_EQ(DraggingIcon, 1);
  EXPECT_EQ(PowerIconList.Count(), 0);
  EXPECT_EQ(PowerCounts[FlipPower], 3);
}

TEST_F(PowerBar, IconsAreNeverLostWhileMovedAround) {
  PowerCounts[WaterRunPower] = 2;
  // The last release is over the Flip slot, yet the icon must return to the WaterRun stock. Each
  // entry is one frame, so the first three are press, drag and let go.
  const std::vector<std::tuple<float, float, bool>> moves = {
      {400, 950, true},  {400, 500, true},  {400, 500, false},  // stock to field
      {410, 505, true},  {700, 300, true},  {700, 300, false},  // moved on the field
      {400, 950, true},  {420, 200, false},                     // a second one placed
      {700, 300, true},  {150, 990, false},                     // one back to the stock
  };
  for (const auto& [x, y, held] : moves) {
    Frame(x, y, held);
    // Checked after every frame and not just at the end, so that a loss cannot be hidden by a
    // later doubling and the failing move is named.
    EXPECT_EQ(Total(WaterRunPower), 2) << "at " << x << "," << y;
  }
  EXPECT_EQ(PowerCounts[WaterRunPower], 1);
  ASSERT_EQ(PowerIconList.Count(), 1);
  EXPECT_EQ(PowerIconList.First()->X, 420);
}

// The frame that picks the icon up already leaves its two sparks, and the frame that lets it go
// leaves none, hence 2, 4 and again 4.
TEST_F(PowerBar, DraggingLeavesTwoSparksAFrame) {
  PowerCounts[DashPower] = 1;
  Frame(200, 950, true);
  EXPECT_EQ(SparkList.Count(), 2);
  Frame(300, 600, true);
  EXPECT_EQ(SparkList.Count(), 4);
  Frame(300, 600, false);
  EXPECT_EQ(SparkList.Count(), 4);
}

// A cursor coordinate of 0 is a position like any other and must not be taken for a missing one.
// Fractions are cut off, so 0.7 and 0.4 both give 0.
TEST_F(PowerBar, DragSparksAppearAtTheCursorEvenOnTheScreensEdge) {
  const struct {
    float x, y;
  } cursors[] = {{0, 600}, {300, 0}, {0, 0}, {0.7f, 0.4f}, {420.9f, 600.2f}};
  for (const auto& c : cursors) {
    SparkList.Clear();
    // The drag is set by hand because these cursor positions have no slot or placed icon to take
    // from.
    DraggingIcon = 1;
    DraggedIcon = DashIconImage;
    Frame(c.x, c.y, true);
    ASSERT_EQ(SparkList.Count(), 2);
    for (const Ref<spark>& s : SparkList) {
      EXPECT_EQ(s->OriginX, static_cast<int>(c.x)) << c.x << "," << c.y;
      EXPECT_EQ(s->OriginY, static_cast<int>(c.y)) << c.x << "," << c.y;
    }
  }
}

// The glow lasts for one drawing: whatever Lit has reached, drawing resets it to 0, so the next
// update counts from nothing. The alpha must be back at 1, or later drawing would come out faded.
TEST_F(PowerBar, DrawingPlacedIconsClearsTheirGlows) {
  Ref<NinjaPowerIcon> a = Place(DashIconImage, 100, 100);
  Ref<NinjaPowerIcon> b = Place(FlipIconImage, 200, 100);
  a->Lit = 3;
  b->Lit = 1;
  EXPECT_EQ(DrawPowerIcons(), 0);
  EXPECT_EQ(a->Lit, 0);
  EXPECT_EQ(b->Lit, 0);
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
}

}  // namespace

#include "game/ninjas/power_bar.h"

#include "display/letterbox.h"
#include "game/effects/spark.h"
#include "game/globals.h"
#include "game/ninjas/power_icon.h"
#include "game/ninjas/power_kinds.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

constexpr float BarTop = 900.0f;
constexpr int PickUpReach = 16;

// The bar's slots, cursor x with both bounds excluded; the gaps between them
// belong to no slot.
struct TSlot {
  float left, right;
};
constexpr TSlot Slots[PowerKindCount] = {{10, 179}, {185, 350}, {350, 520}, {520, 699}, {710, 865}};

void PickUpPlaced(int x, int y) {
  for (const Ref<NinjaPowerIcon>& icon : PowerIconList) {
    if (x > icon->X - PickUpReach && x < icon->X + PickUpReach && y > icon->Y - PickUpReach &&
        y < icon->Y + PickUpReach) {
      Ref<NinjaPowerIcon> taken = icon;
      DraggingIcon = 1;
      PowerIconList.Remove(taken);
      DraggedIcon = taken->Icon;
      return;
    }
  }
}

void TakeFromBar(float cursorX) {
  for (int kind = 0; kind < PowerKindCount; ++kind) {
    if (cursorX > Slots[kind].left && cursorX < Slots[kind].right && PowerCounts[kind] > 0) {
      PowerCounts[kind] -= 1;
      DraggedIcon = PowerIconImage(kind);
      DraggingIcon = 1;
    }
  }
}

void Drop(int x, int y, float cursorY) {
  if (DraggingIcon == 1 && cursorY < BarTop) {
    Ref<NinjaPowerIcon> placed = NinjaPowerIcon::Create(DraggedIcon, x, y);
    PowerIconList.AddLast(placed);
  } else if (DraggingIcon == 1) {
    // Over the bar the icon goes home to its own kind, whichever slot is under it.
    int kind = PowerKindOfIcon(DraggedIcon);
    if (kind >= 0) PowerCounts[kind] += 1;
  }
  DraggingIcon = 0;
  DraggedIcon = nullptr;
}

}  // namespace

int UpdatePowerBar() {
  const float cursorX = LetterboxCursorX();
  const float cursorY = LetterboxCursorY();
  const int x = static_cast<int>(cursorX);
  const int y = static_cast<int>(cursorY);
  const bool held = IsMouseButtonDown(1) != 0;

  // The held button, not a fresh press: sweeping onto an icon takes it.
  if (held && DraggingIcon == 0) PickUpPlaced(x, y);
  if (held && cursorY > BarTop && DraggingIcon != 1) TakeFromBar(cursorX);
  if (!held) Drop(x, y, cursorY);

  if (DraggingIcon == 1) spark::AddRGBSparks(2, 255, 255, 255, x, y, -15, 0.5f, 0.03f, 0, 0.1f);
  return 0;
}

int DrawPowerIcons() {
  SetAlpha(0.85f);
  for (const Ref<NinjaPowerIcon>& icon : PowerIconList) {
    DrawImage(icon->Icon, static_cast<float>(icon->X), static_cast<float>(icon->Y), 0);
    icon->Lit = 0;
  }
  SetAlpha(1);
  return 0;
}

/*
 * Stores the given picture object itself, as its identity tells the kind.
 */
#include "game/ninjas/power_icon.h"

Ref<NinjaPowerIcon> NinjaPowerIcon::Create(const Ref<TImage>& icon, int x, int y) {
  auto placed = std::make_shared<NinjaPowerIcon>();
  placed->Icon = icon;
  placed->X = x;
  placed->Y = y;
  return placed;
}

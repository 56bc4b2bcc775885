/*
 * Maps a kind to its icon picture and back. The reverse search tries the kinds through the same
 * switch, so the pairs stand in one place.
 */
#include "game/ninjas/power_kinds.h"

#include "game/globals.h"

Ref<TImage> PowerIconImage(int kind) {
  switch (kind) {
    case FlipPower: return FlipIconImage;
    case DashPower: return DashIconImage;
    case WaterRunPower: return WaterRunIconImage;
    case VanishPower: return VanishIconImage;
    case TowerPower: return TowerIconImage;
    default: return nullptr;
  }
}

int PowerKindOfIcon(const Ref<TImage>& icon) {
  // Without this test a null icon would match the first kind whose picture is null.
  if (!icon) return -1;
  for (int kind = 0; kind < PowerKindCount; ++kind)
    if (PowerIconImage(kind) == icon) return kind;
  return -1;
}

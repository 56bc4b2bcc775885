#pragma once
// Hit test of every button and area: edges included.

inline int PointInRect(int px, int py, int x, int y, int w, int h) {
  return (px >= x && px <= x + w && py >= y && py <= y + h) ? 1 : 0;
}

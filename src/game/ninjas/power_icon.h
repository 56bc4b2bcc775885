#pragma once
// A power icon placed on the field. Its kind is the picture object it holds:
// the same object as one of the five icon pictures, not an equal picture.
#include "platform/image.h"
#include "platform/object.h"

class NinjaPowerIcon {
 public:
  Ref<TImage> Icon;
  int X = 0;  // centre
  int Y = 0;
  int Topped = 0;
  int Lit = 0;  // glows drawn on it this frame

  static Ref<NinjaPowerIcon> Create(const Ref<TImage>& icon, int x, int y);
};

// A record kept with the game's types; nothing creates one.
class TPowers {
 public:
  Ref<TImage> IMG;
  int X = 0;
  int Y = 0;
  int Lit = 0;
};

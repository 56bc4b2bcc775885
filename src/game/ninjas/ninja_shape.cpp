#include "game/ninjas/ninja_shape.h"

#include "game/globals.h"
#include "platform/maths.h"

void BuildNinjaShape() {
  const float r = 10.0f * NinjaScale;
  NinjaOutline.clear();
  // 90 to 450 degrees: the 13th corner closes the outline on the first.
  for (int a = 90; a <= 450; a += 30)
    NinjaOutline.push_back(NewVect(static_cast<float>(SinDegrees(a) * r),
                                   static_cast<float>(CosDegrees(a) * 2 * r)));
}

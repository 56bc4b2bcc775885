/*
 * Calls a visitor for the static or the moving shapes of a space, as statics_ chooses. The
 * gathered references keep a shape alive for its visit even if an earlier visit freed it.
 */
#include <vector>

#include "physics/layer_impl.h"

void CPSpaceHash::ForEach(const CPShapeFunc& func, void* data) const {
  struct Pick {
    bool statics;
    std::vector<Ref<CPShape>> shapes;
  } pick{statics_, {}};
  // Collected first, so the visitor may free shapes.
  cpSpaceEachShape(
      space_->Impl().space,
      [](cpShape* s, void* out) {
        auto* p = static_cast<Pick*>(out);
        Ref<CPShape> shape = HandleOf<CPShape>(cpShapeGetUserData(s));
        if (shape && shape->GetBody()->IsStatic() == p->statics) p->shapes.push_back(shape);
      },
      &pick);
  for (const Ref<CPShape>& shape : pick.shapes) func(shape, data);
}

// The pair callbacks: the library's preSolve handed on in the game's order.
#include <algorithm>
#include <array>
#include <utility>

#include "physics/layer_impl.h"

namespace {
// The order a pair of one type is handed in: lower kind first, and between
// shapes of one kind a moving shape before a static one.
bool ComesBefore(const CPShape& a, const CPShape& b) {
  if (a.Kind() != b.Kind()) return a.Kind() < b.Kind();
  return !a.GetBody()->IsStatic() && b.GetBody()->IsStatic();
}

cpBool PreSolve(cpArbiter* arb, cpSpace*, cpDataPointer data) {
  auto* handler = static_cast<CPPairHandler*>(data);
  if (handler->owner->callbackError) return cpFalse;
  cpShape *ca, *cb;
  cpArbiterGetShapes(arb, &ca, &cb);
  Ref<CPShape> a = HandleOf<CPShape>(cpShapeGetUserData(ca));
  Ref<CPShape> b = HandleOf<CPShape>(cpShapeGetUserData(cb));
  if (!a || !b) return cpTrue;

  // Normals as the library hands the pair over: from its first shape to its second.
  cpContactPointSet set = cpArbiterGetContactPointSet(arb);
  std::array<CPContact, CP_MAX_CONTACTS_PER_ARBITER> contacts;
  int count = std::clamp(set.count, 0, CP_MAX_CONTACTS_PER_ARBITER);
  for (int i = 0; i < count; ++i) {
    contacts[i].position = FromCp(cpvlerp(set.points[i].pointA, set.points[i].pointB, 0.5));
    contacts[i].normal = FromCp(set.normal);
    contacts[i].distance = static_cast<float>(set.points[i].distance);
  }
  float normalCoef = 1.0f;
  if (handler->typeA == handler->typeB && ComesBefore(*b, *a)) {
    std::swap(a, b);
    normalCoef = -1.0f;
  }
  try {
    return handler->func(a, b, std::span<const CPContact>(contacts.data(), count), normalCoef,
                         handler->data) != 0;
  } catch (...) {
    // An error must not unwind through the library; it is raised after the step.
    handler->owner->callbackError = std::current_exception();
    return cpFalse;
  }
}
}  // namespace

void CPSpace::AddCollisionPairFunc(int typeA, int typeB, CPCollisionFunc func, void* data) {
  auto handler = std::make_unique<CPPairHandler>();
  handler->typeA = typeA;
  handler->typeB = typeB;
  handler->func = std::move(func);
  handler->data = data;
  handler->owner = impl_.get();
  cpCollisionHandler* h = cpSpaceAddCollisionHandler(
      impl_->space, static_cast<cpCollisionType>(typeA), static_cast<cpCollisionType>(typeB));
  // preSolve, not begin: a refusal holds for this step only.
  h->preSolveFunc = PreSolve;
  h->userData = handler.get();
  impl_->handlers[{typeA, typeB}] = std::move(handler);
}

/*
 * Builds polygon, circle and segment shapes on a body and passes their properties to and from
 * Chipmunk. Each Create replaces non-finite input with zero, makes the cpShape and wraps it in a
 * CPShapeImpl that the new handle owns. The constructor ties the library's shape back to its
 * handle, which is how callbacks and body walks find it. Create does not enter a shape into a
 * space; CPSpace::AddShape does.
 */
#include <vector>

#include "physics/layer_impl.h"

namespace {
float NonNegative(float f) { return std::isfinite(f) && f > 0 ? f : 0.0f; }
// One bad coordinate resets both: (NaN, 5) becomes (0, 0), not (0, 5).
CPVect FiniteOrZero(CPVect v) { return Finite(v) ? v : CPVect{}; }

std::unique_ptr<CPShapeImpl> Wrap(cpShape* shape) {
  auto impl = std::make_unique<CPShapeImpl>();
  impl->shape = shape;
  return impl;
}
}  // namespace

CPShape::CPShape(CPShapeKind kind, const Ref<CPBody>& body, std::unique_ptr<CPShapeImpl> impl)
    : kind_(kind), body_(body), impl_(std::move(impl)) {
  // Stored as a CPShape pointer, the type HandleOf<CPShape> casts back to. It holds no reference
  // of its own.
  cpShapeSetUserData(impl_->shape, this);
}

CPShape::~CPShape() {
  // The space's map holds a reference to each shape in it, so the last one normally goes only
  // after the shape has left the space.
  if (impl_->shape) cpShapeFree(impl_->shape);
}

void CPShape::Free() {
  if (impl_->freed) return;
  // Set at once, even if the removal has to wait for the end of a step, so a second Free does
  // nothing and AddShape refuses the shape. RemoveShape goes by the space pointer instead, so this
  // flag does not stop it.
  impl_->freed = true;
  if (impl_->space) impl_->space->Impl().RemoveShape(*this);
}

bool CPShape::IsFreed() const { return impl_->freed; }

float CPShape::GetElasticity() const { return static_cast<float>(cpShapeGetElasticity(impl_->shape)); }
void CPShape::SetElasticity(float e) { cpShapeSetElasticity(impl_->shape, NonNegative(e)); }
float CPShape::GetFriction() const { return static_cast<float>(cpShapeGetFriction(impl_->shape)); }
void CPShape::SetFriction(float f) { cpShapeSetFriction(impl_->shape, NonNegative(f)); }
int CPShape::GetGroup() const { return group_; }

void CPShape::SetGroup(int group) {
  group_ = group;
  // Chipmunk skips collisions between shapes of the same nonzero group; 0 means no group.
  cpShapeSetFilter(impl_->shape, cpShapeFilterNew(static_cast<cpGroup>(group), CP_ALL_CATEGORIES,
                                                  CP_ALL_CATEGORIES));
}

int CPShape::GetCollisionType() const {
  return static_cast<int>(cpShapeGetCollisionType(impl_->shape));
}

void CPShape::SetCollisionType(int type) {
  cpShapeSetCollisionType(impl_->shape, static_cast<cpCollisionType>(type));
}

Ref<CPPolyShape> CPPolyShape::Create(const Ref<CPBody>& body, std::span<const CPVect> verts,
                                     CPVect offset) {
  if (!body || verts.empty()) return nullptr;
  std::vector<cpVect> cv;
  cv.reserve(verts.size());
  for (const CPVect& v : verts) cv.push_back(ToCp(FiniteOrZero(v)));
  // Chipmunk keeps the convex hull of the moved vertices, so GetVerts can return fewer points, in
  // another order and with the offset included. A square given with its centre as a fifth point
  // comes back with 4.
  cpShape* s = cpPolyShapeNew(body->Impl().body, static_cast<int>(cv.size()), cv.data(),
                              cpTransformTranslate(ToCp(FiniteOrZero(offset))), 0);
  return Ref<CPPolyShape>(new CPPolyShape(CPShapeKind::Poly, body, Wrap(s)));
}

std::vector<CPVect> CPPolyShape::GetVerts() const {
  std::vector<CPVect> out;
  int n = cpPolyShapeGetCount(Impl().shape);
  for (int i = 0; i < n; ++i) out.push_back(FromCp(cpPolyShapeGetVert(Impl().shape, i)));
  return out;
}

Ref<CPCircleShape> CPCircleShape::Create(const Ref<CPBody>& body, float radius, CPVect offset) {
  if (!body) return nullptr;
  cpShape* s = cpCircleShapeNew(body->Impl().body, NonNegative(radius), ToCp(FiniteOrZero(offset)));
  return Ref<CPCircleShape>(new CPCircleShape(CPShapeKind::Circle, body, Wrap(s)));
}

float CPCircleShape::GetRadius() const { return static_cast<float>(cpCircleShapeGetRadius(Impl().shape)); }
CPVect CPCircleShape::GetOffset() const { return FromCp(cpCircleShapeGetOffset(Impl().shape)); }

CPVect CPCircleShape::GetTransformedCenter() const {
  return GetBody()->Local2World(GetOffset());
}

Ref<CPSegmentShape> CPSegmentShape::Create(const Ref<CPBody>& body, CPVect a, CPVect b,
                                           float radius) {
  if (!body) return nullptr;
  cpShape* s = cpSegmentShapeNew(body->Impl().body, ToCp(FiniteOrZero(a)), ToCp(FiniteOrZero(b)),
                                 NonNegative(radius));
  return Ref<CPSegmentShape>(new CPSegmentShape(CPShapeKind::Segment, body, Wrap(s)));
}

CPVect CPSegmentShape::GetEndPointA() const { return FromCp(cpSegmentShapeGetA(Impl().shape)); }
CPVect CPSegmentShape::GetEndPointB() const { return FromCp(cpSegmentShapeGetB(Impl().shape)); }

/*
 * Keeps the library's space and the layer's own maps in step: an object enters or leaves both
 * together, and its handle records which space it is in. Adds and removals go through Change,
 * which queues them while the library is stepping, and DoStep runs the queue afterwards. Bodies
 * follow their shapes and joints in, and take them along when they are removed. The struct header
 * is included because the hash set-up replaces index fields inside cpSpace.
 */
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <utility>

#include "physics/layer_impl.h"


// A change that itself calls Change is already running unlocked, so the inner one runs at once.
// RemoveBody, AddShape and AddJoint rely on this to finish their inner work before their next
// line.
void CPSpaceImpl::Change(std::function<void()> change) {
  if (Locked())
    afterStep.push_back(std::move(change));
  else
    change();
}

void CPSpaceImpl::RemoveJoint(CPJoint& joint) {
  // Held by the closure, so the handle outlives both the wait for the step's end and the erase
  // from the map below.
  Ref<CPJoint> keep = joint.shared_from_this();
  Change([this, keep] {
    CPJointImpl& j = keep->Impl();
    // Tested when the change runs, not when it is asked for: if two callbacks free one joint in
    // the same step, the first clears its space and the second stops here.
    if (j.space != self) return;
    cpSpaceRemoveConstraint(space, j.joint);
    j.space = nullptr;
    j.freed = true;
    joints.erase(keep.get());
  });
}

void CPSpaceImpl::RemoveShape(CPShape& shape) {
  Ref<CPShape> keep = shape.shared_from_this();
  Change([this, keep] {
    CPShapeImpl& s = keep->Impl();
    if (s.space != self) return;
    cpSpaceRemoveShape(space, s.shape);
    s.space = nullptr;
    // Freed is final: the add methods refuse such a handle, so it cannot enter a space again.
    s.freed = true;
    shapes.erase(keep.get());
  });
}

void CPSpaceImpl::RemoveBody(CPBody& body) {
  Ref<CPBody> keep = body.shared_from_this();
  Change([this, keep] {
    CPBodyImpl& b = keep->Impl();
    if (b.space != self) return;
    // Gathered first and removed afterwards, so the library's list is not altered while it is
    // being walked.
    std::vector<CPJoint*> attachedJoints;
    cpBodyEachConstraint(
        b.body,
        [](cpBody*, cpConstraint* c, void* out) {
          static_cast<std::vector<CPJoint*>*>(out)->push_back(
              static_cast<CPJoint*>(cpConstraintGetUserData(c)));
        },
        &attachedJoints);
    for (CPJoint* j : attachedJoints) RemoveJoint(*j);
    std::vector<CPShape*> attachedShapes;
    cpBodyEachShape(
        b.body,
        [](cpBody*, cpShape* s, void* out) {
          static_cast<std::vector<CPShape*>*>(out)->push_back(
              static_cast<CPShape*>(cpShapeGetUserData(s)));
        },
        &attachedShapes);
    for (CPShape* s : attachedShapes) RemoveShape(*s);
    cpSpaceRemoveBody(space, b.body);
    b.space = nullptr;
    b.freed = true;
    bodies.erase(keep.get());
  });
}

CPSpace::CPSpace() : impl_(std::make_unique<CPSpaceImpl>()) {
  impl_->space = cpSpaceNew();
  impl_->self = this;
}

Ref<CPSpace> CPSpace::Create() { return Ref<CPSpace>(new CPSpace()); }

CPSpace::~CPSpace() {
  CPSpaceImpl& s = *impl_;
  // Drops queued changes unrun; everything still in the maps is taken out below.
  s.afterStep.clear();
  // Joints first, then shapes, then bodies: each leaves before what it hangs on.
  std::vector<Ref<CPJoint>> joints;
  // Copied because each removal erases from the map being walked.
  for (auto& [key, j] : s.joints) joints.push_back(j);
  for (auto& j : joints) s.RemoveJoint(*j);
  std::vector<Ref<CPShape>> shapes;
  for (auto& [key, sh] : s.shapes) shapes.push_back(sh);
  for (auto& sh : shapes) s.RemoveShape(*sh);
  std::vector<Ref<CPBody>> bodies;
  for (auto& [key, b] : s.bodies) bodies.push_back(b);
  for (auto& b : bodies) s.RemoveBody(*b);
  cpSpaceFree(s.space);
}

namespace {

void CopyShape(void* shape, void* index) {
  auto* s = static_cast<cpShape*>(shape);
  // Keeps the shape's existing hash id, under which the library looks it up again when it is
  // removed.
  cpSpatialIndexInsert(static_cast<cpSpatialIndex*>(index), s, s->hashid);
}

}  // namespace

// Moving shapes go into a spatial hash of the given cells; static shapes into
// a bounding-box tree the hash queries. The hash walks a cell's whole list for
// every shape it inserts, so static shapes laid over one another (the fan of
// triangles of a large ground) made every rehash of them quadratic: about a
// second a frame once anything on such a level was set running.
void CPSpace::ResizeStaticHash(float dim, int count) {
  // Written as a negation so that NaN fails too. The indexes cannot be swapped in the middle of a
  // step.
  if (!(Finite(dim) && dim > 0) || count <= 0 || impl_->Locked()) return;
  cpSpace* space = impl_->space;
  cpSpatialIndex* tree = cpBBTreeNew(reinterpret_cast<cpSpatialIndexBBFunc>(cpShapeGetBB), nullptr);
  // The tree is passed as the hash's static index, which is how moving shapes find static ones;
  // the two must therefore be replaced as a pair.
  cpSpatialIndex* hash =
      cpSpaceHashNew(dim, count, reinterpret_cast<cpSpatialIndexBBFunc>(cpShapeGetBB), tree);
  cpSpatialIndexEach(space->staticShapes, CopyShape, tree);
  cpSpatialIndexEach(space->dynamicShapes, CopyShape, hash);
  // Only now, with both new indexes filled, may the old ones go.
  cpSpatialIndexFree(space->staticShapes);
  cpSpatialIndexFree(space->dynamicShapes);
  space->staticShapes = tree;
  space->dynamicShapes = hash;
}

// Rebuilds both indexes again, so the last call decides: 64 for the static hash and then 32 for
// the active one leaves cells of 32.
void CPSpace::ResizeActiveHash(float dim, int count) { ResizeStaticHash(dim, count); }

void CPSpace::SetGravity(CPVect g) {
  if (Finite(g)) cpSpaceSetGravity(impl_->space, ToCp(g));
}

void CPSpace::SetIterations(int iterations) {
  cpSpaceSetIterations(impl_->space, std::max(1, iterations));
}

void CPSpace::SetDamping(float damping) {
  if (Finite(damping)) cpSpaceSetDamping(impl_->space, std::max(0.0f, damping));
}

void CPSpace::AddBody(const Ref<CPBody>& body) {
  if (!body) return;
  impl_->Change([this, body] {
    CPBodyImpl& b = body->Impl();
    // A body already in a space, this one or another, stays where it is.
    if (b.freed || b.space) return;
    cpSpaceAddBody(impl_->space, b.body);
    b.space = this;
    impl_->bodies[body.get()] = body;
  });
}

void CPSpace::AddShape(const Ref<CPShape>& shape) {
  if (!shape) return;
  impl_->Change([this, shape] {
    CPShapeImpl& s = shape->Impl();
    const Ref<CPBody>& body = shape->GetBody();
    if (s.freed || s.space) return;
    AddBody(body);
    // Still not here when the body was freed or belongs to another space; the shape then stays out
    // as well.
    if (body->Impl().space != this) return;
    cpSpaceAddShape(impl_->space, s.shape);
    s.space = this;
    impl_->shapes[shape.get()] = shape;
  });
}

// The library files a shape as static or moving by its body's type, so one path serves both.
void CPSpace::AddStaticShape(const Ref<CPShape>& shape) { AddShape(shape); }

void CPSpace::AddJoint(const Ref<CPJoint>& joint) {
  if (!joint) return;
  impl_->Change([this, joint] {
    CPJointImpl& j = joint->Impl();
    if (j.freed || j.space) return;
    AddBody(joint->GetBodyA());
    AddBody(joint->GetBodyB());
    if (joint->GetBodyA()->Impl().space != this || joint->GetBodyB()->Impl().space != this) return;
    cpSpaceAddConstraint(impl_->space, j.joint);
    j.space = this;
    impl_->joints[joint.get()] = joint;
  });
}

void CPSpace::DoStep(float dt) {
  CPSpaceImpl& s = *impl_;
  // A step asked for from inside a callback does nothing.
  if (!(Finite(dt) && dt > 0) || s.Locked()) return;
  cpSpaceStep(s.space, dt);
  while (!s.afterStep.empty()) {
    // Moved out before running, so the list being walked cannot grow under the loop.
    auto pending = std::move(s.afterStep);
    s.afterStep.clear();
    for (auto& change : pending) change();
  }
  // Raised last, so the queued changes are done even when a callback threw. The exchange clears
  // the error; left set, it would make PreSolve refuse every later pair.
  if (s.callbackError) std::rethrow_exception(std::exchange(s.callbackError, nullptr));
}

void CPSpace::RehashStatic() {
  if (!impl_->Locked()) cpSpaceReindexStatic(impl_->space);
}

// Counts come from the maps, so an add or free queued during a step shows only once it has run.
int CPSpace::CountBodies() const { return static_cast<int>(impl_->bodies.size()); }
int CPSpace::CountShapes() const { return static_cast<int>(impl_->shapes.size()); }
int CPSpace::CountJoints() const { return static_cast<int>(impl_->joints.size()); }

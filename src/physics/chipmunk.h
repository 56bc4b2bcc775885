#pragma once
// The game's thin layer over the rigid-body library. Angles cross it in
// degrees, angular velocities in radians per second, positions in virtual
// units with y growing downwards.
//
// Ownership: a space holds everything added to it; a shape holds its body;
// a joint holds its two bodies. Freeing (or dropping the space) takes an
// object out of the simulation, but a handle kept elsewhere stays safe to
// call: it reads its last state and ignores changes.
//
// Values that the library would abort on (NaN or infinite positions,
// velocities or angles, a mass or moment that is not positive and finite, a
// negative friction, a joint between two static bodies) never reach it: each
// setter below says what it does instead.
#include <functional>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "physics/vect.h"
#include "platform/object.h"

class CPSpace;

// One-time library set-up; the library needs none, kept for the start-up order.
void InitChipmunk();
// Shape ids are per space in this library generation, so there is nothing to reset.
void ResetShapeIdCounter();

// Moment of inertia of a polygon about the body origin; 0 when the outline
// has no area (fewer than three points, or all on one line).
float MomentForPoly(float mass, std::span<const CPVect> verts, CPVect offset);
// Moment of a ring (inner r1, outer r2) about the body origin; 0 when not finite.
float MomentForCircle(float mass, float r1, float r2, CPVect offset);

// What a body or shape carries: a non-owning, typed link to the game record it
// belongs to. GetData<T>() gives the record only when it was set as a T and
// still lives.
class CPDataLink {
 public:
  template <class T>
  void SetData(const Ref<T>& record) {
    record_ = record;
    type_ = record ? &typeid(T) : nullptr;
  }
  void SetData(std::nullptr_t) {
    record_.reset();
    type_ = nullptr;
  }
  template <class T>
  Ref<T> GetData() const {
    if (!type_ || *type_ != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(record_.lock());
  }
  bool HasData() const { return type_ != nullptr && !record_.expired(); }

 private:
  std::weak_ptr<void> record_;
  const std::type_info* type_ = nullptr;
};

struct CPBodyImpl;
struct CPShapeImpl;
struct CPJointImpl;
struct CPSpaceImpl;

class CPBody : public std::enable_shared_from_this<CPBody>, public CPDataLink {
 public:
  // Mass and moment both +infinity (or an infinite mass) make a static body.
  // Otherwise a mass that is not positive and finite becomes 1, and a moment
  // that is not positive and finite becomes that of a disc of radius 50.
  static Ref<CPBody> Create(float mass, float moment);
  ~CPBody();
  CPBody(const CPBody&) = delete;
  CPBody& operator=(const CPBody&) = delete;

  // Takes the body, its shapes and its joints out of the space. Safe twice.
  void Free();
  bool IsFreed() const;
  bool IsStatic() const;
  bool InSpace() const;

  CPVect GetPosition() const;
  void SetPosition(CPVect p);  // ignored when not finite
  CPVect GetVelocity() const;
  void SetVelocity(CPVect v);  // ignored when not finite, or on a static body
  float GetAngle() const;      // degrees
  void SetAngle(float degrees);  // ignored when not finite
  float GetAngularVelocity() const;  // radians per second
  void SetAngularVelocity(float radiansPerSecond);  // as SetVelocity
  // Velocity and spin both 0 at once, even when they are no numbers any more
  // (the library will not set either while the other is bad); static bodies
  // included.
  void Halt();
  float GetMass() const;
  void SetMass(float mass);      // ignored unless positive and finite, or on a static body
  float GetMoment() const;
  void SetMoment(float moment);  // as SetMass
  // The rotation as a unit vector (cos, sin), for CPVect::Rotate.
  CPVect GetRot() const;
  CPVect Local2World(CPVect local) const;
  CPVect World2Local(CPVect world) const;

  CPBodyImpl& Impl() const { return *impl_; }

 private:
  CPBody();
  std::unique_ptr<CPBodyImpl> impl_;
};

// Shape kinds, in the order a pair of one type is handed over.
enum class CPShapeKind { Circle = 0, Segment = 1, Poly = 2 };

class CPShape : public std::enable_shared_from_this<CPShape>, public CPDataLink {
 public:
  virtual ~CPShape();
  CPShape(const CPShape&) = delete;
  CPShape& operator=(const CPShape&) = delete;

  // Takes the shape out of its space. Safe twice.
  void Free();
  bool IsFreed() const;
  CPShapeKind Kind() const { return kind_; }

  Ref<CPBody> GetBody() const { return body_; }
  float GetElasticity() const;
  void SetElasticity(float e);  // NaN becomes 0, negative 0
  float GetFriction() const;
  void SetFriction(float f);    // as SetElasticity
  int GetGroup() const;
  void SetGroup(int group);     // shapes of one non-zero group never collide
  int GetCollisionType() const;
  void SetCollisionType(int type);

  CPShapeImpl& Impl() const { return *impl_; }

 protected:
  CPShape(CPShapeKind kind, const Ref<CPBody>& body, std::unique_ptr<CPShapeImpl> impl);

 private:
  CPShapeKind kind_;
  Ref<CPBody> body_;
  std::unique_ptr<CPShapeImpl> impl_;
  int group_ = 0;
};

class CPPolyShape : public CPShape {
 public:
  // Vertices in body coordinates, moved by offset; either winding; a
  // coordinate that is not finite counts as 0. Returns null without a body
  // or without vertices.
  static Ref<CPPolyShape> Create(const Ref<CPBody>& body, std::span<const CPVect> verts,
                                 CPVect offset);
  // The polygon's corners in body coordinates (the library's convex hull).
  std::vector<CPVect> GetVerts() const;

 private:
  using CPShape::CPShape;
};

class CPCircleShape : public CPShape {
 public:
  // A negative or NaN radius becomes 0. Returns null without a body.
  static Ref<CPCircleShape> Create(const Ref<CPBody>& body, float radius, CPVect offset);
  float GetRadius() const;
  CPVect GetOffset() const;
  CPVect GetTransformedCenter() const;  // world coordinates

 private:
  using CPShape::CPShape;
};

class CPSegmentShape : public CPShape {
 public:
  static Ref<CPSegmentShape> Create(const Ref<CPBody>& body, CPVect a, CPVect b, float radius);
  CPVect GetEndPointA() const;  // body coordinates
  CPVect GetEndPointB() const;

 private:
  using CPShape::CPShape;
};

class CPJoint : public std::enable_shared_from_this<CPJoint> {
 public:
  virtual ~CPJoint();
  CPJoint(const CPJoint&) = delete;
  CPJoint& operator=(const CPJoint&) = delete;

  void Free();  // takes the joint out of its space; safe twice
  bool IsFreed() const;
  Ref<CPBody> GetBodyA() const { return a_; }
  Ref<CPBody> GetBodyB() const { return b_; }

  CPJointImpl& Impl() const { return *impl_; }

 protected:
  CPJoint(const Ref<CPBody>& a, const Ref<CPBody>& b, std::unique_ptr<CPJointImpl> impl);
  // Two distinct bodies, not both static, neither freed, values finite.
  static bool CanJoin(const Ref<CPBody>& a, const Ref<CPBody>& b);

 private:
  Ref<CPBody> a_, b_;
  std::unique_ptr<CPJointImpl> impl_;
};

// Every joint Create returns null when the joint cannot be built: a missing
// or freed body, the same body twice, two static bodies, or a non-finite point.
class CPPivotJoint : public CPJoint {
 public:
  // The bodies turn about the world point pivot.
  static Ref<CPPivotJoint> Create(const Ref<CPBody>& a, const Ref<CPBody>& b, CPVect pivot);

 private:
  using CPJoint::CPJoint;
};

class CPSlideJoint : public CPJoint {
 public:
  // Body-local anchors kept between min and max apart.
  static Ref<CPSlideJoint> Create(const Ref<CPBody>& a, const Ref<CPBody>& b, CPVect anchorA,
                                  CPVect anchorB, float min, float max);

 private:
  using CPJoint::CPJoint;
};

class CPGrooveJoint : public CPJoint {
 public:
  // The groove grooveA..grooveB on a holds the anchor of b (both body-local).
  static Ref<CPGrooveJoint> Create(const Ref<CPBody>& a, const Ref<CPBody>& b, CPVect grooveA,
                                   CPVect grooveB, CPVect anchorB);
  CPVect GetGrooveA() const;
  CPVect GetGrooveB() const;
  CPVect GetAnchor() const;

 private:
  using CPJoint::CPJoint;
};

// One contact of a touching pair, in world coordinates.
struct CPContact {
  CPVect position;
  CPVect normal;  // unit; see CPCollisionFunc for its direction
  float distance = 0;  // negative while the shapes overlap
  CPVect GetPosition() const { return position; }
  CPVect GetNormal() const { return normal; }
};

// A pair callback, run on every step while two shapes of the registered
// types touch. normalCoef × normal points from shapeA to shapeB. Return 1 to
// let the contacts act in this step, 0 to ignore them in this step only.
// For a pair of one type, shapeA is the lower kind (circle, segment, polygon)
// and, between shapes of one kind, a moving shape comes before a static one.
using CPCollisionFunc = std::function<int(const Ref<CPShape>& shapeA, const Ref<CPShape>& shapeB,
                                          std::span<const CPContact> contacts, float normalCoef,
                                          void* data)>;

// A shape visitor; the result is ignored.
using CPShapeFunc = std::function<int(const Ref<CPShape>& shape, void* data)>;

// The moving or the static shapes of a space, for visiting.
class CPSpaceHash {
 public:
  CPSpaceHash(const CPSpace* space, bool statics) : space_(space), statics_(statics) {}
  void ForEach(const CPShapeFunc& func, void* data) const;

 private:
  const CPSpace* space_;
  bool statics_;
};

class CPSpace : public std::enable_shared_from_this<CPSpace> {
 public:
  static Ref<CPSpace> Create();
  // Frees everything still in the space.
  ~CPSpace();
  CPSpace(const CPSpace&) = delete;
  CPSpace& operator=(const CPSpace&) = delete;

  // Both use the one spatial hash of the space (cell size, expected count).
  void ResizeStaticHash(float dim, int count);
  void ResizeActiveHash(float dim, int count);
  void SetGravity(CPVect g);
  void SetIterations(int iterations);
  // Fraction of velocity kept per second (1 keeps all).
  void SetDamping(float damping);

  // A body is added once; adding a shape or joint adds its bodies too.
  // Objects of another space, or freed ones, are not added.
  void AddBody(const Ref<CPBody>& body);
  void AddShape(const Ref<CPShape>& shape);
  void AddStaticShape(const Ref<CPShape>& shape);
  void AddJoint(const Ref<CPJoint>& joint);  // null is ignored
  // Replaces any callback for the same pair of types.
  void AddCollisionPairFunc(int typeA, int typeB, CPCollisionFunc func, void* data);

  // One step of dt seconds; a dt that is not positive and finite does nothing.
  // Frees asked for inside a callback take effect after the step.
  void DoStep(float dt);
  // After moving static bodies.
  void RehashStatic();

  CPSpaceHash GetActiveShapes() const { return CPSpaceHash(this, false); }
  CPSpaceHash GetStaticShapes() const { return CPSpaceHash(this, true); }

  int CountBodies() const;
  int CountShapes() const;
  int CountJoints() const;

  CPSpaceImpl& Impl() const { return *impl_; }

 private:
  CPSpace();
  std::unique_ptr<CPSpaceImpl> impl_;
};

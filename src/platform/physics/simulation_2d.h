#pragma once

#include "platform/engine.h"
#include "platform/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

namespace orbly {

/// Mirrors the running bodies, colliders and joints in a Box2D world. Private to this folder.
///
/// Components hold plain fields; each step brings the mirror in line with them, steps it, writes the results
/// back, and only then sends the contacts, so that a handler may change anything.
class Simulation2D final : public System, b2ContactListener, b2ContactFilter, b2DestructionListener {
 public:
  static Simulation2D& Get() { return Engine::Get().Ensure<Simulation2D>(); }

  Simulation2D();

  void Add(RigidBody2D& body);
  void Add(Collider2D& collider);
  void Add(Joint2D& joint);
  void Remove(RigidBody2D& body);
  void Remove(Collider2D& collider);
  void Remove(Joint2D& joint);

  void SetLayersMeet(int layer_a, int layer_b, bool meet);
  std::vector<Collider2D*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);

  void OnFixedStep() override;

 private:
  /// Where a body was last put or found, to tell when its object has been moved.
  struct Pose {
    Vec2 position{0};
    Quat rotation = kNoRotation;
    bool operator==(const Pose&) const = default;
  };
  struct BodyMirror {
    RigidBody2D* component;
    b2Body* body = nullptr;
    Pose pose;
    float mass = -1;  ///< As last applied; negative when the fixtures have changed since.
  };
  struct ColliderMirror {
    Collider2D* component;
    b2Fixture* fixture = nullptr;
    BodyMirror* carrier = nullptr;
    b2Body* own_body = nullptr;  ///< The static body of a collider without a carrier.
    Pose pose;
    Collider2D::Outline outline;  ///< In the space of the body, in world units.
    int layer = 0;
  };
  struct JointMirror {
    Joint2D* component;
    b2Joint* joint = nullptr;
  };
  struct Touching {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Vec2 point;
    Vec2 normal;
    bool is_trigger;
    bool began;
  };

  BodyMirror* MirrorOf(const RigidBody2D* body) const;
  BodyMirror* CarrierOf(const SceneObject& object) const;
  void PushToWorld();
  void PushBody(BodyMirror& mirror);
  void PushMass(BodyMirror& mirror);
  void PushCollider(ColliderMirror& mirror);
  void PushJoint(JointMirror& mirror);
  void DropFixture(ColliderMirror& mirror);
  void PullFromWorld();
  void Record(b2Contact& contact, bool began);
  void SendContacts();

  void BeginContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  b2World world_;
  std::array<LayerMask, 32> meets_;
  std::vector<std::unique_ptr<BodyMirror>> bodies_;
  std::vector<std::unique_ptr<ColliderMirror>> colliders_;
  std::vector<std::unique_ptr<JointMirror>> joints_;
  std::vector<Touching> touchings_;
  Collider2D::Outline scratch_outline_;
};

}  // namespace orbly

/*
 * Keeps a Box2D world in line with the running 2D components and reports what touches. Add only
 * files a mirror; the Box2D body, fixture or joint is made by the next PushToWorld, which a fixed
 * step and OverlapCircle both run first. A step then applies forces, advances the world, writes
 * dynamic bodies back to their objects and sends the contacts gathered on the way. Box2D objects
 * carry the address of their mirror, through which its callbacks find the component. Lengths are
 * world units in the components and metres in Box2D.
 */
#include "platform/physics/simulation_2d.h"

#include "platform/scene/time.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

constexpr float kUnitsPerMetre = 50;
// In units, not metres: ToMetres makes it 0.1962 for the world.
constexpr float kGravity = 9.81f;
// Box2D takes a mass of 0 for 1 kilogram, so a mass field of 0 is raised to this instead.
constexpr float kLightestMass = 1e-4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D cannot make a polygon whose points lie closer than this, in units.
constexpr float kSmallestShape = 0.5f;

b2Vec2 ToMetres(Vec2 units) {
  return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Vec2 ToUnits(b2Vec2 metres) {
  return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

// Holds for turns about z alone, where z and w are the sine and cosine of half the angle. For 90
// degrees both are about 0.707, atan2 gives 45 degrees, and doubling restores 90.
float AngleOf(Quat rotation) {
  return 2 * std::atan2(rotation.z, rotation.w);
}

// `Mirror` must be the type whose address was stored. The lists hold mirrors by unique_ptr, so the
// address stays good while a list grows or shrinks around it.
template <class Mirror>
Mirror& MirrorAt(std::uintptr_t user_data) {
  return *reinterpret_cast<Mirror*>(user_data);  // NOLINT(performance-no-int-to-ptr): Box2D's only hook
}

/// Takes the mirror of `component` out of the list.
template <class Mirror>
std::unique_ptr<Mirror> Extract(std::vector<std::unique_ptr<Mirror>>& mirrors, const Component& component) {
  // The component must have been added, as the search result is used unchecked. The mirror is
  // handed back alive because the caller still needs its Box2D pointers.
  const auto found = std::find_if(mirrors.begin(), mirrors.end(),
                                  [&](const auto& mirror) { return mirror->component == &component; });
  std::unique_ptr<Mirror> mirror = std::move(*found);
  mirrors.erase(found);
  return mirror;
}

int DepthOf(const SceneObject& object) {
  return object.parent() ? 1 + DepthOf(*object.parent()) : 0;
}

/// The collider's outline, scaled as in the world, in the unscaled frame of `frame` (its object or an
/// ancestor). It goes by local transforms, so that it stays exactly the same while the frame moves.
void OutlineIn(const Collider2D& collider, const SceneObject& frame, Collider2D::Outline& outline) {
  collider.Describe(outline);
  const Vec3 frame_scale = frame.Scale();
  for (Vec2& point : outline.points) {
    Vec3 local(point + collider.offset, 0);
    // Climbs from the collider's object up to the frame, which must therefore be that object or an
    // ancestor.
    for (const SceneObject* step = &collider.object(); step != &frame; step = step->parent()) {
      local = step->LocalPosition() + step->LocalRotation() * (local * step->LocalScale());
    }
    // A Box2D body has a place and an angle but no scale, so the frame's own scale goes into the
    // points. A child 10 units along x in a frame of scale 2 ends up at 20.
    point = Vec2(local * frame_scale);
  }
  const Vec3 scale = glm::abs(collider.object().Scale());
  // A circle stays a circle under uneven scale: radius 5 at scale (2, 3) becomes 15.
  outline.radius *= std::max(scale.x, scale.y);
}

// One point stands for a circle, three or more for a polygon. No points, two points or too many
// give no shape.
bool HasArea(const Collider2D::Outline& outline) {
  const std::vector<Vec2>& points = outline.points;
  if (points.size() == 1) return outline.radius > 0;
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  float twice_area = 0;
  float perimeter = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 next = points[(i + 1) % points.size()];
    twice_area += points[i].x * next.y - next.x * points[i].y;
    perimeter += glm::distance(points[i], next);
  }
  // The shoelace sum is negative for clockwise points, hence the absolute value. Measuring against
  // the perimeter rejects thin strips however long they are: 100 by 0.2 gives 40 against 50.1 and
  // fails, 100 by 0.3 gives 60 against 50.15 and passes.
  return std::abs(twice_area) > kSmallestShape / 2 * perimeter;
}

// The outline must have passed HasArea, which bounds the number of corners. The shapes may live on
// the stack because CreateFixture clones the one it is given.
b2Fixture* MakeFixture(b2Body& body, const Collider2D::Outline& outline, std::uintptr_t user_data) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  // Any density above 0 would do: PushMass keeps only the ratio of inertia to mass.
  definition.density = 1;
  // One unit a second. Slower impacts do not bounce.
  definition.restitutionThreshold = 1 / kUnitsPerMetre;
  definition.userData.pointer = user_data;
  if (outline.points.size() == 1) {
    circle.m_p = ToMetres(outline.points.front());
    circle.m_radius = outline.radius / kUnitsPerMetre;
    definition.shape = &circle;
  } else {
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    std::transform(outline.points.begin(), outline.points.end(), corners.begin(), ToMetres);
    polygon.Set(corners.data(), static_cast<int>(outline.points.size()));
    definition.shape = &polygon;
  }
  return body.CreateFixture(&definition);
}

template <class Call>
void Tell(Collider2D& collider, const Call& call) {
  // Found before the first call, so that a handler cannot change who is told second. The test
  // below keeps an object that is its own owner from hearing twice.
  SceneObject& owner = collider.owner();
  collider.object().Notify(call);
  if (&owner != &collider.object()) owner.Notify(call);
}

}  // namespace

Simulation2D::Simulation2D() : world_(ToMetres({0, -kGravity})) {
  // Nothing sleeps: what a body rests on may be moved from under it by its transform alone.
  world_.SetAllowSleeping(false);
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  meets_.fill(kAllLayers);
}

void Simulation2D::Add(RigidBody2D& body) {
  bodies_.push_back(std::make_unique<BodyMirror>(BodyMirror{&body}));
}

void Simulation2D::Add(Collider2D& collider) {
  colliders_.push_back(std::make_unique<ColliderMirror>(ColliderMirror{&collider}));
}

void Simulation2D::Add(Joint2D& joint) {
  joints_.push_back(std::make_unique<JointMirror>(JointMirror{&joint}));
}

// DestroyBody takes the attached fixtures and joints along, and SayGoodbye clears their mirrors.
// The next push then gives the colliders another carrier or a static body of their own. A body
// that was never pushed has nothing to destroy.
void Simulation2D::Remove(RigidBody2D& body) {
  const auto mirror = Extract(bodies_, body);
  if (mirror->body) world_.DestroyBody(mirror->body);
}

void Simulation2D::Remove(Collider2D& collider) {
  DropFixture(*Extract(colliders_, collider));
}

void Simulation2D::Remove(Joint2D& joint) {
  const auto mirror = Extract(joints_, joint);
  if (mirror->joint) world_.DestroyJoint(mirror->joint);
}

void Simulation2D::SetLayersMeet(int layer_a, int layer_b, bool meet) {
  // Both directions are stored, since ShouldCollide looks up only one side. Parting 2 and 5 clears
  // 5 in the mask of 2 and 2 in the mask of 5. A layer outside 0 to 31 makes `at` throw.
  for (const auto& [layer, other] : {std::pair(layer_a, layer_b), std::pair(layer_b, layer_a)}) {
    LayerMask& mask = meets_.at(layer);
    mask = meet ? mask | MaskOf(other) : mask & ~MaskOf(other);
  }
  for (const auto& mirror : colliders_) {
    // Makes Box2D ask ShouldCollide again about pairs it already tracks.
    if (mirror->fixture) mirror->fixture->Refilter();
  }
}

std::vector<Collider2D*> Simulation2D::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  // Objects may have moved since the last step, or no step may have run at all.
  PushToWorld();
  b2CircleShape probe;
  probe.m_radius = radius / kUnitsPerMetre;
  const b2Transform place(ToMetres(centre), b2Rot(0));
  std::vector<Collider2D*> found;
  for (const auto& mirror : colliders_) {
    const b2Fixture* fixture = mirror->fixture;
    // Tests shapes directly instead of reading contacts, so triggers count and no body is needed.
    // The layer is the one the push has just copied.
    if (fixture && (layers & MaskOf(mirror->layer)) &&
        b2TestOverlap(&probe, 0, fixture->GetShape(), 0, place, fixture->GetBody()->GetTransform())) {
      found.push_back(mirror->component);
    }
  }
  return found;
}

void Simulation2D::OnFixedStep() {
  // Without a body nothing can move or touch.
  if (bodies_.empty()) return;
  PushToWorld();
  for (const auto& mirror : bodies_) {
    // Taking the force out leaves zero for the next step. The push has to come first, as it
    // creates `body` for new components. With force and length scaled alike, a force of 100 on
    // mass 2 gives 50 units a second squared.
    mirror->body->ApplyForceToCenter(ToMetres(std::exchange(mirror->component->force_, Vec2(0))), true);
  }
  world_.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  PullFromWorld();
  SendContacts();
}

// Null for a null body, for one that is not in the list and for one that is not running.
Simulation2D::BodyMirror* Simulation2D::MirrorOf(const RigidBody2D* body) const {
  const auto found = std::find_if(bodies_.begin(), bodies_.end(),
                                  [&](const auto& mirror) { return mirror->component == body; });
  return found == bodies_.end() || !body->IsRunning() ? nullptr : found->get();
}

// The nearest running body at or above the object moves its colliders; null means that they stand
// on their own.
Simulation2D::BodyMirror* Simulation2D::CarrierOf(const SceneObject& object) const {
  for (const auto& mirror : bodies_) {
    if (&mirror->component->object() == &object && mirror->component->IsRunning()) return mirror.get();
  }
  return object.parent() ? CarrierOf(*object.parent()) : nullptr;
}

// The order matters. Fixtures need their carrier's body, mass depends on the fixtures and on the
// flag that PushCollider sets when they change, and joints need both bodies in place.
void Simulation2D::PushToWorld() {
  for (const auto& mirror : bodies_) PushBody(*mirror);
  for (const auto& mirror : colliders_) PushCollider(*mirror);
  for (const auto& mirror : bodies_) PushMass(*mirror);
  for (const auto& mirror : joints_) PushJoint(*mirror);
}

void Simulation2D::PushBody(BodyMirror& mirror) {
  const RigidBody2D& settings = *mirror.component;
  const Pose pose{Vec2(settings.object().Position()), settings.object().Rotation()};
  if (!mirror.body) {
    b2BodyDef definition;
    definition.position = ToMetres(pose.position);
    definition.angle = AngleOf(pose.rotation);
    mirror.body = world_.CreateBody(&definition);
  } else if (pose != mirror.pose) {
    mirror.body->SetTransform(ToMetres(pose.position), AngleOf(pose.rotation));
  }
  mirror.pose = pose;

  b2Body& body = *mirror.body;
  const b2BodyType type = settings.kinematic ? b2_kinematicBody : b2_dynamicBody;
  // Box2D works out the mass afresh when either setting changes, which would lose the mass field,
  // so PushMass must run again. The comparison has to precede the setters, which make both sides
  // equal.
  if (type != body.GetType() || settings.freeze_rotation != body.IsFixedRotation()) mirror.mass = -1;
  body.SetType(type);
  body.SetFixedRotation(settings.freeze_rotation);
  body.SetBullet(settings.continuous);
  body.SetGravityScale(settings.gravity_scale);
  body.SetLinearDamping(settings.linear_damping);
  body.SetAngularDamping(settings.angular_damping);
  const bool turns = !settings.kinematic && !settings.freeze_rotation;
  // A kinematic body with a velocity would drift away from its object during the step.
  body.SetLinearVelocity(settings.kinematic ? b2Vec2(0, 0) : ToMetres(settings.velocity));
  body.SetAngularVelocity(turns ? Radians(settings.angular_velocity) : 0);
}

void Simulation2D::PushMass(BodyMirror& mirror) {
  const float mass = std::max(mirror.component->mass, kLightestMass);
  if (mass == mirror.mass) return;
  mirror.mass = mass;
  b2Body& body = *mirror.body;
  // Puts back the mass and inertia that follow from the shapes, wiping out what an earlier call
  // set.
  body.ResetMassData();
  // The shapes give the inertia; a body without any turns like a disc 20 units across.
  constexpr float kBareInertia = 0.02f;
  // If the shapes give mass 3 and inertia 6, each kilogram has 2, and a mass field of 5 yields 10.
  // The fallback also avoids dividing by the zero mass of a kinematic body. It is half a squared
  // radius: 10 units are 0.2 metres, and 0.2 * 0.2 / 2 is 0.02.
  const float inertia_per_mass = body.GetInertia() > 0 ? body.GetInertia() / body.GetMass() : kBareInertia;
  const b2MassData data{mass, body.GetLocalCenter(), inertia_per_mass * mass};
  body.SetMassData(&data);
}

void Simulation2D::PushCollider(ColliderMirror& mirror) {
  const Collider2D& collider = *mirror.component;
  if (collider.IsDestroyed()) return DropFixture(mirror);
  const SceneObject& object = collider.object();
  BodyMirror* carrier = CarrierOf(object);
  OutlineIn(collider, carrier ? carrier->component->object() : object, scratch_outline_);
  const Pose pose{Vec2(object.Position()), object.Rotation()};

  // A fixture is rebuilt only if its body or shape changed; moving the carrier alters neither. A
  // collider without area keeps no fixture and is tried again at each push.
  if (!mirror.fixture || carrier != mirror.carrier || scratch_outline_ != mirror.outline) {
    DropFixture(mirror);
    if (!HasArea(scratch_outline_)) return;
    if (carrier) {
      // The new shape changes the inertia, so PushMass must not skip this body.
      carrier->mass = -1;
    } else {
      // A body definition is static by default, so a collider without a carrier is fixed scenery
      // that moves only with its object.
      b2BodyDef definition;
      definition.position = ToMetres(pose.position);
      definition.angle = AngleOf(pose.rotation);
      mirror.own_body = world_.CreateBody(&definition);
    }
    mirror.carrier = carrier;
    mirror.outline = scratch_outline_;
    mirror.fixture = MakeFixture(carrier ? *carrier->body : *mirror.own_body, mirror.outline,
                                 reinterpret_cast<std::uintptr_t>(&mirror));
  } else if (mirror.own_body && pose != mirror.pose) {
    mirror.own_body->SetTransform(ToMetres(pose.position), AngleOf(pose.rotation));
  }
  mirror.pose = pose;

  // ShouldCollide reads the mirror's layer, so existing pairs are filtered again once it has
  // changed.
  if (std::exchange(mirror.layer, object.layer) != object.layer) mirror.fixture->Refilter();
  mirror.fixture->SetSensor(collider.is_trigger);
  mirror.fixture->SetFriction(collider.friction);
  mirror.fixture->SetRestitution(collider.bounciness);
}

// Destroying the collider's own body takes the fixture with it. On a carrier only the fixture
// goes, and the carrier's mass is marked stale. If the carrier's body went first, SayGoodbye has
// already cleared the fixture and neither branch runs.
void Simulation2D::DropFixture(ColliderMirror& mirror) {
  if (mirror.own_body) {
    world_.DestroyBody(mirror.own_body);
  } else if (mirror.fixture) {
    mirror.carrier->mass = -1;
    mirror.carrier->body->DestroyFixture(mirror.fixture);
  }
  mirror.own_body = nullptr;
  mirror.fixture = nullptr;
  mirror.carrier = nullptr;
}

void Simulation2D::PushJoint(JointMirror& mirror) {
  if (mirror.joint) return;
  const Joint2D& joint = *mirror.component;
  const BodyMirror* own = CarrierOf(joint.object());
  const BodyMirror* other = MirrorOf(joint.connected_body);
  // Nothing is made until both ends have a running body, and two different ones; each push tries
  // again.
  if (!own || !other || own == other) return;

  const auto make = [&](auto& definition) {
    // Lets SayGoodbye find the mirror when a body's end takes the joint with it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&mirror);
    mirror.joint = world_.CreateJoint(&definition);
  };
  const b2Vec2 anchor = ToMetres(Vec2(joint.object().ToWorld({joint.anchor, 0})));
  if (const auto* rope = dynamic_cast<const DistanceJoint2D*>(&joint)) {
    const Vec2 far_anchor(other->component->object().ToWorld({rope->connected_anchor, 0}));
    b2DistanceJointDef definition;
    definition.Initialize(own->body, other->body, anchor, ToMetres(far_anchor));
    definition.minLength = 0;
    // Initialize set the length to the present distance between the anchors. With a minimum of 0
    // the rope may go slack and only its greatest length holds: 100 units become 2 metres.
    definition.length = definition.maxLength = rope->max_length / kUnitsPerMetre;
    make(definition);
  } else {
    b2RevoluteJointDef definition;
    definition.Initialize(own->body, other->body, anchor);
    make(definition);
  }
}

void Simulation2D::PullFromWorld() {
  // Parents first: writing a parent's place moves the objects below it.
  std::vector<std::pair<int, BodyMirror*>> dynamic;
  for (const auto& mirror : bodies_) {
    if (!mirror->component->kinematic)
      dynamic.emplace_back(DepthOf(mirror->component->object()), mirror.get());
  }
  // Siblings and unrelated bodies keep the order in which they were added.
  std::stable_sort(dynamic.begin(), dynamic.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, mirror] : dynamic) {
    RigidBody2D& component = *mirror->component;
    SceneObject& object = component.object();
    const b2Body& body = *mirror->body;
    component.velocity = ToUnits(body.GetLinearVelocity());
    component.angular_velocity = Degrees(body.GetAngularVelocity());
    // The simulation knows no z, so the object keeps its own.
    object.SetPosition({ToUnits(body.GetPosition()), object.Position().z});
    if (!component.freeze_rotation) object.SetRotation(AboutZ(Degrees(body.GetAngle())));
    // Read back from the object rather than from Box2D, because rounding on the way through the
    // transforms would otherwise look like a move at the next push.
    mirror->pose = {Vec2(object.Position()), object.Rotation()};
  }
}

// Called during the step for new contacts and after it for lasting ones. A trigger is recorded
// only when it begins, and a pair that began in this step is not also recorded as staying.
void Simulation2D::Record(b2Contact& contact, bool began) {
  b2Fixture& fixture_a = *contact.GetFixtureA();
  b2Fixture& fixture_b = *contact.GetFixtureB();
  Collider2D* a = MirrorAt<ColliderMirror>(fixture_a.GetUserData().pointer).component;
  Collider2D* b = MirrorAt<ColliderMirror>(fixture_b.GetUserData().pointer).component;
  const bool is_trigger = fixture_a.IsSensor() || fixture_b.IsSensor();
  const auto just_began = [&](const Touching& known) { return known.began && known.a == a && known.b == b; };
  if ((is_trigger && !began) || std::any_of(touchings_.begin(), touchings_.end(), just_began)) return;

  Touching& touching = touchings_.emplace_back(Touching{a, b, Vec2(0), Vec2(0), is_trigger, began});
  // Sensors have no contact points, so their point and normal stay 0.
  if (contact.GetManifold()->pointCount == 0) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  touching.point = ToUnits(manifold.points[0]);
  // A direction, not a length, so it is not scaled to units. It points from `a` to `b`.
  touching.normal = {manifold.normal.x, manifold.normal.y};
}

void Simulation2D::SendContacts() {
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    // The list also holds pairs whose bounding boxes overlap while the shapes do not touch.
    if (contact->IsTouching()) Record(*contact, /*began=*/false);
  }
  // The list is taken out before any handler runs, so nothing a handler sets off can alter the one
  // being walked.
  for (const Touching& touching : std::exchange(touchings_, {})) {
    // An earlier handler may have taken either side out of play; both hear of a contact, or neither.
    if (!touching.a->IsRunning() || !touching.b->IsRunning()) continue;
    // Each side gets itself as `own`, with the normal turned round for the second.
    for (const Contact& contact : {Contact{*touching.a, *touching.b, touching.point, touching.normal},
                                   Contact{*touching.b, *touching.a, touching.point, -touching.normal}}) {
      Tell(contact.own, [&](Component& component) {
        if (touching.is_trigger) return component.OnTriggerEnter(contact.other);
        touching.began ? component.OnContactBegin(contact) : component.OnContactStay(contact);
      });
    }
  }
}

// Box2D calls this in the middle of a step, when bodies and fixtures must not be made or
// destroyed. It therefore only records, and handlers run from SendContacts.
void Simulation2D::BeginContact(b2Contact* contact) {
  Record(*contact, /*began=*/true);
}

// Replaces Box2D's own category filter. One lookup is enough because SetLayersMeet keeps the table
// symmetrical.
bool Simulation2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return meets_.at(MirrorAt<ColliderMirror>(a->GetUserData().pointer).layer) &
         MaskOf(MirrorAt<ColliderMirror>(b->GetUserData().pointer).layer);
}

// Called when a joint goes because one of its bodies was destroyed, not after DestroyJoint.
// Clearing the pointer keeps Remove from destroying it twice and lets PushJoint build it anew.
void Simulation2D::SayGoodbye(b2Joint* joint) {
  MirrorAt<JointMirror>(joint->GetUserData().pointer).joint = nullptr;
}

// Called for fixtures that go with their body. Clearing the carrier matters as well, since that
// mirror may be about to be deleted.
void Simulation2D::SayGoodbye(b2Fixture* fixture) {
  auto& mirror = MirrorAt<ColliderMirror>(fixture->GetUserData().pointer);
  mirror.fixture = nullptr;
  mirror.carrier = nullptr;
}

}  // namespace orbly

/*
 * Pins down when the engine calls components and how long objects, references and pending work
 * last. Components and callbacks append a word to a shared list, and tests compare that list after
 * stepping the game by frames or by seconds. Destruction takes effect at the end of a frame, so
 * tests often step once between an act and its check. The last case drives an engine directly,
 * with a display that records positions where a real one would draw.
 */
#include "platform/base/assets.h"
#include "platform/base/event.h"
#include "platform/input/input.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace orbly {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Calls& calls) : calls_(calls) {}

  // Set by a template after Add returns; "create set" in the expected calls shows that OnCreate
  // waits for the template to finish.
  std::string label;

  void OnCreate() override { calls_.push_back("create" + label); }
  void OnEnable() override { calls_.push_back("enable"); }
  void OnStart() override { calls_.push_back("start"); }
  void OnFixedStep() override { calls_.push_back("fixed"); }
  void OnUpdate() override { calls_.push_back("update"); }
  void OnDisable() override { calls_.push_back("disable"); }
  void OnDestroy() override { calls_.push_back("destroy"); }

 private:
  Calls& calls_;
};

// Takes the list by reference, so the list must outlive the routine even when the wait is never
// finished.
Routine NoteAfterWait(Calls& calls, float seconds) {
  // Too long for a string's inner buffer in common libraries, so a routine dropped during its wait
  // has heap memory to give back.
  const std::string held_across_the_wait(100, 'x');
  co_await Wait(seconds);
  calls.push_back("routine");
}

/// Declared ahead of the game, whose components write to it as they go.
struct WithCalls {
  Calls calls;
};

class SceneTest : protected WithCalls, public GameTest {
 protected:
  /// One of each kind of pending work, all due in a second.
  void StartWork(Component& owner) {
    owner.After(1, [this] { calls.push_back("timed"); });
    owner.Run(NoteAfterWait(calls, 1));
    MoveTo(NewObject("moved"), Vec3(1), 1).OwnedBy(owner).OnComplete([this] { calls.push_back("tween"); });
  }
};

TEST_F(SceneTest, AFrameRunsInItsDocumentedOrder) {
  Resources::Get().AddTemplate("Things/Witness",
                               [&](SceneObject& object) { object.Add<Witness>(calls).label = " set"; });
  SceneObject& object = *Instantiate(Template("Things/Witness"));
  EXPECT_EQ(object.name, "Witness(Clone)");
  // A duration of zero completes within the first frame, after the timed call, and the destruction
  // it asks for comes last.
  MoveTo(object, Vec3(1), 0).OnComplete([&] {
    calls.push_back("tween");
    object.Destroy();
  });
  object.Get<Witness>()->After(0, [&] { calls.push_back("timed"); });

  game().Step(2);
  EXPECT_THAT(calls, ElementsAre("create set", "enable", "start", "fixed", "update", "timed", "tween",
                                 "disable", "destroy"));
}

TEST_F(SceneTest, AHiddenObjectStartsWhenItIsFirstShown) {
  SceneObject& parent = NewObject("parent");
  parent.SetActive(false);
  parent.AddChild("child").Add<Witness>(calls);
  game().Step();
  // FindObject passes over objects hidden through a parent, although the child exists and has been
  // created.
  EXPECT_EQ(FindObject("child"), nullptr);
  parent.SetActive(true);
  game().Step();
  EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "fixed", "update"));
}

TEST_F(SceneTest, ReferencesLastToTheEndOfTheFrameAndThenReadAsNull) {
  SceneObject& parent = NewObject("parent");
  const Ref<SceneObject> child = parent.AddChild("child");
  const Ref<Component> component = child->Add<Component>();
  const Ref<SceneObject> rescued = parent.AddChild("rescued");
  child->Destroy();
  parent.Destroy();
  // A second Destroy in the same frame must change nothing.
  parent.Destroy();
  // Leaving the doomed parent before the frame ends is enough to survive it.
  rescued->SetParent(nullptr);
  EXPECT_TRUE(child && component);
  EXPECT_EQ(FindObject("child"), nullptr);

  game().Step();
  // New objects may take over the freed storage. The old references must still read as null and
  // not as one of these.
  for (int i = 0; i < 10; ++i) NewObject("takes a freed slot");
  EXPECT_FALSE(child || component);
  EXPECT_TRUE(IsAlive(rescued));
}

TEST_F(SceneTest, PendingWorkRunsOnlyWhileItsOwnerWantsIt) {
  // Each fate is paired with how many of the three kinds of work still run. Hiding the owner stops
  // none of them; destroying it, removing the component or cancelling stops all three.
  const std::vector<std::pair<std::function<void(Component&)>, std::size_t>> fates = {
      {[](Component&) {}, 3},
      {[](Component& owner) { owner.object().SetActive(false); }, 3},
      {[](Component& owner) { owner.object().Destroy(); }, 0},
      {[](Component& owner) { owner.Remove(); }, 0},
      {[](Component& owner) { owner.CancelPending(); }, 0},
  };
  for (const auto& [fate, expected] : fates) {
    calls.clear();
    Component& owner = NewObject("owner").Add<Component>();
    StartWork(owner);
    game().Advance(0.9f);
    EXPECT_TRUE(calls.empty());
    fate(owner);
    // The extra fixed step carries the clock clearly past one second, so rounding cannot leave the
    // work just short of its time.
    game().Advance(0.1f + Time::kFixedStep);
    EXPECT_EQ(calls.size(), expected);
  }
}

TEST_F(SceneTest, ARepeatingCallCanCancelItself) {
  int times = 0;
  // Declared before it is assigned because the callback captures it and cancels through it.
  Pending repeating;
  repeating = NewObject("owner").Add<Component>().Every(0, 0.5f, [&] {
    if (++times == 3) repeating.Cancel();
  });
  game().Advance(0.9f);
  // Runs at about 0 and 0.5; the third run, due at 1, cancels the series from inside its own
  // callback.
  EXPECT_EQ(times, 2);
  game().Advance(5);
  EXPECT_EQ(times, 3);
  EXPECT_FALSE(repeating.IsPending());
}

TEST_F(SceneTest, HandlersDieWithTheirOwner) {
  Event<int> event;
  SceneObject& doomed = NewObject("doomed");
  SceneObject& lasting = NewObject("lasting");
  // Runs first and destroys the owner of the next handler while the event is still being raised.
  // That handler must be skipped at once, and this one must not come back for the second raise.
  event.AddOnce(lasting, [&](int) { doomed.Destroy(); });
  event.Add(doomed, [&](int) { calls.push_back("doomed"); });
  event.Add(lasting, [&](int value) { calls.push_back(std::to_string(value)); });
  event.Raise(1);
  game().Step();
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre("1", "2"));
}

TEST_F(SceneTest, APooledObjectComesBackAsNew) {
  Resources::Get().AddTemplate("Ball", [](SceneObject& object) { object.Add<PathTween>(); });
  ObjectPool& pool = ObjectPool::Named("balls");
  SceneObject* first = pool.Spawn(Template("Ball"));
  // Tells the two lives of one object apart: the pool returns the same address, yet a reference
  // from before Despawn must read as null.
  const Ref<SceneObject> old_ref = first;
  first->SetLocalScale(3);
  first->tag = "used";
  first->AddChild("leftover");
  first->DestroyAfter(1);
  // Scale, tag, child, timed destruction and pending work are all left behind on purpose, and none
  // may reach the next user.
  StartWork(first->Add<Component>());
  pool.Despawn(*first);
  game().Step();

  const Ref<SceneObject> second = pool.Spawn(Template("Ball"));
  // Runs past the second after which the old destruction and the old work were due.
  game().Advance(2);
  ASSERT_EQ(second.Get(), first);
  EXPECT_FALSE(old_ref);
  EXPECT_TRUE(second->IsActive() && second->tag.empty() && second->children().empty() && calls.empty());
  EXPECT_EQ(second->LocalScale(), Vec3(1));
  // The component from the template remains and the one added by hand is gone.
  EXPECT_EQ(second->components().size(), 1u);
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyWhatAskedForItAndReleasesTheKey) {
  Resources::Get().AddScene("Next", [] { NewObject("new"); });
  // The kept object is a child, so it has to outlive its own parent, which goes with the old
  // scene.
  const Ref<SceneObject> kept = NewObject("holder").AddChild("kept");
  kept->KeepAcrossScenes();
  Input::Get().SendBackKey(true);
  game().Open("Next");
  game().Step();
  EXPECT_TRUE(kept && FindObject("new") && !FindObject("holder"));
  EXPECT_FALSE(Input::Get().BackHeld());

  // An unknown name leaves the current scene active and is noted among the missing assets.
  game().Open("Nowhere");
  EXPECT_EQ(ActiveSceneName(), "Next");
  EXPECT_THAT(TakeMissingAssets(), ElementsAre("scene \"Nowhere\""));
}

TEST_F(SceneTest, ChangingParentKeepsThePlaceInTheWorld) {
  SceneObject& turned = NewObject("turned", {10, 0, 0});
  turned.SetLocalRotation(AboutZ(90));
  turned.SetLocalScale(2);
  SceneObject& child = NewObject("child", {10, 4, 0});
  child.SetParent(&turned);
  // The child is 4 above its parent. Undoing the quarter turn makes that (4, 0), and halving for
  // the scale gives (2, 0).
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-4f);
  turned.Translate({0, 1, 0});
  // Translate moves along the axes of the world: along the parent's turned axes the child would
  // have gone sideways.
  EXPECT_LT(glm::distance(child.Position(), Vec3(10, 5, 0)), 1e-4f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 270, 45})), Vec3(20, 270, 45)), 1e-2f);
}

TEST_F(SceneTest, AClickInsideOneFrameArrivesAsBeganThenEnded) {
  Input& input = Input::Get();
  // Both phases arrive before a frame has run. They are handed out one a frame, so game code sees
  // a press and a release, and the position stays readable after the touch is gone.
  for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) input.SendTouch(0, phase, {3, 4});
  game().Step();
  EXPECT_TRUE(input.PointerPressed());
  game().Step();
  EXPECT_TRUE(input.PointerReleased());
  game().Step();
  EXPECT_TRUE(input.touches().empty());
  EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));
}

TEST(InterpolationTest, WhatMovesInFixedStepsIsDrawnMovingEvenly) {
  struct Shot : Component {
    void OnFixedStep() override { object().Translate({22, 0, 0}); }
  };
  struct Tracer : Display {
    Vec2 Size() const override { return Vec2(1); }
    // Reads the position during drawing, where it is blended between fixed steps.
    void Draw(const SceneObject& root) override { xs.push_back(root.children().front()->Position().x); }
    void ReleaseUnusedTextures() override {}
    std::vector<float> xs;
  } display;
  SilentAudioDevice audio;
  SimulatedOs os;
  const Settings settings;
  Engine engine({display, audio, os, settings});
  const SceneObject& shot = NewObject("shot").Add<Shot>().object();
  for (int frame = 0; frame < 45; ++frame) {
    engine.Frame(1.f / 45);
    engine.Draw();
  }
  for (std::size_t i = 1; i < display.xs.size(); ++i) {
    // Fixed steps run 50 times a second against 45 frames. Unblended, a frame would move by 22 or
    // 44; blended, each moves by 22 * 50 / 45 = 24.4.
    EXPECT_NEAR(display.xs[i] - display.xs[i - 1], 22.f * 50 / 45, 0.01f);
  }
  // Outside drawing the object is back at its stepped place: 50 steps of 22 make exactly 1100.
  EXPECT_EQ(shot.Position().x, 22 * 50);
}

}  // namespace
}  // namespace orbly

/*
 * Tests the cats' looks, meshes, motions and faces, mostly on one cat that the fixture builds anew
 * for each test. Triggers and bools are set on its animator, the game is stepped so that they take
 * effect, and State or the renderer's material shows the outcome.
 */
#include "content/cats/cats.h"

#include <algorithm>
#include <set>

#include "content/cats/cat_mesh.h"
#include "content/cats/cat_motions.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class Cats : public GameTest {
 protected:
  const std::string& State() const { return cat.animator.Current().clip.name(); }

  CatBody cat = AddCatBody(NewObject("Cat"), 0);
};

TEST_F(Cats, EachHasItsTemplateItsPicturesAndALookOfItsOwn) {
  std::set<std::tuple<std::string_view, std::uint32_t, std::uint32_t>> coats;
  for (int index = 0; index < kCatCount; ++index) {
    SCOPED_TRACE(index);
    const CatLook& look = LookOfCat(index);
    EXPECT_TRUE(Instantiate(Template("Animals/Cat_" + std::to_string(index))));
    EXPECT_TRUE(CatPortrait(index));
    // emplace fails if an earlier cat has the same pattern and both fur colours; other differences
    // do not count.
    EXPECT_TRUE(coats.emplace(look.pattern, look.fur.ground, look.fur.marking).second);
    EXPECT_LT(CatMesh(look, kFarCatDetail).TriangleCount(), 1800) << "ten of these must fit in a frame";
  }
}

TEST_F(Cats, NoMotionLeavesTheBoundsThatACatIsDrawnWithin) {
  constexpr int kWizard = 24, kPlumed = 3;
  // The bounds are those of the fixture's cat 0, and the other two cats must fit them as well.
  const Bounds allowed = cat.renderer.LocalBounds();
  std::vector<MeshVertex> posed;
  for (const int index : {kWizard, kPlumed}) {
    const Mesh mesh = CatMesh(LookOfCat(index), kFarCatDetail);
    for (const CatMotion& motion : CatMotions()) {
      for (float time = 0; time < motion.seconds; time += 0.1f) {
        Skin(mesh, BonesFor(motion.pose(time)), posed);
        const auto inside = [&](const MeshVertex& v) {
          // Clamping leaves a point unchanged only if it is inside the box on all three axes.
          return glm::clamp(v.position, allowed.min, allowed.max) == v.position;
        };
        ASSERT_TRUE(std::ranges::all_of(posed, inside)) << motion.name << " at " << time;
      }
    }
  }
}

TEST_F(Cats, EveryTriggerPlaysOutAfterAWalkAndEndsInIdle) {
  for (const char* trigger :
       {"Aomuke", "KoroL", "Tume", "Suwari", "Marul", "Fuse", "EnterIdle", "Ear", "Head", "Head2", "LeftHand",
        "Sit", "RightHand", "Punch", "Win", "Throw", "Sulk"}) {
    // The short trot makes the trigger start from a movement and not from rest.
    cat.animator.SetBool("Trot", true);
    game().Step(2);
    cat.animator.SetBool("Trot", false);
    cat.animator.SetTrigger(trigger);
    game().Step(2);
    EXPECT_EQ(State(), trigger);
    EXPECT_TRUE(game().AdvanceUntil([&] { return cat.animator.Current().tag == "Idle"; }, 6)) << trigger;
  }
}

TEST_F(Cats, ABoolCutsARestShortAndTwoBoolsDoNotFight) {
  cat.animator.SetTrigger("Marul");
  game().Step(2);
  cat.animator.SetBool("Walk", true);
  cat.animator.SetBool("Run", true);
  game().Advance(1);
  EXPECT_EQ(State(), "Run");
  // After one second the run is over 0.9 s old, so it started almost at once and was not restarted
  // by the walk that is also set.
  EXPECT_GT(cat.animator.CurrentTime(), 0.9f);
  cat.animator.SetBool("Run", false);
  game().Step(2);
  EXPECT_EQ(State(), "Walk");
}

TEST_F(Cats, BlinksOneTimeInTwentyFiveButKeepsASadFace) {
  // A reference, so the comparison in the loop sees the texture as each step leaves it.
  Sprite& face = cat.renderer.materials[1].texture;
  const Sprite shut = CatFace(0, CatMood::kBlinking);
  int frames_shut = 0;
  for (int frame = 0; frame < 20000; ++frame) {
    game().Step();
    frames_shut += face == shut;
  }
  // 20000 / 25 = 800 frames are expected; the margin allows for chance.
  EXPECT_NEAR(frames_shut, 800, 200);

  face = CatFace(0, CatMood::kSad);
  cat.animator.SetBool("Eat", true);
  game().Advance(1);
  // The bones are not used. The call lets the renderer pose the cat before its face is read.
  cat.renderer.Bones();
  EXPECT_EQ(cat.renderer.MaterialOf(1).texture, CatFace(0, CatMood::kSad));
}

TEST_F(Cats, TheLaunchersCatRunsTheWayItIsTurnedAndThenFacesTheViewer) {
  SceneObject& runner = *Instantiate(Template("Animals/Cat_7"), {.rotation = FromEuler({0, 90, 0})});
  const auto facing = [&] {
    game().Advance(1);
    // Column 2 of the bone's matrix is the head's own z axis in the cat's space, and the object's
    // matrix turns it into the world's. Over 0.9 along an axis means within about 26 degrees of
    // it.
    return Vec3(runner.Matrix() * runner.Get<MeshRenderer>()->Bones()[kHeadBone][2]);
  };
  EXPECT_GT(facing().x, 0.9f);
  runner.Get<Animator>()->SetBool("Run", false);
  EXPECT_LT(facing().z, -0.9f);
}

}  // namespace
}  // namespace orbly

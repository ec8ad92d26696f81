/*
 * Counts shots on launchers and, when a count is full, turns colour bubbles into bombs or splash
 * bubbles. Enlist sorts the launchers, NoteTouch remembers where a shot touched one, and
 * Launchers::Step ends the shot by passing on the hit, or else the count. A launcher that fills up
 * calls Give, which changes a bubble's kind at once and its look after two chained tweens. Off
 * screen, launchers ignore the count.
 */
#include "pieces/launchers.h"

#include "model/bubble_grid.h"
#include "pieces/splash.h"
#include "platform/base/random.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"

#include <functional>

namespace orbly {
namespace {

constexpr int kArms = 3;
constexpr int kStepDegrees = 60;
constexpr float kTurnSeconds = 0.2f;

/// What a launcher throws at the bubble that it changes.
struct Gift {
  BubbleKind kind;
  const char* path;
  float toss_seconds;
  float flight_seconds;
};

constexpr Gift kBombGift{BubbleKind::Bomb, "PlaySpecial/ball_98_effect", 0.6f, 0.5f};
constexpr Gift kSplashGift{BubbleKind::Splash, "PlaySpecial/ball_210_effect", 0.3f, 0.3f};

/// The bubble may have gone, or become something else, since it was chosen.
void CompleteGift(Level& level, BubbleKind kind, Bubble* chosen) {
  if (!IsAlive(chosen) || chosen->type != kind) return;
  if (kind == BubbleKind::Splash) {
    WearSplashLook(level, *chosen);
  } else {
    level.main_board().Convert(*chosen, kind);
  }
}

/// A colour bubble near the bottom takes the gift's kind at once, and its look when the gift has reached it.
void Give(Level& level, const Gift& gift, Vec3 start) {
  const std::vector<Bubble*> candidates = level.grid().GetAllBubbleCanGiveBomb();
  if (candidates.empty()) return;
  Random& random = Random::Get();
  const Ref<Bubble> chosen = random.Pick(candidates);
  // CompleteGift checks for this kind on arrival, so a bubble that turned into something else
  // during the flight is left alone.
  chosen->type = gift.kind;

  SceneObject* thrown = Instantiate(Template(gift.path), {&level.attempt_root(), start});
  if (!thrown) return;
  const Vec3 toss{random.Uniform(-50, 50), random.Uniform(-50, -10), 0};
  // The gift is held by reference across both tweens, which works because the callers pass
  // namespace constants; a temporary would dangle.
  MoveTo(*thrown, start + toss, gift.toss_seconds).SetEase(Ease::kLinear).OnComplete([=, &level, &gift] {
    // The start is fixed where the toss ended, while the target is read on each update, so the
    // gift follows a bubble that moves.
    const auto home_in = [=, from = thrown->Position()](float share) {
      if (chosen) thrown->SetPosition(glm::mix(from, chosen->position(), share));
    };
    Animate(*thrown, gift.flight_seconds, home_in).SetEase(Ease::kInCubic).OnComplete([=, &level, &gift] {
      thrown->Destroy();
      CompleteGift(level, gift.kind, chosen);
    });
  });
}

/// The middle cell of the bomb launcher that `cell` belongs to.
std::optional<Index> BombLauncherOf(const Board& board, Index cell) {
  const BubbleKind kind = board.KindAt(cell);
  if (kind == BubbleKind::BombLauncher) return cell;
  if (!IsBombLauncherCell(kind)) return std::nullopt;
  // Rows are staggered, so the middle may stand in either of two columns. From a left cell in row
  // 5, column 3, this tries columns 3 and 4 of row 4; from a right cell, 3 and 2.
  for (const int col : {cell.col, cell.col + (kind == BubbleKind::BombLauncherLeft ? 1 : -1)}) {
    const Index above{cell.row - 1, col};
    if (board.KindAt(above) == BubbleKind::BombLauncher) return above;
  }
  return std::nullopt;
}

}  // namespace

void Launcher::OnCreate() {
  manager = Level::Find();
}

void Launcher::HitCreate(Index hitIndex) {
  if (hitIndex == selfIndex) {
    HoldBack();
  } else {
    Step();
  }
}

void CreateBombControl::OnVisible() {
  CanCreateBomb = true;
  while (shootCount > 0) PlayArm(--shootCount, -1);
}

void CreateBombControl::CreateBombStart() {
  if (!CanCreateBomb) return;
  rotateAngle = (rotateAngle - kStepDegrees) % 360;
  // Counts 0, 1 and 2 each put out the arm of that number; the fourth call finds 3, gives the
  // bombs and takes the arms back to 0.
  if (shootCount < kArms) {
    TurnCenter(0);
    PlayArm(shootCount++, 1);
    return;
  }
  TurnCenter(180);
  GiveBombBubble();
  while (shootCount > 0) PlayArm(--shootCount, -1);
}

// Undoes one step: with two arms out, arm 1 goes back in and one is left. With none out, only the
// centre turns back.
void CreateBombControl::HoldBack() {
  if (shootCount > 0) PlayArm(--shootCount, -1);
  rotateAngle = (rotateAngle + kStepDegrees) % 360;
  TurnCenter(0);
}

void CreateBombControl::PlayArm(int arm, float speed) const {
  (arm == 0 ? UpAni : arm == 1 ? RightAni : LeftAni)->Play("ball_98_ani", speed);
}

void CreateBombControl::TurnCenter(int extra_degrees) const {
  LocalRotateTo(*Center, AboutZ(static_cast<float>(rotateAngle + extra_degrees)), kTurnSeconds);
}

void CreateBombControl::GiveBombBubble() const {
  createEffectByTag(*manager, G::effect_ball_98, UP->Position());
  for (const SceneObject* tip : {UP, Left, Right}) Give(*manager, kBombGift, tip->Position());
}

void CreateSplashControl::OnCreate() {
  Launcher::OnCreate();
  ShowStage();
}

void CreateSplashControl::CreateSplashStart() {
  if (!CanCreateSplash) return;
  // Runs 1, 2, 0 over the three looks, so the third step wraps round and gives the splash.
  shootCount = (shootCount + 1) % static_cast<int>(Childs.size());
  ShowStage();
  if (shootCount == 0) GiveSplashBubble();
}

void CreateSplashControl::ShowStage() const {
  int stage = 0;
  for (SceneObject* look : Childs) look->SetActive(stage++ == shootCount);
}

void CreateSplashControl::GiveSplashBubble() const {
  Give(*manager, kSplashGift, object().Position());
}

void Launchers::Enlist(const Bubble& bubble) {
  Launcher* launcher = bubble.object().Get<Launcher>();
  if (!launcher) return;
  launcher->selfIndex = bubble.cell();
  (bubble.type == BubbleKind::BombLauncher ? bomb_ : splash_).launchers.emplace_back(launcher);
}

void Launchers::NoteTouch(const Board& board, Index cell) {
  if (!bomb_.hit) bomb_.hit = BombLauncherOf(board, cell);
  if (!splash_.hit && board.KindAt(cell) == BubbleKind::SplashLauncher) splash_.hit = cell;
}

void Launchers::Step(const Bubble* shot) {
  for (Sort* sort : {&bomb_, &splash_}) {
    // Taking the hit also clears it, so it can't be charged to the next shot.
    const std::optional<Index> hit = std::exchange(sort->hit, std::nullopt);
    for (Launcher* launcher : sort->launchers) {
      if (!IsAlive(launcher)) continue;
      // After a hit, the launchers of this sort are told whatever the shot is, even if it is gone.
      // Without one, a null or colourless shot counts for nothing.
      if (hit) {
        launcher->HitCreate(*hit);
      } else if (shot && IsColor(shot->type)) {
        launcher->Step();
      }
    }
  }
}

}  // namespace orbly

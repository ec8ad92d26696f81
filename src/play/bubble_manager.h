#pragma once

#include "model/bubble_grid.h"
#include "pieces/level.h"
#include "play/level_hud.h"
#include "play/level_panels.h"
#include "play/shooting_cat.h"

namespace orbly {

class Aim;
class BoardScroll;
class GuideDots;
class LevelEffects;
class LevelEnding;
class LevelGoal;
class MainBoard;
class ShooterQueue;
class ShotFlight;
class bullpath;

/// The objects of the play scene that the level controller works with.
struct PlayStage {
  Ref<LevelHud> hud;
  Ref<LevelPanels> panels;
  Ref<ShootingCat> sprite_animation;
  Ref<GuideDots> lineMesh;
  Ref<bullpath> bull_path;
  Ref<SceneObject> game_bg;           ///< Holds the background.
  Ref<SceneObject> bullend;           ///< The launch point.
  Ref<SceneObject> bullbegin;         ///< Where the next bubble waits.
  Ref<SceneObject> shoot_point;       ///< Touches aim only above it.
  Ref<SceneObject> ShootPort;         ///< The part of the launcher that turns with the aim.
  Ref<SceneObject> fiveshooteffect;   ///< Glows while a streak's reward is loaded.
  Ref<SceneObject> hugePopEffectpos;  ///< Where a booster or a reward is seen to arrive.
};

/// The level controller, on the scene object "Controller" beside the `BubbleGrid` and the `MainBoard`.
///
/// It coordinates: the state of play is in its collaborators. They are components of one object that lives
/// for one attempt at the level and also holds the board and everything loose, so a reload starts them all
/// afresh and nothing that the last attempt had pending survives it. Do not keep a reference to one across
/// frames.
class BubbleManager : public Level {
 public:
  explicit BubbleManager(PlayStage stage) : stage_(stage) {}

  /// The controller of the play scene; null elsewhere.
  static BubbleManager* Find();

  /// Builds the level `Commondata.level_number` from scratch.
  void LoadNextLevel();
  /// Plays the level's music and places its background.
  void playBgAndMusic();
  /// Shows the banner at the bottom edge.
  static void showAds();
  /// Hides the banners.
  static void DestroyAdsView();

  /// Adds `num` to the boosters owned and `price` to the coins.
  void ChangeCleanBallNum(int num, int price);
  void ChangeClourBallNum(int num, int price);
  /// The launch point.
  Vec3 GetShooterPosition() const;
  /// A shot is in flight.
  bool fired() const;

  // The collaborators. They exist from the controller's start on.
  ShooterQueue& queue() const { return *queue_; }
  Aim& aim() const { return *aim_; }
  ShotFlight& flight() const { return *flight_; }
  BoardScroll& scroll() const { return *scroll_; }
  LevelGoal& goal() const { return *goal_; }
  LevelEnding& ending() const { return *ending_; }
  LevelEffects& effects() const { return *effects_; }

  const PlayStage& stage() const { return stage_; }
  LevelHud& hud() const { return *stage_.hud; }
  MainBoard& board() const { return *board_; }

  void OnStart() override;
  void OnUpdate() override;

  // Level.
  Board& main_board() override;
  BubbleGrid& grid() const override { return *grid_; }
  const LBRect& bounds() const override;
  SceneObject& attempt_root() override { return *attempt_; }
  Vec3 LauncherPosition() const override;
  Vec3 TargetIconPosition() const override;
  Bubble& GetOneBubbleAtPosition(Vec3 position, Bubble::Type type) override;
  Sprite getBubbleSprite(Bubble::Type type) const override;
  Bubble* shooter() const override;
  Bubble* next() const override;
  ShotSteering& steering() override;
  void ConsumeShot() override;
  void LoseShot() override;
  void LoadShooterBubble() override;
  void GetMoveDistance() override;
  void resetLayerBuyAdd() override;
  void ChangeFraction(float Add_score) override;
  void setTargetCurNum(int num) override;
  int Target_current_number() const override;
  int Target_quantity() const override;
  bool iswinorlose() const override;
  bool costCoin() const override;
  void AddBullBoomEffect(Bubble::Type type, Vec3 position) override;
  void PlaySound(AudioClip clip) override;
  void createEffect(int effect, Vec3 position) override;
  void showAfterRemove(Vec3 position, float time) override;
  void ShowCombo(int streak) override;
  void ShowPraise(Vec3 position) override;
  void ShowShotCountChange(int change) override;

  bool isGuide = false;        ///< The intro, a tutorial or a gift is up: no aiming.
  bool isFirstTouch = true;    ///< The scene's first intro has not ended yet.
  bool isFingerTouch = false;  ///< The finger hint is up.
  bool isCanTouch = false;     ///< The finger hint's touch zone was hit.
  bool AdsReward = false;      ///< A clean booster is owed for an advertisement watched.

 private:
  static void InitAds();
  static void PlayLevelMusic();
  static void initData();
  void BeginAttempt();
  void ShowLevelTarget();

  PlayStage stage_;
  Ref<BubbleGrid> grid_;
  Ref<MainBoard> board_;
  Ref<SceneObject> background_;

  Ref<SceneObject> attempt_;
  Ref<ShooterQueue> queue_;
  Ref<Aim> aim_;
  Ref<ShotFlight> flight_;
  Ref<BoardScroll> scroll_;
  Ref<LevelGoal> goal_;
  Ref<LevelEnding> ending_;
  Ref<LevelEffects> effects_;
};

}  // namespace orbly

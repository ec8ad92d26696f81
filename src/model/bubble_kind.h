#pragma once

namespace orbly {

/// What a bubble is. The values are the cell codes of the level files.
enum class BubbleKind : int {
  None = 0,  ///< In a level file, and to the factories: any colour that is still on the board.
  Color1 = 1,
  Color2,
  Color3,
  Color4,
  Color5,
  Color6,
  Color7,
  Color8,
  CleanBooster = 11,
  ColorBooster = 12,
  BombReward = 13,
  LineReward = 14,
  Hub = 15,
  CoveredFirst = 21,
  CoveredLast = 28,
  Splash = 30,
  InertStone = 31,
  Vortex = 32,
  TurnColor = 33,
  Bomb = 34,
  LineBomb = 35,
  AddBall = 36,
  Ice = 37,
  Snow = 38,
  AddShots = 39,
  ReduceShots = 40,
  EruptionLeft = 41,
  EruptionRight = 42,
  EruptionCenter = 43,
  EruptionLeftOblique = 44,
  EruptionRightOblique = 45,
  Lightning = 46,
  Scheme0 = 47,  ///< The scheme pieces are named after their angle in degrees.
  Windmill = 48,
  WindmillArm = 49,
  EnergyCore = 50,
  SmallFriend = 51,
  InertWood = 52,
  CoreMonster = 53,
  SmallMonster = 54,
  MiddleFriend = 55,
  BigFriend = 56,
  BigFriendPart = 57,
  MiddleFriendPart = 58,
  TigerMonster = 59,
  DragonMonster = 60,
  CloudCoveredFirst = 61,
  CloudCoveredLast = 68,
  LeftBounce = 69,
  LeftBouncePartner = 70,
  RightBounce = 71,
  RightBouncePartner = 72,
  LeftTrackStart = 73,
  LeftTrack = 74,
  LeftTrackEnd = 75,
  RightTrackStart = 76,
  RightTrack = 77,
  RightTrackEnd = 78,
  Anchor = 80,
  HingeFirst = 81,
  HingeLast = 88,
  Laser0 = 91,  ///< The lasers are named after their angle; the first of each pair carries the beam.
  Laser0Partner = 92,
  Laser60 = 93,
  Laser60Partner = 94,
  Laser120 = 95,
  Laser120Partner = 96,
  BombLauncherLeft = 97,
  BombLauncher = 98,
  BombLauncherRight = 99,
  WindmillVariantFirst = 201,
  WindmillVariantLast = 205,
  Scheme180 = 206,
  Scheme120 = 207,
  Scheme60 = 208,
  SplashLauncher = 210,
};

constexpr int Code(BubbleKind kind) {
  return static_cast<int>(kind);
}
constexpr BubbleKind KindOf(int code) {
  return static_cast<BubbleKind>(code);
}

/// The highest colour code.
inline constexpr int maxNormalColorType = 8;
/// A covered bubble's code is its colour plus this.
inline constexpr int kCoverOffset = 20;
/// A cloud-covered bubble's code is its colour plus this.
inline constexpr int EditType = 60;
/// The anchor cell's code; a hinge bubble's code is its colour plus this.
inline constexpr int moveEditType = 80;

constexpr bool IsBetween(BubbleKind kind, BubbleKind first, BubbleKind last) {
  return first <= kind && kind <= last;
}

constexpr bool IsColor(BubbleKind k) {
  return IsBetween(k, BubbleKind::Color1, BubbleKind::Color8);
}
constexpr bool IsBooster(BubbleKind k) {
  return k == BubbleKind::CleanBooster || k == BubbleKind::ColorBooster;
}
constexpr bool IsReward(BubbleKind k) {
  return k == BubbleKind::BombReward || k == BubbleKind::LineReward;
}
/// Boosters and reward bubbles act as soon as they land, and cost no shot.
constexpr bool IsSpecialShot(BubbleKind k) {
  return IsBooster(k) || IsReward(k);
}
/// The shots that land on a bounce bubble instead of being turned away by it.
constexpr bool IgnoresBounce(BubbleKind k) {
  return k == BubbleKind::CleanBooster || IsReward(k);
}
constexpr bool IsCovered(BubbleKind k) {
  return IsBetween(k, BubbleKind::CoveredFirst, BubbleKind::CoveredLast);
}
constexpr bool IsCloudCovered(BubbleKind k) {
  return IsBetween(k, BubbleKind::CloudCoveredFirst, BubbleKind::CloudCoveredLast);
}
constexpr bool IsHinge(BubbleKind k) {
  return IsBetween(k, BubbleKind::HingeFirst, BubbleKind::HingeLast);
}
constexpr bool IsBomb(BubbleKind k) {
  return k == BubbleKind::Bomb || k == BubbleKind::LineBomb;
}
constexpr bool IsEruption(BubbleKind k) {
  return IsBetween(k, BubbleKind::EruptionLeft, BubbleKind::EruptionRightOblique);
}
constexpr bool IsScheme(BubbleKind k) {
  return k == BubbleKind::Scheme0 || IsBetween(k, BubbleKind::Scheme180, BubbleKind::Scheme60);
}
/// A windmill's body, without its arm cells.
constexpr bool IsWindmill(BubbleKind k) {
  return k == BubbleKind::Windmill ||
         IsBetween(k, BubbleKind::WindmillVariantFirst, BubbleKind::WindmillVariantLast);
}
constexpr bool IsWindmillCell(BubbleKind k) {
  return IsWindmill(k) || k == BubbleKind::WindmillArm;
}
/// The piece in the middle of a round board.
constexpr bool IsCore(BubbleKind k) {
  return k == BubbleKind::EnergyCore || k == BubbleKind::CoreMonster;
}
/// The monsters of the monster drop levels.
constexpr bool IsDropMonster(BubbleKind k) {
  return k == BubbleKind::SmallMonster || k == BubbleKind::TigerMonster || k == BubbleKind::DragonMonster;
}
constexpr bool IsFriendPart(BubbleKind k) {
  return k == BubbleKind::BigFriendPart || k == BubbleKind::MiddleFriendPart;
}
/// A bounce bubble's body, without its partner cell.
constexpr bool IsBounce(BubbleKind k) {
  return k == BubbleKind::LeftBounce || k == BubbleKind::RightBounce;
}
constexpr bool IsBounceCell(BubbleKind k) {
  return IsBetween(k, BubbleKind::LeftBounce, BubbleKind::RightBouncePartner);
}
/// The middle cell of an energy track, without its end cells.
constexpr bool IsEnergyTrack(BubbleKind k) {
  return k == BubbleKind::LeftTrack || k == BubbleKind::RightTrack;
}
constexpr bool IsEnergyTrackCell(BubbleKind k) {
  return IsBetween(k, BubbleKind::LeftTrackStart, BubbleKind::RightTrackEnd);
}
constexpr bool IsLaser(BubbleKind k) {
  return IsBetween(k, BubbleKind::Laser0, BubbleKind::Laser120Partner);
}
constexpr bool IsBombLauncherCell(BubbleKind k) {
  return IsBetween(k, BubbleKind::BombLauncherLeft, BubbleKind::BombLauncherRight);
}

/// The colour inside a covered, cloud-covered or hinge bubble; any other kind is returned as it is.
constexpr BubbleKind InnerColor(BubbleKind kind) {
  if (IsCovered(kind)) return KindOf(Code(kind) - kCoverOffset);
  if (IsCloudCovered(kind)) return KindOf(Code(kind) - EditType);
  if (IsHinge(kind)) return KindOf(Code(kind) - moveEditType);
  return kind;
}

/// One occupied cell of a level file.
struct CellToken {
  int code = 0;

  /// Codes 101 to 200 stand for the kind 100 below them, made solid by a collider.
  constexpr bool IsSolid() const { return code > 100 && code <= 200; }
  constexpr BubbleKind Kind() const { return KindOf(IsSolid() ? code % 100 : code); }
  bool operator==(const CellToken&) const = default;
};

/// `num` as a kind that may be made at run time; colour 1 for any other number.
constexpr BubbleKind getBullType(int num) {
  const BubbleKind kind = KindOf(num);
  const bool known = IsColor(kind) || IsSpecialShot(kind) || (num >= 21 && num <= 26) ||
                     IsBetween(kind, BubbleKind::InertStone, BubbleKind::ReduceShots) ||
                     IsBetween(kind, BubbleKind::SmallFriend, BubbleKind::InertWood) ||
                     IsBetween(kind, BubbleKind::MiddleFriend, BubbleKind::MiddleFriendPart) ||
                     IsBounceCell(kind) || kind == BubbleKind::BombLauncherLeft ||
                     kind == BubbleKind::BombLauncherRight;
  return known ? kind : BubbleKind::Color1;
}

}  // namespace orbly

#include "playtest/aim_plan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "play/shot_contact.h"

namespace orbly {
namespace {

constexpr float kDiameter = 2 * G::radius;
constexpr float kTouchReach = kDiameter * collisionEpsilon;
// Bubbles this near stand in neighbouring cells.
constexpr float kNeighbourReach = kDiameter * 1.2f;
// A shot lower than this has left the board for good.
constexpr float kLostBelowY = -310;
constexpr int kLongestFlight = 500;
// The energy field of the energy core level turns shots back lower than the board's top.
constexpr float kEnergyFieldTop = 340;
constexpr float kBackOffStep = 2;
// A track's catcher reaches this far round its mouth, the shot's own body included, and lets the shot go
// this far beyond its upper cell; the shot passes through the track's cells for a step or two after.
constexpr float kTrackCatchReach = 39 + 18;
constexpr float kTrackExitReach = 20;
constexpr int kStepsThroughTracks = 2;
constexpr float kAngleStep = 0.25f;
// The spread of a careful player's aim, when the bot's own has none.
constexpr float kLeastSpread = 0.5f;

Vec2 DirectionOf(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

bool Touches(const SeenBubble& bubble, Vec2 point, float reach = kTouchReach) {
  const Vec2 offset = bubble.position - point;
  return glm::dot(offset, offset) <= reach * reach;
}

// Pieces that a shot flies through: they act on it by their own bodies.
bool LetsShotThrough(BubbleKind kind) {
  return IsWindmillCell(kind) || IsScheme(kind);
}

int BubbleTouching(const Sight& sight, Vec2 point, float reach = kTouchReach, bool through_tracks = false) {
  for (std::size_t i = 0; i < sight.board.size(); ++i) {
    const BubbleKind kind = sight.board[i].kind;
    if (LetsShotThrough(kind) || (through_tracks && IsEnergyTrackCell(kind))) continue;
    if (Touches(sight.board[i], point, reach)) return static_cast<int>(i);
  }
  return -1;
}

// An energy track catches a shot that comes near the mouth at its lower cell, and throws it out beside its
// upper cell, up and away from the wall that it leans on.
struct TrackThrow {
  Vec2 mouth;
  Vec2 exit;
  Vec2 direction;
};

std::vector<TrackThrow> TrackThrows(const Sight& sight) {
  const auto part_beside = [&](const SeenBubble& middle, BubbleKind kind) -> std::optional<Vec2> {
    for (const SeenBubble& other : sight.board) {
      if (other.kind == kind && glm::distance(other.position, middle.position) < kNeighbourReach)
        return other.position;
    }
    return std::nullopt;
  };
  std::vector<TrackThrow> throws;
  for (const SeenBubble& bubble : sight.board) {
    if (!IsEnergyTrack(bubble.kind)) continue;
    const bool left = bubble.kind == BubbleKind::LeftTrack;
    const auto mouth = part_beside(bubble, left ? BubbleKind::LeftTrackEnd : BubbleKind::RightTrackEnd);
    const auto top = part_beside(bubble, left ? BubbleKind::LeftTrackStart : BubbleKind::RightTrackStart);
    if (!mouth || !top) continue;
    const float side = left ? 1.f : -1.f;
    throws.push_back(
        {*mouth, *top + kTrackExitReach * Vec2(side, 1), glm::normalize(Vec2(side * 0.5f, 0.7f))});
  }
  return throws;
}

bool IsFree(const Sight& sight, Vec2 point) {
  return BubbleTouching(sight, point, G::radius) < 0;
}

// The board's lattice turns with a round board: the direction from one bubble to its right-hand neighbour.
float LatticeTurn(const Sight& sight, const SeenBubble& hit) {
  for (const SeenBubble& other : sight.board) {
    const Vec2 offset = other.position - hit.position;
    const float distance = glm::length(offset);
    if (distance > 0.9f * kDiameter && distance < 1.1f * kDiameter) {
      return std::fmod(Degrees(std::atan2(offset.y, offset.x)) + 360, 60.f);
    }
  }
  return 0;
}

// The free place next to the bubble that was hit that lies nearest to where the shot stopped.
std::optional<Vec2> PlaceBeside(const Sight& sight, const SeenBubble& hit, Vec2 stop) {
  const float turn = LatticeTurn(sight, hit);
  std::optional<Vec2> best;
  for (int side = 0; side < 6; ++side) {
    const Vec2 place = hit.position + kDiameter * DirectionOf(turn + 60.f * static_cast<float>(side));
    if (!IsFree(sight, place)) continue;
    if (!best || glm::distance(place, stop) < glm::distance(*best, stop)) best = place;
  }
  return best;
}

// On a hanging board the shot takes the cell under the point where it stopped, backing out along its way
// while that one is taken.
std::optional<Vec2> PlaceOnHangingBoard(const Sight& sight, Vec2 stop, Vec2 from, Vec2 direction) {
  const auto cell_under = [&](Vec2 point) {
    return Vec2(Misc::IndexToPosition(
        sight.walls, Misc::PositionToIndex(sight.walls, {BetweenWalls(sight.walls, point.x), point.y, 0}),
        0));
  };
  Vec2 place = cell_under(stop);
  if (IsFree(sight, place)) return place;
  while (glm::distance(stop, from) > kBackOffStep / 2 && BubbleTouching(sight, stop) >= 0) {
    stop -= kBackOffStep * direction;
  }
  place = cell_under(stop);
  return IsFree(sight, place) ? std::optional(place) : std::nullopt;
}

// The holds of the board: what hangs from the ceiling (or from the top of the screen, since the player
// cannot see above it), the centre of a round board, and the hinges of a hanging box.
std::vector<bool> Anchors(const Sight& sight) {
  std::vector<bool> anchors(sight.board.size(), false);
  if (sight.Round()) {
    const Vec2 centre(sight.walls.left + sight.walls.width / 2, sight.walls.bottom + sight.walls.height / 2);
    int nearest = -1;
    for (std::size_t i = 0; i < sight.board.size(); ++i) {
      const float distance = glm::distance(sight.board[i].position, centre);
      if (nearest < 0 ||
          distance < glm::distance(sight.board[static_cast<std::size_t>(nearest)].position, centre)) {
        nearest = static_cast<int>(i);
      }
    }
    if (nearest >= 0) anchors[static_cast<std::size_t>(nearest)] = true;
    return anchors;
  }
  const float hold_y = std::min(sight.walls.top(), sight.screen_top) - 1.5f * G::radius;
  for (std::size_t i = 0; i < sight.board.size(); ++i) {
    const SeenBubble& bubble = sight.board[i];
    anchors[i] = bubble.position.y >= hold_y || IsHinge(bubble.kind) || bubble.kind == BubbleKind::Hub;
  }
  return anchors;
}

// A board as the bot models it: the seen bubbles and the shot, with who touches whom.
class BoardModel {
 public:
  BoardModel(const Sight& sight, Vec2 shot) : sight_(sight), count_(sight.board.size() + 1) {
    neighbours_.resize(count_);
    for (std::size_t i = 0; i < count_; ++i) {
      for (std::size_t j = i + 1; j < count_; ++j) {
        if (glm::distance(PositionOf(i, shot), PositionOf(j, shot)) < kNeighbourReach) {
          neighbours_[i].push_back(j);
          neighbours_[j].push_back(i);
        }
      }
    }
  }

  std::size_t shot() const { return count_ - 1; }

  /// The bubbles of `kind` that touch the shot through each other, the shot included.
  std::vector<std::size_t> Chain(BubbleKind kind) const {
    std::vector<bool> seen(count_, false);
    std::vector<std::size_t> chain{shot()};
    seen[shot()] = true;
    for (std::size_t next = 0; next < chain.size(); ++next) {
      for (const std::size_t other : neighbours_[chain[next]]) {
        if (seen[other] || sight_.board[other].kind != kind) continue;
        seen[other] = true;
        chain.push_back(other);
      }
    }
    return chain;
  }

  /// What no longer hangs on a hold once `gone` has gone.
  std::vector<std::size_t> Falling(const std::vector<bool>& gone, const std::vector<bool>& anchors) const {
    std::vector<bool> held(count_, false);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i + 1 < count_; ++i) {
      if (anchors[i] && !gone[i]) {
        held[i] = true;
        open.push_back(i);
      }
    }
    while (!open.empty()) {
      const std::size_t at = open.back();
      open.pop_back();
      for (const std::size_t other : neighbours_[at]) {
        if (held[other] || gone[other]) continue;
        held[other] = true;
        open.push_back(other);
      }
    }
    std::vector<std::size_t> falling;
    for (std::size_t i = 0; i + 1 < count_; ++i) {
      if (!held[i] && !gone[i]) falling.push_back(i);
    }
    return falling;
  }

  int CountNear(Vec2 point, float reach) const {
    return static_cast<int>(
        std::count_if(sight_.board.begin(), sight_.board.end(),
                      [&](const SeenBubble& bubble) { return Touches(bubble, point, reach); }));
  }

 private:
  Vec2 PositionOf(std::size_t i, Vec2 shot) const {
    return i + 1 == count_ ? shot : sight_.board[i].position;
  }

  const Sight& sight_;
  std::size_t count_;
  std::vector<std::vector<std::size_t>> neighbours_;
};

// What the level's goal makes of a bubble that leaves the board.
float GoalWorth(const Sight& sight, const SeenBubble& bubble) {
  switch (sight.type) {
    case GameType::kTopClearing:
      return bubble.position.y >= sight.walls.top() - 1.5f * G::radius ? 3.f : 0.f;
    case GameType::kRescue:
      return IsFriendPart(bubble.kind) || bubble.kind == BubbleKind::SmallFriend ||
                     bubble.kind == BubbleKind::MiddleFriend || bubble.kind == BubbleKind::BigFriend
                 ? 4.f
                 : 0.f;
    case GameType::kMonsterDrop:
    case GameType::kTigerDrop:
    case GameType::kDragonDrop:
      return IsDropMonster(bubble.kind) ? 4.f : 0.f;
    default:
      return 0;
  }
}

}  // namespace

std::optional<Landing> TraceShot(const Sight& sight, float degrees) {
  Landing landing;
  Vec2 point = sight.launch_point;
  Vec2 direction = DirectionOf(degrees);
  const float ceiling = sight.walls.top() - G::radius;
  const float turning_back = sight.type == GameType::kEnergyCore ? kEnergyFieldTop : sight.walls.top();
  // Below the lowest bubble there is nothing to meet.
  float lowest = ceiling;
  for (const SeenBubble& bubble : sight.board) lowest = std::min(lowest, bubble.position.y);
  const float open_below = lowest - kTouchReach;
  const std::vector<TrackThrow> tracks = TrackThrows(sight);
  int through_tracks = 0;
  for (int step = 0; step < kLongestFlight; ++step) {
    Vec2 from = point;
    if (StepBetweenWalls(sight.walls, point, direction)) ++landing.bounces;
    if (sight.Round() && point.y > turning_back) direction.y = -std::abs(direction.y);
    if (point.y < kLostBelowY) return std::nullopt;
    if (through_tracks > 0) {
      --through_tracks;
    } else if (const auto caught = std::ranges::find_if(tracks,
                                                        [&](const TrackThrow& track) {
                                                          return glm::distance(point, track.mouth) <
                                                                 kTrackCatchReach;
                                                        });
               caught != tracks.end()) {
      from = point = caught->exit;
      direction = caught->direction;
      through_tracks = kStepsThroughTracks;
    }
    if (!sight.Round() && point.y > ceiling) {
      point.y = ceiling;
      const auto place = PlaceOnHangingBoard(sight, point, from, direction);
      if (!place) return std::nullopt;
      landing.position = *place;
      return landing;
    }
    if (point.y < open_below) continue;
    landing.hit = BubbleTouching(sight, point, kTouchReach, through_tracks > 0);
    if (landing.hit < 0) continue;
    const SeenBubble& hit = sight.board[static_cast<std::size_t>(landing.hit)];
    const auto place =
        sight.Round() ? PlaceBeside(sight, hit, point) : PlaceOnHangingBoard(sight, point, from, direction);
    if (!place) return std::nullopt;
    landing.position = *place;
    return landing;
  }
  return std::nullopt;
}

float ValueOf(const Sight& sight, const Landing& landing, BubbleKind kind) {
  const BoardModel model(sight, landing.position);
  if (!IsColor(kind)) {
    // Boosters and rewards clear about where they land.
    return static_cast<float>(model.CountNear(landing.position, 2.5f * kDiameter));
  }
  const std::vector<std::size_t> chain = model.Chain(kind);
  if (chain.size() < 3) {
    // Nothing pops: build towards a chain, and keep low on the board free.
    const float height = (landing.position.y - sight.launch_point.y) / kDiameter;
    return 0.6f * static_cast<float>(chain.size() - 1) + 0.01f * height;
  }
  std::vector<bool> gone(sight.board.size() + 1, false);
  float worth = 0;
  for (const std::size_t i : chain) {
    gone[i] = true;
    worth += 1;
    if (i != model.shot()) worth += GoalWorth(sight, sight.board[i]);
  }
  for (const std::size_t i : model.Falling(gone, Anchors(sight)))
    worth += 1.5f + GoalWorth(sight, sight.board[i]);
  return worth;
}

AimChoice BestAim(const Sight& sight, BubbleKind kind, float spread) {
  const int samples = static_cast<int>((G::shootingMaxAngle - G::shootingMinAngle) / kAngleStep) + 1;
  const auto angle_of = [](int i) { return G::shootingMinAngle + kAngleStep * static_cast<float>(i); };
  // Many angles reach one place: weigh each place once.
  std::map<std::pair<int, int>, float> worth_of_place;
  std::vector<float> worth(static_cast<std::size_t>(samples), -1);
  for (int i = 0; i < samples; ++i) {
    const auto landing = TraceShot(sight, angle_of(i));
    if (!landing) continue;
    const std::pair<int, int> place{static_cast<int>(std::lround(landing->position.x)),
                                    static_cast<int>(std::lround(landing->position.y))};
    auto [found, added] = worth_of_place.try_emplace(place, 0.f);
    if (added) found->second = ValueOf(sight, *landing, kind);
    worth[static_cast<std::size_t>(i)] = found->second;
  }

  // The worth to expect from aiming at each angle, with the aim spread as a player's is.
  const float sigma = std::max(spread, kLeastSpread) / kAngleStep;
  const int reach = static_cast<int>(std::ceil(3 * sigma));
  int best = samples / 2;
  float best_worth = -1e9f;
  for (int i = 0; i < samples; ++i) {
    float sum = 0;
    float weights = 0;
    for (int j = std::max(0, i - reach); j <= std::min(samples - 1, i + reach); ++j) {
      const float offset = static_cast<float>(j - i) / sigma;
      const float weight = std::exp(-0.5f * offset * offset);
      sum += weight * worth[static_cast<std::size_t>(j)];
      weights += weight;
    }
    if (sum / weights > best_worth + 1e-4f) {
      best_worth = sum / weights;
      best = i;
    }
  }
  return {angle_of(best), best_worth};
}

}  // namespace orbly

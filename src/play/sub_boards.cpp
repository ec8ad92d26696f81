/*
 * Collects anchor cells and hinge bubbles of the main board, then builds from them, depending on
 * the level's variant, either rotating wheels or one hanging box. `Anchor` and `AddHinge` must
 * therefore come before `startCreate`. Afterwards contact tests search the standing boards,
 * released hinges bring the box down, and `Unregister` takes a fallen board out of the records
 * that the lookups read.
 */
#include "play/sub_boards.h"

#include "model/commondata.h"
#include "platform/scene/resources.h"

#include <algorithm>

namespace orbly {
namespace {

/// A shot is tested against a board's lowest row and this many more.
constexpr int kTestedRows = 12;
/// A wheel is out of reach while the main board hangs this many rows below its anchor.
constexpr int kBuriedRows = 11;

bool HasVariant(BoardVariant variant) {
  return Commondata.current_game_addType == variant;
}

}  // namespace

SubBoards::SubBoards(Board& main_board, SceneObject& ball_parent)
    : main_board_(main_board), ball_parent_(ball_parent) {
  Commondata.moveModeAlive = !HasVariant(BoardVariant::kPlain);
}

void SubBoards::Anchor(Index cell) {
  // Anchors outside the main board are dropped silently, so `Build` gets valid cells only.
  if (main_board_->IsIndexValid(cell)) anchors_.push_back(cell);
}

void SubBoards::AddHinge(Bubble& hinge) {
  if (!HasVariant(BoardVariant::kHangingBox)) return;
  hinges_.emplace_back(hinge);
  // The last hinge added sets the row, while the columns keep the extremes of all hinges for
  // `AddLine`.
  hinge_row_ = hinge.row;
  colMin = std::min(colMin, hinge.col);
  colMax = std::max(colMax, hinge.col);
}

void SubBoards::startCreate() {
  if (HasVariant(BoardVariant::kRotating)) {
    for (const Index anchor : anchors_) {
      // A wheel without a layout is not listed. The list keeps the order of the anchors and
      // `LowestWheel` takes its last entry, so anchors have to arrive from the top down.
      if (SubBoard* wheel = Build("MoveRotate/MoveRotateParent", anchor))
        MoveControlList.push_back({wheel, anchor.row});
    }
  } else if (HasVariant(BoardVariant::kHangingBox) && !anchors_.empty()) {
    createMesh = dynamic_cast<HangingBox*>(Build("MoveRotate/CreateParent", anchors_.back()));
    // `AddLine` counts the rows in between, so 3 of them put the box's top row 4 below the last
    // hinge.
    if (createMesh && !hinges_.empty()) createMesh->HangFrom(hinges_, AddLine() + 1);
  }
  Commondata.moveModeAlive = createMesh || !MoveControlList.empty();
}

// What a template has around its board stays in the middle of the screen.
SubBoard* SubBoards::Build(const char* path, Index anchor) {
  const Vec3 position = main_board_->CellPosition(anchor);
  SceneObject& root = *Instantiate(Template(path), {ball_parent_, Vec3(0, position.y, position.z)});
  SubBoard& board = *root.GetInChildren<SubBoard>();
  board.object().SetPosition(position);
  if (board.startCreate(main_board_->level(), *this)) return &board;
  root.Destroy();
  return nullptr;
}

std::optional<SubBoards::Contact> SubBoards::FindContact(Vec3 position, float epsilon) const {
  const auto contact_on = [&](SubBoard& board) -> std::optional<Contact> {
    Bubble* bubble = board.grid().FindNearBottom(kTestedRows, [&](const Bubble& candidate) {
      return Misc::IsCloseEnough(position, candidate.position(), epsilon);
    });
    return bubble ? std::optional(Contact{&board, bubble}) : std::nullopt;
  };
  for (auto wheel = MoveControlList.rbegin(); wheel != MoveControlList.rend(); ++wheel) {
    // A wheel anchored in row 4 is skipped once `MaxRow` reaches 15.
    if (main_board_->grid().MaxRow() >= wheel->anchor_row + kBuriedRows) continue;
    if (const auto contact = contact_on(*wheel->board)) return contact;
  }
  return createMesh ? contact_on(*createMesh) : std::nullopt;
}

// A hinge is known by itself and not by its kind, which an eruption may have turned into snow.
void SubBoards::ReleaseHinge(const Bubble& bubble) {
  if (std::erase_if(hinges_, [&](const Bubble* hinge) { return hinge == &bubble; }) == 0 || !createMesh)
    return;
  if (hinges_.empty()) {
    createMesh->Collapse(nullptr);
  } else {
    createMesh->ReleaseChain(bubble);
  }
}

void SubBoards::Unregister(const SubBoard& board) {
  std::erase_if(MoveControlList, [&](const Wheel& wheel) { return wheel.board == &board; });
  if (createMesh == &board) createMesh = nullptr;
  if (!Lowest()) Commondata.moveModeAlive = false;
}

// The loop rereads the front of the list after each collapse, so `Collapse` must have its wheel
// unregistered for the loop to move on and end.
void SubBoards::DropAll() {
  if (createMesh) createMesh->Collapse(nullptr);
  while (!MoveControlList.empty()) MoveControlList.front().board->Collapse(nullptr);
}

// A wheel anchored in the top row never counts as the lowest.
const SubBoards::Wheel* SubBoards::LowestWheel() const {
  return MoveControlList.empty() || MoveControlList.back().anchor_row == 0 ? nullptr
                                                                           : &MoveControlList.back();
}

SubBoard* SubBoards::Lowest() const {
  const Wheel* wheel = LowestWheel();
  return wheel ? wheel->board.Get() : createMesh.Get();
}

int SubBoards::rowOfMoveR() const {
  const Wheel* wheel = LowestWheel();
  return wheel ? wheel->anchor_row : hinge_row_;
}

int SubBoards::AddLine() const {
  const int spread = colMax - colMin;
  // Hinges in columns 1 and 8 have a spread of 7, which gives 3 rows; a single hinge has spread 0
  // and gets 5.
  return spread >= 9 ? 2 : spread >= 6 ? 3 : 5;
}

int SubBoards::GetMax_boxCross() {
  // Turns a row index into a count: a lowest linked row of 3 gives 4. At a depth of 1,
  // `G::rowsMoveData` keeps its former value.
  const int depth = createMesh ? createMesh->LowestLinkedRow() + 1 : 1;
  if (depth > 1) G::rowsMoveData = depth;
  return depth;
}

void SubBoards::GetMaxCol() {
  if (createMesh) createMesh->GetMaxCol();
}

}  // namespace orbly

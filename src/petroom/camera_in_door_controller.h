#pragma once

#include <map>

#include "platform/render/camera.h"
#include "platform/scene/scheduler.h"
#include "platform/tween/tween.h"

namespace orbly {

/// What a drag does to the room camera.
enum class MoveType {
  Parallel = 0,  ///< Pans it.
  Rotate = 1,    ///< Turns it about the vertical.
};

/// Lets the player drag the room camera about, within a box whose edges give like springs. It glides on
/// after a drag and returns to where it started 3 s after the last one.
class CameraInDoorController final : public Component {
 public:
  /// False while a cat is in close-up.
  bool CanMove = true;
  MoveType CameraMoveType = MoveType::Parallel;
  Ref<Camera> cam;
  /// Per axis: 0 locks the axis, anything else lets it move.
  Vec3 FreezeDirection{1, 1, 0};
  Vec3 NormalFreezeDirection{0}, NormalMin{0}, NormalMax{0}, NormalSpringDistance{0};
  /// Bounds of the local position; turning, Min.y and Max.y bound the yaw in degrees.
  Vec3 Min{-1}, Max{1};
  /// How deep the springy zone inside the bounds is.
  Vec3 SpringDistance{0};
  /// Pixels a second by which the gliding speed falls.
  float friction = 10;
  static CameraInDoorController* main;
  /// The last step of a drag, in pixels, and after it the gliding velocity.
  Vec2 insertion{0};
  bool drag = false;
  Vec2 lastPosition[2]{};
  /// x and y of the press, and its time.
  Vec3 clickInfo{0};
  Vec3 InitPostion{0};
  /// 0: free; 1: waiting to return; 2: frozen, returning or locked.
  int isMoving = 0;
  /// A view that holds still: no return after a drag.
  bool lookAt = false;
  /// A drag step is moving the camera.
  static bool isDrag;
  float speed = 0;
  std::map<int, Vec2> touches;
  bool IsCanAutoMoveInitPosition = true;
  Vec3 offSetVector{0};
  Vec3 offset{0};

  CameraInDoorController();
  ~CameraInDoorController() override;

  void OnStart() override;
  void OnUpdate() override;

  void MoveInitPostionIm();
  void MoveInitPostion();
  void SetCameraState(int State);
  void StopCameraMove(int State);

  /// The spring's pull on `position`, per free axis.
  Vec3 SpringOffset(Vec3 position) const;

 private:
  void BeginDrag(Vec2 pointer);
  void EndDrag();
  void MoveBy(Vec2 step);
  void Pan(Vec2 step);
  void Turn(Vec2 step);
  void Coast();
  bool IsFree(int axis) const { return FreezeDirection[axis] != 0; }
  float DragScale() const;

  Pending return_;
  Tween return_tween_;
};

}  // namespace orbly

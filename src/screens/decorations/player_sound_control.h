#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace orbly {

/// A cat's voices, for the events of its animations. "naki" is a mew, "ikaku" a hiss.
class PlayerSoundControl final : public Component {
 public:
  AudioClip T_ikakuSound;
  AudioClip T_nakiSound;
  AudioClip T_punchRSound;
  AudioClip M_nakiSound;
  AudioClip S_nakiSound;
  AudioClip K_nakiSound;
  AudioClip F_nakiSound;

  void Play_T_ikakuSound() const { Play(T_ikakuSound); }
  void Play_T_nakiSound() const { Play(T_nakiSound); }
  void Play_T_punchRSound() const { Play(T_punchRSound); }
  void Play_M_nakiSound() const { Play(M_nakiSound); }
  void Play_S_nakiSound() const { Play(S_nakiSound); }
  void Play_K_nakiSound() const { Play(K_nakiSound); }
  void Play_F_nakiSound() const { Play(F_nakiSound); }

 private:
  static void Play(const AudioClip& clip);
};

}  // namespace orbly

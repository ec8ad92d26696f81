#pragma once

#include "model/singleton.h"
#include "platform/audio/audio_source.h"

#include <vector>

namespace orbly {

/// Plays every effect and the music, under the player's two switches. Each sound is a child object of its
/// own.
class AudioManager final : public Singleton<AudioManager> {
 public:
  static constexpr const char* kTypeName = "AudioManager";

  /// A sound that was started.
  struct ClipInfo {
    Ref<AudioSource> source;
    float defaultVolume = 1;  ///< The volume it was started with.
  };

  float MusicVolume = 1;
  float AudioVolume = 1;

  /// Plays an effect once, unless effects are switched off.
  void PlaySound(const AudioClip& clip);

  /// Stops the music and, unless music is switched off, loops `music` at `MusicVolume`, whatever `volume`
  /// says. Returns the new music's source, or null.
  AudioSource* PlayMusic(const AudioClip& music, float volume = 1);
  void stopMusic();
  void PauseMusic();
  void UnpauseMusic();

  /// Starts `clip` on a new child of `emitter`, which goes when the clip has ended. The monsters' taunt is
  /// not started while another taunt is heard. Returns null for no clip.
  AudioSource* Play(const AudioClip& clip, SceneObject& emitter, float volume, bool isLoop);

  /// The sounds started and not yet swept out.
  const std::vector<ClipInfo>& active_audio() const { return _activeAudio; }

  void OnUpdate() override;

 private:
  static void SetSource(AudioSource& source, const AudioClip& clip, float volume, bool isLoop);
  void UpdateActiveAudio();

  std::vector<ClipInfo> _activeAudio;
  Ref<AudioSource> _activeMusic;
  Ref<AudioSource> taunt_;
  float timeSet = 0;  ///< Seconds since the last sweep.
};

}  // namespace orbly

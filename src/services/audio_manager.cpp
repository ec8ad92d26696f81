/*
 * Turns clips into child objects that each carry an AudioSource. PlaySound and PlayMusic check the
 * player's switches and then call Play, which checks neither. Effects are destroyed after their
 * clip's length, while music loops until stopMusic destroys it. OnUpdate regularly drops the list
 * entries whose source has gone.
 */
#include "services/audio_manager.h"

#include "model/commondata.h"
#include "model/constants.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr float kSweepSeconds = 0.2f;
constexpr std::string_view kTaunt = "provoke";

}  // namespace

void AudioManager::PlaySound(const AudioClip& clip) {
  if (Commondata.game_sound == G::open) Play(clip, object(), AudioVolume, false);
}

AudioSource* AudioManager::PlayMusic(const AudioClip& music, float /*volume*/) {
  stopMusic();
  // With music switched off, _activeMusic stays null after stopMusic, and so null is returned.
  if (Commondata.game_music == G::open) _activeMusic = Play(music, object(), MusicVolume, true);
  return _activeMusic;
}

void AudioManager::stopMusic() {
  if (_activeMusic) _activeMusic->object().Destroy();
  _activeMusic = nullptr;
}

void AudioManager::PauseMusic() {
  if (_activeMusic) _activeMusic->Pause();
}

void AudioManager::UnpauseMusic() {
  // The IsPlaying test keeps music that was not paused from being started again.
  if (_activeMusic && !_activeMusic->IsPlaying()) _activeMusic->Play();
}

AudioSource* AudioManager::Play(const AudioClip& clip, SceneObject& emitter, float volume, bool isLoop) {
  if (!clip) return nullptr;
  SceneObject& sound = emitter.AddChild("Audio: " + std::string(clip.name()));
  AudioSource& source = sound.Add<AudioSource>();
  SetSource(source, clip, volume, isLoop);
  // A looping sound gets no end here; whoever starts one has to destroy its object, as stopMusic
  // does.
  if (!isLoop) sound.DestroyAfter(clip.length());
  if (clip.name() == kTaunt) {
    // The monsters of a level come round to their taunt in the same frame.
    if (taunt_) return &source;
    // The reference empties once the taunt's object is destroyed, which lets the next taunt
    // through. A taunt turned away above still has its object until the clip's length is over, but
    // is neither played nor listed.
    taunt_ = source;
  }
  source.Play();
  _activeAudio.push_back({source, volume});
  return &source;
}

void AudioManager::OnUpdate() {
  timeSet += Time::Delta();
  if (timeSet < kSweepSeconds) return;
  timeSet = 0;
  UpdateActiveAudio();
}

void AudioManager::SetSource(AudioSource& source, const AudioClip& clip, float volume, bool isLoop) {
  source.clip = clip;
  source.volume = volume;
  source.loop = isLoop;
}

void AudioManager::UpdateActiveAudio() {
  std::erase_if(_activeAudio, [](const ClipInfo& sound) { return !sound.source; });
}

}  // namespace orbly

/*
 * Moves one device voice between stopped, playing and paused, and works out from the clock, not
 * from the device, when a clip that does not loop has ended.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/time.h"

namespace orbly {

void AudioSource::Play() {
  if (!clip) return;
  if (state_ == State::kPaused) {
    AudioDevice::Get().SetPaused(voice_, false);
  } else {
    Stop();
    // A muted source still takes a voice, at volume 0, so that SetMuted(false) can bring it up
    // midway.
    voice_ = AudioDevice::Get().Play(clip, muted_ ? 0 : volume, loop);
    seconds_left_ = clip.length();
  }
  state_ = State::kPlaying;
  resumed_at_ = Time::Now();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  AudioDevice::Get().SetPaused(voice_, true);
  // Banks the time already played: a 10 s clip paused after 4 s keeps 6, which IsPlaying counts
  // again from the new resumed_at_.
  seconds_left_ -= Time::Now() - resumed_at_;
  state_ = State::kPaused;
}

void AudioSource::Stop() {
  if (state_ != State::kStopped) AudioDevice::Get().Stop(voice_);
  state_ = State::kStopped;
}

bool AudioSource::IsPlaying() const {
  return state_ == State::kPlaying && (loop || Time::Now() - resumed_at_ < seconds_left_);
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  if (state_ != State::kStopped) AudioDevice::Get().SetVolume(voice_, muted_ ? 0 : volume);
}

void AudioSource::OnEnable() {
  if (play_on_enable) Play();
}

void AudioSource::OnApplicationPause(bool paused) {
  if (state_ == State::kPlaying) AudioDevice::Get().SetPaused(voice_, paused);
}

}  // namespace orbly

/*
 * Plays looping clips as the one music stream and all others as effects on a fixed set of
 * channels, through SDL_mixer. Each sound started gets a fresh, growing voice number, which later
 * calls translate back to the music or to a channel. A voice whose channel has gone to a newer
 * sound matches nothing, so calls on it have no effect. The mixed output passes through the
 * limiter on the audio thread. OpenAudioDevice opens the audio subsystem and the mixer, and the
 * device's destructor closes both.
 */
#include "platform/audio/sdl_audio_device.h"

#include "platform/audio/limiter.h"
#include "platform/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace orbly {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// Also the size of channel_voices_, so that a mixer channel number indexes it directly.
constexpr int kEffectChannels = 48;
/// Copies of an effect that start closer together than this would only sound like one far too loud.
constexpr Uint64 kRetriggerMilliseconds = 20;
constexpr AudioDevice::Voice kNoVoice = 0;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

/// Effects are decoded on first use and kept; music is streamed from its file.
class SdlAudioDevice final : public AudioDevice {
 public:
  /// Takes over the open mixer.
  SdlAudioDevice() {
    Mix_AllocateChannels(kEffectChannels);
    // The mixer keeps this raw pointer, so the device must stay at one address until the hook is
    // removed.
    Mix_SetPostMix(Limit, &limiter_);
  }

  ~SdlAudioDevice() override {
    // Music and samples must be freed while the mixer is still open, and the hook must go before
    // limiter_ does.
    music_.reset();
    effects_.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    return loop ? PlayMusic(clip, volume) : PlayEffect(clip, volume);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
  }

  void SetPaused(Voice voice, bool paused) override {
    if (IsMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  void Stop(Voice voice) override {
    if (IsMusic(voice)) music_.reset();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  }

 private:
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    Uint64 may_start_at = 0;
  };

  /// Runs on the audio thread, which alone touches the limiter.
  static void Limit(void* limiter, Uint8* bytes, int size) {
    // The size counts bytes: 1024 stereo frames arrive as 8192 bytes and become 2048 floats.
    const std::span samples(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float));
    static_cast<Limiter*>(limiter)->Process(samples);
  }

  Voice PlayMusic(const AudioClip& clip, float volume) {
    music_.reset(Mix_LoadMUS(clip.path().c_str()));
    Mix_VolumeMusic(MixerVolume(volume));
    if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) {
      Log::Error("Cannot play {}: {}", clip.path(), Mix_GetError());
      return kNoVoice;
    }
    return music_voice_ = ++last_voice_;
  }

  Voice PlayEffect(const AudioClip& clip, float volume) {
    Effect& effect = Load(clip);
    // A start at 1000 ms refuses copies until 1020 ms. A clip that failed to load keeps its null
    // entry, so it is neither loaded nor logged again.
    if (!effect.samples || SDL_GetTicks64() < effect.may_start_at) return kNoVoice;
    effect.may_start_at = SDL_GetTicks64() + kRetriggerMilliseconds;
    const int channel = FreeOrOldestChannel();
    // A channel keeps the volume of its last sound, so it is set before the new one starts.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect.samples.get(), 0);
    return channel_voices_[channel] = ++last_voice_;
  }

  Effect& Load(const AudioClip& clip) {
    const auto [entry, is_new] = effects_.try_emplace(clip.name());
    if (is_new) {
      entry->second.samples.reset(Mix_LoadWAV(clip.path().c_str()));
      if (!entry->second.samples) Log::Error("Cannot play {}: {}", clip.path(), Mix_GetError());
    }
    return entry->second;
  }

  int FreeOrOldestChannel() const {
    // With no channel free, the smallest voice number marks the effect that started longest ago,
    // which the new one cuts off.
    const int free = Mix_GroupAvailable(-1);
    return free >= 0 ? free
                     : static_cast<int>(std::ranges::min_element(channel_voices_) - channel_voices_.begin());
  }

  bool IsMusic(Voice voice) const { return music_ && voice == music_voice_; }

  /// Negative when no channel has the voice.
  int ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channel_voices_, voice);
    // Channels not yet used also hold kNoVoice, so without this test voice 0 would match the first
    // of them.
    return voice == kNoVoice || found == channel_voices_.end()
               ? -1
               : static_cast<int>(found - channel_voices_.begin());
  }

  Limiter limiter_;
  std::map<std::string_view, Effect> effects_;
  std::array<Voice, kEffectChannels> channel_voices_{};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  Voice music_voice_ = kNoVoice;
  Voice last_voice_ = kNoVoice;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Mixed as floats, whatever the hardware takes, so that nothing has clipped before the limiter sees it.
  if (has_driver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<SdlAudioDevice>();
  }
  Log::Warning("No audio device, so the game runs silently: {}", SDL_GetError());
  // Only the device's destructor would otherwise balance the successful init, and on this path no
  // such device exists.
  if (has_driver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<SilentAudioDevice>();
}

}  // namespace orbly

/*
 * Runs the real mixer on SDL's disk driver, which writes the mix to a file, and examines the
 * samples in it. A test opens the device, starts voices, lets Run wait until enough sound is
 * written, and then reads Output or asks IsHeard. The driver is chosen through environment
 * variables, so these are set before the device opens and removed after each test. The limiter is
 * also tested alone, on a synthetic tone.
 */
#include "audio/recording.h"
#include "platform/audio/limiter.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/base/assets.h"
#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

namespace orbly {
namespace {

constexpr size_t kSamplesPerSecond = 2 * kSampleRate;

/// The real mixer, writing to a file as fast as a sound card would take it, or faster.
class MixerTest : public testing::Test {
 protected:
  ~MixerTest() override {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
  }

  void Open(const char* driver = "disk") {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    device = OpenAudioDevice();
  }

  /// Waits until the mixer has put out that much more sound.
  void Run(double seconds) {
    // Sound is timed by file size, not by the clock: 0.25 s is 0.25 * 88200 * 4 = 88200 bytes
    // more. The file must exist already, and there is no timeout if the mixer stops writing.
    const auto size = std::filesystem::file_size(path_) + seconds * kSamplesPerSecond * sizeof(float);
    while (std::filesystem::file_size(path_) < size)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  std::vector<float> Output() const {
    const std::string bytes = ReadFile(path_).value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  bool IsHeard() {
    // Sound mixed before the latest change may still be on its way out, so a quarter of a second
    // passes and only the last tenth is judged.
    Run(0.25);
    const std::vector<float> output = Output();
    return Peak(std::span(output).last(kSamplesPerSecond / 10)) > 0;
  }

  // Declared before the device and so destroyed after it: the folder outlasts the mixer that
  // writes into it.
  TempFolder folder;
  std::unique_ptr<AudioDevice> device;

 private:
  std::string path_ = folder / "mix.raw";
};

TEST_F(MixerTest, AWinSequenceDoesNotClip) {
  Open();
  device->Play(AudioClip("win_end_bg"), 1, true);
  for (const char* name : {"win", "winhecai", "clip_win", "greate"}) device->Play(AudioClip(name), 1, false);
  for (int step = 0; step < 40; ++step) {
    for (const char* name : {"boom0", "boom3", "boom_blast", "boom_ice", "boom_transverse", "bubble_hit3",
                             "collider_pen", "winflower"}) {
      device->Play(AudioClip(name), 1, false);
    }
    Run(0.04);
  }
  const float peak = Peak(Output());
  EXPECT_LT(peak, kHighestPeak);
  EXPECT_GT(peak, 0.8f) << "the barrage is too weak to show anything";
}

TEST_F(MixerTest, CopiesStartedTogetherSoundAsOne) {
  Open();
  const AudioClip pop("boom0");
  for (int i = 0; i < 20; ++i) device->Play(pop, 1, false);
  Run(0.3);
  // Twenty copies simply added up would peak at 20 times the clip.
  EXPECT_LT(Peak(Output()), 2.1f * Peak(Recording(pop).samples));
}

TEST_F(MixerTest, MusicRunsIntoItsOwnStartSampleForSample) {
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  Open();
  const AudioClip tune("gamebgclip5");
  device->Play(tune, 1, true);
  Run(tune.length() + 1);

  const std::vector<float> once = Recording(tune).samples;
  const std::vector<float> output = Output();
  // The file begins with silence, so the tune is taken to start at the first sample that is not
  // zero. From there index i must match the clip at i modulo its size, here for 5000 samples on
  // either side of the joint.
  const auto start = std::ranges::find_if(output, [](float sample) { return sample != 0; });
  for (size_t i = once.size() - 5000; i < once.size() + 5000; ++i) {
    ASSERT_NEAR(start[i], once[i % once.size()], 1e-3f) << i;
  }
}

TEST_F(MixerTest, AVoiceAnswersOnlyToItsOwnHandle) {
  Open();
  const auto replaced = device->Play(AudioClip("map"), 1, true);
  device->SetPaused(replaced, true);
  EXPECT_FALSE(IsHeard());
  const auto music = device->Play(AudioClip("room"), 1, true);
  // The handle is stale by now, since other music has taken over. Stopping it must leave the new
  // voice playing; the same is tried with two effects below.
  device->Stop(replaced);
  EXPECT_TRUE(IsHeard());
  device->SetVolume(music, 0);
  EXPECT_FALSE(IsHeard());
  device->SetVolume(music, 1);
  device->Stop(music);

  const auto stopped = device->Play(AudioClip("win"), 1, false);
  device->Stop(stopped);
  EXPECT_FALSE(IsHeard());
  const auto effect = device->Play(AudioClip("winhecai"), 1, false);
  device->SetPaused(effect, true);
  EXPECT_FALSE(IsHeard());
  device->SetPaused(effect, false);
  device->Stop(stopped);
  EXPECT_TRUE(IsHeard());
}

TEST_F(MixerTest, WithoutADeviceTheGameIsSilentAndSaysSo) {
  const LogCapture log;
  Open("absent");
  device->Stop(device->Play(AudioClip("title"), 1, true));
  EXPECT_EQ(log.Count("No audio device"), 1);
}

TEST(Limiter, TurnsALoudToneDownWithoutFlatteningItAndThenRecovers) {
  std::vector<float> samples(kSamplesPerSecond);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The loud stretch is twelve times the quiet one. Dividing i by 2 gives both channels of a
    // frame the same value.
    const bool is_loud = i > 1000 && i < kSamplesPerSecond / 2;
    samples[i] = (is_loud ? 6 : 0.5f) * std::sin(0.1f * static_cast<float>(i / 2));
  }
  Limiter().Process(samples);

  EXPECT_LT(Peak(samples), kHighestPeak);
  const auto loud = std::span(samples).subspan(10000, 20000);
  // A sine's peak is sqrt(2) times its effective value, 20 * log10(1.414) = 3.01 dB. Flattened
  // tops would bring the two closer together. The stretch measured begins well after the onset,
  // when the gain has had time to settle.
  EXPECT_NEAR(20 * std::log10(Peak(loud)) - Level(loud), 3, 0.2) << "a sine peaks 3 dB above its level";
  EXPECT_NEAR(Peak(std::span(samples).last(5000)), 0.5f, 0.001f);
}

}  // namespace
}  // namespace orbly

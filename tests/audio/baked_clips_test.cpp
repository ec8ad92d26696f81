/*
 * Checks the baked sound assets by decoding them, and the baker by feeding it faulty sources. The
 * clips come from the index that the baker writes, so a new clip is tested without being named
 * here; the looping tunes are listed by hand and held to stricter rules. Loudness and peaks are
 * measured with the helpers of recording.h.
 */
#include "audio/recording.h"
#include "platform/base/assets.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>

namespace orbly {
namespace {

std::map<std::string, Recording> DecodeAllClips() {
  std::map<std::string, Recording> clips;
  std::istringstream index(ReadFile(AssetPath("audio/clips.txt")).value());
  for (std::string name, length; index >> name >> length;) {
    EXPECT_TRUE(clips.try_emplace(name, AudioClip(name)).second) << "two sources make " << name;
  }
  return clips;
}

/// The correlation of two clips' beginnings: 1 for the same sound at any volume.
double Likeness(const Recording& a, const Recording& b) {
  // At most 11025 samples are compared, a quarter of a second in mono and half that in interleaved
  // stereo. Dividing by both energies cancels the volume: for b = a / 2 it gives 0.5 E / sqrt(E *
  // 0.25 E) = 1. The abs makes an inverted copy count as the same sound.
  const auto count =
      std::min<std::ptrdiff_t>({std::ssize(a.samples), std::ssize(b.samples), kSampleRate / 4});
  const auto product = [&](const Recording& x, const Recording& y) {
    return std::inner_product(x.samples.data(), x.samples.data() + count, y.samples.data(), 0.0);
  };
  return std::abs(product(a, b)) / std::sqrt(product(a, a) * product(b, b));
}

TEST(BakedClips, AreAudibleUnclippedAsLongAsListedAndAllDifferent) {
  const auto clips = DecodeAllClips();
  ASSERT_FALSE(clips.empty());
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    EXPECT_GT(Level(clip.samples), -40);
    EXPECT_LT(Peak(clip.samples), kHighestPeak);
    EXPECT_NEAR(AudioClip(name).length() * kSampleRate, clip.samples.size() / clip.channels, 5);
    if (clip.channels == 1) {
      EXPECT_LT(std::abs(clip.samples.back()), 0.003f) << "it is cut off";
    }
    // Starting behind the clip's own name compares each pair once and no clip with itself.
    for (auto other = clips.upper_bound(name); other != clips.end(); ++other) {
      EXPECT_LT(Likeness(clip, other->second), 0.8) << other->first;
    }
  }
}

TEST(BakedClips, TunesAreLongEquallyLoudAndLoopWithoutAClickOrGap) {
  for (const char* name : {"gamebgclip1", "gamebgclip2", "gamebgclip3", "gamebgclip4", "gamebgclip5", "title",
                           "map", "win_end_bg", "room"}) {
    SCOPED_TRACE(name);
    const Recording tune{AudioClip(name)};
    const std::span<const float> samples = tune.samples;
    EXPECT_GE(AudioClip(name).length(), 40);
    EXPECT_NEAR(Level(samples), -25.5, 1);

    // 2 * 44 = 88 interleaved stereo samples, so neighbours in one channel are two apart. The jump
    // from the last frame to the first may be at most 1.5 times the steepest step in the last 10
    // ms; more would be heard as a click. The two levels below rule out silence on either side of
    // the joint.
    constexpr size_t kMillisecond = 2 * (kSampleRate / 1000);
    const auto end = samples.last(10 * kMillisecond);
    float steepest = 0;
    for (size_t i = 2; i < end.size(); ++i) steepest = std::max(steepest, std::abs(end[i] - end[i - 2]));
    for (size_t channel : {0, 1}) EXPECT_NEAR(end.last(2)[channel], samples[channel], 1.5f * steepest);
    EXPECT_GT(Level(end), -60);
    EXPECT_GT(Level(samples.first(2 * kMillisecond)), -60);
  }
}

TEST(AudioBaker, RejectsAFaultySourceAndSaysWhere) {
  // Blank lines count in the reported number, as the second case shows. In the last case the short
  // bar is the second, GAB with three beats of four, and the complaint counts it as bar 1.
  const struct {
    const char *file, *source, *complaint;
  } kCases[] = {
      {"a.sfx", "pop loudness=-20\n  tone length=0.1 pitch=400 levle=-3",
       "line 2: 'tone' has no setting 'levle'"},
      {"a.sfx", "pop loudness=-20\n\n  tone length=0.1s pitch=400", "line 3: '0.1s' is not a number"},
      {"a.sfx", "pop loudness=-20\n  notes on=kazoo keys=C4 length=1", "line 2: unknown instrument 'kazoo'"},
      {"a.sfx", "pop loudness=-20", "line 1: the clip has no layers"},
      {"a.abc", "X:1\nT:Limp\nM:4/4\nL:1/4\nK:C\nCDEF | GAB | cdef | g4 |]\n", "Bar 1 has 3"},
  };
  for (const auto& [file, source, complaint] : kCases) {
    const TempFolder folder;
    std::ofstream(folder / file) << source;
    const std::string command =
        fmt::format("cd '{}' && '{}' '{}' {} . index 2>errors", folder.path(), BAKE_AUDIO, SOUNDFONT, file);
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadFile(folder / "errors").value(), testing::HasSubstr(complaint));
    // A failed bake must leave no index behind.
    EXPECT_FALSE(ReadFile(folder / "index"));
  }
}

}  // namespace
}  // namespace orbly

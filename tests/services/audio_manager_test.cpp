/*
 * Checks how AudioManager starts, silences and clears sounds, using the test game's audio, which
 * lists the clips it was told to play. Each playing sound is a child of the manager's object,
 * while effects also have an entry in active_audio that a periodic sweep removes. Objects are
 * destroyed with a frame, so the tests step the game before they look for a source that should be
 * gone.
 */
#include "services/audio_manager.h"

#include "model/commondata.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace orbly {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public GameTest {
 protected:
  AudioManager& audio = *AudioManager::Instance();
};

TEST_F(AudioManagerTest, AnEffectLastsAsLongAsItsClipAndIsThenSweptOut) {
  const AudioClip clip("win");
  audio.AudioVolume = 0.5f;
  audio.PlaySound(clip);
  EXPECT_THAT(game().audio().played, ElementsAre("win"));

  game().Advance(clip.length() - 0.1f);
  ASSERT_NE(audio.object().FindChild("Audio: win"), nullptr);
  ASSERT_EQ(audio.active_audio().size(), 1u);
  EXPECT_EQ(audio.active_audio()[0].source->volume, 0.5f);

  // This is 0.05 seconds past the clip's end: the sound's object is gone, but its entry may stay
  // until the next sweep, which the further 0.25 seconds allow for.
  game().Advance(0.15f);
  EXPECT_TRUE(audio.object().children().empty());
  game().Advance(0.25f);
  EXPECT_TRUE(audio.active_audio().empty());
}

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnKind) {
  Commondata.game_sound = 0;
  audio.PlaySound(AudioClip("boom0"));
  EXPECT_TRUE(audio.object().children().empty());
  const Ref<AudioSource> music = audio.PlayMusic(AudioClip("title"));

  Commondata.game_sound = 1;
  Commondata.game_music = 0;
  EXPECT_EQ(audio.PlayMusic(AudioClip("map")), nullptr);
  audio.PlaySound(AudioClip("boom1"));
  audio.PlaySound(AudioClip());
  game().Step();
  // The music began before its switch went off. Asking for another tune with the switch off gives
  // null and also ends the one that was playing.
  EXPECT_FALSE(music);
  EXPECT_THAT(game().audio().played, ElementsAre("title", "boom1"));
}

TEST_F(AudioManagerTest, MusicLoopsAtTheMusicVolumeUntilItIsReplacedOrStopped) {
  audio.stopMusic();
  audio.MusicVolume = 0.7f;
  // The second argument does not set the volume: the source plays at MusicVolume, 0.7, and not at
  // 0.1.
  const Ref<AudioSource> first = audio.PlayMusic(AudioClip("title"), 0.1f);
  game().Advance(first->clip.length() + 1);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(first->volume, 0.7f);

  audio.PlayMusic(AudioClip("map"));
  game().Step();
  EXPECT_FALSE(first);

  audio.stopMusic();
  audio.stopMusic();
  // With the music stopped there is nothing to resume, so this must not bring the last tune back.
  audio.UnpauseMusic();
  game().Step();
  EXPECT_TRUE(audio.object().children().empty());
  EXPECT_THAT(game().audio().played, ElementsAre("title", "map"));
}

TEST_F(AudioManagerTest, UnpausingNeverRestartsTheMusic) {
  const Ref<AudioSource> music = audio.PlayMusic(AudioClip("title"));
  audio.UnpauseMusic();
  audio.PauseMusic();
  EXPECT_FALSE(music->IsPlaying());
  audio.UnpauseMusic();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_THAT(game().audio().played, ElementsAre("title"));
}

TEST_F(AudioManagerTest, ATauntHoldsOffOthersForItsOwnLength) {
  const AudioClip taunt("provoke");
  game().Step(3);  // Between two sweeps.
  audio.PlaySound(taunt);
  audio.PlaySound(taunt);
  game().Advance(taunt.length() - 0.1f);
  audio.PlaySound(taunt);
  EXPECT_EQ(game().audio().TimesPlayed("provoke"), 1);
  EXPECT_EQ(audio.active_audio().size(), 1u);

  // The refused calls do not extend the wait: 0.1 seconds after the end of the first taunt the
  // next one is heard.
  game().Advance(0.2f);
  audio.PlaySound(taunt);
  EXPECT_EQ(game().audio().TimesPlayed("provoke"), 2);
}

}  // namespace
}  // namespace orbly

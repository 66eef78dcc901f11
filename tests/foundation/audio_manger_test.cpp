/*
 * Plays sounds and music and checks the output's history and the state of the sources. It covers
 * the limit on repeats, the trimming of idle sources and the switches, whose settings must outlast
 * a restart.
 */
#include "foundation/audio/audio_manger.h"

#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class SoundTest : public EngineTest {
 protected:
  static std::size_t SoundsStarted() { return AudioOutput::Instance().history().size(); }
};

TEST_F(SoundTest, ANameStartsAtMostOnceInATenthOfASecond) {
  EXPECT_TRUE(AudioManger::PlaySound("button"));
  EXPECT_TRUE(AudioManger::PlaySound("lose"));
  // Twenty calls in one moment add a single start, the third after button and lose. The limit
  // holds per name.
  for (int i = 0; i < 20; ++i) AudioManger::PlayMatchSound();
  Wait(0.05);
  EXPECT_FALSE(AudioManger::PlaySound("button"));
  EXPECT_EQ(SoundsStarted(), 3);
  Wait(0.05);
  EXPECT_TRUE(AudioManger::PlaySound("button"));
}

TEST_F(SoundTest, OnlyFiveIdleSourcesAreKept) {
  for (const char* name : {"button", "lose", "success", "fly1", "fly2", "book1", "book2", "no_such_sound"}) {
    AudioManger::PlaySound(name);
  }
  const Handle<AudioSource> loop = AudioManger::PlaySound("rocket1", 0, true);
  Wait(20);
  EXPECT_TRUE(loop->playing());
  // The finished sounds leave five sources for reuse; the sixth is still looping.
  EXPECT_EQ(loop->node().components().size(), 5 + 1);
}

TEST_F(SoundTest, TheSwitchesSilenceAtOnceAndAfterARestart) {
  AudioManger::AddSceneMusic(root(), "success");
  EXPECT_TRUE(AudioManger::GetMusicSource()->playing());
  AudioManger::SetMusic(false);
  AudioManger::SetSound(false);
  EXPECT_FALSE(AudioManger::GetMusicSource()->playing());

  Restart();
  AudioManger::AddSceneMusic(root(), "success");
  AudioManger::PlayButtonSound();
  EXPECT_EQ(SoundsStarted(), 0);
  // Music that was added while switched off starts now, without being added again.
  AudioManger::SetMusic(true);
  EXPECT_TRUE(AudioManger::GetMusicSource()->playing());
}

}  // namespace
}  // namespace orvane

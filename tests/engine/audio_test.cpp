/*
 * Plays sounds and music through sources added to the scene and checks when each stops. The
 * fixture picks an SDL audio driver and opens the shared output, whose lists of played and missing
 * paths the first test reads at its end.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/ogg_length.h"
#include "engine/catalog/catalog.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

constexpr std::string_view kSound = "Audios/levelcomplete";

/// Every case runs without a loudspeaker and with a mute one, and must go the same way.
class AudioTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  AudioTest() {
    // Set before Open, as SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
    EXPECT_EQ(AudioOutput::Instance().Open(), GetParam());
  }

  AudioSource& Playing(std::string_view path, AudioSource::Kind kind = AudioSource::Kind::kSound) {
    AudioSource& source = root().AddChild("source").Add<AudioSource>(kind);
    source.SetSound(path);
    source.Play();
    return source;
  }
};

TEST_P(AudioTest, ASoundPlaysForItsLengthLessThePauses) {
  const double length = OggSeconds(Catalog::Instance().FindSound(kSound));
  ASSERT_GT(length, 0.5);
  ASSERT_LT(length, 10);
  AudioSource& source = Playing(kSound);
  Wait(length - 0.2);
  source.Pause();
  EXPECT_FALSE(source.playing());
  Wait(5);
  source.Play();
  // For a 2 s sound, 1.8 s were played before the pause, so this reaches 1.9 s and the next wait
  // 2.1 s.
  Wait(0.1);
  EXPECT_TRUE(source.playing());
  Wait(0.2);
  EXPECT_FALSE(source.playing());

  EXPECT_FALSE(Playing("Audios/no_such_sound").playing());
  Playing("Audios/no_such_sound");
  // Resuming adds no second entry, and a missing path asked for twice is listed once.
  EXPECT_THAT(AudioOutput::Instance().history(), testing::ElementsAre(kSound));
  EXPECT_THAT(AudioOutput::Instance().missing(), testing::ElementsAre("Audios/no_such_sound"));
}

TEST_P(AudioTest, MusicLoopsUntilOtherMusicStarts) {
  AudioSource& first = Playing(kSound, AudioSource::Kind::kMusic);
  first.SetLoop(true);
  Playing(kSound);
  // Longer than two plays of a sound under 10 s, so only looping keeps it going.
  Wait(20);
  EXPECT_TRUE(first.playing());
  EXPECT_TRUE(Playing("Audios/music/home", AudioSource::Kind::kMusic).playing());
  EXPECT_FALSE(first.playing());
}

INSTANTIATE_TEST_SUITE_P(Loudspeaker, AudioTest, testing::Bool());

}  // namespace
}  // namespace orvane

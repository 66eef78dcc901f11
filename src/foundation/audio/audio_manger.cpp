/*
 * Plays short sounds from a small pool of reusable sources and handles the scene's music apart
 * from them. PlaySound checks the switch and the busy mark, takes a source from GetAudioSource and
 * leaves its return to WaitPlayEnd. The pool hangs on a persistent node, whereas the music source
 * belongs to the scene and is found by its node's name. The switches live in the preferences, so
 * every check reads the stored value.
 */
#include "foundation/audio/audio_manger.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "foundation/adverts/sdk_api_tool_class.h"

namespace orvane {
namespace {

constexpr double kSoundBusySeconds = 0.1;
constexpr double kHintBusySeconds = 0.05;
constexpr int kVibrationMilliseconds = 5;
constexpr int kMatchSounds = 3;
constexpr std::size_t kMaxIdleSources = 5;

constexpr std::string_view kSoundSwitch = "is_sound";
constexpr std::string_view kMusicSwitch = "is_music";
constexpr std::string_view kHintSwitch = "is_hint";
constexpr std::string_view kMusicNode = "Audio";

constexpr int kOn = 1;

bool IsOn(std::string_view key) { return Preferences::GetInt(key, kOn) == kOn; }
void Switch(std::string_view key, bool on) { Preferences::SetInt(key, on ? kOn : 0); }
std::string SoundPath(std::string_view name) { return fmt::format("Audios/{}", name); }

}  // namespace

Handle<AudioSource> AudioManger::PlaySound(std::string_view name, float volume, bool loop) {
  AudioManger& self = Instance();
  // The switch is tested first, so a muted sound does not mark its name as busy.
  if (!isSound() || !self.TakeBusyMark(name, kSoundBusySeconds)) return {};

  AudioSource& source = self.GetAudioSource();
  // A pooled source still has the settings of its last sound, so name, loop and volume are all set
  // each time.
  source.SetSound(SoundPath(name));
  source.SetLoop(loop);
  source.SetVolume(volume > 0 ? volume : 1);
  source.Play();
  // The wait ends once the source is not playing, so it has to begin after Play.
  self.WaitPlayEnd(source);
  return source;
}

void AudioManger::PlaySoundAndHit(std::string_view name, float volume, bool loop) {
  PlaySound(name, volume, loop);
  // The buzz depends only on its own switch and mark, so it comes even when the sound is off or
  // still busy.
  Hint();
}

void AudioManger::PlayButtonSound() { PlaySoundAndHit("button"); }

void AudioManger::PlayMatchSound() {
  // The variants have different names and so separate marks. This shared one keeps two different
  // match sounds from starting within a tenth of a second.
  if (!Instance().TakeBusyMark("match_sound", kSoundBusySeconds)) return;
  PlaySoundAndHit(fmt::format("match_{}", CosmeticRng().Int(1, kMatchSounds + 1)));
}

void AudioManger::Hint() {
  if (isHint() && Instance().TakeBusyMark("on_hint", kHintBusySeconds)) Vibrate();
}

void AudioManger::Vibrate() { SDKApiToolClass::getInstance().Vibrate(kVibrationMilliseconds); }

void AudioManger::DeclareSwitches() {
  for (const std::string_view key : {kSoundSwitch, kMusicSwitch, kHintSwitch}) Preferences::SetDefault(key, kOn);
}

bool AudioManger::isSound() { return IsOn(kSoundSwitch); }
bool AudioManger::isMusic() { return IsOn(kMusicSwitch); }
bool AudioManger::isHint() { return IsOn(kHintSwitch); }
void AudioManger::SetSound(bool on) { Switch(kSoundSwitch, on); }
void AudioManger::SetHint(bool on) { Switch(kHintSwitch, on); }

void AudioManger::SetMusic(bool on) {
  // The choice is stored even in a scene without music, where AddSceneMusic of the next scene will
  // read it.
  Switch(kMusicSwitch, on);
  const Handle<AudioSource> music = GetMusicSource();
  if (!music || music->playing() == on) return;
  if (on) {
    music->Play();
  } else {
    music->Pause();
  }
}

void AudioManger::AddSceneMusic(Node& scene_root, std::string_view name) {
  auto& music = scene_root.AddChild(kMusicNode).Add<AudioSource>(AudioSource::Kind::kMusic);
  music.SetSound(SoundPath(name));
  music.SetLoop(true);
  // The source is set up even while music is off, so that SetMusic can start it later.
  if (isMusic()) music.Play();
}

Handle<AudioSource> AudioManger::GetMusicSource() {
  const Handle<Node> node = SceneRoot().Find(kMusicNode);
  return node ? node->TryGet<AudioSource>() : nullptr;
}

bool AudioManger::TakeBusyMark(std::string_view name, double seconds) {
  // A name seen for the first time gets an empty timer, which is not pending. The timer's callback
  // does nothing; only its pending state matters.
  TimerId& mark = busy_marks_[std::string(name)];
  if (mark.pending()) return false;
  mark = After(seconds, [] {});
  return true;
}

AudioSource& AudioManger::GetAudioSource() {
  if (!host_) {
    host_ = PersistentRoot().AddChild("audioPlayObject");
    // If the host node is gone, so are the sources on it, and the old handles must not be reused.
    idle_sources_.clear();
  }
  if (idle_sources_.empty()) return host_->Add<AudioSource>();
  AudioSource& source = *idle_sources_.back();
  idle_sources_.pop_back();
  return source;
}

// The handle may empty during the wait, if the source is destroyed, and there is then nothing to
// give back. At most five idle sources are kept: if eight sounds end with the pool empty, five are
// stored and three removed.
Task AudioManger::WaitPlayEnd(Handle<AudioSource> source) {
  const auto has_ended = [source] { return !source || !source->playing(); };
  co_await Until(has_ended);
  if (!source) co_return;
  if (idle_sources_.size() < kMaxIdleSources) {
    idle_sources_.push_back(source);
  } else {
    source->Remove();
  }
}

}  // namespace orvane

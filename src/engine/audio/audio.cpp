/*
 * Plays catalog sounds by keeping the state of each source in game time and passing the same calls
 * on to the loudspeaker when one is open. Play records the start, adds the path to the shared
 * history and sounds the file. Whether a source still plays is worked out from that start and the
 * file's length, without asking the device. The address of a source's voice is what names it to
 * the loudspeaker.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/audio/loudspeaker.h"
#include "engine/audio/ogg_length.h"
#include "engine/catalog/catalog.h"
#include "engine/scene/app.h"

namespace orvane {

struct AudioOutput::Mixer {
  static constexpr size_t kHistoryLength = 256;

  std::unique_ptr<Loudspeaker> loudspeaker;
  Handle<AudioSource> music_source;
  std::vector<std::string> history;
  std::vector<std::string> missing;
  std::unordered_map<std::string, double> lengths;

  void Remember(const std::string& path) {
    // Drops the older half at 512 entries, so that the vector is shifted once in 256 additions and
    // the latest 256 are still there.
    if (history.size() == 2 * kHistoryLength) history.erase(history.begin(), history.begin() + kHistoryLength);
    history.push_back(path);
  }

  double SecondsOf(const std::filesystem::path& file) {
    const auto [entry, is_new] = lengths.try_emplace(file.native());
    // A length of 0 is kept as well, so each file is read once.
    if (is_new) entry->second = OggSeconds(file);
    return entry->second;
  }
};

AudioOutput::AudioOutput() : mixer_(std::make_unique<Mixer>()) {}

AudioOutput::~AudioOutput() = default;

bool AudioOutput::Open() {
  if (mixer_->loudspeaker) return true;
  mixer_->loudspeaker = Loudspeaker::Open();
  if (!mixer_->loudspeaker) return false;
  // Music that has been playing unheard starts over.
  if (const Handle<AudioSource> music = mixer_->music_source; music && music->playing()) music->Play();
  return true;
}

const std::vector<std::string>& AudioOutput::history() const { return mixer_->history; }
void AudioOutput::ClearHistory() { mixer_->history.clear(); }
const std::vector<std::string>& AudioOutput::missing() const { return mixer_->missing; }

struct AudioSource::Voice {
  Kind kind;
  std::string path;
  std::filesystem::path file;
  bool loop = false;
  float volume = 1;
  /// In game time, moved on by the pauses; nothing while stopped.
  std::optional<double> started_at;
  std::optional<double> paused_at;

  static AudioOutput::Mixer& mixer() { return *AudioOutput::Instance().mixer_; }
  // Null also when the output is gone, so that a source destroyed after it can still stop.
  static Loudspeaker* loudspeaker() { return AudioOutput::Exists() ? mixer().loudspeaker.get() : nullptr; }

  void Sound() const {
    Loudspeaker* speaker = loudspeaker();
    if (!speaker) return;
    if (kind == Kind::kMusic) return speaker->PlayMusic(this, file, loop, volume);
    speaker->PlaySound(this, file, loop, volume);
  }
};

AudioSource::AudioSource(Kind kind) : voice_(std::make_unique<Voice>(Voice{kind})) {}

// The loudspeaker knows the voice by its address, so it must let go before the voice is freed.
AudioSource::~AudioSource() { Stop(); }

bool AudioSource::SetSound(std::string_view path) {
  Stop();
  voice_->path = path;
  voice_->file = Catalog::Instance().FindSound(path);
  return !voice_->file.empty();
}

void AudioSource::SetLoop(bool loop) {
  if (voice_->loop == loop) return;
  const bool was_playing = playing();
  voice_->loop = loop;
  // The mixer learns of a loop only when a sound starts.
  if (was_playing) {
    voice_->started_at = GameTime();
    voice_->Sound();
  } else if (!voice_->paused_at) {
    // A sound that ran out still has its start, and with the loop on, playing() would report it
    // again with nothing heard.
    voice_->started_at.reset();
  }
}

void AudioSource::SetVolume(float volume) {
  voice_->volume = std::clamp(volume, 0.f, 1.f);
  if (Loudspeaker* speaker = Voice::loudspeaker()) speaker->SetVolume(voice_.get(), voice_->volume);
}

void AudioSource::Play() {
  if (voice_->file.empty()) {
    std::vector<std::string>& missing = Voice::mixer().missing;
    if (!voice_->path.empty() && std::ranges::find(missing, voice_->path) == missing.end())
      missing.push_back(voice_->path);
    return;
  }
  // With a start at 10, a pause at 12 and a resume at 20, the start moves to 18, so 2 seconds
  // count as played.
  if (voice_->paused_at) {
    *voice_->started_at += GameTime() - *std::exchange(voice_->paused_at, std::nullopt);
    if (Loudspeaker* speaker = Voice::loudspeaker()) speaker->SetPaused(voice_.get(), false);
    return;
  }
  if (voice_->kind == Kind::kMusic) {
    if (const Handle<AudioSource> other = std::exchange(Voice::mixer().music_source, this)) other->Stop();
  }
  // Set after the other music is stopped, as that may be this very source, whose Stop() clears the
  // start.
  voice_->started_at = GameTime();
  Voice::mixer().Remember(voice_->path);
  voice_->Sound();
}

void AudioSource::Pause() {
  // Ensures that a pause time is never set without a start, which Play() relies on.
  if (!playing()) return;
  voice_->paused_at = GameTime();
  if (Loudspeaker* speaker = Voice::loudspeaker()) speaker->SetPaused(voice_.get(), true);
}

void AudioSource::Stop() {
  voice_->started_at.reset();
  voice_->paused_at.reset();
  if (Loudspeaker* speaker = Voice::loudspeaker()) speaker->Stop(voice_.get());
}

bool AudioSource::playing() const {
  if (!voice_->started_at || voice_->paused_at) return false;
  return voice_->loop || GameTime() - *voice_->started_at < Voice::mixer().SecondsOf(voice_->file);
}

}  // namespace orvane

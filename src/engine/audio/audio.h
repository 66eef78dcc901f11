#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/component.h"

namespace orvane {

/// The way to the loudspeaker. Until Open() succeeds everything plays silently.
class AudioOutput : public Singleton<AudioOutput> {
 public:
  AudioOutput();
  ~AudioOutput() override;

  /// False when there is no audio device.
  bool Open();
  /// The catalog paths of the latest sounds that were started, oldest first, heard or not.
  const std::vector<std::string>& history() const;
  /// Forgets them, so that a tool can tell what starts from now on.
  void ClearHistory();
  /// The catalog paths that something tried to play and the catalog has no sound for, each once.
  const std::vector<std::string>& missing() const;

 private:
  friend class AudioSource;
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

/// Plays one sound of the catalog at a time, and falls silent with its node. Whether it is playing goes by game
/// time and the sound's length, so a run is the same with and without a loudspeaker.
class AudioSource : public Component {
 public:
  /// Music is streamed, and only one piece plays at a time.
  enum class Kind { kSound, kMusic };

  explicit AudioSource(Kind kind = Kind::kSound);
  ~AudioSource() override;

  /// False, and silence, when the catalog has no such sound.
  bool SetSound(std::string_view path);
  void SetLoop(bool loop);
  void SetVolume(float volume);
  /// From the start, or from where Pause() left it.
  void Play();
  void Pause();
  void Stop();
  bool playing() const;

 private:
  struct Voice;
  std::unique_ptr<Voice> voice_;
};

}  // namespace orvane

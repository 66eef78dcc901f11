#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/task.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Plays the game's short sounds, and keeps the player's sound, music and hint switches. A sound's name is its path
/// under "Audios/", and one name starts at most once in a tenth of a second.
///
///   AudioManger::PlaySound("chest_open");
class AudioManger : public BaseSingelton<AudioManger> {
 public:
  static AudioManger& getInstance() { return Instance(); }

  /// A volume of 0 means full. Gives the source, with which to stop a loop; none when the sound was not started.
  static Handle<AudioSource> PlaySound(std::string_view name, float volume = 0, bool loop = false);
  static void PlaySoundAndHit(std::string_view name, float volume = 0, bool loop = false);
  static void PlayButtonSound();
  /// One of three, at random.
  static void PlayMatchSound();

  /// The slight buzz that goes with a tap or a match, when the hint switch is on.
  static void Hint();
  static void Vibrate();

  static bool isSound();
  static bool isMusic();
  static bool isHint();
  /// These store the preference. SetMusic also pauses or resumes the scene's music.
  /// The sound, music and hint switches are on until they are switched off; tells the preferences so.
  static void DeclareSwitches();
  static void SetSound(bool on);
  static void SetMusic(bool on);
  static void SetHint(bool on);

  /// For a scene's layout: adds the "Audio" node, which loops the piece of that name while music is on.
  static void AddSceneMusic(Node& scene_root, std::string_view name);
  /// None in a scene without music.
  static Handle<AudioSource> GetMusicSource();

 private:
  /// False while the name is still busy from the last time.
  bool TakeBusyMark(std::string_view name, double seconds);
  AudioSource& GetAudioSource();
  Task WaitPlayEnd(Handle<AudioSource> source);

  Handle<Node> host_;
  std::vector<Handle<AudioSource>> idle_sources_;
  std::map<std::string, TimerId, std::less<>> busy_marks_;
};

}  // namespace orvane

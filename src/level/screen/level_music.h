#pragma once

#include "engine/audio/audio.h"
#include "foundation/audio/audio_manger.h"

namespace orvane {

inline void PauseLevelMusic() {
  if (const Handle<AudioSource> music = AudioManger::GetMusicSource()) music->Pause();
}

/// Unless the player has switched music off.
inline void ResumeLevelMusic() {
  const Handle<AudioSource> music = AudioManger::GetMusicSource();
  if (music && AudioManger::isMusic() && !music->playing()) music->Play();
}

}  // namespace orvane

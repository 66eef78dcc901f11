/*
 * Plays files through SDL_mixer on a fixed set of channels and one music stream. Starting a sound
 * or a piece notes the player against what it was given; later calls for volume, pause and stop
 * look the player up there and do nothing if it holds nothing. Decoded sounds are kept by file
 * until the device closes, while music is loaded anew each time.
 */
#include "engine/audio/loudspeaker.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/sdl_pointer.h"

namespace orvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: short enough for a tap to sound at once.
constexpr int kBufferSamples = 1024;
constexpr int kEndless = -1;
constexpr int kAnyChannel = -1;

/// Discards standard error while it lives. The sound libraries print a page of complaints when they find no device.
class Hush {
 public:
  Hush() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  // A copy would close the same saved descriptor a second time.
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

// Expects 0 to 1 and rounds down: 0.5 of the mixer's 128 is 64.
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

struct Loudspeaker::Stream {
  SdlPointer<Mix_Music, Mix_FreeMusic> music;
};

std::unique_ptr<Loudspeaker> Loudspeaker::Open() {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<Loudspeaker>(new Loudspeaker);
}

// As many channels as `channel_players_` has places, so a channel's number is also a valid index
// there.
Loudspeaker::Loudspeaker() : music_(std::make_unique<Stream>()) { Mix_AllocateChannels(kChannels); }

Loudspeaker::~Loudspeaker() {
  // Freed by hand, since a member is destroyed after this body, when the mixer has already closed.
  music_.reset();
  for (const auto& [file, sound] : sounds_) Mix_FreeChunk(sound);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Loudspeaker::PlaySound(Player player, const std::filesystem::path& file, bool loop, float volume) {
  // Gives up the player's earlier channel, so that it holds one at most and Route() need look for
  // no second.
  Stop(player);
  Mix_Chunk* sound = Decoded(file);
  // Negative when all channels are busy; the new sound is then dropped.
  const int channel = Mix_GroupAvailable(kAnyChannel);
  if (!sound || channel < 0) return;
  channel_players_[channel] = player;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, sound, loop ? kEndless : 0);
}

void Loudspeaker::PlayMusic(Player player, const std::filesystem::path& file, bool loop, float volume) {
  music_player_ = player;
  music_->music.reset(Mix_LoadMUS(file.c_str()));
  if (!music_->music) return LogWarning("The music {} cannot be read: {}", file.string(), Mix_GetError());
  Mix_VolumeMusic(MixerVolume(volume));
  // Here the count is of times played, while Mix_PlayChannel counts the repeats after the first.
  Mix_PlayMusic(music_->music.get(), loop ? kEndless : 1);
}

template <class ForChannel, class ForMusic>
void Loudspeaker::Route(Player player, ForChannel for_channel, ForMusic for_music) {
  // Null marks what nobody holds, so a player must not be null.
  if (player == music_player_) for_music();
  const auto held = std::ranges::find(channel_players_, player);
  if (held != channel_players_.end()) for_channel(static_cast<int>(held - channel_players_.begin()));
}

void Loudspeaker::SetVolume(Player player, float volume) {
  const int level = MixerVolume(volume);
  Route(player, [&](int channel) { Mix_Volume(channel, level); }, [&] { Mix_VolumeMusic(level); });
}

void Loudspeaker::SetPaused(Player player, bool paused) {
  Route(player, paused ? Mix_Pause : Mix_Resume, paused ? Mix_PauseMusic : Mix_ResumeMusic);
}

void Loudspeaker::Stop(Player player) {
  const auto free_channel = [this](int channel) {
    Mix_HaltChannel(channel);
    channel_players_[channel] = nullptr;
  };
  const auto end_music = [this] {
    // Freeing the music also halts it.
    music_->music.reset();
    music_player_ = nullptr;
  };
  Route(player, free_channel, end_music);
}

Mix_Chunk* Loudspeaker::Decoded(const std::filesystem::path& file) {
  const auto [entry, is_new] = sounds_.try_emplace(file);
  if (is_new) {
    // A file that fails stays in the map as null, so it is tried and logged once.
    entry->second = Mix_LoadWAV(file.c_str());
    if (!entry->second) LogWarning("The sound {} cannot be read: {}", file.string(), Mix_GetError());
  }
  return entry->second;
}

}  // namespace orvane

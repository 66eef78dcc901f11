#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace orvane {

/// The open audio device: a few channels for sounds and one stream for music. Each is lent to a player, who is named
/// by any address of its own; a player whose channel has gone to another is simply not heard any more.
class Loudspeaker {
 public:
  using Player = const void*;

  /// Null when there is no audio device.
  static std::unique_ptr<Loudspeaker> Open();
  ~Loudspeaker();

  void PlaySound(Player player, const std::filesystem::path& file, bool loop, float volume);
  void PlayMusic(Player player, const std::filesystem::path& file, bool loop, float volume);
  void SetVolume(Player player, float volume);
  void SetPaused(Player player, bool paused);
  void Stop(Player player);

 private:
  static constexpr int kChannels = 32;
  struct Stream;

  Loudspeaker();
  Mix_Chunk* Decoded(const std::filesystem::path& file);
  /// Calls `for_channel` with the player's channel, or `for_music`, if it holds either.
  template <class ForChannel, class ForMusic>
  void Route(Player player, ForChannel for_channel, ForMusic for_music);

  std::array<Player, kChannels> channel_players_{};
  Player music_player_ = nullptr;
  std::unique_ptr<Stream> music_;
  std::map<std::filesystem::path, Mix_Chunk*> sounds_;
};

}  // namespace orvane

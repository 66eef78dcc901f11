#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/model/map_data.h"
#include "engine/core/singleton.h"

namespace orvane {

/// Turns a level number into its record, keeps the last one read, and picks the levels of champion rounds.
class MapManager : public Singleton<MapManager> {
 public:
  /// Null when the level has no file, or one that cannot be read. That is logged unless it lies past the last level,
  /// and once: the refusal is kept, as the last level read is, and a request for it again reads nothing until Retry.
  std::shared_ptr<const MapData> GetMapData(int level);
  /// The next request for a refused level reads its file again, and logs why it is refused again: for a new attempt.
  void Retry() { refused_level_ = kNoLevel; }
  /// Above level 100 the number alone decides, and no file is read. A level without a file is normal.
  int GetDifficulty(int level);
  /// Of the level that the player is about to play.
  int GetDifficulty();

  /// A fresh draw for the current champion round, of the sort that the round's last digit asks for.
  int GetRandomLv();
  int GetRandomHardLv();
  int GetRandomSuperLv();
  int GetRandomPVPLv();
  int GetRandomNomalLv();

  /// From now on `data` is played in place of that level's file: for a level that is being tried out.
  void Substitute(int level, MapData data);
  /// Drops the substitute and the kept record, so that the next request reads a file.
  void Forget();

  /// Reads the enciphered level files in place of the plain ones.
  bool isEncrypt = false;
  /// The prefix of the path that was read last.
  std::string mapPathStr;

 private:
  static constexpr int kNoLevel = -999;

  int curLevel = kNoLevel;
  std::shared_ptr<const MapData> curMapData;
  int substitute_level_ = kNoLevel;
  std::shared_ptr<const MapData> substitute_;
  int refused_level_ = kNoLevel;
};

/// The cipher of the level files: Base64 of AES with the key and vector of the settings. Both directions give nothing,
/// and log why, for an empty or damaged text.
struct EncryptUtils {
  static std::optional<std::string> EncryptString(std::string_view plainText);
  static std::optional<std::string> DecryptString(std::string_view cipherText);
};

}  // namespace orvane
